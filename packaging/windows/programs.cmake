# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each program's .exe carries the project's icon and its version information.
set(icon ${PROJECT_SOURCE_DIR}/data/icons/torvale-pi.ico)
foreach(entry
        "torvale|Torvale: write and quiz multiple-choice questions"
        "ambrel|Ambrel: random questions from the question pool"
        "torvale-convert|torvale-convert: questions to and from learning platforms")
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 program)
    list(GET entry 1 description)
    set(resource ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/program.rc.in ${resource} @ONLY)
    target_sources(${program} PRIVATE ${resource})
    # windres does not report the icon it reads: a new icon must rebuild the resource.
    set_source_files_properties(${resource} TARGET_DIRECTORY ${program}
        PROPERTIES OBJECT_DEPENDS ${icon})
endforeach()
