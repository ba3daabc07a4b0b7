// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <optional>

// HTML's character references: every named one of HTML5 and the numeric ones, read as a browser
// reads them.
namespace Exchange::HtmlEntities {

// A name (with its semicolon where the standard writes one) and the one or two characters it
// stands for (the second 0 when there is one).
struct Entity
{
    const char *name;
    char32_t first;
    char32_t second;
};

// Every name of HTML5, sorted by name (htmlentitytable.cpp, written by a script).
extern const Entity Table[];
extern const std::size_t TableSize;

// A reference read: the characters it stands for and how many characters of the text it took.
struct Reference
{
    QString text;
    qsizetype length = 0;
};

// The reference at the start of `text`, which starts with an ampersand; nothing when there is
// none, and the ampersand is then just a character. As HTML5 reads them: a name the standard
// allows without its semicolon also counts without it (in an attribute value only when no letter,
// digit or = follows); &#N; and &#xN; take their semicolon as optional, and stand for the
// replacement character when out of range, and the 128..159 of Windows-1252 for its characters.
std::optional<Reference> readReference(QStringView text, bool inAttribute = false);

} // namespace Exchange::HtmlEntities
