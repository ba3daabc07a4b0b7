// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The pieces of GIFT's syntax that the reader and the writer share.
namespace Exchange::GiftSyntax {

// The text with each escape (\~ \= \# \{ \} \: \\ and \n) replaced by a character of its own, so
// that the special characters left are the syntax's; unprotect() gives the characters meant.
QString protect(const QString &text);
QString unprotect(const QString &text);

// The text with GIFT's special characters escaped.
QString escape(const QString &text);

// The choices of an answer block (escapes protected, general feedback removed).
struct Choices
{
    QStringList texts;
    int right = -1;
    bool hadFeedback = false;
    bool hadPenalties = false; // negative weights on wrong answers, dropped
    QString refusal; // the block is not a multiple choice or true/false question
};
Choices choicesOf(const QString &block);

} // namespace Exchange::GiftSyntax
