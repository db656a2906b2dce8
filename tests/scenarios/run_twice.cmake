# Runs a scenario twice and fails unless both runs print the same.
foreach(run 1 2)
  execute_process(COMMAND ${MORVA} --headless --seed 3 --settings ${SETTINGS}-${run} --script ${SCRIPT}
                  OUTPUT_VARIABLE out_${run} RESULT_VARIABLE code_${run} ERROR_QUIET)
  if(NOT code_${run} EQUAL 0)
    message(FATAL_ERROR "run ${run} failed:\n${out_${run}}")
  endif()
endforeach()
if(NOT out_1 STREQUAL out_2)
  message(FATAL_ERROR "the two runs differ:\n--- first\n${out_1}\n--- second\n${out_2}")
endif()
message(STATUS "both runs printed:\n${out_1}")
