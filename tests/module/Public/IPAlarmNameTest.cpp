#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "IPAlarmNameCases.h"

namespace {

TEST(IPAlarmName, NamesAsTheProgramBuildsThem) {
    static_assert(kKeloBuild == KeloBuild::Program);
    kelotest::ExpectIPAlarmNamesOfThisBuild();
    // The program's copy lands in the core's namespace.
    const kelotest::IPAlarmRecords records;
    NET_DVR_IPALARMININFO in{};
    in.byIPID = 6;
    in.byAlarmIn = 1;
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*records.v40, in), "D10<-1");
}

// The records as the devices send them: bytes placed at the documented
// offsets must reach the same names.
TEST(IPAlarmName, NamesFromRawRecordBytes) {
    std::vector<unsigned char> v31Bytes(sizeof(tagNET_DVR_IPPARACFG_V31), 0);
    v31Bytes[9508 + 36 * 2 + 1] = 5;
    std::vector<unsigned char> v40Bytes(sizeof(tagNET_DVR_IPPARACFG_V40), 0);
    v40Bytes[19028 + 496 * 2 + 0] = 0;
    v40Bytes[19028 + 496 * 2 + 5] = 5;
    v40Bytes[19028 + 496 * 7 + 5] = 0x2C;  // 300 = 0x012C
    v40Bytes[19028 + 496 * 7 + 7] = 0x01;
    unsigned char inBytes[20] = {5, 2};
    unsigned char wideInBytes[40] = {0x2C, 0x01, 0, 0, 9, 0, 0, 0};

    auto v31 = std::make_unique<tagNET_DVR_IPPARACFG_V31>();
    auto v40 = std::make_unique<tagNET_DVR_IPPARACFG_V40>();
    std::memcpy(v31.get(), v31Bytes.data(), v31Bytes.size());
    std::memcpy(v40.get(), v40Bytes.data(), v40Bytes.size());
    NET_DVR_IPALARMININFO in;
    std::memcpy(&in, inBytes, sizeof(in));
    tagNET_DVR_IPALARMININFO_V40 wideIn;
    std::memcpy(&wideIn, wideInBytes, sizeof(wideIn));

    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*v31, in), "D3<-2");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*v40, in), "D3<-2");
    EXPECT_EQ(Kelo7310::GetIPAlarmInName(*v40, wideIn, 0), "D8<-9");
}

}  // namespace
