# For the tests that ctest runs as CMake scripts (cmake -P): a folder of the
# run's own, which nothing else uses at the same time.
#
# vxcf_unique_dir(VAR BASE) makes the new folder BASE.XXXXXX with mktemp -d,
# which creates it exclusively (two runs side by side never get the same one),
# and sets VAR to its path. The script removes it when it passes; a failing
# run leaves it for a look and names it.
function(vxcf_unique_dir var base)
  get_filename_component(parent "${base}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  execute_process(COMMAND mktemp -d "${base}.XXXXXX" OUTPUT_VARIABLE dir
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot make a folder of the test's own beside ${base}: ${err}")
  endif()
  set(${var} "${dir}" PARENT_SCOPE)
endfunction()
