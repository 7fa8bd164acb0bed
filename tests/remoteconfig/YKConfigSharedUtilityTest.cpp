// The library's build of the folder, time and address checks: the same
// source as the program's, compiled into this executable with the library's
// switch.
#include "KeloSharedUtilityCases.h"

#include <gtest/gtest.h>

namespace {

TEST(YKConfigSharedUtilityTest, ChecksAsTheLibraryBuildsThem) {
    static_assert(kKeloBuild == KeloBuild::Library);
    kelotest::ExpectTimeTextsOfThisBuild();
    kelotest::ExpectAddressTextsOfThisBuild();
    kelotest::ExpectFolderCreationOfThisBuild();
    kelotest::ExpectFolderDeletionOfThisBuild();
    kelotest::ExpectDeletionStaysInsideTheTree();
}

}  // namespace
