# Regenerates the sample into OUT and compares it with the shipped SAMPLE.
execute_process(COMMAND ${PYTHON} ${SCRIPT} -o ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_sample.py failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAMPLE} ${OUT} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "${SAMPLE} differs from what tools/make_sample.py writes; run it again")
endif()
