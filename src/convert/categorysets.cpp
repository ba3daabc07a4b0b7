// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "categorysets.h"

#include "exchange/formats.h"
#include "questionfiles/setname.h"

#include <QSet>

namespace Convert {

namespace {

// The name, or with " (2)", " (3)" ... the first that no set before took.
QString unusedName(const QString &name, QSet<QString> &taken)
{
    QString candidate = name;
    for (int n = 2; taken.contains(candidate.toCaseFolded()); ++n)
        candidate = name + QStringLiteral(" (%1)").arg(n);
    taken.insert(candidate.toCaseFolded());
    return candidate;
}

} // namespace

QList<CategorySet> categorySets(const QList<Exchange::Category> &categories,
    const QList<int> &questionNumbers, const QString &firstSet)
{
    QList<CategorySet> sets;
    QSet<QString> taken;
    qsizetype category = -1; // the category of the questions now; -1 before the first
    for (qsizetype i = 0; i < questionNumbers.size(); ++i) {
        const qsizetype index = questionNumbers[i] - 1;
        qsizetype now = category;
        while (now + 1 < categories.size() && categories[now + 1].firstQuestion <= index)
            ++now;
        if (sets.isEmpty() || now != category) {
            const QString name = now < 0
                ? firstSet
                : QuestionFiles::SetName::mended(Exchange::categoryName(categories[now].path));
            sets.append({unusedName(name, taken), {}});
            category = now;
        }
        sets.last().questions.append(i);
    }
    return sets;
}

} // namespace Convert
