# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer, built with CPack's NSIS generator from the same install rules:
#   cpack -G NSIS --config BUILD_FOLDER/CPackConfig.cmake
# It installs the programs' folder under Program Files, puts Torvale and Ambrel in the Start menu
# with their icons, and registers an uninstaller. The uninstaller removes what was installed and
# nothing else: the questions in c:\quiz are the teacher's and stay.
set(CPACK_GENERATOR NSIS)
# A 64-bit installer for the 64-bit programs.
set(CPACK_NSIS_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/makensis-amd64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Torvale)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Torvale)
set(CPACK_NSIS_PACKAGE_NAME Torvale)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${CMAKE_INSTALL_BINDIR})
# Start-menu entries, program and caption in pairs; each shows its program's own icon.
set(CPACK_PACKAGE_EXECUTABLES torvale Torvale ambrel Ambrel)
set(CPACK_NSIS_INSTALLED_ICON_NAME torvale.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/torvale-pi.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/torvale-pi.ico)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
# Only what a plain install gives: the Debian package's own changelog, copyright and lintian
# overrides (the component debian) have no place on Windows.
set(CPACK_COMPONENTS_ALL Unspecified)
# A second installation replaces the first instead of piling up beside it.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
