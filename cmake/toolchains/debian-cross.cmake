# Shared part of the cross toolchains: Debian's cross g++ for the target
# named by VXCF_CROSS_TRIPLET, every program linked statically, so that
# qemu-user runs the tests and the CLI without a target root file system.
# The including file sets CMAKE_SYSTEM_PROCESSOR, VXCF_CROSS_TRIPLET and
# VXCF_CROSS_QEMU (the qemu-user program for that CPU).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${VXCF_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VXCF_CROSS_TRIPLET}-g++)

# The engine's results must not depend on whether the compiler fuses a
# multiply and an add, which g++ does by default in C++ on CPUs with the
# instruction (aarch64, s390x).
set(CMAKE_C_FLAGS_INIT "-ffp-contract=off")
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest, gtest_discover_tests and the golden-file check run the target's
# programs through it.
find_program(VXCF_CROSS_QEMU_PATH ${VXCF_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VXCF_CROSS_QEMU_PATH})

# Libraries and headers of the target only; programs (clang-format) of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VXCF_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
