// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace QuestionFiles {

// The 8-bit code page of the question files. Every byte decodes to one character and encodes
// back to the same byte: the five bytes the code page leaves undefined stand for the control
// characters of the same value, so no byte of a hand-made file is ever lost.
namespace Windows1252 {

QString decode(QByteArrayView bytes);

// Whether the code page has a byte for the character.
bool canEncode(QChar c);

// Appends the encoding of text, which must have no unencodable character, to out.
void encodeInto(QStringView text, QByteArray &out);

// The text in capitals where the capital letters stay in the code page; any other character
// as it is.
QString upperCase(QStringView text);

} // namespace Windows1252

} // namespace QuestionFiles
