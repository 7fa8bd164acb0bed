#ifndef KELO_TESTS_REMOTECONFIG_LIBRARYTESTFOLDER_H
#define KELO_TESTS_REMOTECONFIG_LIBRARYTESTFOLDER_H

#include <string>

namespace kelotest {

// The folder the library's process-wide files (settings, schedule
// templates) were opened in for this run: a copy of the shipped settings in
// a scratch folder, so no test rewrites the build tree's files. Ends in "/".
const std::string& LibraryRunFolder();

}  // namespace kelotest

#endif
