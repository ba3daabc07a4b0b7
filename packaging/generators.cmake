# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack for each generator it runs (CPACK_PROJECT_CONFIG_FILE): what that kind of
# package holds besides the plain install.

if(CPACK_GENERATOR STREQUAL "DEB")
    # Installed under /usr, with Debian's changelog and copyright beside the plain install.
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_TORVALE_BUILD_FOLDER};Torvale;debian;/")
    # The programs stripped as dh_strip strips them.
    set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_TORVALE_SOURCE_FOLDER}/debian-strip.cmake)
endif()
