# Keeps the camera settings view's parts below the view (run by ctest as
# `cmake -DKELO_SOURCE_DIR=<repo> -P CheckStreamConfigParts.cmake`): no file
# of src/ui/StreamConfig but the view's own (CStreamConfig.h and the
# CStreamConfig*.cpp that define its members) includes the view's header.
# A part learns what it needs through the view's session, its own widgets
# and the signals it sends, so the view, which makes its parts, never sits
# in one include circle with them.
# The parts that still include it are listed in
# kelo_stream_config_part_exceptions; the list only shrinks. A listed file
# that keeps the rule fails the check too, so it leaves the list when it is
# mended.
#
# With -DKELO_PARTS_SELF_TEST=ON the check runs on a small tree it writes
# into KELO_PARTS_WORK_DIR, holding a part that includes the view's header,
# and passes only when the check fails there.
cmake_minimum_required(VERSION 3.25)

# Every part keeps the rule; a part that breaks it is listed here only
# with a reason.
set(kelo_stream_config_part_exceptions)

# The faults of the tree below `source_dir`, into `out`.
function(kelo_check_stream_config_parts source_dir exceptions out)
  file(GLOB checked RELATIVE "${source_dir}" "${source_dir}/src/ui/StreamConfig/*.h"
       "${source_dir}/src/ui/StreamConfig/*.cpp")
  set(faults)
  set(broken)
  foreach(rel IN LISTS checked)
    get_filename_component(name "${rel}" NAME)
    if(name STREQUAL "CStreamConfig.h" OR (name MATCHES "^CStreamConfig.*\\.cpp$" AND NOT name MATCHES "^CStreamConfigSession"))
      continue()
    endif()
    file(STRINGS "${source_dir}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(StreamConfig/)?CStreamConfig\\.h\"")
    if(includes STREQUAL "")
      continue()
    endif()
    list(APPEND broken "${rel}")
    if(NOT rel IN_LIST exceptions)
      list(APPEND faults "${rel} is a part of the camera settings view and includes the view's header")
    endif()
  endforeach()
  foreach(rel IN LISTS exceptions)
    if(NOT rel IN_LIST broken)
      list(APPEND faults "${rel} keeps the rule now: take it off the exception list")
    endif()
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

if(KELO_PARTS_SELF_TEST)
  if(NOT KELO_PARTS_WORK_DIR)
    message(FATAL_ERROR "KELO_PARTS_WORK_DIR is not set")
  endif()
  set(tree "${KELO_PARTS_WORK_DIR}/stream-config-parts-self-test")
  file(REMOVE_RECURSE "${tree}")
  set(folder "${tree}/src/ui/StreamConfig")
  file(WRITE "${folder}/CStreamConfig.h" "#include \"StreamConfig/CStreamConfigSession.h\"\n")
  file(WRITE "${folder}/CStreamConfigPicture.cpp" "#include \"StreamConfig/CStreamConfig.h\"\n")
  file(WRITE "${folder}/CStreamConfigSession.h" "// the session\n")
  file(WRITE "${folder}/StreamGoodPage.cpp" "#include \"StreamConfig/CStreamConfigSession.h\"\n")
  file(WRITE "${folder}/StreamBadPage.cpp" "#include \"StreamConfig/CStreamConfig.h\"\n")
  kelo_check_stream_config_parts("${tree}" "" faults)
  set(expected
      "src/ui/StreamConfig/StreamBadPage.cpp is a part of the camera settings view and includes the view's header")
  if(NOT faults STREQUAL expected)
    message(FATAL_ERROR "the check found \"${faults}\", not \"${expected}\"")
  endif()
  message(STATUS "the check names the part that includes the view's header")
  return()
endif()

if(NOT KELO_SOURCE_DIR)
  message(FATAL_ERROR "KELO_SOURCE_DIR is not set")
endif()
kelo_check_stream_config_parts("${KELO_SOURCE_DIR}" "${kelo_stream_config_part_exceptions}" faults)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the camera settings view's parts:\n  ${text}")
endif()
message(STATUS "no part of the camera settings view includes the view's header but those listed")
