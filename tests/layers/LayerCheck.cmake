# SPDX-License-Identifier: GPL-3.0-or-later
# One library's layer check (see CMakeLists.txt): the source including what
# it reaches must build, and each of the DENIED sources must fail on its
# include of the matching entry of HEADERS, not for any other reason.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --parallel 2 --target ${REACH}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${REACH} does not build:\n${output}")
endif()
if(NOT DENIED)
  return()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --parallel 2 --target ${DENIED} -- ${KEEP_GOING}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(wrong "")
foreach(target header IN ZIP_LISTS DENIED HEADERS)
  string(REGEX MATCH "${target}\\.cpp:1:[0-9]+: fatal error: [^\n]*${header}" found "${output}")
  if(NOT found)
    string(APPEND wrong "  ${target}: ${header} is not refused\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "Headers seen past the layers:\n${wrong}\n${output}")
endif()
