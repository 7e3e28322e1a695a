# The hardening Debian's own packages are built with (dpkg-buildflags):
# checked buffer functions, stack protector, read-only relocations resolved
# at start-up, position-independent programs. Turned on by the preset that
# builds the programs people run from the source (programs: run.sh); the
# .deb gets the same and more from dpkg-buildflags (debian/rules). None of it
# changes arithmetic: the engine's bits stay the same.
option(VXCF_HARDEN "Build with the hardening flags of Debian's packages (Linux only)" OFF)
if(NOT VXCF_HARDEN)
  return()
endif()
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "VXCF_HARDEN is for Linux builds with g++ or clang++; "
                      "Windows programs get ASLR and DEP from the toolchain's defaults")
endif()

# _FORTIFY_SOURCE checks only where the optimiser sees the sizes: not in Debug.
add_compile_options(
  "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>"
  -fstack-protector-strong
  -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)

# -fPIE and -pie. A program linked -static (vorlantxcf-cli) stays a plain
# static program, as it would in a Debian package.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
