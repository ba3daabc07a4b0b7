// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/wrappingcheckbox.h"

#include <QPainter>
#include <QStyleOptionButton>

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

// Drawn flat, in the caption's colour: a square with a one-pixel border and no bevel, a tick
// when checked, and a dotted frame round the caption when focused. The style's own drawing
// would take its colours from the theme, which may not read on the fixed background.
void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor caption = palette().color(QPalette::WindowText);
    const QRect indicator = indicatorRect().adjusted(0, 0, -1, -1);
    painter.setPen(caption);
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(indicator);
    if (isChecked())
        drawTick(painter, indicator.adjusted(3, 3, -2, -2));

    painter.setPen(caption);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(captionRect(), CaptionFlags, text());

    if (hasFocus()) {
        painter.setPen(QPen(caption, 1, Qt::DotLine));
        painter.drawRect(captionRect().adjusted(0, 0, -1, -1));
    }
}

void WrappingCheckBox::drawTick(QPainter &painter, const QRect &box) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    const QPoint points[] = {{box.left(), box.center().y()},
        {box.left() + box.width() / 3, box.bottom() - 1}, {box.right(), box.top()}};
    painter.drawPolyline(points, int(std::size(points)));
    painter.restore();
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace Toolkit
