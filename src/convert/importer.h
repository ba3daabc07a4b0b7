// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conversionrequest.h"
#include "report.h"

namespace Convert {

// Reads and checks the whole file, then writes its questions into a set or the pool: all of
// them or, without --keep-going, none when one is refused. The exit status.
int runImport(const ConversionRequest &request, Report &report);

} // namespace Convert
