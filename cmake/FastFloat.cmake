# fast_float is header-only and lives in the host's /usr/include. A cross
# build (emscripten) must not see the host's headers as a whole, so there it
# reaches them through a folder that holds fast_float alone.
find_path(VXCF_FAST_FLOAT_DIR fast_float/fast_float.h
  PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(vxcf_use_fast_float target)
  if(CMAKE_CROSSCOMPILING)
    set(_dir ${CMAKE_BINARY_DIR}/host-headers)
    file(MAKE_DIRECTORY ${_dir})
    file(CREATE_LINK ${VXCF_FAST_FLOAT_DIR}/fast_float ${_dir}/fast_float SYMBOLIC)
    target_include_directories(${target} SYSTEM PRIVATE ${_dir})
  elseif(NOT VXCF_FAST_FLOAT_DIR STREQUAL "/usr/include")
    target_include_directories(${target} SYSTEM PRIVATE ${VXCF_FAST_FLOAT_DIR})
  endif()
endfunction()
