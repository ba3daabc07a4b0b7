// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conversionrequest.h"
#include "report.h"

namespace Convert {

// Writes a set or the pool in a format, to standard output or whole to a file. The exit status.
int runExport(const ConversionRequest &request, Report &report);

} // namespace Convert
