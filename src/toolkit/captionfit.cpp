// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/captionfit.h"

#include "toolkit/wrappingcheckbox.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace Toolkit {

namespace {

// Small enough steps that a caption loses no more size than it must.
constexpr qreal PointStep = 0.25;
// A caption that does not fit at half its size is left at that size: smaller would not be read.
constexpr qreal SmallestShare = 0.5;
// A pixel that a glyph covers less than half is the faint edge that antialiasing adds; losing
// it to the clip leaves the letter whole to the eye (Liberation Sans's "Create New Set" touches
// its button's bevel with such edges).
constexpr int SolidCoverage = 128;

// The button's contents rectangle, into which its style draws the label.
QRect buttonArea(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

Qt::Alignment labelAlignment(const QLabel *label)
{
    return QStyle::visualAlignment(label->layoutDirection(), label->alignment());
}

// A label draws inside its frame and margin, and inside the indent it keeps on its aligned side
// when none is set: half an "x" of its font where it has a frame.
QRect labelArea(const QLabel *label, const QFont &font)
{
    const int margin = label->margin();
    QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0)
        indent = label->frameWidth() > 0
            ? QFontMetrics(font, label).horizontalAdvance(QLatin1Char('x')) / 2
            : 0;
    const Qt::Alignment alignment = labelAlignment(label);
    if (alignment & Qt::AlignLeft)
        area.setLeft(area.left() + indent);
    if (alignment & Qt::AlignRight)
        area.setRight(area.right() - indent);
    if (alignment & Qt::AlignTop)
        area.setTop(area.top() + indent);
    if (alignment & Qt::AlignBottom)
        area.setBottom(area.bottom() - indent);
    return area;
}

struct Caption
{
    QString text;
    int flags = 0; // alignment and wrapping, as QPainter::drawText takes them
};

Caption captionOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const WrappingCheckBox *>(control))
        return {box->text(), WrappingCheckBox::CaptionFlags};
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return {button->text(), Qt::AlignCenter | Qt::TextShowMnemonic};
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return {
            label->text(), int(labelAlignment(label)) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    return {};
}

// The bounding rectangle of the pixels that drawing covered at least half.
QRect solidlyPaintedRect(const QImage &image)
{
    QRect painted;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= SolidCoverage)
                painted |= QRect(x, y, 1, 1);
        }
    }
    return painted;
}

} // namespace

namespace CaptionFit {

QRect captionArea(const QWidget *control, const QFont &font)
{
    if (const auto *box = qobject_cast<const WrappingCheckBox *>(control))
        return box->captionRect();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return buttonArea(button);
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelArea(label, font);
    return {};
}

// Found by drawing the caption unclipped: glyphs reach beyond their advances and line heights
// (or stay inside them), and only what is drawn counts, without the faint antialiased edges.
QRect inkRect(const QWidget *control, const QFont &font)
{
    const Caption caption = captionOf(control);
    if (caption.text.isEmpty())
        return {};
    const QRect area = captionArea(control, font);
    const QFontMetrics metrics(font, control);
    // Room for all the laid-out lines and a line height more around them.
    const int room = metrics.height();
    const QRect canvas = metrics.boundingRect(area, caption.flags, caption.text)
                             .united(area)
                             .adjusted(-room, -room, room, room);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    // In the control's dots per inch, so that points become as many pixels as on its screen.
    image.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.translate(-canvas.topLeft());
    painter.drawText(area, caption.flags | Qt::TextDontClip, caption.text);
    painter.end();
    return solidlyPaintedRect(image).translated(canvas.topLeft());
}

bool fits(const QWidget *control, const QFont &font)
{
    const QRect ink = inkRect(control, font);
    return ink.isEmpty() || captionArea(control, font).contains(ink);
}

void shrinkToFit(QWidget *control)
{
    QFont font = control->font();
    const qreal smallest = font.pointSizeF() * SmallestShare;
    bool shrunk = false;
    while (!fits(control, font) && font.pointSizeF() - PointStep >= smallest) {
        font.setPointSizeF(font.pointSizeF() - PointStep);
        shrunk = true;
    }
    if (shrunk)
        control->setFont(font);
}

} // namespace CaptionFit

} // namespace Toolkit
