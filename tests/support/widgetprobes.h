#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

// What the layout tests read back from the real widgets of a window.
namespace WidgetProbes {

// The caption of a label or button, or the text of a text box; empty for other widgets.
QString textOf(const QWidget *widget);

// The colour the widget fills its background with; an invalid colour when it fills none.
QColor backgroundOf(const QWidget *widget);

// A rectangle of pixels measured in twips, as the layout tables give places and sizes.
QRect inTwips(const QRect &pixels);

} // namespace WidgetProbes
