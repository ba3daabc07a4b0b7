#include "support/widgetprobes.h"

#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace WidgetProbes {

QString textOf(const QWidget *widget)
{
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
    return widget->autoFillBackground() ? widget->palette().color(widget->backgroundRole())
                                        : QColor();
}

QRect inTwips(const QRect &pixels)
{
    using Toolkit::Twips::fromPixels;
    return {fromPixels(pixels.x()), fromPixels(pixels.y()), fromPixels(pixels.width()),
        fromPixels(pixels.height())};
}

} // namespace WidgetProbes
