# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DVERSION=X.Y.Z -DSOURCE_DIR=... -DMANUAL_PAGES=... -P release-version.cmake
# The project's version is the newest release in the AppStream metadata of both programs, with
# the same date, and the first entry of NEWS.md is that release: "## X.Y.Z (YYYY-MM-DD)". Every
# manual page the build wrote in MANUAL_PAGES names that version and date in one header form:
# .TH NAME 1 YYYY-MM-DD "Torvale X.Y.Z" "User Commands"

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

file(GLOB pages ${MANUAL_PAGES}/*.1)
if(NOT pages)
    message(FATAL_ERROR "${MANUAL_PAGES} holds no manual pages")
endif()
foreach(page ${pages})
    get_filename_component(name ${page} NAME_WE)
    string(TOUPPER ${name} title)
    set(expected ".TH ${title} 1 ${release_date} \"Torvale ${VERSION}\" \"User Commands\"")
    file(STRINGS ${page} header REGEX "^\\.TH " LIMIT_COUNT 1)
    if(NOT header STREQUAL expected)
        message(FATAL_ERROR "${page} begins with \"${header}\", not with \"${expected}\"")
    endif()
endforeach()
message(STATUS "Version ${VERSION} of ${release_date} in the metadata of both programs, NEWS.md "
               "and every manual page")
