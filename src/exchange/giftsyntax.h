// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The pieces of GIFT's syntax that the reader and the writer share, as the learning platform reads
// them.
namespace Exchange::GiftSyntax {

// The text with each escape (\~ \= \# \{ \} \: \\ and \n) replaced by a character of its own, so
// that the special characters left are the syntax's; unprotect() gives the characters meant.
QString protect(QStringView text);
QString unprotect(const QString &text);

// The text with GIFT's special characters escaped.
QString escape(const QString &text);

// How a text is written, as its [format] marker says: the platform's own format (the default: HTML
// whose line ends are line breaks), HTML, plain text or Markdown.
enum class TextFormat { Moodle, Html, Plain, Markdown };

// The format of the marker at the text's start, the marker taken off; `unmarked` when there is
// none, as there is none for a name other than the four.
TextFormat takeFormatMarker(QStringView &text, TextFormat unmarked);

// The length of a weight (%50%, %-33.3%) at the start of a choice, as the platform reads one
// after a ~; 0 when there is none.
qsizetype weightLength(QStringView choice);

// The choices of an answer block (escapes protected, general feedback removed), each as written:
// format marker, escapes and HTML still to be read; views into the block.
struct Choices
{
    QList<QStringView> texts;
    int right = -1;
    bool hadFeedback = false;
    bool hadPenalties = false; // negative weights on wrong answers, dropped
    bool hadEmpty = false; // choices with no text (a stray ~, as in ~=), dropped
    QString refusal; // the block is not a multiple choice or true/false question
};
Choices choicesOf(QStringView block);

} // namespace Exchange::GiftSyntax
