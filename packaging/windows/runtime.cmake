# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Windows looks for a program's DLLs beside its .exe, and Qt for its plugins in folders there, so
# the installed folder holds the programs with exactly what they load: the windows platform plugin,
# the native widget style, and every DLL that the programs and these plugins import, found by
# walking the import tables (objdump -p) down to the DLLs Windows itself provides. A folder
# copied elsewhere runs as it is.
set(qt_plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)

set(plugin_files)
foreach(plugin ${qt_plugins})
    get_target_property(location ${plugin} IMPORTED_LOCATION_RELEASE)
    if(NOT location)
        get_target_property(location ${plugin} IMPORTED_LOCATION)
    endif()
    get_filename_component(plugin_folder ${location} DIRECTORY)
    get_filename_component(plugin_type ${plugin_folder} NAME)
    install(FILES ${location} DESTINATION ${CMAKE_INSTALL_BINDIR}/${plugin_type})
    get_filename_component(plugin_name ${location} NAME)
    list(APPEND plugin_files ${CMAKE_INSTALL_BINDIR}/${plugin_type}/${plugin_name})
endforeach()

# Where the imported DLLs are found: Qt's own, and the MinGW runtime the compiler links against
# (libstdc++, libgcc, winpthread).
get_target_property(qt_core_location Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(dll_folders ${qt_core_location} DIRECTORY)
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_location OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(runtime_folder ${runtime_location} DIRECTORY)
    get_filename_component(runtime_folder ${runtime_folder} REALPATH)
    list(APPEND dll_folders ${runtime_folder})
endforeach()
list(REMOVE_DUPLICATES dll_folders)

# Where the walk starts, relative to the installation's folder: the programs and the plugins.
set(walked_programs torvale.exe ambrel.exe torvale-convert.exe)
list(TRANSFORM walked_programs PREPEND ${CMAKE_INSTALL_BINDIR}/)
install(CODE "
    set(TORVALE_PROGRAMS \"${walked_programs}\")
    set(TORVALE_PLUGINS \"${plugin_files}\")
    set(TORVALE_DLL_FOLDERS \"${dll_folders}\")
    set(TORVALE_BIN \"${CMAKE_INSTALL_BINDIR}\")
    set(TORVALE_OBJDUMP \"${CMAKE_OBJDUMP}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install-runtime.cmake)
