# Plays a road with the host and checks its exit code and the order of its step lines.
#   cmake -DHOST=<varnhelm> -DSTEPS=<file> -DEXIT=0|nonzero [-DSCRIPT=<road script>] -P RoadCheck.cmake
# The steps file lists, one a line, patterns (regular expressions) for the beginnings of the
# lines the road must print in that order: names, not what the step saw or when ("step 3
# login-a"); other lines may come between.
if(NOT HOST OR NOT STEPS OR NOT DEFINED EXIT)
  message(FATAL_ERROR "RoadCheck needs HOST, STEPS and EXIT")
endif()
set(args --play main-road)
if(SCRIPT)
  list(APPEND args --script ${SCRIPT})
endif()
execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 230)
message("${output}")

if(EXIT STREQUAL "0" AND NOT result STREQUAL "0")
  message(FATAL_ERROR "the road ended with ${result}, not 0")
elseif(EXIT STREQUAL "nonzero" AND (result STREQUAL "0" OR NOT result MATCHES "^[0-9]+$"))
  message(FATAL_ERROR "the road ended with '${result}', where it must fail with a non-zero exit")
endif()

# Only the road's own lines count, in the order printed.
string(REPLACE ";" "," output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(road_lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^road: ")
    string(REGEX REPLACE "^road: " "" line "${line}")
    list(APPEND road_lines "${line}")
  endif()
endforeach()

file(STRINGS ${STEPS} expected)
set(at 0)
list(LENGTH road_lines count)
foreach(step IN LISTS expected)
  set(found FALSE)
  while(at LESS count)
    list(GET road_lines ${at} line)
    math(EXPR at "${at} + 1")
    if(line MATCHES "^${step}")
      set(found TRUE)
      break()
    endif()
  endwhile()
  if(NOT found)
    message(FATAL_ERROR "the road did not print '${step}' in its place")
  endif()
endforeach()
