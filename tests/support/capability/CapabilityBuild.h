#ifndef KELO_TESTS_CAPABILITY_CAPABILITYBUILD_H
#define KELO_TESTS_CAPABILITY_CAPABILITYBUILD_H

// The build of the capability model that the shared capability tests read:
// the program's or the library's, as the variant switch of the executable
// that includes them says. capbuild names that build's namespace, and
// kLibraryBuildRows says which column of the tables applies.

#include "Public/GuiVariant.h"

namespace capbuild = KELO_CORE_NS;
constexpr bool kLibraryBuildRows = kKeloLibraryBuild;

#endif
