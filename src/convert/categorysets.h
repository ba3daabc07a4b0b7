// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

#include <QList>
#include <QString>

namespace Convert {

// The questions an import with --category-sets puts into one set.
struct CategorySet
{
    QString name;
    QList<qsizetype> questions; // indexes into the questions accepted
};

// The sets of the categories of a file, in the order the file gives them: the questions before
// the first category go to `firstSet`, those of each category to a set named after the
// category's last part, made an acceptable set name. Names that are equal but for case get
// " (2)", " (3)" ..., since a Windows share would take them for one file. A category without
// an accepted question makes no set. `questionNumbers` are the accepted questions' numbers in
// the file, counting from 1.
QList<CategorySet> categorySets(const QList<Exchange::Category> &categories,
    const QList<int> &questionNumbers, const QString &firstSet);

} // namespace Convert
