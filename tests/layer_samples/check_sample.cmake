# Runs the layer check over one sample tree and passes when it reports exactly the lines of the
# sample's expected.txt, failing as it should; a sample without expected.txt must pass.
#   cmake -DSAMPLE=<sample folder> -DCHECK=<tools/check_layers.cmake> -P check_sample.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SAMPLE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE report)
string(REGEX MATCHALL "[^ \n]+:[0-9]+: [^\n]*" reported "${report}")
set(expected "")
if(EXISTS ${SAMPLE}/expected.txt)
  file(STRINGS ${SAMPLE}/expected.txt expected)
endif()
if(NOT reported STREQUAL expected)
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "expected:\n  ${expected}\nthe check said:\n${report}")
endif()
if(expected AND result EQUAL 0)
  message(FATAL_ERROR "the check reported the violations but did not fail")
elseif(NOT expected AND NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed on a sample that keeps the rules:\n${report}")
endif()
