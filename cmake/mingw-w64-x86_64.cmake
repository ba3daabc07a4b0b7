# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (GCC, posix threads: std::thread
# and std::mutex need them). Used for Qt itself and for the programs (scripts/windows-build).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TORVALE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TORVALE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TORVALE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TORVALE_MINGW_PREFIX}-windres)

# Libraries and headers come from the MinGW sysroot and from the roots given on the command line
# (-DCMAKE_FIND_ROOT_PATH=the cross-built Qt), never from the host; programs (moc, rcc, uic) come
# from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TORVALE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
