// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small builders for question files on disk.
namespace QuestionFixtures {

// A record whose fields say which question they belong to: "Q<n> line 1" ... "Q<n> answer D",
// and the right letter.
QuestionFiles::QuestionRecord record(int n, const QString &rightLetter = QStringLiteral("B"));

// The answers A to D of record(n), as the letter buttons read them out.
QStringList answersOf(int n);

// The ten lines of the record, each ended by CR LF, as the programs write them.
QByteArray bytesOf(const QuestionFiles::QuestionRecord &record);

// A set file of the records, each given by its fields' bytes in the code page of the question
// files, separated by |: "line 1|line 2|...|right letter". Missing fields are empty.
QByteArray recordsBytes(const QByteArrayList &records);

// Every field of the bytes as stored, read one by one until the reader says the file ends.
QList<QByteArray> rawFieldsOf(QByteArray bytes);

// Writes bytes to a file, creating its folder; fails the test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);

// Writes pool files with the given numbers into folder, each holding record(number).
void writePool(const QString &folder, const QList<int> &numbers);

} // namespace QuestionFixtures
