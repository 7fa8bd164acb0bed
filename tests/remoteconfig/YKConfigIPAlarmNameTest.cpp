// The library's build of the IP alarm names: the same source as the
// program's, compiled into this executable with the library's switch.
#include "IPAlarmNameCases.h"

#include <gtest/gtest.h>

namespace {

TEST(YKConfigIPAlarmNameTest, NamesAsTheLibraryBuildsThem) {
    static_assert(kKeloBuild == KeloBuild::Library);
    kelotest::ExpectIPAlarmNamesOfThisBuild();
    // The library's copy lands in its own namespace, beside the program's
    // core (linked into this executable too) without a clash.
    const kelotest::IPAlarmRecords records;
    NET_DVR_IPALARMININFO in{};
    in.byIPID = 6;
    in.byAlarmIn = 1;
    EXPECT_EQ(YKConfig::GetIPAlarmInName(*records.v40, in), "");
}

}  // namespace
