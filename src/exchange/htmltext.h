// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFlags>
#include <QString>
#include <QStringView>

namespace Exchange {

// What making HTML plain can change beyond taking the tags off; a file notes each kind once.
enum class HtmlChange {
    Formatting = 0x1, // bold, colours, headings, list bullets ...: dropped
    Links = 0x2, // written as their text followed by their address in brackets
    Tables = 0x4, // a row per line, cells separated by " | "
    Scripts = 0x8, // superscript and subscript numbers written inline
};
Q_DECLARE_FLAGS(HtmlChanges, HtmlChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(HtmlChanges)

// The note a file gets for the kind of change.
QString htmlChangeNote(HtmlChange change);

// How a text's line ends read: as white space (HTML), or as line breaks (the learning platform's
// own "auto" format, HTML in which a line end is a <br>).
enum class LineEnds { Space, Break };

struct PlainText
{
    QString text; // lines separated by \n
    HtmlChanges changes;
    QString refusal; // it embeds an image or other media, which text cannot show; or empty
};

// The text of an HTML fragment as a reader sees it: tags taken off; <br> and the ends of
// paragraphs, list items and the like as line breaks; other white space runs as one space; every
// character reference decoded; <pre> keeps its lines; a table a row per line, its cells separated
// by " | "; a link as its text with its address in brackets; <sup> and <sub> numbers as the code
// page's superscript digits where it has them, otherwise ^N and _N.
// Text that reads as written comes back shared, not copied.
PlainText plainTextOfHtml(const QString &html, LineEnds lineEnds = LineEnds::Space);

// Whether the text reads as HTML exactly as it is written, as most question text does: no markup,
// no character references, no white space that would run together.
bool readsAsWrittenInHtml(QStringView text, LineEnds lineEnds);

} // namespace Exchange
