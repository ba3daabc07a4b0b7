// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conversionrequest.h"
#include "report.h"

namespace Convert {

// Takes back the imports into the data folder's sets and pool that a kill or a power cut left
// unfinished (their journals untouched for a minute), telling each on standard error, before
// the run reads or writes anything. A dry run writes nothing and leaves them. False when one in
// the folder the run works on (the pool, or the sets) could not be taken back, the report
// saying why: the run then stops.
bool takeBackUnfinishedImports(const ConversionRequest &request, Report &report);

} // namespace Convert
