// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QStringList>

namespace QuestionFiles {

// The files of a folder as a picker shows them: visible regular files whose names open the file
// they were listed for, unsorted. Links, folders, pipes and devices are left out. A missing
// folder holds none; one that cannot be read gives `Could not read PATH: REASON`.
Result<QStringList> listFolder(const QString &folder);

} // namespace QuestionFiles
