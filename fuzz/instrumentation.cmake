# SPDX-License-Identifier: GPL-3.0-or-later
# A fuzzing build (PALETRIX_BUILD_FUZZ=ON, clang only) compiles every target of the project with
# the fuzzer's coverage counters and the address and undefined-behaviour sanitizers, so the fuzz
# targets link the same libraries the program is made of. Included before the source folders.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzz targets need clang: CXX=clang++ cmake -DPALETRIX_BUILD_FUZZ=ON ...")
endif()

set(PALETRIX_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
add_compile_options(-fsanitize=fuzzer-no-link ${PALETRIX_SANITIZE_FLAGS} -fno-omit-frame-pointer)
# Programs other than the fuzz targets (the replay programs, tests, the editor) link the
# sanitizer runtimes, which also provide the coverage callbacks; only the fuzz targets link
# libFuzzer itself.
add_link_options(${PALETRIX_SANITIZE_FLAGS})
