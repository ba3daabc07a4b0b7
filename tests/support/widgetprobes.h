// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// What the layout tests read back from the real widgets of a window.
namespace WidgetProbes {

// The caption of a label or button, or the text of a text box; empty for other widgets.
QString textOf(const QWidget *widget);

// The colour the widget fills its background with; an invalid colour when it fills none.
QColor backgroundOf(const QWidget *widget);

// What assistive technology reads as the widget's description.
QString accessibleDescriptionOf(QWidget *widget);

// The widgets that the widget's accessible relations of that kind name.
QList<QObject *> accessiblyRelated(QWidget *widget, QAccessible::Relation relation);

// The accessible descriptions of the buttons, each followed by " (not tied to LABEL)" unless
// the button names the label at the same place of the list as its label and that label names
// the button back.
QStringList letterDescriptions(const QList<QWidget *> &buttons, const QList<QWidget *> &labels);

// A rectangle of pixels measured in twips, as the layout tables give places and sizes.
QRect inTwips(const QRect &pixels);

} // namespace WidgetProbes
