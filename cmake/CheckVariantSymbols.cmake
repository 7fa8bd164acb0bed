# Shows that a source both binaries build lands in each binary's namespace:
# the library defines nothing in the program's namespaces (Kelo7310,
# qKelo7310), and the shared core sources are defined in YKConfig in the
# library and in Kelo7310 in the program's core. Run by ctest as
# `cmake -DKELO_NM=<nm> -DKELO_LIBRARY=<libOstrelle> -DKELO_CORE=<kelo_core archive> -P CheckVariantSymbols.cmake`.
cmake_minimum_required(VERSION 3.25)

foreach(var KELO_NM KELO_LIBRARY KELO_CORE)
  if(NOT ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(kelo_defined_symbols binary out)
  execute_process(COMMAND "${KELO_NM}" -C --defined-only "${binary}"
    OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${KELO_NM} failed on ${binary}")
  endif()
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

kelo_defined_symbols("${KELO_LIBRARY}" library_symbols)
kelo_defined_symbols("${KELO_CORE}" core_symbols)

set(faults)
foreach(line IN LISTS library_symbols)
  if(line MATCHES "(^|[^A-Za-z0-9_:])q?Kelo7310::")
    list(APPEND faults "the library defines a symbol of the program's namespaces: ${line}")
  endif()
endforeach()

function(kelo_defines symbols pattern out)
  set(found FALSE)
  foreach(line IN LISTS ${symbols})
    if(line MATCHES "${pattern}")
      set(found TRUE)
      break()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One probe per shared core source.
set(probes "CVariantProvider::Get()" "GetIPAlarmInName" "IsStrTimeValid(char const*)" "PraseStrIndex"
  "ConvertDeviceSoftwareVersionToStr" "NetSdkReadConfig")
foreach(probe IN LISTS probes)
  string(REGEX REPLACE "([][()*.+?^$])" "\\\\\\1" pattern "${probe}")
  kelo_defines(library_symbols " YKConfig::${pattern}" in_library)
  kelo_defines(core_symbols " T Kelo7310::${pattern}" in_core)
  if(NOT in_library)
    list(APPEND faults "the library does not define YKConfig::${probe}")
  endif()
  if(NOT in_core)
    list(APPEND faults "the program's core does not define Kelo7310::${probe}")
  endif()
endforeach()

# The library keeps one notion of the executable's folder, its own, and none
# of the program's helpers that surround it.
set(exe_dirs 0)
foreach(line IN LISTS library_symbols)
  if(line MATCHES " [TtWw] .*::GetCurExeDir(\\[abi:cxx11\\])?\\(\\)$")
    math(EXPR exe_dirs "${exe_dirs} + 1")
  endif()
  if(line MATCHES "KeloUtility")
    list(APPEND faults "the library carries the program's helper object: ${line}")
  endif()
endforeach()
if(NOT exe_dirs EQUAL 1)
  list(APPEND faults "the library defines ${exe_dirs} GetCurExeDir functions, not one")
endif()

# The library hands out its plain C functions and nothing else: no C++
# symbol (its debug log YK_REM_OutputDebug included) leaves it. Four of them
# carry the SDK's prefix, as hosts bind them by those names.
execute_process(COMMAND "${KELO_NM}" -D --defined-only "${KELO_LIBRARY}"
  OUTPUT_VARIABLE exported RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${KELO_NM} -D failed on ${KELO_LIBRARY}")
endif()
string(REPLACE "\n" ";" exported_lines "${exported}")
foreach(line IN LISTS exported_lines)
  if(line MATCHES " ([^ ]+)$")
    set(symbol "${CMAKE_MATCH_1}")
    if(NOT symbol MATCHES "^(YK_REM_[A-Za-z0-9_]+|NET_DVR_(SetChannelID|SetRemConfigNode|OstrelleWnd|ShowArrayCfgWnd))(@.*)?$" AND NOT symbol MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
      list(APPEND faults "the library exports ${symbol}")
    endif()
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Shared sources in the wrong namespace:\n  ${text}")
endif()
message(STATUS "Shared sources land in each binary's namespace.")
