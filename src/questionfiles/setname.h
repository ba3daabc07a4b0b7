// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace QuestionFiles {

// Rules for the names of question sets, which are file names in the sets folder.
namespace SetName {

// A name the author may type for a new set: a plain file name that stays inside the sets
// folder, that every system accepts and that the set lists show.
bool isAcceptable(const QString &name);

// A name that can only mean a file inside the sets folder: not empty, no folder separator,
// not "." or "..". Names picked from the set list always are.
bool staysInFolder(const QString &name);

// An acceptable name made of any text, such as a category of questions: each character a name
// cannot hold becomes "_", dots and spaces at the start and dots and spaces at the end go, a
// device name of Windows gets a "_" before it, an empty name becomes "category", and a name too
// long is cut, leaving room for a " (N)" that tells equal names apart.
QString mended(const QString &text);

} // namespace SetName

} // namespace QuestionFiles
