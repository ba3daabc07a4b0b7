# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# torvale_public_headers(TARGET HEADER ...)
#
# Makes the listed headers of a library in src/FOLDER includable as "FOLDER/HEADER" by whatever
# links the library, through forwarding headers generated into a build-tree include root of the
# library's own. The library's other headers have no such forwarding header: they are its
# internals, included by their bare name from its own folder, and an include of them from
# anywhere else fails to build.
function(torvale_public_headers target)
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(root "${PROJECT_BINARY_DIR}/include/${target}")
    set(forwarded)
    foreach(header IN LISTS ARGN)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
            message(FATAL_ERROR "${target}: no public header ${header} in ${CMAKE_CURRENT_SOURCE_DIR}")
        endif()
        set(forward "${root}/${folder}/${header}")
        # Written only when its text changes, so that a new configure rebuilds nothing.
        file(CONFIGURE OUTPUT "${forward}"
             CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n" @ONLY)
        list(APPEND forwarded "${forward}")
    endforeach()
    # A header that is no longer public loses its forwarding header at once.
    file(GLOB present "${root}/${folder}/*")
    foreach(file IN LISTS present)
        if(NOT file IN_LIST forwarded)
            file(REMOVE "${file}")
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
endfunction()
