# Sources are collected per folder so that adding a class never means editing
# a build file; CONFIGURE_DEPENDS makes a new file trigger a re-glob.
function(kelo_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${dir}/*.cpp" "${dir}/*.c" "${dir}/*.h" "${dir}/*.ui" "${dir}/*.qrc")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The memory this build may take, in MB: the machine's, or less where the
# configuring process runs in a control group with a limit (version 1 or 2;
# the limits of its ancestors hold too).
function(kelo_memory_present_mb out)
  set(mb 0)
  if(EXISTS /proc/meminfo)
    file(STRINGS /proc/meminfo total REGEX "^MemTotal:")
    if(total MATCHES "([0-9]+) kB")
      math(EXPR mb "${CMAKE_MATCH_1} / 1024")
    endif()
  endif()
  if(EXISTS /proc/self/cgroup)
    file(STRINGS /proc/self/cgroup groups)
    foreach(line IN LISTS groups)
      set(limit_file)
      if(line MATCHES "^0::(.*)$")
        set(path "${CMAKE_MATCH_1}")
        foreach(mount /sys/fs/cgroup /sys/fs/cgroup/unified)
          if(EXISTS "${mount}/cgroup.controllers")
            set(root "${mount}")
            set(limit_file memory.max)
          endif()
        endforeach()
      elseif(line MATCHES "^[0-9]+:([^:]*,)?memory(,[^:]*)?:(.*)$")
        set(path "${CMAKE_MATCH_3}")
        set(root /sys/fs/cgroup/memory)
        set(limit_file memory.limit_in_bytes)
      endif()
      while(limit_file)
        if(EXISTS "${root}${path}/${limit_file}")
          file(READ "${root}${path}/${limit_file}" limit)
          string(STRIP "${limit}" limit)
          # "max", or version 1's page-rounded largest number: no limit.
          # CMake's integers are 64-bit: a limit in bytes is read as MB.
          if(limit MATCHES "^[0-9]+$" AND limit LESS 1000000000000000)
            math(EXPR limit_mb "${limit} / 1048576")
            if(mb EQUAL 0 OR limit_mb LESS mb)
              set(mb ${limit_mb})
            endif()
          endif()
        endif()
        if(path STREQUAL "/" OR path STREQUAL "")
          break()
        endif()
        get_filename_component(path "${path}" DIRECTORY)
      endwhile()
    endforeach()
  endif()
  set(${out} ${mb} PARENT_SCOPE)
endfunction()

# A unity batch compiles 48 sources in one compiler process, which takes
# far more memory than a single source: a batch of the test executables up
# to 3.7 GB optimised with full debug information (1.6 GB sanitized with
# line tables), one of the program, the library or the stand-ins about half
# that. As many batches as cores at once outgrew the machine, and the
# compiler was killed. The batches therefore compile in two pools, the test
# executables' and the others', together as many at once as the memory
# present holds beside a build's other jobs (a source compiled alone, up to
# 0.6 GB, on every other core): a build at any job count stays within that
# memory. The test executables' batches, the longest too, get two thirds of
# it. The figures are the largest batch's of each build kind, with a
# margin; KELO_TEST_BATCH_JOBS and KELO_BATCH_JOBS set the pools' depths
# outright.
function(kelo_batch_mb test_out other_out)
  if(KELO_SANITIZE OR KELO_TSAN)
    set(test 1800)
    set(other 1800)
    if(KELO_DEBUG_INFO STREQUAL "full")
      set(test 2600)
      set(other 2600)
    endif()
  elseif(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    set(test 2400)
    set(other 1200)
  elseif(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    set(test 3900)
    set(other 1900)
    if(KELO_DEBUG_INFO STREQUAL "lines")
      set(test 2700)
      set(other 1400)
    endif()
  else()
    set(test 1400)
    set(other 1000)
    if(KELO_DEBUG_INFO STREQUAL "lines")
      set(test 1000)
      set(other 800)
    endif()
  endif()
  set(${test_out} ${test} PARENT_SCOPE)
  set(${other_out} ${other} PARENT_SCOPE)
endfunction()

set(KELO_TEST_BATCH_JOBS "" CACHE STRING "Test executables' unity batches compiled at once (empty: from the memory present)")
set(KELO_BATCH_JOBS "" CACHE STRING "Other unity batches compiled at once (empty: from the memory present)")
cmake_host_system_information(RESULT kelo_cores QUERY NUMBER_OF_LOGICAL_CORES)
kelo_memory_present_mb(kelo_memory_mb)
kelo_batch_mb(kelo_test_batch_mb kelo_batch_mb)
# The system keeps 1 GB; every job takes a single source's share, and a
# batch the rest of its own.
set(kelo_source_mb 600)
math(EXPR kelo_batch_budget_mb "${kelo_memory_mb} - 1024 - ${kelo_cores} * ${kelo_source_mb}")
if(KELO_TEST_BATCH_JOBS)
  set(kelo_test_batch_jobs ${KELO_TEST_BATCH_JOBS})
else()
  math(EXPR kelo_test_batch_jobs "${kelo_batch_budget_mb} * 2 / 3 / (${kelo_test_batch_mb} - ${kelo_source_mb})")
  if(kelo_test_batch_jobs LESS 1)
    set(kelo_test_batch_jobs 1)
  endif()
endif()
if(KELO_BATCH_JOBS)
  set(kelo_batch_jobs ${KELO_BATCH_JOBS})
else()
  math(EXPR kelo_batch_jobs
       "(${kelo_batch_budget_mb} - ${kelo_test_batch_jobs} * (${kelo_test_batch_mb} - ${kelo_source_mb})) / (${kelo_batch_mb} - ${kelo_source_mb})")
  if(kelo_batch_jobs LESS 1)
    set(kelo_batch_jobs 1)
  endif()
endif()
message(STATUS "Unity batches compiled at once: ${kelo_test_batch_jobs} of the tests, ${kelo_batch_jobs} others "
               "(${kelo_memory_mb} MB present, ${kelo_cores} cores)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS kelo_test_batches=${kelo_test_batch_jobs} kelo_batches=${kelo_batch_jobs})

# TEST marks a test executable, whose batches have a pool of their own.
function(kelo_unity target)
  cmake_parse_arguments(arg "TEST" "" "" ${ARGN})
  if(KELO_UNITY)
    set(pool kelo_batches)
    if(arg_TEST)
      set(pool kelo_test_batches)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 48 JOB_POOL_COMPILE ${pool})
  endif()
endfunction()

# Precompiled headers: the standard and GoogleTest headers that nearly every
# source of a target includes are parsed once per target instead of once per
# translation unit. Qt's headers stay out: their keyword macros (slots,
# signals, emit) would reach the sources that never include Qt and use those
# words as names. None of the project's headers go in either (the variant
# switch stays per source). Configure with KELO_PCH=OFF to check that every
# source still includes what it uses.
#   GTEST    GoogleTest and GoogleMock too
set(KELO_PCH_STD <algorithm> <atomic> <cstdint> <cstring> <functional> <map> <memory> <mutex> <string> <vector>)
set(KELO_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)
function(kelo_precompile target)
  if(NOT KELO_PCH)
    return()
  endif()
  cmake_parse_arguments(arg "GTEST" "" "" ${ARGN})
  set(headers ${KELO_PCH_STD})
  if(arg_GTEST)
    list(APPEND headers ${KELO_PCH_GTEST})
  endif()
  # The C sources of a target compile without them.
  set(cxx_headers)
  foreach(header IN LISTS headers)
    list(APPEND cxx_headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${cxx_headers})
endfunction()

# The widget test executables' sources nearly all include Qt's widget and
# test headers, and no test source uses Qt's keywords as names: for them the
# precompiled headers hold those too, parsed once per target instead of once
# per batch.
set(KELO_PCH_QT_WIDGETS <QApplication> <QCoreApplication> <QWidget> <QDialog> <QPushButton> <QLabel> <QComboBox>
    <QLineEdit> <QCheckBox> <QString> <QStringList> <QFile> <QDir> <QImage> <QSignalSpy> <QTest>)
function(kelo_precompile_qt_widgets target)
  if(NOT KELO_PCH OR NOT TARGET ${target})
    return()
  endif()
  set(cxx_headers)
  foreach(header IN LISTS KELO_PCH_QT_WIDGETS)
    list(APPEND cxx_headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${cxx_headers})
endfunction()

# The sources of the tests, their support and the tools keep AddressSanitizer
# and UndefinedBehaviorSanitizer but for its null, alignment and vptr checks:
# in long test bodies those doubled what the compiler makes (and its time, a
# third of a cold build). Nor do they check each pointer step for wrapping
# round the address space, which no step of a test body comes near: that was
# a sixth of their compile time and two thirds of their objects' check
# records. Nor do they poison each local outside its scope: a test body's
# many temporaries made that a fifth of their compile time and of the code
# they run. The program's and the library's code keep every check; that is
# where the faults they find would be.
function(kelo_test_code_checks target)
  if(KELO_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=null,alignment,vptr,pointer-overflow
                                             -fno-sanitize-address-use-after-scope)
  endif()
endfunction()

# An executable started many times over by the tests (a suite, a picture
# tool) links at a fixed address: a position-independent executable has the
# loader fix up every pointer in its data at each start, and the sanitizers'
# check records make that data large, so a fixed-address one starts several
# times faster. The code stays position independent, as Qt asks.
function(kelo_fixed_address_executable target)
  target_link_options(${target} PRIVATE -no-pie)
endfunction()

# Such an executable that reaches the library (the program's suite, its
# picture tool) links the library's objects rather than loading libOstrelle:
# at every load of the sanitized library the loader fixed up millions of
# pointers of its check records, copying every page they stand on.
function(kelo_link_library_objects target)
  set_property(TARGET ${target} PROPERTY KELO_LINKS_LIBRARY_OBJECTS ON)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:ostrelle_objects>)
  target_link_libraries(${target} PRIVATE kelo_pictures)
endfunction()

# What the sanitizers are told in every test of the test build. Leaks are
# reported (a process that leaks ends with a failure); tests/lsan.supp
# passes over the few that system libraries make at start and never free,
# and tests/host/RunInOwnFolder.sh names the same list for the host as a
# user runs it.
set(KELO_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1;TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")

# One GoogleTest executable per tested folder; every *.cpp below the folder
# belongs to it.
function(kelo_add_test_executable name dir)
  kelo_collect_sources(srcs "${dir}")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE kelo_testsupport ${ARGN} GTest::gtest GTest::gmock Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KELO_BIN_DIR}")
  # Every suite is a process of its own.
  kelo_fixed_address_executable(${name})
  # The library's C interface reaches every test executable through the
  # program's core, but the library's and the program's tests link its
  # objects themselves (kelo_link_library_objects) and the stand-ins' tests
  # call none of it: loading the sanitized library anyway fixed up millions
  # of its pointers at every start.
  target_link_options(${name} PRIVATE -Wl,--as-needed)
  kelo_unity(${name} TEST)
  kelo_precompile(${name} GTEST)
  kelo_test_code_checks(${name})
  # One ctest test per suite (cmake/KeloSuiteTests.cmake), listed after the
  # executable is linked.
  set(suite_args "${CMAKE_CURRENT_BINARY_DIR}/${name}_suite_args.cmake")
  set(suite_tests "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  # TZ names the system's zone file outright: with TZ unset the C library
  # looks at that file again at every local-time conversion, a tenth of what
  # the live-view tests spent.
  set(environment "QT_QPA_PLATFORM=offscreen;KELO_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp;TZ=:/etc/localtime;${KELO_SANITIZER_ENVIRONMENT}")
  file(GENERATE OUTPUT "${suite_args}" CONTENT
"set(KELO_SUITE_EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
set(KELO_SUITE_LABEL [==[${name}]==])
set(KELO_SUITE_WORKDIR [==[${CMAKE_BINARY_DIR}]==])
set(KELO_SUITE_ENVIRONMENT [==[${environment}]==])
set(KELO_SUITE_OUTPUT [==[${suite_tests}]==])
")
  # Listed as the executable is linked, so that building it alone keeps ctest's
  # tests current; a change of the listing's rules links it again.
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DKELO_SUITE_ARGS=${suite_args}" -P "${PROJECT_SOURCE_DIR}/cmake/KeloSuiteTests.cmake"
    BYPRODUCTS "${suite_tests}"
    VERBATIM)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS
    "${suite_args}" "${PROJECT_SOURCE_DIR}/cmake/KeloSuiteTests.cmake")
  set(suite_include "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  file(WRITE "${suite_include}"
"if(EXISTS [==[${suite_tests}]==])
  include([==[${suite_tests}]==])
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${suite_include}")
endfunction()

# A stand-in of one of the maker's closed libraries: a shared library of every
# source in the calling folder, built with hidden visibility so that only the
# calls its public header marks for export leave it, as with the real library.
#   SIM    reaches the simulated world (its internal headers and KeloSim)
#   UNITY  takes part in unity builds
#   LINK   further private link libraries
function(kelo_add_standin_library name)
  cmake_parse_arguments(arg "SIM;UNITY" "" "LINK" ${ARGN})
  kelo_collect_sources(srcs "${CMAKE_CURRENT_SOURCE_DIR}")
  add_library(${name} SHARED ${srcs})
  set_target_properties(${name} PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/platform/include")
  if(arg_SIM)
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/platform/sim")
    target_link_libraries(${name} PRIVATE KeloSim)
  endif()
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  if(arg_UNITY)
    kelo_unity(${name})
  endif()
  kelo_precompile(${name})
endfunction()

# The forms. A source includes a form's header by its bare name, whichever
# folder the form lies in, since a page of one feature may build the form of
# another (the storage server list shows the device list's form) and the
# tests build the forms the program ships. Qt's automatic form step wrote
# such a header where the include named it, but declared it in the form's
# subfolder: Ninja never learnt that the header changed, and an edited form
# was compiled one build late. Here each form of a set is made by a step of
# its own into the set's one folder, the header declared where it is
# written, so the build that makes it compiles every source that includes
# it. A set's forms are made once, for every target that compiles them.
function(kelo_add_forms set)
  set(dir "${CMAKE_BINARY_DIR}/forms/${set}")
  file(MAKE_DIRECTORY "${dir}")
  set(headers)
  set(names)
  foreach(form IN LISTS ARGN)
    get_filename_component(name "${form}" NAME_WE)
    if(name IN_LIST names)
      message(FATAL_ERROR "Two of the ${set} forms are named ${name}.ui; rename one of them")
    endif()
    list(APPEND names "${name}")
    set(header "${dir}/ui_${name}.h")
    file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${form}")
    add_custom_command(OUTPUT "${header}"
      COMMAND Qt5::uic -o "${header}" "${form}"
      DEPENDS "${form}"
      COMMENT "Form ${shown}"
      VERBATIM)
    list(APPEND headers "${header}")
  endforeach()
  add_custom_target(kelo_forms_${set} DEPENDS ${headers})
endfunction()

# The forms of the given sets for a target's sources, made before it compiles.
function(kelo_use_forms target)
  # A build tree that Qt's automatic step made forms in still holds its
  # headers in the target's automatic include folder, which the compiler
  # searches first: left there, they would stand for the forms for ever.
  get_target_property(binary_dir ${target} BINARY_DIR)
  file(GLOB_RECURSE stale "${binary_dir}/${target}_autogen/include/ui_*.h")
  if(stale)
    file(REMOVE ${stale})
  endif()
  foreach(set IN LISTS ARGN)
    target_include_directories(${target} PRIVATE "${CMAKE_BINARY_DIR}/forms/${set}")
    add_dependencies(${target} kelo_forms_${set})
    set_property(TARGET ${target} APPEND PROPERTY KELO_FORM_TARGETS kelo_forms_${set})
  endforeach()
endfunction()

# The folders directly below a folder, looked up again when one is added.
function(kelo_subfolders out parent)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${parent}/*")
  set(dirs)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}")
      list(APPEND dirs "${entry}")
    endif()
  endforeach()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# Every executable of a sanitized build starts its sanitizer with the
# options of cmake/SanitizerDefaults.c; one whose KELO_LEAK_CHECK_BY_ENVIRONMENT
# property is set leaves the leak check off unless its environment turns it
# on. Called once every target is made.
function(kelo_apply_sanitizer_defaults)
  if(NOT KELO_SANITIZE)
    return()
  endif()
  add_library(kelo_sanitizer_defaults OBJECT "${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.c")
  add_library(kelo_sanitizer_defaults_suite OBJECT "${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.c")
  target_compile_definitions(kelo_sanitizer_defaults_suite PRIVATE KELO_LEAK_CHECK_BY_ENVIRONMENT)
  kelo_include_roots_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(byEnvironment ${target} KELO_LEAK_CHECK_BY_ENVIRONMENT)
    if(byEnvironment)
      target_link_libraries(${target} PRIVATE kelo_sanitizer_defaults_suite)
    else()
      target_link_libraries(${target} PRIVATE kelo_sanitizer_defaults)
    endif()
  endforeach()
endfunction()
