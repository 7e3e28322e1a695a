# Fails when a C++ file of the project differs from what clang-format makes
# of it under the top-level .clang-format. Re-format with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
# Run by ctest as style.clang_format with -DCLANG_FORMAT=... -DSOURCE=...
set(files)
foreach(dir app bench cli cmdline convert corrections docs fuzz tests tools web xcf)
  file(GLOB_RECURSE found "${SOURCE}/${dir}/*.cpp" "${SOURCE}/${dir}/*.h")
  list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "/node_modules/")
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "not formatted as .clang-format says:\n${report}")
endif()
