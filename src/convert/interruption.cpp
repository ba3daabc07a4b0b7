// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interruption.h"

#include <csignal>

namespace {

// The only state the handler writes: a volatile sig_atomic_t is the type a signal handler may
// store to and the program then read.
volatile std::sig_atomic_t caughtSignal = 0;

using Handler = void (*)(int);
Handler interruptHandlerBefore = SIG_DFL;
Handler terminateHandlerBefore = SIG_DFL;

extern "C" void noteSignal(int signal)
{
    caughtSignal = signal;
}

} // namespace

namespace Convert {

InterruptionWatch::InterruptionWatch()
{
    // Cleared so that a signal noted under an earlier watch does not stop this one's work.
    caughtSignal = 0;
    interruptHandlerBefore = std::signal(SIGINT, noteSignal);
    terminateHandlerBefore = std::signal(SIGTERM, noteSignal);
}

InterruptionWatch::~InterruptionWatch()
{
    // The handlers saved by the constructor are put back, so a signal after the watch acts as it
    // did before.
    std::signal(SIGINT, interruptHandlerBefore);
    std::signal(SIGTERM, terminateHandlerBefore);
}

int InterruptionWatch::signal() const
{
    return caughtSignal;
}

} // namespace Convert
