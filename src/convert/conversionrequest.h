// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commandline/commandline.h"
#include "exchange/formats.h"
#include "questionfiles/result.h"

#include <QString>
#include <optional>

namespace Convert {

using Exchange::Format;

// What the command line asks of torvale-convert.
struct ConversionRequest
{
    enum class Direction { Import, Export };

    Direction direction = Direction::Import;
    QString file; // import: the file read; - for standard input
    QString setName; // the set imported into or exported; empty for the pool
    bool append = false;
    bool categorySets = false; // import: each category into a set of its own
    std::optional<Format> format; // import: --from (detected when missing); export: --to
    QString output; // export: -o FILE; empty or - for standard output
    bool force = false;
    bool show = false; // import: print each question as it is stored
    bool dryRun = false;
    bool keepGoing = false;
    QString dataFolder; // empty for the default one
};

// The program's description and options for CommandLine::parse().
CommandLine::Program convertProgram();

// What is wrong with the command line: the program ends with its usage, not with a file error.
struct UsageError
{
    QString text;
};

// The outcome of reading the command line: the value, or the usage error.
template<typename T> using Usage = QuestionFiles::Result<T, UsageError>;

// The request, or the usage error that explains what is wrong with the command line.
Usage<ConversionRequest> requestOf(const CommandLine::Outcome &parsed);

} // namespace Convert
