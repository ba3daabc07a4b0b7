// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "importcollector.h"

namespace Exchange {

// GIFT, the text format of Moodle's question import, read as Moodle reads it.
void readGift(QStringView text, ImportCollector &file);
WrittenFile writeGift(const QList<QuestionFiles::QuestionRecord> &records, const QString &name);

} // namespace Exchange
