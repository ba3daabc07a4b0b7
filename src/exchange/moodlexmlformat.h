// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "importcollector.h"

namespace Exchange {

// Moodle XML, the question bank's own export format.
void readMoodleXml(QStringView text, ImportCollector &file);
WrittenFile writeMoodleXml(
    const QList<QuestionFiles::QuestionRecord> &records, const QString &name);

} // namespace Exchange
