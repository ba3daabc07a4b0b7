// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "usermessage.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <QFileInfo>
#include <windows.h>
#endif

namespace CommandLine {

namespace {

#ifdef Q_OS_WIN
bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode);
}

// A console takes the text as it is; through the standard streams letters outside the ANSI
// code page would turn into "?".
void writeToConsole(HANDLE console, const QString &text)
{
    DWORD written = 0;
    ::WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
        &written, nullptr);
}

QString programName()
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, int(length))).completeBaseName();
}
#endif

} // namespace

void showUserMessage(const QString &text, MessageKind kind)
{
    std::FILE *stream = kind == MessageKind::Output ? stdout : stderr;
#ifdef Q_OS_WIN
    const HANDLE handle
        = ::GetStdHandle(kind == MessageKind::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    const bool hasHandle = handle && handle != INVALID_HANDLE_VALUE;
    if (hasHandle && isConsole(handle)) {
        std::fflush(stream);
        writeToConsole(handle, text);
        return;
    }
    if (!hasHandle) {
        // A window program started from a console gets no handles of it: it joins that console.
        if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
            const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            if (console != INVALID_HANDLE_VALUE) {
                writeToConsole(console, text);
                ::CloseHandle(console);
                ::FreeConsole();
                return;
            }
            ::FreeConsole();
        }
        // Started from the desktop: nowhere to write but a window.
        const QString title = programName();
        ::MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text.trimmed().utf16()),
            reinterpret_cast<const wchar_t *>(title.utf16()),
            MB_OK | (kind == MessageKind::Output ? MB_ICONINFORMATION : MB_ICONERROR));
        return;
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace CommandLine
