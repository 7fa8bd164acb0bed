#ifndef KELO_TESTS_SUPPORT_CHILDTESTRUN_H
#define KELO_TESTS_SUPPORT_CHILDTESTRUN_H

#include <string>
#include <vector>

namespace kelotest {

// Runs this test program again, in a process of its own, with only the tests
// that `filter` selects and with `variables` ("NAME=value") put into its
// environment in place of any of the same name. For what a process reads
// once, such as an environment variable at the first look. Gives the
// child's exit code; -1 when it could not be run or did not exit. The child
// finds KELO_TEST_CHILD set.
int RunThisTestProgram(const std::string& filter, const std::vector<std::string>& variables);

}  // namespace kelotest

#endif
