// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

namespace Exchange {

// The right choice of a question whose format gives each choice a credit in percent (GIFT's
// %50% weights, Moodle XML's fractions): exactly one choice gives full credit and the others none,
// or a penalty, which a question has no place for and which is dropped. Any other credits make a
// question of another type, refused.
struct RightChoice
{
    int index = -1;
    bool penalties = false; // some wrong choices took credit away
    QString refusal;
};

// `creditName` writes a credit as the format names it in a refusal ("weight 50%", "fraction 50").
RightChoice rightChoiceOf(const QList<double> &credits, QString (*creditName)(double credit));

} // namespace Exchange
