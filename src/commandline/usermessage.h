// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace CommandLine {

enum class MessageKind { Output, Error };

// Gives the text to the user: on standard output or standard error. A window program on Windows
// has neither unless they were redirected; there it writes to the console it was started from,
// and where there is none it shows the text in a message box.
void showUserMessage(const QString &text, MessageKind kind);

} // namespace CommandLine
