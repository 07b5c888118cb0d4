# Cross-building for 64-bit Windows with Debian's mingw-w64 GCC. The POSIX thread model is the
# one whose C++ library has std::mutex and std::thread; everything is linked statically, so each
# program imports only Windows' own DLLs and runs from any folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Libraries and headers come only from the mingw sysroot and the prefix that scripts/windows-deps
# fills (FERROLIN_WINDOWS_DEPS); programs that run during the build come from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${FERROLIN_WINDOWS_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FERROLIN_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs are run, and their tests listed, through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
