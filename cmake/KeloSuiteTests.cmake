# Registers a GoogleTest executable's tests with ctest, one ctest test per
# suite: the suite's tests run one after another in one process, since every
# fixture resets the singletons and the simulated world it touches and a
# process start costs more under the sanitizers than most tests do. Run by
# the build (kelo_add_test_executable) after the executable is linked:
#
#   cmake -DKELO_SUITE_ARGS=<file> -P KeloSuiteTests.cmake
#
# The arguments file sets KELO_SUITE_EXECUTABLE, KELO_SUITE_LABEL,
# KELO_SUITE_WORKDIR, KELO_SUITE_ENVIRONMENT (a list) and KELO_SUITE_OUTPUT;
# KELO_SUITE_EVERY_TEST set gives every test a process, to compare.
#
# A ctest test is named after its suite ("AlarmPoolTest",
# "Program/WidgetTest"); a long suite is cut into parts of at most
# kelo_suite_part_size tests ("Program/WidgetTest#3"), so that ctest -j
# keeps every core busy to the end and no process comes near the timeout.
# gtest prints the failing case's name in the test's output.

cmake_minimum_required(VERSION 3.16)

# Suites whose tests each need a process of their own: what the process does
# once cannot be undone by a fixture, or each test runs for a minute or more
# under the sanitizers, so that a part of eight would pass the timeout on a
# loaded two-core machine and ctest -j could not spread them over the cores.
set(kelo_process_per_test_suites
  "PageKitTableTest"
  "Shards/PageKitKitRowsTest"
  "Shards/PageKitTableRowsTest"
  "Shards/PageKitFieldTableTest"
  "Shards/PageKitRefusedKeyTableTest"
  "PageKitHostileTest"
  "Program/ProgramWindowsReadableTest"
  "Library/LibraryWindowsReadableTest"
)

# Most tests take a small part of a second beside the process start; a part
# of eight tests stays far from the timeout even on a loaded machine.
set(kelo_suite_part_size 8)

# A part of suite tests, or a test of a per-test suite, ran nothing but skips.
set(kelo_suite_skip_regex "\\[ KELO ALL SKIPPED \\]")
# Hang guard per process: the per-test timeout for the first test, and a
# minute more for each further test of the part, so a part of slow tests on
# a loaded two-core machine is not cut off while it still makes progress.
set(kelo_suite_timeout 300)
set(kelo_suite_timeout_per_test 60)

include("${KELO_SUITE_ARGS}")

execute_process(
  COMMAND "${KELO_SUITE_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${KELO_SUITE_WORKDIR}"
  # A loaded machine may take minutes to start a sanitized executable.
  TIMEOUT 300
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${KELO_SUITE_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# The listing names a suite on a line of its own ("Suite." or
# "Prefix/Suite.  # TypeParam = ..."), then its tests indented by two spaces,
# a parametrized one with a comment after its name.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ #]+)")
    if(suite STREQUAL "")
      continue()
    endif()
    list(APPEND "tests_${suite_id}" "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${suite}" suite_id)
    list(APPEND suites "${suite}")
    set("tests_${suite_id}")
  endif()
endforeach()

set(properties
  WORKING_DIRECTORY "[==[${KELO_SUITE_WORKDIR}]==]"
  SKIP_REGULAR_EXPRESSION "[==[${kelo_suite_skip_regex}]==]"
  LABELS "[==[${KELO_SUITE_LABEL}]==]")
list(JOIN properties " " properties)
# The environment is one value, its variables apart by semicolons:
# set_tests_properties takes what follows a property's value for the next
# property's name, so given one by one, the variables after the first were
# never set.
string(APPEND properties " ENVIRONMENT [==[${KELO_SUITE_ENVIRONMENT}]==]")

set(script "")
set(count 0)
macro(kelo_add name filter tests)
  math(EXPR timeout "${kelo_suite_timeout} + (${tests} - 1) * ${kelo_suite_timeout_per_test}")
  string(APPEND script
    "add_test([=[${name}]=] [==[${KELO_SUITE_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([=[${name}]=] PROPERTIES ${properties} TIMEOUT ${timeout})\n")
  math(EXPR count "${count} + 1")
endmacro()

foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" suite_id)
  set(tests ${tests_${suite_id}})
  list(LENGTH tests size)
  if(size EQUAL 0)
    continue()
  endif()
  if(suite IN_LIST kelo_process_per_test_suites OR KELO_SUITE_EVERY_TEST)
    foreach(test IN LISTS tests)
      kelo_add("${suite}.${test}" "${suite}.${test}" 1)
    endforeach()
  elseif(size LESS_EQUAL kelo_suite_part_size)
    kelo_add("${suite}" "${suite}.*" ${size})
  else()
    # Parts of nearly equal size, in the suite's order.
    math(EXPR parts "(${size} + ${kelo_suite_part_size} - 1) / ${kelo_suite_part_size}")
    set(index 0)
    foreach(part RANGE 1 ${parts})
      math(EXPR end "${size} * ${part} / ${parts}")
      set(filter "")
      while(index LESS end)
        list(GET tests ${index} test)
        list(APPEND filter "${suite}.${test}")
        math(EXPR index "${index} + 1")
      endwhile()
      list(LENGTH filter part_size)
      list(JOIN filter ":" filter)
      kelo_add("${suite}#${part}" "${filter}" ${part_size})
    endforeach()
  endif()
endforeach()

file(WRITE "${KELO_SUITE_OUTPUT}" "# ${count} ctest tests of ${KELO_SUITE_EXECUTABLE}\n${script}")
