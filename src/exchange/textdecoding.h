// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace Exchange {

// The text of a file: UTF-8 (a byte order mark is allowed and dropped), or Windows-1252 when
// the bytes are not valid UTF-8, as spreadsheets and older editors save.
QString decodeText(QByteArrayView bytes);

// The lines of a text, as views into it: CR LF, a lone LF and a lone CR each end one.
QList<QStringView> splitLines(QStringView text);

} // namespace Exchange
