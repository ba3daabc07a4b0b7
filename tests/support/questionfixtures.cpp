// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/questionfixtures.h"

#include "questionfiles/fieldreader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using QuestionFiles::FieldReader;
using QuestionFiles::QuestionRecord;

namespace QuestionFixtures {

// Fields 0–4 are the five question lines, 5–8 the answers A–D, and 9 the right letter; for n = 3,
// field 6 is "Q3 answer B".
QuestionRecord record(int n, const QString &rightLetter)
{
    QuestionRecord question;
    for (int line = 0; line < 5; ++line)
        question.fields[line] = QStringLiteral("Q%1 line %2").arg(n).arg(line + 1);
    for (int answer = 0; answer < 4; ++answer)
        question.fields[5 + answer]
            = QStringLiteral("Q%1 answer %2").arg(n).arg(QChar(u'A' + answer));
    question.fields[9] = rightLetter;
    return question;
}

QStringList answersOf(int n)
{
    const QuestionRecord question = record(n);
    // Copies fields 5 up to but not including 9, the four answers in order A to D.
    return {question.fields.begin() + 5, question.fields.begin() + 9};
}

QByteArray bytesOf(const QuestionRecord &record)
{
    QByteArray bytes;
    // Each field is stored as Latin-1 and followed by CR LF, the last one included.
    for (const QString &field : record.fields)
        bytes += field.toLatin1() + "\r\n";
    return bytes;
}

QByteArray recordsBytes(const QByteArrayList &records)
{
    QByteArray bytes;
    for (const QByteArray &record : records) {
        QByteArrayList fields = record.split('|');
        // Short records are padded with empty fields up to FieldCount; records with more fields
        // keep all of them.
        while (fields.size() < QuestionRecord::FieldCount)
            fields.append(QByteArray());
        // The join puts CR LF between fields, and the trailing one ends the last field.
        bytes += fields.join("\r\n") + "\r\n";
    }
    return bytes;
}

QList<QByteArray> rawFieldsOf(QByteArray bytes)
{
    // The bytes are taken by value so the buffer can read a local copy the caller never sees.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader(buffer);
    QList<QByteArray> fields;
    while (!reader.atEnd())
        fields.append(reader.readRawField());
    return fields;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // mkpath creates every missing folder on the way to the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // A short write fails the test as well as a failed open.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writePool(const QString &folder, const QList<int> &numbers)
{
    for (const int number : numbers)
        writeFile(folder + QLatin1Char('/') + QString::number(number), bytesOf(record(number)));
}

} // namespace QuestionFixtures
