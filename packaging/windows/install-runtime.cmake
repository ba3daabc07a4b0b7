# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run at install time (runtime.cmake sets the TORVALE_ variables): copies every DLL that the
# installed programs and plugins import, directly or through another DLL, from Qt's and MinGW's
# folders beside the programs. What none of those folders holds is Windows' own (KERNEL32.dll,
# USER32.dll, ...) and is listed, not copied.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${TORVALE_OBJDUMP}")

set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
list(TRANSFORM TORVALE_PROGRAMS PREPEND "${prefix}/")
list(TRANSFORM TORVALE_PLUGINS PREPEND "${prefix}/")

file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES ${TORVALE_PROGRAMS}
    MODULES ${TORVALE_PLUGINS}
    DIRECTORIES ${TORVALE_DLL_FOLDERS}
    RESOLVED_DEPENDENCIES_VAR imported
    UNRESOLVED_DEPENDENCIES_VAR from_windows)

foreach(dll ${imported})
    file(INSTALL "${dll}" DESTINATION "${prefix}/${TORVALE_BIN}")
endforeach()
list(SORT from_windows CASE INSENSITIVE)
list(JOIN from_windows " " from_windows)
message(STATUS "Left to Windows: ${from_windows}")
