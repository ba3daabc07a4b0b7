// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Exchange {

// A file's text, and how it was read. A text from elsewhere converts to one read as it is.
struct DecodedText
{
    DecodedText(QString text = {}, int nonUtf8Line = 0)
        : text(std::move(text))
        , nonUtf8Line(nonUtf8Line)
    { }

    QString text;
    // The first line whose bytes are not UTF-8, when the file was read as Windows-1252; else 0.
    int nonUtf8Line;

    // The note the file gets for how it was read; empty when there is nothing to say.
    std::optional<Diagnostic> note() const;
};

// The text of a file's bytes. A byte order mark decides between UTF-8, UTF-16 little endian and
// UTF-16 big endian; otherwise bytes that are valid UTF-8 are UTF-8, and any others are read as
// Windows-1252, as spreadsheets and older editors save.
DecodedText decodeBytes(QByteArrayView bytes);

// decodeBytes() without the note.
QString decodeText(QByteArrayView bytes);

// The lines of a text in order, each a view into it: CR LF, a lone LF and a lone CR each end one,
// and there is always one line more than line ends. Finding them takes time in proportion to the
// text whatever its line ends.
class LineReader
{
public:
    explicit LineReader(QStringView text)
        : m_text(text)
    { }

    // Moves to the next line; false after the last.
    bool next();

    QStringView line() const { return m_line; }
    int number() const { return m_number; } // counting from 1

private:
    QStringView m_text;
    QStringView m_line;
    qsizetype m_next = 0; // where the next line starts; past the end after the last line
    qsizetype m_lineFeed = -1; // the next LF at or after m_next, or the text's size; -1: unknown
    qsizetype m_carriageReturn = -1; // the same for CR
    int m_number = 0;
};

} // namespace Exchange
