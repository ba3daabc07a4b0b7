// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionpool.h"

#include <QtGlobal>

// How much of a file the readers take on, so that whatever a file holds, reading it takes time in
// proportion to its size and memory a small multiple of it.
namespace Exchange::Bounds {

// The largest file worth reading: more than a full pool of questions with their markup and
// feedback needs. A larger file is refused before it is read.
constexpr qint64 MaxFileBytes = 50 * 1024 * 1024;

// More questions than the pool holds are more than any import can take: reading stops there.
constexpr int MaxQuestions = QuestionFiles::QuestionPool::MaxQuestions;

// The longest text of one question as a file writes it, markup included: far more than a question
// shows. Anything longer is refused without being copied.
constexpr qsizetype MaxQuestionChars = 1024 * 1024;

} // namespace Exchange::Bounds
