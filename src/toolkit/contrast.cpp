// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace Toolkit {

namespace Contrast {

namespace {

// One sRGB channel, from 0 to 1, made linear.
double linear(double channel)
{
    // Below the 0.04045 threshold the curve is a straight line; above it, 0.5 gives (0.555 /
    // 1.055)^2.4, about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor &first, const QColor &second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    // The larger luminance is always on top, so the argument order does not matter; black on white
    // gives 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // On a tie, black is chosen.
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

bool isDark(const QPalette &palette)
{
    // Only the Active colour group is compared; equal luminances count as light.
    return luminance(palette.color(QPalette::Active, QPalette::WindowText))
        > luminance(palette.color(QPalette::Active, QPalette::Window));
}

} // namespace Contrast

} // namespace Toolkit
