// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QString>

namespace QuestionFiles {

// The time now on the clock of the machine that holds a folder, read as this program reads the
// times of the files there. A network folder stamps a new file with its server's clock, and a
// mount may shift every time it reads by the difference between the two clocks; so the age of
// a file there is told by comparing its time with this, never with the local clock, which may
// be off.
namespace ShareClock {

// Milliseconds since the epoch: the time of a file written in the folder a moment ago (at most
// a minute ago, and counted on from then with this machine's steady clock). The error names
// that file.
Result<qint64> now(const QString &folder);

} // namespace ShareClock

} // namespace QuestionFiles
