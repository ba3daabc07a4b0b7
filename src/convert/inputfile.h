// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QByteArray>
#include <QString>

namespace Convert {

// The bytes of the file an import reads: a regular file (or a link to one), or standard input
// for "-". A folder, pipe, device or socket is refused without waiting on it or reading it. So
// is anything larger than Exchange::Bounds::MaxFileBytes: a file up front with its size,
// standard input once more than that has come, so that memory stays bounded whatever the input.
QuestionFiles::Result<QByteArray> readInput(const QString &file);

// The input as messages name it: "standard input" for "-", else the path.
QString inputName(const QString &file);

} // namespace Convert
