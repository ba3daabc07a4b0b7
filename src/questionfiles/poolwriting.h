// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionpool.h"
#include "questionfiles/result.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <bitset>
#include <vector>

namespace QuestionFiles {

// What a single add and an import of many questions share: the listing of the pool, the hidden
// file each question is written to before its rename, and the choice of free numbers.
namespace PoolWriting {

// The pool numbers in the folder, unsorted; none when the folder is not there (a pool not made
// yet). The programs' own hidden files met on the way go to `ownHiddenFiles`.
Result<std::vector<int>> listPool(const QString &folder, QStringList *ownHiddenFiles = nullptr);

// The pool numbers among the names of a listing of the folder, unsorted.
Result<std::vector<int>> poolNumbersOf(const QString &folder, const Result<QStringList> &listing);

// Writes the question whole and synced under a hidden name in the folder, so that no reader ever
// sees half a question; on failure nothing is left behind. The name is the prefix of new
// questions and 16 random hexadecimal digits, or the `digits` given.
Status writeHiddenQuestion(
    QFile &file, const QString &folder, const QByteArray &bytes, const QString &digits = {});

// The numbers not taken in a listing, smallest first.
class FreeNumbers
{
public:
    explicit FreeNumbers(const std::vector<int> &taken);

    // The smallest free number; above MaxQuestions when none is.
    int first() const { return m_number; }
    // Marks the number given last as taken (another program took it), and gives the next.
    int next();
    // Gives the smallest free number and marks it as taken; above MaxQuestions when none is.
    int take();

private:
    void skipTaken();

    std::bitset<QuestionPool::MaxQuestions + 1> m_taken;
    int m_number = 1;
};

// Whether the file system of the folder has shown that it has neither a rename that never
// replaces nor hard links: adds there go straight to reserving a number, rather than paying for
// two calls that fail each time.
bool lacksNoReplaceRename(const QString &folder);
void rememberLackOfNoReplaceRename(const QString &folder);

} // namespace PoolWriting

} // namespace QuestionFiles
