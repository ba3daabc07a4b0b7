// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/windows1252.h"

#include <algorithm>
#include <array>

namespace QuestionFiles {

namespace {

// Characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The byte of a character, or -1 when the code page has none.
int byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighControlBlock.size()); ++i) {
        if (HighControlBlock[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace Windows1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? HighControlBlock[b - 0x80] : char16_t(b);
    }
    return text;
}

bool canEncode(QChar c)
{
    return byteOf(c.unicode()) >= 0;
}

void encodeInto(QStringView text, QByteArray &out)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *bytes = out.data() + start;
    for (const QChar c : text)
        *bytes++ = char(byteOf(c.unicode()));
}

QString upperCase(QStringView text)
{
    QString upper;
    upper.reserve(text.size());
    for (const QChar c : text) {
        // Full Unicode rules may give a letter the code page lacks ("µ" becomes a Greek
        // capital); the author is then left with what they typed.
        const QString mapped = QString(c).toUpper();
        const bool encodable = std::all_of(mapped.begin(), mapped.end(), canEncode);
        upper += encodable ? mapped : QString(c);
    }
    return upper;
}

} // namespace Windows1252

} // namespace QuestionFiles
