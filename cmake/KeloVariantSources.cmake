# Classes (and sheet pages) that only the program has say so in their own
# source: `static_assert(!kKeloLibraryBuild, ...)`, which also stops the
# library's build from including them. kelo_drop_program_only() removes from
# a list of sources every file pair (same folder and name) one of whose files
# carries that mark, so the library's build leaves them out without a second
# list to keep.
function(kelo_drop_program_only var)
  kelo_drop_marked("${var}" "static_assert\\(!kKeloLibraryBuild")
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# The same for the library's own classes, marked
# `static_assert(kKeloLibraryBuild, ...)`, which the program leaves out.
function(kelo_drop_library_only var)
  kelo_drop_marked("${var}" "static_assert\\(kKeloLibraryBuild")
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

function(kelo_drop_marked var mark)
  set(marked)
  foreach(file IN LISTS ${var})
    if(file MATCHES "\\.(h|cpp)$")
      file(STRINGS "${file}" marks REGEX "${mark}")
      if(marks)
        get_filename_component(dir "${file}" DIRECTORY)
        get_filename_component(stem "${file}" NAME_WE)
        list(APPEND marked "${dir}/${stem}")
      endif()
    endif()
  endforeach()
  set(kept)
  foreach(file IN LISTS ${var})
    get_filename_component(dir "${file}" DIRECTORY)
    get_filename_component(stem "${file}" NAME_WE)
    if(NOT "${dir}/${stem}" IN_LIST marked)
      list(APPEND kept "${file}")
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# The widget library's folders: every sub-folder of src/ui/Public.
function(kelo_widget_folders out)
  kelo_subfolders(dirs "${PROJECT_SOURCE_DIR}/src/ui/Public")
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()
