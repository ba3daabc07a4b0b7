// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/htmlentities.h"

#include <algorithm>

namespace {

using namespace Exchange::HtmlEntities;

// The longest name that the standard allows without its semicolon (frac12, middot, Ntilde ...).
constexpr qsizetype LongestBareName = 6;

// HTML5 reads the numbers 128 to 159 as the characters Windows-1252 has there, as pages written
// in that code page meant them; 0 where it keeps the number.
constexpr char16_t Windows1252Numbers[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020,
    0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D,
    0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

bool isAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// Byte order of a table name and a name of the text, which holds only ASCII.
bool nameBefore(const char *name, QStringView key)
{
    qsizetype i = 0;
    for (; name[i] != 0 && i < key.size(); ++i) {
        if (char16_t(name[i]) != key[i].unicode())
            return char16_t(name[i]) < key[i].unicode();
    }
    return name[i] == 0 && i < key.size();
}

const Entity *find(QStringView name)
{
    const Entity *end = Table + TableSize;
    const Entity *found = std::lower_bound(Table, end, name,
        [](const Entity &entity, QStringView key) { return nameBefore(entity.name, key); });
    if (found == end || QLatin1String(found->name) != name)
        return nullptr;
    return found;
}

Reference referenceOf(char32_t first, char32_t second, qsizetype length)
{
    const char32_t characters[2] = {first, second};
    return {QString::fromUcs4(characters, second == 0 ? 1 : 2), length};
}

std::optional<Reference> numeric(QStringView text)
{
    qsizetype i = 2;
    const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
    if (hex)
        ++i;
    const qsizetype digitsStart = i;
    char32_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            break;
        // Past the last character every number reads alike: stop growing before overflowing.
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digit), 0x110000);
    }
    if (i == digitsStart)
        return std::nullopt;
    if (i < text.size() && text[i] == u';')
        ++i;
    char32_t code = value;
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        code = 0xFFFD;
    else if (value >= 0x80 && value <= 0x9F && Windows1252Numbers[value - 0x80] != 0)
        code = Windows1252Numbers[value - 0x80];
    return referenceOf(code, 0, i);
}

std::optional<Reference> named(QStringView text, bool inAttribute)
{
    qsizetype end = 1;
    while (end < text.size() && isAsciiLetterOrDigit(text[end]))
        ++end;
    if (end == 1)
        return std::nullopt;
    if (end < text.size() && text[end] == u';') {
        if (const Entity *entity = find(text.sliced(1, end)))
            return referenceOf(entity->first, entity->second, end + 1);
    }
    for (qsizetype length = std::min(end - 1, LongestBareName); length >= 2; --length) {
        const Entity *entity = find(text.sliced(1, length));
        if (entity == nullptr)
            continue;
        // In an attribute "&copy=2" stays as written: it is more likely part of an address.
        const QChar next = 1 + length < text.size() ? text[1 + length] : QChar();
        if (inAttribute && (isAsciiLetterOrDigit(next) || next == u'='))
            return std::nullopt;
        return referenceOf(entity->first, entity->second, 1 + length);
    }
    return std::nullopt;
}

} // namespace

namespace Exchange::HtmlEntities {

std::optional<Reference> readReference(QStringView text, bool inAttribute)
{
    if (text.size() < 2 || text[0] != u'&')
        return std::nullopt;
    return text[1] == u'#' ? numeric(text) : named(text, inAttribute);
}

} // namespace Exchange::HtmlEntities
