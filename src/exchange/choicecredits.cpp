// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicecredits.h"

#include "exchange/questionlayout.h"

namespace Exchange {

RightChoice rightChoiceOf(const QList<double> &credits, QString (*creditName)(double credit))
{
    RightChoice right;
    for (qsizetype i = 0; i < credits.size(); ++i) {
        // A negative credit only marks penalties and keeps scanning.
        if (credits[i] < 0) {
            right.penalties = true;
        } else if (credits[i] > 0 && credits[i] != 100) {
            right.refusal = refusedType(creditName(credits[i]));
        } else if (credits[i] == 100 && right.index >= 0) {
            right.refusal = refusedType(QStringLiteral("several right answers"));
        } else if (credits[i] == 100) {
            right.index = int(i);
        }
        // Any refusal clears the index and stops; credits {100, 50} set index 0, then refuse at
        // 50, returning -1.
        if (!right.refusal.isEmpty()) {
            right.index = -1;
            return right;
        }
    }
    // With no full credit, the index stays -1 and there is no refusal.
    return right;
}

} // namespace Exchange
