// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/setname.h"

#include <QRegularExpression>
#include <algorithm>

namespace QuestionFiles {

namespace {

// Linux allows 255 bytes of UTF-8 in a file name, Windows 255 UTF-16 units; a name within the
// first is within both, so a set made on one system in a shared class folder opens on the other.
constexpr int MaxNameUtf8Bytes = 255;

bool isReservedCharacter(QChar c)
{
    // Control characters include DEL and the C1 block, not only the bytes below 0x20. Format
    // characters (direction overrides, zero-width spaces) are invisible and would let one
    // list entry pass for another.
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
        || QStringView(u"/\\:*?\"<>|").contains(c);
}

// Windows refuses these device names as file names, with any extension, also with spaces
// before the extension; the numbered ones also with 0 and the superscript digits.
bool isDeviceName(const QString &name)
{
    static const QRegularExpression device(
        QStringLiteral(
            "^(CON|PRN|AUX|NUL|COM[0-9\u00B9\u00B2\u00B3]|LPT[0-9\u00B9\u00B2\u00B3]) *(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

} // namespace

namespace SetName {

bool staysInFolder(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool isAcceptable(const QString &name)
{
    if (!staysInFolder(name) || std::any_of(name.begin(), name.end(), isReservedCharacter))
        return false;
    // A leading dot hides the file from the set lists; a trailing dot or space is dropped by
    // Windows, which would then name another file.
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.'))
        || name.endsWith(QLatin1Char(' ')))
        return false;
    return !isDeviceName(name) && name.toUtf8().size() <= MaxNameUtf8Bytes;
}

QString mended(const QString &text)
{
    QString name;
    for (const QChar c : text)
        name += isReservedCharacter(c) ? QLatin1Char('_') : c;
    const auto isDotOrSpace = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
    while (!name.isEmpty() && isDotOrSpace(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && isDotOrSpace(name.back()))
        name.chop(1);
    if (name.isEmpty())
        return QStringLiteral("category");
    if (isDeviceName(name))
        name.prepend(QLatin1Char('_'));
    constexpr int RoomForNumber = 16;
    while (name.toUtf8().size() > MaxNameUtf8Bytes - RoomForNumber)
        name.chop(name.back().isLowSurrogate() ? 2 : 1);
    while (!name.isEmpty() && isDotOrSpace(name.back()))
        name.chop(1);
    return name;
}

} // namespace SetName

} // namespace QuestionFiles
