// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

struct xcb_connection_t;

// A private Xvfb that tells when a program maps its window. No window manager runs, so a program's
// top-level window is mapped the moment the program shows it.
class XServer
{
public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool isRunning() const { return m_connection != nullptr; }
    // The value of DISPLAY for the programs started on it.
    std::string display() const { return m_display; }

    // Forgets the windows mapped so far.
    void discardEvents();
    // Waits until a top-level window is mapped or `child` ends; false on the end or on timeout.
    bool waitForMappedWindow(pid_t child, std::chrono::milliseconds timeout);

private:
    pid_t m_server = -1;
    std::string m_display;
    xcb_connection_t *m_connection = nullptr;
};

// This process's environment, one NAME=value a string.
std::vector<std::string> currentEnvironment();

// Starts a program with the environment given; -1 when it could not be started. Its output goes
// nowhere.
pid_t startProgram(const std::vector<std::string> &arguments, const std::vector<std::string> &env);
