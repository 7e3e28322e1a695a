# A file whose output spans many 64 KiB pieces: -o (written piece by piece)
# and standard output (written at once) must give the same bytes, for layouts
# that shorten, keep and lengthen the rows. The program runs through EMULATOR
# when one is given (wine for a Windows build), in a folder of its own under
# WORK.
include(${CMAKE_CURRENT_LIST_DIR}/../unique_dir.cmake)
vxcf_unique_dir(WORK ${WORK}/large-output)
execute_process(COMMAND ${PYTHON} ${SCRIPT} --lines 20000 -o ${WORK}/large.xcf RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_sample.py failed: ${rc}")
endif()
set(n 0)
foreach(args
    "-f Arta"
    "-f Smaart --phase add --decimal comma --field diffuse --protector gx30 --phantom 0"
    "--micinfo --phase zero --delimiter space")
  separate_arguments(argv UNIX_COMMAND "${args}")
  math(EXPR n "${n} + 1")
  execute_process(COMMAND ${EMULATOR} ${CLI} ${argv} ${WORK}/large.xcf OUTPUT_FILE ${WORK}/stdout${n}.txt
                  RESULT_VARIABLE rc1)
  execute_process(COMMAND ${EMULATOR} ${CLI} ${argv} -o ${WORK}/file${n}.txt ${WORK}/large.xcf RESULT_VARIABLE rc2)
  if(NOT rc1 EQUAL 0 OR NOT rc2 EQUAL 0)
    message(FATAL_ERROR "${args}: exit status ${rc1} to standard output, ${rc2} with -o")
  endif()
  file(SIZE ${WORK}/file${n}.txt size)
  if(size LESS 262144)
    message(FATAL_ERROR "${args}: ${size} bytes, too few to span several pieces")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/stdout${n}.txt ${WORK}/file${n}.txt
                  RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${args}: -o and standard output differ")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
