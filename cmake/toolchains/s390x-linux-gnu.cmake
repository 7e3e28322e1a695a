# s390x, 64-bit big-endian: Debian's g++-s390x-linux-gnu, run under
# qemu-s390x-static (package qemu-user-static).
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VXCF_CROSS_TRIPLET s390x-linux-gnu)
set(VXCF_CROSS_QEMU qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
