# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads).
#
# The Windows libraries (Qt, libmpg123, libzip, GoogleTest) live in one prefix built by
# scripts/build-windows.sh; it is passed as PALETRIX_WINDOWS_PREFIX, in the environment or on
# the command line, and searched besides mingw's own folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT PALETRIX_WINDOWS_PREFIX AND DEFINED ENV{PALETRIX_WINDOWS_PREFIX})
  set(PALETRIX_WINDOWS_PREFIX "$ENV{PALETRIX_WINDOWS_PREFIX}")
endif()
# try_compile projects read this file again: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PALETRIX_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(PALETRIX_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${PALETRIX_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows programs run on this machine under Wine (test discovery, generators run at build time).
find_program(PALETRIX_WINE NAMES wine64 wine)
if(PALETRIX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${PALETRIX_WINE}")
endif()
