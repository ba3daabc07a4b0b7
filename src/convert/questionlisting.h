// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionrecord.h"

#include <QString>

namespace Convert {

// A question as --show prints it, so that a teacher sees what an import stores: a heading with
// the question's number in the file and the line where it starts, then its ten fields in the order
// they are stored, each after its name, the values lined up:
//
//   question 2 (line 3)
//     question line 1: 2+2?
//     question line 2:
//     ...
//     answer A:        4
//     ...
//     right answer:    A
//
// Each line ends in a line feed, and a blank line follows the question. A field is shown as it is
// stored, spaces included; an empty field leaves nothing after its name. With `setName`, the
// heading names the set the question goes to: "question 2 (line 3) into set Cells".
QString questionListing(
    int number, int line, const QuestionFiles::QuestionRecord &record, const QString &setName = {});

} // namespace Convert
