# SPDX-FileCopyrightText: 2026 The Torvale developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a target of the fuzz project with clang and runs it for RUNS inputs or MAX_SECONDS
# seconds, whichever ends first. Run as a test by tests/questionfiles and tests/exchange:
#   cmake -DCLANGXX=... -DSOURCE_DIR=... -DBINARY_DIR=... -DRUNS=... -DMAX_SECONDS=... [-DQT6_DIR=...]
#         [-DFUZZER=...] [-DSEEDS=dir;dir] [-DBUILD_DIR=...] [-DWARNINGS_AS_ERRORS=ON]
#         -P run-fuzzer.cmake
# FUZZER is the field reader's fuzzer unless given, SEEDS the folder "seeds" beside the sources,
# BUILD_DIR (where the project is built, which several fuzzers may share) BINARY_DIR/build.
# Prints "FUZZER SKIPPED" (which the test reads as a skip) when clang or libFuzzer is missing.

if(NOT FUZZER)
    set(FUZZER fieldreader_fuzzer)
endif()
if(NOT SEEDS)
    set(SEEDS "${SOURCE_DIR}/seeds")
endif()
if(NOT BUILD_DIR)
    set(BUILD_DIR "${BINARY_DIR}/build")
endif()

if(NOT CLANGXX OR NOT EXISTS "${CLANGXX}")
    message("FUZZER SKIPPED: clang++ was not found")
    return()
endif()

# clang without its fuzzing runtime cannot link a fuzzer: skip rather than fail.
file(MAKE_DIRECTORY "${BINARY_DIR}/probe")
file(WRITE "${BINARY_DIR}/probe/probe.cpp"
     "#include <cstddef>\n#include <cstdint>\n"
     "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }\n")
execute_process(COMMAND "${CLANGXX}" -fsanitize=fuzzer,address,undefined probe.cpp -o probe
                WORKING_DIRECTORY "${BINARY_DIR}/probe"
                RESULT_VARIABLE probeResult OUTPUT_QUIET ERROR_VARIABLE probeErrors)
if(NOT probeResult EQUAL 0)
    message("FUZZER SKIPPED: ${CLANGXX} cannot link a libFuzzer target:\n${probeErrors}")
    return()
endif()

set(buildDir "${BUILD_DIR}")
set(configureArgs -S "${SOURCE_DIR}" -B "${buildDir}" -G Ninja
    -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DTORVALE_WARNINGS_AS_ERRORS=${WARNINGS_AS_ERRORS})
if(QT6_DIR)
    list(APPEND configureArgs -DQt6_DIR=${QT6_DIR})
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" ${configureArgs} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring the fuzz project failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${buildDir}" --target ${FUZZER} --parallel 2
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Building the fuzzer failed")
endif()

# New inputs go to a corpus in the build folder, beside the seeds kept with the sources; a
# failing input is kept there too, to run again by hand.
set(corpus "${BINARY_DIR}/corpus")
file(MAKE_DIRECTORY "${corpus}")
execute_process(COMMAND "${buildDir}/${FUZZER}" -runs=${RUNS} -max_total_time=${MAX_SECONDS}
                        -artifact_prefix=${BINARY_DIR}/ "${corpus}" ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The fuzzer found a failing input (kept in ${BINARY_DIR})")
endif()
