// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xserver.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char **environ;

namespace {

// A descriptor without FD_CLOEXEC stays open in the child.
pid_t spawn(const std::vector<std::string> &arguments, const std::vector<std::string> &env)
{
    // argv and envp point into the strings of `arguments` and `env`, so those must outlive the
    // spawn; each list ends with the null pointer exec needs.
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &variable : env)
        envp.push_back(const_cast<char *>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output and error are reopened on /dev/null; standard input and any descriptor
    // without close-on-exec pass to the child.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp looks argv[0] up in PATH; on failure pid is not set reliably, hence -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> env;
    for (char **variable = environ; *variable; ++variable)
        env.emplace_back(*variable);
    return env;
}

pid_t startProgram(const std::vector<std::string> &arguments, const std::vector<std::string> &env)
{
    return spawn(arguments, env);
}

XServer::XServer()
{
    // The read end gets close-on-exec so that only the parent holds it. Closing the parent's write
    // end after the spawn means read returns end of file once Xvfb exits, instead of blocking.
    int displayPipe[2];
    if (::pipe(displayPipe) != 0)
        return;
    ::fcntl(displayPipe[0], F_SETFD, FD_CLOEXEC);
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0",
                         "1280x1024x24", "-nolisten", "tcp"},
        currentEnvironment());
    ::close(displayPipe[1]);
    // Xvfb writes the display number it took once it accepts connections.
    char number[16] = {};
    std::size_t length = 0;
    // Reads one byte at a time up to the newline, keeping within the buffer; it also stops at once
    // when the spawn failed and m_server is -1.
    while (m_server > 0 && length + 1 < sizeof number) {
        const ssize_t got = ::read(displayPipe[0], number + length, 1);
        if (got <= 0 || number[length] == '\n')
            break;
        ++length;
    }
    ::close(displayPipe[0]);
    // With no number read, m_connection stays null, so isRunning is false; the destructor still
    // stops an Xvfb that runs.
    if (length == 0)
        return;
    // A read of "1" gives the display ":1".
    m_display = ":" + std::string(number, length);
    xcb_connection_t *connection = xcb_connect(m_display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Substructure notification on the root reports the map of each of its children, the top-level
    // windows of every client.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

XServer::~XServer()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        ::waitpid(m_server, nullptr, 0);
    }
}

void XServer::discardEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        free(event);
}

bool XServer::waitForMappedWindow(pid_t child, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            // The 0x7f mask drops the bit that marks events sent by another client.
            // Override-redirect windows, such as menus, do not count as the program's window.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            free(event);
            if (mapped)
                return true;
        }
        // WNOHANG returns the child's pid only once it has ended, so a program that exits without
        // a window ends the wait early.
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return false;
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection {xcb_get_file_descriptor(m_connection), POLLIN, 0};
        // Short waits, so that a program that ends without a window is noticed.
        ::poll(&connection, 1, int(std::min<long long>(left.count(), 20)));
    }
}
