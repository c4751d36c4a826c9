# Plays a road with the host and checks its exit code, its opening and verdict lines, and the
# order of its step lines.
#   cmake -DHOST=<varnhelm> -DSTEPS=<file> -DEXIT=<code> [-DSCRIPT=<road script>] [-DLOG=<file>]
#         -P RoadCheck.cmake
# The steps file lists, one a line, patterns (regular expressions) for the beginnings of the
# lines the road must print in that order: names, not what the step saw or when ("step 3
# login-a"); other lines may come between. The first pattern is the opening, which must be the
# first line printed; the last is the verdict, which must be the last. A ';' printed reads ','.
# The exit code must be EXIT itself: a failed road exits 1, and any other code (a sanitizer's,
# a crash) is not the road's own verdict.
if(NOT HOST OR NOT STEPS OR NOT DEFINED EXIT)
  message(FATAL_ERROR "RoadCheck needs HOST, STEPS and EXIT")
endif()
set(args --play main-road)
if(SCRIPT)
  list(APPEND args --script ${SCRIPT})
endif()
if(LOG)
  list(APPEND args --log ${LOG})
endif()
execute_process(COMMAND ${HOST} ${args} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors
                TIMEOUT 230)
message("${output}")

if(NOT result STREQUAL EXIT)
  message(FATAL_ERROR "the road ended with '${result}', not ${EXIT}")
endif()

# Only the road's own lines count, in the order printed.
string(REPLACE ";" "," output "${output}")
string(STRIP "${output}" output)
string(REPLACE "\n" ";" lines "${output}")
set(road_lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^road: ")
    string(REGEX REPLACE "^road: " "" line "${line}")
    list(APPEND road_lines "${line}")
  endif()
endforeach()

file(STRINGS ${STEPS} expected)
list(LENGTH expected patterns)
list(LENGTH road_lines count)
if(patterns LESS 2)
  message(FATAL_ERROR "${STEPS} needs an opening and a verdict pattern")
endif()

# Nothing comes before the opening or after the verdict.
list(POP_FRONT expected opening)
list(POP_BACK expected verdict)
list(GET lines 0 first)
list(GET lines -1 last)
if(NOT first MATCHES "^road: ${opening}")
  message(FATAL_ERROR "the road's output does not open with '${opening}' but with '${first}'")
endif()
if(NOT last MATCHES "^road: ${verdict}")
  message(FATAL_ERROR "the road's output does not end with the verdict '${verdict}' but with '${last}'")
endif()

set(at 1)
math(EXPR end "${count} - 1")
foreach(step IN LISTS expected)
  set(found FALSE)
  while(at LESS end)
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
