#ifndef KELO_TESTS_SUPPORT_PROCESSFOLDER_H
#define KELO_TESTS_SUPPORT_PROCESSFOLDER_H

#include <string>

namespace kelotest {

// The folder a test process takes as its executable's folder for its whole
// life, ending in "/". The program and the library write beside their
// executable (capability cache, settings, logs, picture caches): with the
// executable's own folder shared, parallel test processes would read and
// replace one another's files. It offers what is shipped beside the
// executable as well: folders and programs as links, files as copies, so
// that a test changing one changes its own. Made under $KELO_TEST_TMP at
// the first call (a test's main makes it before any test runs) and removed
// when the process ends normally.
const std::string& ProcessFolder();

// The process folder's link of a program built beside the executable (the
// path given when the folder has none). A test starts the program's own
// executables, the site builder and its own children through it, so that
// the library inside them, which keeps its settings and capability cache
// beside the running executable, writes in this process's folder and never
// in the build's shared one.
std::string ProcessFolderProgram(const std::string& built);

}  // namespace kelotest

#endif
