# Keeps the rules of code shared by the program and the library (run by ctest
# as `cmake -DKELO_SOURCE_DIR=<repo> -P CheckVariantRules.cmake`):
#  1. Only src/module/Public/GuiVariant.h tests the build variant in the
#     preprocessor; everywhere else a rule that differs is an `if constexpr`
#     on kKeloBuild, so both builds compile every line.
#  2. Nothing in src/module or src/ui includes a header of remoteconfig/: what
#     shared code needs of the library comes through CVariantProvider. The
#     library's exported C interface is the one door. The one exception is
#     remoteconfig/capability, which the program builds itself.
cmake_minimum_required(VERSION 3.25)

if(NOT KELO_SOURCE_DIR)
  message(FATAL_ERROR "KELO_SOURCE_DIR is not set")
endif()

set(variant_switch "${KELO_SOURCE_DIR}/src/module/Public/GuiVariant.h")
set(variant_names "KELO_LIBRARY_VARIANT|KELO_CORE_NS|KELO_GUI_NS|kKeloBuild|kKeloLibraryBuild|KELO_GUI_LIBRARY|KELO_UTILITY_FOR_LIBRARY")
set(library_exports "YKRemConfigApi.h")
set(program_folder "capability")

set(faults)

file(GLOB_RECURSE code_files
  "${KELO_SOURCE_DIR}/src/*.h" "${KELO_SOURCE_DIR}/src/*.cpp"
  "${KELO_SOURCE_DIR}/remoteconfig/*.h" "${KELO_SOURCE_DIR}/remoteconfig/*.cpp"
  "${KELO_SOURCE_DIR}/tests/*.h" "${KELO_SOURCE_DIR}/tests/*.cpp")
foreach(file IN LISTS code_files)
  if(file STREQUAL variant_switch)
    continue()
  endif()
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*(if|ifdef|ifndef|elif)[ \t(!]")
  foreach(line IN LISTS lines)
    if(line MATCHES "(^|[^A-Za-z0-9_])(${variant_names})([^A-Za-z0-9_]|$)")
      file(RELATIVE_PATH rel "${KELO_SOURCE_DIR}" "${file}")
      list(APPEND faults "${rel}: tests the build variant in the preprocessor: ${line}")
    endif()
  endforeach()
endforeach()

# Every path by which a header of the library can be named from an include
# root inside remoteconfig/: "frame/X.h" and "X.h" for remoteconfig/frame/X.h.
file(GLOB_RECURSE library_headers RELATIVE "${KELO_SOURCE_DIR}/remoteconfig" "${KELO_SOURCE_DIR}/remoteconfig/*.h")
set(library_names)
foreach(header IN LISTS library_headers)
  get_filename_component(name "${header}" NAME)
  if(name IN_LIST library_exports OR header MATCHES "^${program_folder}/")
    continue()
  endif()
  set(suffix "${header}")
  while(TRUE)
    list(APPEND library_names "${suffix}")
    string(FIND "${suffix}" "/" slash)
    if(slash LESS 0)
      break()
    endif()
    math(EXPR slash "${slash} + 1")
    string(SUBSTRING "${suffix}" ${slash} -1 suffix)
  endwhile()
endforeach()

file(GLOB_RECURSE core_and_ui_files
  "${KELO_SOURCE_DIR}/src/module/*.h" "${KELO_SOURCE_DIR}/src/module/*.cpp"
  "${KELO_SOURCE_DIR}/src/ui/*.h" "${KELO_SOURCE_DIR}/src/ui/*.cpp")
foreach(file IN LISTS core_and_ui_files)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  get_filename_component(dir "${file}" DIRECTORY)
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(included "${CMAKE_MATCH_1}")
    get_filename_component(name "${included}" NAME)
    set(into_library FALSE)
    if(included MATCHES "(^|/)remoteconfig/${program_folder}/")
      # The program's own build of the capability model.
    elseif(included MATCHES "(^|/)remoteconfig/" AND NOT name IN_LIST library_exports)
      set(into_library TRUE)
    elseif(included IN_LIST library_names)
      # The same relative path may name a header of the program's own roots.
      set(into_library TRUE)
      foreach(root "${dir}" "${KELO_SOURCE_DIR}/src/module" "${KELO_SOURCE_DIR}/src/ui"
                   "${KELO_SOURCE_DIR}/platform/include")
        if(EXISTS "${root}/${included}")
          set(into_library FALSE)
        endif()
      endforeach()
    endif()
    if(into_library)
      file(RELATIVE_PATH rel "${KELO_SOURCE_DIR}" "${file}")
      list(APPEND faults "${rel}: includes a header of the library: ${line}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Rules of code shared by the program and the library broken:\n  ${text}")
endif()
message(STATUS "Shared-code rules hold.")
