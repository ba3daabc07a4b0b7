// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datafolders.h"

#include <QDir>
#include <QFile>

namespace DataFolders {

namespace {

QByteArray question(int number)
{
    QByteArray bytes;
    for (int line = 1; line <= 5; ++line)
        bytes += "Question " + QByteArray::number(number) + ", line " + QByteArray::number(line)
            + "\r\n";
    for (const char *answer : {"A", "B", "C", "D"})
        bytes += QByteArray("Answer ") + answer + "\r\n";
    bytes += "C\r\n";
    return bytes;
}

// True only when the file opens and every byte is written; a short write counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool write(const QString &home, int poolQuestions, int sets)
{
    const QString pool = home + QStringLiteral("/quiz/randomfolder");
    const QString setFolder = home + QStringLiteral("/quiz/sets");
    if (!QDir().mkpath(pool) || !QDir().mkpath(setFolder))
        return false;
    for (int number = 1; number <= poolQuestions; ++number) {
        if (!writeFile(pool + QLatin1Char('/') + QString::number(number), question(number)))
            return false;
    }
    // Every set holds questions 1 to 10, so all sets have the same bytes and are built once.
    QByteArray set;
    for (int number = 1; number <= 10; ++number)
        set += question(number);
    for (int number = 1; number <= sets; ++number) {
        // Names are padded with zeros to three digits, so set 7 becomes set007.
        const QString name = QStringLiteral("set%1").arg(number, 3, 10, QLatin1Char('0'));
        if (!writeFile(setFolder + QLatin1Char('/') + name, set))
            return false;
    }
    return true;
}

} // namespace DataFolders
