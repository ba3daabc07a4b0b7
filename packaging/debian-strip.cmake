# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack once the Debian package's files are staged, before they are packed: strips the
# programs as dh_strip does, of their symbols and debugging sections and of the .comment and
# .note sections (the compiler's name, and notes nothing reads), which lintian asks to remove.
# Sections such as .note.gnu.property, which says the program is built for control-flow
# protection, stay.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
    message(FATAL_ERROR
        "No programs to strip in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin")
endif()
foreach(program ${programs})
    execute_process(
        COMMAND ${CPACK_TORVALE_STRIP} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
