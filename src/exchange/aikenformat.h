// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "importcollector.h"

namespace Exchange {

// Aiken: a question line, its choices "A) ..." or "A. ...", and "ANSWER: B"; read as the learning
// platform reads it, but that the text may run over several lines.
void readAiken(QStringView text, ImportCollector &file);
WrittenFile writeAiken(const QList<QuestionFiles::QuestionRecord> &records);

} // namespace Exchange
