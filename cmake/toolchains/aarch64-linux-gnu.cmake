# 64-bit ARM, little-endian: Debian's g++-aarch64-linux-gnu, run under
# qemu-aarch64-static (package qemu-user-static).
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VXCF_CROSS_TRIPLET aarch64-linux-gnu)
set(VXCF_CROSS_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
