# A call with a width or base known only at run time is a call into the
# shared body of its type, not a copy of every width's code: each function
# of call_sites.cpp, compiled at -O2, linked and header-only, must stay
# within LIMIT bytes of code (nm -S).
# usage: cmake -DCXX=c++ -DNM=nm -DSOURCE_DIR=src -DLIMIT=300
#          -P call_site_size.cmake
set(object ${CMAKE_CURRENT_BINARY_DIR}/call_sites.o)
foreach(mode linked header-only)
  set(flags -std=c++17 -O2 -I${SOURCE_DIR} -c)
  if(mode STREQUAL "header-only")
    list(APPEND flags -DCONVERSIONS_HEADER_ONLY)
  endif()
  execute_process(
    COMMAND ${CXX} ${flags} ${CMAKE_CURRENT_LIST_DIR}/call_sites.cpp
      -o ${object}
    RESULT_VARIABLE failed ERROR_VARIABLE err)
  if(failed)
    message(FATAL_ERROR "${mode}: does not compile:\n${err}")
  endif()
  execute_process(COMMAND ${NM} -S --size-sort ${object}
    OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} failed on ${object}")
  endif()
  string(REPLACE "\n" ";" lines "${symbols}")
  set(seen 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]+ ([0-9a-f]+) [Tt] (.*site_[a-z0-9_]+.*)$")
      math(EXPR size "0x${CMAKE_MATCH_1}" OUTPUT_FORMAT DECIMAL)
      set(name "${CMAKE_MATCH_2}")
      math(EXPR seen "${seen} + 1")
      message(STATUS "${mode}: ${name}: ${size} bytes")
      if(size GREATER LIMIT)
        message(FATAL_ERROR "${mode}: ${name} is ${size} bytes, over ${LIMIT}")
      endif()
    endif()
  endforeach()
  if(seen LESS 4)
    message(FATAL_ERROR "${mode}: found ${seen} call sites in:\n${symbols}")
  endif()
endforeach()
