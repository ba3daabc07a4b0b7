// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

namespace Exchange {

// GIFT, the text format of Moodle's question import.
ParsedFile readGift(const QString &text);
WrittenFile writeGift(const QList<QuestionFiles::QuestionRecord> &records, const QString &name);

} // namespace Exchange
