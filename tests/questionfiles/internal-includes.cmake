# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the probe of each internal header of the question files (see CMakeLists.txt) and passes
# when each fails for the one right reason: its internal header is not found.
# cmake -DBUILD_DIR=... -DHEADERS=filesystem.h;... -P internal-includes.cmake

foreach(header IN LISTS HEADERS)
    string(REPLACE ".h" "" probe internal_include_${header})
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REPLACE "." "\\." pattern "questionfiles/${header}")
    # GCC says "No such file or directory", clang "file not found".
    if(result EQUAL 0)
        message(FATAL_ERROR "questionfiles/${header} was found from outside questionfiles")
    elseif(NOT output MATCHES "${pattern}'?: No such file or directory|'${pattern}' file not found")
        message(FATAL_ERROR "The probe of ${header} failed for another reason:\n${output}")
    endif()
    message(STATUS "questionfiles/${header}: not found from outside questionfiles, as meant")
endforeach()
