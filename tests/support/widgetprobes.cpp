// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/widgetprobes.h"

#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace WidgetProbes {

QString textOf(const QWidget *widget)
{
    // Each supported widget class is tried in turn through qobject_cast; a widget of no supported
    // kind gives an empty string.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    return {};
}

QColor backgroundOf(const QWidget *widget)
{
    // A widget that does not fill its own background has none to report, whatever its palette
    // holds.
    return widget->autoFillBackground() ? widget->palette().color(widget->backgroundRole())
                                        : QColor();
}

QString accessibleDescriptionOf(QWidget *widget)
{
    const QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    // Without an accessible interface the result is "(none)", so a missing interface differs from
    // an empty description.
    return interface ? interface->text(QAccessible::Description) : QStringLiteral("(none)");
}

QList<QObject *> accessiblyRelated(QWidget *widget, QAccessible::Relation relation)
{
    QList<QObject *> related;
    if (const QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget)) {
        // A related interface that is null is kept as nullptr, so the list still shows how many
        // relations there were.
        for (const auto &[other, kind] : interface->relations(relation))
            related.append(other ? other->object() : nullptr);
    }
    return related;
}

// Buttons and labels are paired by index, so labels must hold at least as many entries as buttons.
QStringList letterDescriptions(const QList<QWidget *> &buttons, const QList<QWidget *> &labels)
{
    QStringList descriptions;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QString description = accessibleDescriptionOf(buttons[i]);
        // Tied means exactly one relation each way: the button's Label relation names only its
        // label, and the label's Labelled relation names only the button.
        const bool tied
            = accessiblyRelated(buttons[i], QAccessible::Label) == QList<QObject *> {labels[i]}
            && accessiblyRelated(labels[i], QAccessible::Labelled) == QList<QObject *> {buttons[i]};
        if (!tied)
            description += QStringLiteral(" (not tied to %1)").arg(labels[i]->objectName());
        descriptions.append(description);
    }
    return descriptions;
}

QRect inTwips(const QRect &pixels)
{
    using Toolkit::Twips::fromPixels;
    // Place and size are converted one by one, each through fromPixels.
    return {fromPixels(pixels.x()), fromPixels(pixels.y()), fromPixels(pixels.width()),
        fromPixels(pixels.height())};
}

} // namespace WidgetProbes
