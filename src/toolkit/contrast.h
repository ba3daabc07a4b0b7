// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QPalette;

namespace Toolkit {

// How readable text of one colour is on another, as the accessibility guidelines for the web
// measure it, and the text colour a fixed background needs under a dark desktop theme.
namespace Contrast {

// The colour's relative luminance: 0 for black, 1 for white.
double luminance(const QColor &color);

// The contrast ratio of the two colours, from 1 (none) to 21 (black on white).
double ratio(const QColor &first, const QColor &second);

// Black or white, whichever contrasts more with the background: at least 4.5 to 1 on any.
QColor readableOn(const QColor &background);

// Whether the palette is a dark one: its window text lighter than its window.
bool isDark(const QPalette &palette);

} // namespace Contrast

} // namespace Toolkit
