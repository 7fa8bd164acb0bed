# Translations beside the program: "../Resources/translations/" seen from the
# executable's folder, which in the build tree is <build>/Resources.
find_program(KELO_LRELEASE lrelease HINTS /usr/lib/qt5/bin /usr/lib/x86_64-linux-gnu/qt5/bin REQUIRED)
set(KELO_TRANSLATIONS_DIR "${CMAKE_BINARY_DIR}/Resources/translations" CACHE INTERNAL "")

# kelo_compile_translations(<output list var> <folder> <file.ts>...): a rule
# per message file that compiles it into <folder>/<name>.qm.
function(kelo_compile_translations out folder)
  set(made)
  foreach(ts IN LISTS ARGN)
    get_filename_component(name "${ts}" NAME_WE)
    set(qm "${folder}/${name}.qm")
    add_custom_command(
      OUTPUT "${qm}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
      COMMAND "${KELO_LRELEASE}" -silent "${ts}" -qm "${qm}"
      DEPENDS "${ts}"
      COMMENT "Compiling ${name}.qm"
      VERBATIM)
    list(APPEND made "${qm}")
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()

# kelo_ship_qt_translation(<shipped name> <Qt's name>): Qt's translation
# <Qt's name>.qm ships as <shipped name>.qm. Any part of the build may add
# its pairs; kelo_qt_translation_files() turns them all into copy rules.
function(kelo_ship_qt_translation shipped qtname)
  set_property(GLOBAL APPEND PROPERTY KELO_QT_TRANSLATIONS "${shipped}=${qtname}")
endfunction()

# The rules that copy every pair's file under its shipped name into the
# translations folder, with the files of Qt's modules in that language under
# their own names: Qt's catalogue only names them, and loading it fails
# unless they stand beside it.
function(kelo_qt_translation_files out)
  get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
  execute_process(COMMAND "${qmake}" -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE qtdir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed OR NOT IS_DIRECTORY "${qtdir}")
    set(qtdir /usr/share/qt5/translations)
  endif()
  get_property(pairs GLOBAL PROPERTY KELO_QT_TRANSLATIONS)
  list(REMOVE_DUPLICATES pairs)
  set(copies)
  foreach(pair IN LISTS pairs)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 shipped)
    list(GET parts 1 qtname)
    if(NOT EXISTS "${qtdir}/${qtname}.qm")
      message(FATAL_ERROR "Qt's translation ${qtname}.qm is missing from ${qtdir} (scripts/deps.sh installs it)")
    endif()
    list(APPEND copies "${qtdir}/${qtname}.qm=${shipped}.qm")
    string(REGEX REPLACE "^qt_" "" language "${qtname}")
    file(GLOB siblings "${qtdir}/qt*_${language}.qm")
    foreach(sibling IN LISTS siblings)
      get_filename_component(name "${sibling}" NAME)
      if(NOT name STREQUAL "${qtname}.qm" AND NOT name MATCHES "^qt_help_")
        list(APPEND copies "${sibling}=${name}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES copies)
  set(made)
  foreach(copy IN LISTS copies)
    string(REPLACE "=" ";" parts "${copy}")
    list(GET parts 0 source)
    list(GET parts 1 name)
    add_custom_command(
      OUTPUT "${KELO_TRANSLATIONS_DIR}/${name}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${KELO_TRANSLATIONS_DIR}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${KELO_TRANSLATIONS_DIR}/${name}"
      DEPENDS "${source}"
      VERBATIM)
    list(APPEND made "${KELO_TRANSLATIONS_DIR}/${name}")
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()
