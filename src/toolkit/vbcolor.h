// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

namespace Toolkit {

// Colours as the layout tables write them: &H00BBGGRR& for blue, green and red bytes, and
// &H800000nn& for the system colour nn.
namespace VbColor {

// The colour the notation stands for; an invalid colour for text that is not such a notation.
QColor parse(const QString &notation);

} // namespace VbColor

} // namespace Toolkit
