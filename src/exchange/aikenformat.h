// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

namespace Exchange {

// Aiken: a question line, its choices "A) ..." or "A. ...", and "ANSWER: B".
ParsedFile readAiken(const QString &text);
WrittenFile writeAiken(const QList<QuestionFiles::QuestionRecord> &records);

} // namespace Exchange
