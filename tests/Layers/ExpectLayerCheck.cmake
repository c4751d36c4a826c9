# Runs a source check (the layers, the dialog audit) on ROOT and compares its verdict and its lines with what is expected:
#   -DROOT=<tree> -DEXPECT=pass|fail [-DTABLE=<layers file>] [-DLINES=<line;line>]
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DTABLE=${TABLE} -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(EXPECT STREQUAL "pass" AND NOT rc EQUAL 0)
  message(FATAL_ERROR "the check failed on a tree it should pass:\n${text}")
elseif(EXPECT STREQUAL "fail" AND rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree it should fail:\n${text}")
endif()
foreach(line IN LISTS LINES)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing line \"${line}\" in:\n${text}")
  endif()
endforeach()
