# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Included right after project() by the `package` preset (CMAKE_PROJECT_INCLUDE): the programs
# are built with the flags Debian builds its own packages with, as dpkg-buildflags gives them
# with every hardening feature on (stack protector, fortify, read-only relocations, immediate
# binding), and with control-flow protection, which dpkg-buildflags of Debian 12 does not give
# yet, wherever the compiler takes it. Ordinary builds never read this file and need no dpkg.
find_program(TORVALE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED
             DOC "dpkg-buildflags (package dpkg-dev), for the flags of the Debian package")

if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(ENV{DEB_BUILD_MAINT_OPTIONS} "hardening=+all")
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # From the sources, so that -ffile-prefix-map writes their paths as "." in the programs.
    execute_process(COMMAND ${TORVALE_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection TORVALE_COMPILER_HAS_CF_PROTECTION)
if(TORVALE_COMPILER_HAS_CF_PROTECTION AND NOT debian_CXXFLAGS MATCHES "-fcf-protection")
    string(APPEND debian_CXXFLAGS " -fcf-protection")
endif()

message(STATUS "Debian's build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} ${debian_LDFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
