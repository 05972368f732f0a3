# The field templates refuse, at the caller's line, every type they do not
# take: bool and the other character types (cv-qualified too), enums,
# floats, and the 128-bit integers that GNU mode counts as integral; below
# C++17 a call names C++17. And they compile without a warning under
# -Wall -Wextra -Werror at -O2 and -O3 for every type, both fast bases and
# every width 1 to 20 on local arrays of the field's size
# (local_arrays_check.cpp); and on x86-64, without SSE.
# usage: cmake -DCXX=c++ -DSOURCE_DIR=src -P field_types_test.cmake
set(dir ${CMAKE_CURRENT_LIST_DIR})
set(check ${dir}/field_type_check.cpp)
# refused(STD TYPE PATTERN): compiling the calls with FIELD_TYPE=TYPE under
# -std=STD fails, with an error at this file's call lines that matches
# PATTERN.
function(refused std type pattern)
  set(args ${CXX} -std=${std} -fsyntax-only -I${SOURCE_DIR} ${check})
  if(NOT type STREQUAL "")
    list(APPEND args "-DFIELD_TYPE=${type}")
  endif()
  execute_process(COMMAND ${args} RESULT_VARIABLE failed ERROR_VARIABLE out)
  if(NOT failed)
    message(FATAL_ERROR "${std}, ${type}: compiles, but must be refused")
  endif()
  if(NOT out MATCHES "field_type_check.cpp:1[0-9]:")
    message(FATAL_ERROR "${std}, ${type}: the error does not name the call:\n${out}")
  endif()
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "${std}, ${type}: the error does not say \"${pattern}\":\n${out}")
  endif()
endfunction()
# The 128-bit integers only where the target has them (64-bit ones).
set(types bool "const bool" "volatile wchar_t" char16_t char32_t double Color)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/int128_probe.cpp "__int128 probe;\n")
execute_process(
  COMMAND ${CXX} -std=gnu++17 -fsyntax-only
    ${CMAKE_CURRENT_BINARY_DIR}/int128_probe.cpp
  RESULT_VARIABLE no_int128 OUTPUT_QUIET ERROR_QUIET)
if(no_int128)
  message(STATUS "no __int128 on this target: its cases are left out")
else()
  list(APPEND types __int128 "unsigned __int128")
endif()
foreach(type IN LISTS types)
  # C++17: the library's message; C++20: the constraint that failed.
  refused(gnu++17 "${type}" "T must be an integer type of at most 64 bits")
  refused(gnu++20 "${type}" "is_integral_v|sizeof|kOtherCharacter")
endforeach()
refused(gnu++20 char8_t "kOtherCharacter")
refused(c++14 "" "needs C\\+\\+17 or later")
refused(c++11 "" "needs C\\+\\+17 or later")

foreach(flags "-std=c++17;-O2" "-std=c++20;-O3")
  execute_process(
    COMMAND ${CXX} ${flags} -Wall -Wextra -Werror -I${SOURCE_DIR} -c
      ${dir}/local_arrays_check.cpp -o /dev/null
    RESULT_VARIABLE failed ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "${flags}: callers on local arrays do not compile cleanly:\n${out}")
  endif()
endforeach()
# x86-64 code built without SSE (kernels and some embedded code are) takes
# the SWAR paths.
execute_process(COMMAND ${CXX} -dumpmachine OUTPUT_VARIABLE machine)
if(machine MATCHES "^x86_64")
  execute_process(
    COMMAND ${CXX} -std=c++17 -O2 -mgeneral-regs-only -Wall -Wextra -Werror
      -I${SOURCE_DIR} -c ${dir}/call_sites.cpp -o /dev/null
    RESULT_VARIABLE failed ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "-mgeneral-regs-only: does not compile cleanly:\n${out}")
  endif()
endif()
message(STATUS "refused types refused at the call; local arrays clean")
