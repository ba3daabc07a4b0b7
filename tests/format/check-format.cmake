# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCLANG_FORMAT=... -DSOURCE_DIR=... -P check-format.cmake
cmake_minimum_required(VERSION 3.25)

# Runs clang-format --dry-run --Werror over the C++ files git tracks; any file it would change
# fails the check and is named with the lines concerned.

if(NOT CLANG_FORMAT)
    message("FORMAT CHECK SKIPPED: clang-format is not installed (Debian package clang-format)")
    return()
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
    string(STRIP "${version}" version)
    message("FORMAT CHECK SKIPPED: the check needs clang-format 14, found: ${version}")
    return()
endif()

find_package(Git QUIET)
if(NOT GIT_FOUND OR NOT EXISTS ${SOURCE_DIR}/.git)
    message("FORMAT CHECK SKIPPED: the sources are not a git checkout, so the tracked files are unknown")
    return()
endif()
# The project's file names hold neither semicolons nor line ends, so a line is a list element.
execute_process(COMMAND ${GIT_EXECUTABLE} ls-files -- "*.cpp" "*.h"
                WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE files RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
endif()
string(REPLACE "\n" ";" files "${files}")
list(REMOVE_ITEM files "")
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "No C++ files are tracked in ${SOURCE_DIR}")
endif()

execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${complaints}\nThese files do not follow .clang-format; "
                        "run clang-format -i on them.")
endif()
message("${count} files follow .clang-format")
