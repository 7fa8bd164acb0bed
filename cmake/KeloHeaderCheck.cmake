# Every header of the tree compiles on its own: for each header a target
# lists among its sources, a translation unit that includes it twice (the
# second time proves its include guard) is compiled with that target's
# include folders, definitions and options, without the precompiled headers
# or the unity batches that would hide a missing include. A header that two
# targets build (the widget library, in both binaries' namespaces) is checked
# once per target.
#
# Headers no target lists (the stand-ins' public interface, the library's C
# interface) and the shared test bodies, which only compile in the test
# executables that include them, are checked with the flags of the targets
# kelo_header_check_context names for their folder. A header of the tree that
# ends up with no target is named in headercheck/unchecked.txt, and
# scripts/headercheck.sh fails on it: no header leaves the check unseen.
#
# The check is one build target, `kelo_header_check`, outside the default
# build: a few thousand small compilations are not worth waiting for at
# every build, and the compiler cache keeps the ones whose headers did not
# change. scripts/headercheck.sh (run by scripts/test.sh) builds the part
# of it that a change can reach, or all of it.

set(KELO_HEADER_CHECK_DIR "${CMAKE_BINARY_DIR}/headercheck")

# The headers below `folder` (relative to the top of the tree) are checked
# with the flags of each of the given targets, whichever target lists them;
# a target not configured here is left out.
function(kelo_header_check_context folder)
  set_property(GLOBAL APPEND PROPERTY KELO_HEADER_CHECK_FOLDERS "${folder}")
  set_property(GLOBAL PROPERTY "KELO_HEADER_CHECK_USERS_${folder}" ${ARGN})
endfunction()

# The context folder a header (relative path) lies in, or nothing.
function(kelo_header_check_folder_of relative out)
  get_property(folders GLOBAL PROPERTY KELO_HEADER_CHECK_FOLDERS)
  set(found "")
  foreach(folder IN LISTS folders)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${relative}" 0 ${length} prefix)
    if(prefix STREQUAL "${folder}/")
      set(found "${folder}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The headers (relative paths) a target lists among its sources.
function(kelo_header_check_listed target out)
  set(listed)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(sources ${target} SOURCES)
  if(imported OR NOT sources)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.h$" OR source MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE OUTPUT_VARIABLE header)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${header}" NORMALIZE inside)
    if(NOT inside OR NOT EXISTS "${header}")
      continue()
    endif()
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${header}")
    list(APPEND listed "${relative}")
  endforeach()
  set(${out} ${listed} PARENT_SCOPE)
endfunction()

# One object library that compiles each of `headers` (relative paths) alone
# with the flags of `target`.
function(kelo_header_check_target target headers)
  get_target_property(type ${target} TYPE)
  set(units)
  foreach(relative IN LISTS headers)
    set(header "${PROJECT_SOURCE_DIR}/${relative}")
    set(unit "${KELO_HEADER_CHECK_DIR}/${target}/${relative}.cpp")
    set(content "#include \"${header}\"\n#include \"${header}\"\n")
    # Written only when it changes, so a new configuration rebuilds nothing.
    if(EXISTS "${unit}")
      file(READ "${unit}" previous)
    else()
      set(previous "")
    endif()
    if(NOT previous STREQUAL content)
      file(WRITE "${unit}" "${content}")
    endif()
    list(APPEND units "${unit}")
  endforeach()
  if(NOT units)
    return()
  endif()
  set(check ${target}_header_check)
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${units})
  if(type STREQUAL "INTERFACE_LIBRARY")
    # Headers that only hand on what their users build with compile with
    # exactly that.
    set_target_properties(${check} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF)
    target_compile_options(${check} PRIVATE -O0 -g0 -fno-sanitize=all)
    target_link_libraries(${check} PRIVATE ${target})
    add_dependencies(kelo_header_check ${check})
    return()
  endif()
  set_target_properties(${check} PROPERTIES
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF
    # The target's own options stand; the sanitizers' instrumentation and
    # debug information only slow a check that links nothing.
    COMPILE_OPTIONS "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>")
  target_compile_options(${check} PRIVATE -O0 -g0 -fno-sanitize=all)
  target_include_directories(${check} PRIVATE "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  target_compile_definitions(${check} PRIVATE "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    target_link_libraries(${check} PRIVATE ${links})
  endif()
  # The forms' generated headers, for the fixtures that include them (their
  # folders are among the target's include folders).
  get_target_property(forms ${target} KELO_FORM_TARGETS)
  if(forms)
    add_dependencies(${check} ${forms})
  endif()
  add_dependencies(kelo_header_check ${check})
endfunction()

# Called once at the end of the top-level list, when every target exists.
function(kelo_check_headers)
  add_custom_target(kelo_header_check)
  kelo_include_roots_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  set(checkers)
  set(assigned)
  # A header is checked where its folder's context says, or else with each
  # target that lists it (the widget library in both binaries' namespaces).
  macro(kelo_header_check_assign relative lister)
    kelo_header_check_folder_of("${relative}" folder)
    if(folder)
      get_property(users GLOBAL PROPERTY "KELO_HEADER_CHECK_USERS_${folder}")
    else()
      set(users ${lister})
    endif()
    foreach(user IN LISTS users)
      if(TARGET ${user})
        get_target_property(user_type ${user} TYPE)
        if(user_type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE|INTERFACE_LIBRARY)$")
          list(APPEND checkers ${user})
          list(APPEND "headers_${user}" "${relative}")
          list(APPEND assigned "${relative}")
        endif()
      endif()
    endforeach()
  endmacro()
  foreach(target IN LISTS targets)
    kelo_header_check_listed(${target} listed)
    foreach(relative IN LISTS listed)
      kelo_header_check_assign("${relative}" "${target}")
    endforeach()
  endforeach()
  # The headers of the tree that no target lists, in a context folder.
  file(GLOB_RECURSE tree RELATIVE "${PROJECT_SOURCE_DIR}" LIST_DIRECTORIES false
       "${PROJECT_SOURCE_DIR}/platform/*.h" "${PROJECT_SOURCE_DIR}/remoteconfig/*.h" "${PROJECT_SOURCE_DIR}/src/*.h"
       "${PROJECT_SOURCE_DIR}/tests/*.h" "${PROJECT_SOURCE_DIR}/bench/*.h" "${PROJECT_SOURCE_DIR}/fuzz/*.h")
  list(REMOVE_DUPLICATES assigned)
  set(unchecked)
  set(unbuilt)
  foreach(relative IN LISTS tree)
    if(relative IN_LIST assigned)
      continue()
    endif()
    kelo_header_check_folder_of("${relative}" folder)
    if(folder)
      kelo_header_check_assign("${relative}" "")
      if(NOT relative IN_LIST assigned)
        list(APPEND unbuilt "${relative}")
      endif()
    elseif(relative MATCHES "^bench/" AND NOT KELO_BENCH)
      list(APPEND unbuilt "${relative}")
    elseif(NOT KELO_TESTS AND relative MATCHES "^(tests|fuzz|src/tools/(KeloScreens|KeloLibraryScreens|ScreenRuns|WidgetSheet))/")
      # The tests, the fuzz target and the picture tools are built with the
      # tests only.
      list(APPEND unbuilt "${relative}")
    else()
      list(APPEND unchecked "${relative}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES checkers)
  foreach(target IN LISTS checkers)
    list(REMOVE_DUPLICATES "headers_${target}")
    kelo_header_check_target(${target} "${headers_${target}}")
  endforeach()
  list(REMOVE_DUPLICATES assigned)
  list(LENGTH assigned checked_count)
  string(REPLACE ";" "\n" unchecked_lines "${unchecked}")
  string(REPLACE ";" "\n" unbuilt_lines "${unbuilt}")
  file(WRITE "${KELO_HEADER_CHECK_DIR}/unchecked.txt.new" "${unchecked_lines}")
  file(WRITE "${KELO_HEADER_CHECK_DIR}/unbuilt.txt.new" "${unbuilt_lines}")
  file(COPY_FILE "${KELO_HEADER_CHECK_DIR}/unchecked.txt.new" "${KELO_HEADER_CHECK_DIR}/unchecked.txt" ONLY_IF_DIFFERENT)
  file(COPY_FILE "${KELO_HEADER_CHECK_DIR}/unbuilt.txt.new" "${KELO_HEADER_CHECK_DIR}/unbuilt.txt" ONLY_IF_DIFFERENT)
  if(unchecked)
    list(LENGTH unchecked unchecked_count)
    message(WARNING "kelo_header_check: ${unchecked_count} headers belong to no target and no context folder "
                    "(kelo_header_check_context), so nothing checks them:\n  ${unchecked_lines}")
  endif()
  message(STATUS "kelo_header_check: ${checked_count} headers checked on their own")
endfunction()
