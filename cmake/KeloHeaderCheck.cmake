# Every header of the tree compiles on its own: for each header a target
# lists among its sources, a translation unit that includes it twice (the
# second time proves its include guard) is compiled with that target's
# include folders, definitions and options, without the precompiled headers
# or the unity batches that would hide a missing include. A header that two
# targets build (the widget library, in both binaries' namespaces) is checked
# once per target.
#
# The check is one build target, `kelo_header_check`, outside the default
# build (scripts/test.sh builds it): a few thousand small compilations are
# not worth waiting for at every build, and the compiler cache keeps the
# ones whose headers did not change.

set(KELO_HEADER_CHECK_DIR "${CMAKE_BINARY_DIR}/headercheck")

function(kelo_header_check_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE|INTERFACE_LIBRARY)$")
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(units)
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
    # Headers that only hand on what their users build with (the shared
    # test bodies) compile with exactly that.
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
  # The forms' generated headers, for the fixtures that include them.
  get_target_property(autouic ${target} AUTOUIC)
  if(autouic)
    target_include_directories(${check} PRIVATE "${binary_dir}/${target}_autogen/include")
    add_dependencies(${check} ${target}_autogen)
  endif()
  add_dependencies(kelo_header_check ${check})
endfunction()

# Called once at the end of the top-level list, when every target exists.
function(kelo_check_headers)
  add_custom_target(kelo_header_check)
  kelo_include_roots_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    kelo_header_check_target(${target})
  endforeach()
endfunction()
