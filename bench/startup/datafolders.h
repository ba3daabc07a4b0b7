// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The data folders a start is measured on, written under a root folder.
namespace DataFolders {

// Writes a data folder of `poolQuestions` pool files and `sets` sets of ten questions each under
// `home`/quiz; false when it could not.
bool write(const QString &home, int poolQuestions, int sets);

} // namespace DataFolders
