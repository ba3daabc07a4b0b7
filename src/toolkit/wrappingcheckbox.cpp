#include "toolkit/wrappingcheckbox.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Toolkit {

namespace {

constexpr int Spacing = 4;

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{ }

QSize WrappingCheckBox::sizeHint() const
{
    const int textWidth = std::max(1, width() - indicatorRect().width() - Spacing);
    const QRect text
        = fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, this->text());
    return {width(), std::max(text.height(), indicatorRect().height())};
}

QRect WrappingCheckBox::indicatorRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Centred on the caption's height, as the native check box places it.
    return QRect(QPoint(indicator.left(), (height() - indicator.height()) / 2), indicator.size());
}

QRect WrappingCheckBox::captionRect() const
{
    const QRect indicator = indicatorRect();
    return rect().adjusted(indicator.right() + 1 + Spacing, 0, 0, 0);
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = indicatorRect();
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = captionRect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace Toolkit
