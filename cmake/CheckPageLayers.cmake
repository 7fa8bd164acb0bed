# Keeps the library's pages below its windows (run by ctest as
# `cmake -DKELO_SOURCE_DIR=<repo> -P CheckPageLayers.cmake`):
#  1. Nothing under remoteconfig/pages/<area>/, remoteconfig/alarmhost/<area>/
#     (the alarm panel's pages and the layers below them, all but its
#     windows) or remoteconfig/pagekit/ includes a header of a configuration
#     window, of the alarm panel's windows or of the window dispatch and
#     factory: a page learns what it needs through its page context, so the
#     windows, which include their pages, never sit in one include circle
#     with them.
#  2. Nothing under remoteconfig/pagekit/ includes a page.
# The files that still break a rule are listed in kelo_page_layer_exceptions
# below; the list only shrinks. A listed file that keeps the rules fails the
# check too, so it leaves the list when it is mended.
#
# With -DKELO_LAYER_SELF_TEST=ON the check runs on a small tree it writes
# into KELO_LAYER_WORK_DIR, holding a page that includes a window header, and
# passes only when the check fails there.
cmake_minimum_required(VERSION 3.25)

# Pages and kit files not yet moved onto the page context, with the window
# header each still includes: none is left, and a new one fails the check.
set(kelo_page_layer_exceptions)

# The headers of the windows, the window base, the factory and the dispatch,
# by their path below remoteconfig/.
set(kelo_window_headers
    "frame/CDeviceConfig.h" "frame/CMainWinFactory.h" "windowkit/Window/CMainWindow.h" "frame/YKRemShowConfig.h"
    "frame/CDecoderConfig.h" "frame/CMatrixConfig.h" "frame/CZHVServerConfig.h" "frame/CMainContorlPanelCfg.h")

# The include roots of the library's objects below remoteconfig/
# (remoteconfig/CMakeLists.txt): a header is named by its path below any.
set(kelo_library_roots "base" "pagekit" "frame" "windowkit" "capability" "capability/device" "access" "alarmhost" "pages" "")

# Every name by which `header` (a path below remoteconfig/) can be included.
function(kelo_layer_names_of header out)
  set(names)
  foreach(root IN LISTS kelo_library_roots)
    if(root STREQUAL "")
      list(APPEND names "${header}")
    elseif(header MATCHES "^${root}/(.*)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The faults of the tree below `source_dir`, into `out`.
function(kelo_check_page_layers source_dir exceptions out)
  set(library "${source_dir}/remoteconfig")
  # Every header of the alarm panel's windows is a window's.
  file(GLOB_RECURSE alarm_window_headers RELATIVE "${library}" "${library}/alarmhost/windows/*.h")
  set(window_names)
  foreach(header IN LISTS kelo_window_headers alarm_window_headers)
    kelo_layer_names_of("${header}" names)
    list(APPEND window_names ${names})
  endforeach()
  file(GLOB_RECURSE page_headers RELATIVE "${library}" "${library}/pages/*/*.h" "${library}/alarmhost/*/*.h")
  list(FILTER page_headers EXCLUDE REGEX "^alarmhost/windows/")
  set(page_names)
  foreach(header IN LISTS page_headers)
    kelo_layer_names_of("${header}" names)
    list(APPEND page_names ${names})
  endforeach()

  file(GLOB_RECURSE checked RELATIVE "${source_dir}" "${library}/pages/*/*.h" "${library}/pages/*/*.cpp"
       "${library}/alarmhost/*/*.h" "${library}/alarmhost/*/*.cpp" "${library}/pagekit/*.h"
       "${library}/pagekit/*.cpp")
  list(FILTER checked EXCLUDE REGEX "^remoteconfig/alarmhost/windows/")
  set(faults)
  set(broken)
  foreach(rel IN LISTS checked)
    file(STRINGS "${source_dir}/${rel}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    set(in_kit FALSE)
    if(rel MATCHES "^remoteconfig/pagekit/")
      set(in_kit TRUE)
    endif()
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(included "${CMAKE_MATCH_1}")
      set(fault "")
      if(included IN_LIST window_names)
        set(fault "includes a window header: ${included}")
      elseif(in_kit AND included IN_LIST page_names)
        set(fault "is part of the page kit and includes a page: ${included}")
      endif()
      if(fault STREQUAL "")
        continue()
      endif()
      list(APPEND broken "${rel}")
      if(NOT rel IN_LIST exceptions)
        list(APPEND faults "${rel} ${fault}")
      endif()
    endforeach()
  endforeach()
  foreach(rel IN LISTS exceptions)
    if(NOT rel IN_LIST broken)
      list(APPEND faults "${rel} keeps the rules now: take it off the exception list")
    endif()
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

if(KELO_LAYER_SELF_TEST)
  if(NOT KELO_LAYER_WORK_DIR)
    message(FATAL_ERROR "KELO_LAYER_WORK_DIR is not set")
  endif()
  set(tree "${KELO_LAYER_WORK_DIR}/layer-self-test")
  file(REMOVE_RECURSE "${tree}")
  file(WRITE "${tree}/remoteconfig/frame/CDeviceConfig.h" "// a window\n")
  file(WRITE "${tree}/remoteconfig/pages/network/CGoodPage.cpp" "#include \"CBaseDlgWithBusiness.h\"\n")
  file(WRITE "${tree}/remoteconfig/pages/network/CBadPage.cpp" "#include \"CDeviceConfig.h\"\n")
  file(WRITE "${tree}/remoteconfig/pagekit/CBaseDlgWithBusiness.h" "#include \"network/CGoodPage.h\"\n")
  file(WRITE "${tree}/remoteconfig/pages/network/CGoodPage.h" "// a page\n")
  # An alarm panel page and its layers stand below the panel's windows,
  # which may include each other and the pages.
  file(WRITE "${tree}/remoteconfig/alarmhost/windows/CPanelWindow.h" "#include \"zonepages/CZonePage.h\"\n")
  file(WRITE "${tree}/remoteconfig/alarmhost/windows/CPanelWindow.cpp" "#include \"windows/CPanelWindow.h\"\n")
  file(WRITE "${tree}/remoteconfig/alarmhost/zonepages/CZonePage.h" "#include \"common/CPanelHelper.h\"\n")
  file(WRITE "${tree}/remoteconfig/alarmhost/zonepages/CZonePage.cpp" "#include \"windows/CPanelWindow.h\"\n")
  file(WRITE "${tree}/remoteconfig/alarmhost/common/CPanelHelper.h" "#include \"CDeviceConfig.h\"\n")
  file(WRITE "${tree}/remoteconfig/pagekit/CRecordPage.h" "#include \"zonepages/CZonePage.h\"\n")
  kelo_check_page_layers("${tree}" "" faults)
  set(expected "remoteconfig/alarmhost/common/CPanelHelper.h includes a window header: CDeviceConfig.h"
               "remoteconfig/alarmhost/zonepages/CZonePage.cpp includes a window header: windows/CPanelWindow.h"
               "remoteconfig/pagekit/CBaseDlgWithBusiness.h is part of the page kit and includes a page: network/CGoodPage.h"
               "remoteconfig/pagekit/CRecordPage.h is part of the page kit and includes a page: zonepages/CZonePage.h"
               "remoteconfig/pages/network/CBadPage.cpp includes a window header: CDeviceConfig.h")
  list(SORT faults)
  if(NOT faults STREQUAL expected)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "The page layer check missed a broken page; it found:\n  ${text}")
  endif()
  # A listed file that keeps the rules is named too.
  kelo_check_page_layers("${tree}" "remoteconfig/pages/network/CGoodPage.cpp" faults)
  list(FILTER faults INCLUDE REGEX "CGoodPage.cpp keeps the rules")
  if(NOT faults)
    message(FATAL_ERROR "The page layer check kept a mended file on its exception list")
  endif()
  file(REMOVE_RECURSE "${tree}")
  message(STATUS "The page layer check fails a page, an alarm panel page or layer that includes a window header.")
  return()
endif()

if(NOT KELO_SOURCE_DIR)
  message(FATAL_ERROR "KELO_SOURCE_DIR is not set")
endif()
kelo_check_page_layers("${KELO_SOURCE_DIR}" "${kelo_page_layer_exceptions}" faults)
if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The library's page layers are broken:\n  ${text}")
endif()
message(STATUS "The library's pages, the alarm panel's pages and their layers and the page kit include no window.")
