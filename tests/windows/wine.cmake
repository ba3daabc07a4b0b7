# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CTest starts every test program through run-under-wine: Wine in a prefix of the build's own,
# with Qt's and MinGW's DLL folders on the program's path. Programs that a test starts (the
# window programs, torvale-convert, the racing adders) run in the same Wine and find their DLLs
# the same way.
find_program(TORVALE_WINE wine REQUIRED DOC "Wine, to run the Windows test programs")

get_target_property(qt_core_location Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(wine_dll_folders ${qt_core_location} DIRECTORY)
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_location OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(runtime_folder ${runtime_location} DIRECTORY)
    get_filename_component(runtime_folder ${runtime_folder} REALPATH)
    list(APPEND wine_dll_folders ${runtime_folder})
endforeach()
list(REMOVE_DUPLICATES wine_dll_folders)
# As Windows folders: Wine shows the root of the Linux file system as drive Z:. WINEPATH
# separates them with semicolons, as a CMake list does.
list(TRANSFORM wine_dll_folders PREPEND "Z:")

# Qt's offscreen platform reads its fonts from one folder on Windows (QT_QPA_FONTDIR), where on
# Linux it asks fontconfig: the fonts the Linux build's window tests are drawn in, DejaVu and
# Liberation Sans (Arial's metrics), are gathered in a folder of the build.
set(wine_font_folder ${CMAKE_BINARY_DIR}/test-fonts)
file(REMOVE_RECURSE ${wine_font_folder})
file(MAKE_DIRECTORY ${wine_font_folder})
file(GLOB test_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf
     /usr/share/fonts/truetype/dejavu/DejaVuSerif*.ttf
     /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf)
foreach(font ${test_fonts})
    get_filename_component(font_name ${font} NAME)
    file(CREATE_LINK ${font} ${wine_font_folder}/${font_name} SYMBOLIC)
endforeach()
string(REPLACE "/" "\\" wine_font_folder "Z:${wine_font_folder}")

set(wine_prefix ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/run-under-wine.in ${CMAKE_BINARY_DIR}/run-under-wine
               @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
               GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine)
