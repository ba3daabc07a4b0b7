// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace QuestionFiles {

// What a set's lock file says of the program that holds it, in the lines QLockFile writes and
// reads (Qt 6.4): the process id, the program's file name, the host name, the machine's id and
// the id of its current boot. Version 1.0.0 locked with QLockFile, so each version reads the
// other's lock as held.
namespace LockOwner {

// The lines naming this process.
QByteArray thisProcess();

// Whether the lines name a process of this machine that is no longer running: the machine has
// booted since, nothing runs under that id, or another program does (its id taken again).
bool isGoneFromThisMachine(const QByteArray &lines);

} // namespace LockOwner

} // namespace QuestionFiles
