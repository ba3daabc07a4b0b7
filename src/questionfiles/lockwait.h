// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>

namespace QuestionFiles {

// How a change waits for a lock that another program holds: for how long at most, and how it
// passes the time between two tries. A window passes it painting and taking no input; without
// a pause of its own the thread sleeps.
struct LockWait
{
    using Pause = std::function<void(std::chrono::milliseconds)>;

    static constexpr std::chrono::milliseconds DefaultLimit {10 * 1000};

    std::chrono::milliseconds limit = DefaultLimit;
    Pause pause;

    // Passes `duration` as `pause` says, or sleeping.
    void wait(std::chrono::milliseconds duration) const;
};

} // namespace QuestionFiles
