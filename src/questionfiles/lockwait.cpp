// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/lockwait.h"

#include <QThread>

namespace QuestionFiles {

void LockWait::wait(std::chrono::milliseconds duration) const
{
    if (pause)
        pause(duration);
    else
        QThread::msleep(ulong(duration.count()));
}

} // namespace QuestionFiles
