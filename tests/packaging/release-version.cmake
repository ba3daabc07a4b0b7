# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DVERSION=X.Y.Z -DSOURCE_DIR=... -P release-version.cmake
# The project's version is the newest release in the AppStream metadata of both programs, with
# the same date, and the first entry of NEWS.md is that release: "## X.Y.Z (YYYY-MM-DD)".

set(release_date "")
foreach(application_id org.torvale.Torvale org.torvale.Ambrel)
    set(metainfo ${SOURCE_DIR}/data/${application_id}.metainfo.xml)
    file(STRINGS ${metainfo} releases REGEX "<release ")
    if(NOT releases)
        message(FATAL_ERROR "${metainfo} lists no release")
    endif()
    list(GET releases 0 newest)
    if(NOT newest MATCHES "version=\"([^\"]*)\" date=\"([^\"]*)\"")
        message(FATAL_ERROR "${metainfo}: the newest release has no version and date: ${newest}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        message(FATAL_ERROR
            "${metainfo}: the newest release is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
    endif()
    if(release_date AND NOT CMAKE_MATCH_2 STREQUAL release_date)
        message(FATAL_ERROR "${metainfo}: ${VERSION} is dated ${CMAKE_MATCH_2}, not ${release_date}")
    endif()
    set(release_date ${CMAKE_MATCH_2})
endforeach()

file(STRINGS ${SOURCE_DIR}/NEWS.md entries REGEX "^## ")
list(GET entries 0 first_entry)
if(NOT first_entry STREQUAL "## ${VERSION} (${release_date})")
    message(FATAL_ERROR "NEWS.md begins with \"${first_entry}\", "
                        "not with \"## ${VERSION} (${release_date})\"")
endif()
message(STATUS "Version ${VERSION} of ${release_date} in the metadata of both programs and NEWS.md")
