// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "importcollector.h"

namespace Exchange {

// Spreadsheet rows: a header row naming the columns "question line 1" ... "question line 5",
// "answer A" ... "answer D" and "right answer", then a question per row. Cells are separated by
// commas or semicolons and quoted as RFC 4180 says; cells that a spreadsheet would take for a
// formula are written with a leading apostrophe, which reading takes off again.
void readCsv(QStringView text, ImportCollector &file);
WrittenFile writeCsv(const QList<QuestionFiles::QuestionRecord> &records);

} // namespace Exchange
