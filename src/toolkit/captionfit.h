// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;
class QWidget;

namespace Toolkit {

// Captions are laid out for a font as narrow as MS Sans Serif or Arial. Where the system has
// neither (nor the metric-compatible Liberation Sans), a wider sans-serif takes their place, and
// a caption that no longer fits its control gets a smaller font: the control keeps its place and
// size, and the caption is never cut short.
namespace CaptionFit {

// Where the control draws its caption, which Qt clips to that rectangle: inside the button's
// bevel, inside a label's frame, margin and indent, beside the check box's indicator. Empty for
// a control without a caption of its own (text boxes, file lists).
QRect captionArea(const QWidget *control, const QFont &font);

// The rectangle that the glyphs of the control's caption cover in the font, placed and wrapped
// as the control draws it, before any clipping; pixels they cover less than half do not count.
QRect inkRect(const QWidget *control, const QFont &font);

// Whether the caption, in the font, shows whole.
bool fits(const QWidget *control, const QFont &font);

// Gives the control the largest font, its own or smaller, in which its caption shows whole.
void shrinkToFit(QWidget *control);

} // namespace CaptionFit

} // namespace Toolkit
