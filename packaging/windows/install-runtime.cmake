# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run at install time (runtime.cmake sets the TORVALE_ variables): copies every DLL that the
# installed programs and plugins import, directly or through another DLL, from Qt's and MinGW's
# folders beside the programs. The imports are read with objdump -p, as Windows' loader reads
# them: by name, in any case (a program imports "Qt6Core.dll", Qt's DLLs import "KERNEL32.dll").
# What none of those folders holds is Windows' own (KERNEL32.dll, USER32.dll, ...) and is listed,
# not copied.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
list(TRANSFORM TORVALE_PROGRAMS PREPEND "${prefix}/")
list(TRANSFORM TORVALE_PLUGINS PREPEND "${prefix}/")

# The DLLs that may be copied, by their lower-case names; the first folder holding a name wins.
foreach(folder ${TORVALE_DLL_FOLDERS})
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll ${dlls})
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED available_${key})
            set(available_${key} "${dll}")
        endif()
    endforeach()
endforeach()

set(pending ${TORVALE_PROGRAMS} ${TORVALE_PLUGINS})
set(seen)
set(from_windows)
while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND "${TORVALE_OBJDUMP}" -p "${file}"
                    OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import ${imports})
        string(REGEX REPLACE "^DLL Name: *" "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" key)
        list(FIND seen "${key}" index)
        if(index GREATER_EQUAL 0)
            continue()
        endif()
        list(APPEND seen "${key}")
        if(DEFINED available_${key})
            file(INSTALL "${available_${key}}" DESTINATION "${prefix}/${TORVALE_BIN}")
            list(APPEND pending "${available_${key}}")
        else()
            list(APPEND from_windows "${name}")
        endif()
    endforeach()
endwhile()

list(SORT from_windows CASE INSENSITIVE)
list(JOIN from_windows " " from_windows)
message(STATUS "Left to Windows: ${from_windows}")
