// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Convert {

// While it lives, SIGINT (Ctrl-C) and SIGTERM no longer end the program at once: they are
// noted, and the work asks between two steps whether to stop, so that it can take back what it
// did. The handlers before it come back when it goes.
class InterruptionWatch
{
public:
    InterruptionWatch();
    InterruptionWatch(const InterruptionWatch &) = delete;
    InterruptionWatch &operator=(const InterruptionWatch &) = delete;
    ~InterruptionWatch();

    // The signal that came, or 0.
    int signal() const;

    // The exit status of a program that a signal stopped, as a shell gives it: 128 + signal.
    static int exitStatusOf(int signal) { return 128 + signal; }
};

} // namespace Convert
