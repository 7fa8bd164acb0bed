// The RAID texts every RAID window shows, on the codes and byte layouts
// the device sends.
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <QObject>

#include <gtest/gtest.h>

#include "sim/SimTestFixture.h"
#include "simctl/SimControl.h"
#include "storage/CRaidConfig.h"

namespace {

using YKConfig::CRaidConfig;

TEST(RaidTextsTest, CodesOutsideTheTablesGiveTheirFallbacks) {
    const CRaidConfig texts;
    EXPECT_EQ(texts.GetPhysicalDiskTypeStr(7), "General");
    EXPECT_EQ(texts.GetPhysicalDiskTypeStr(-1), "General");
    EXPECT_EQ(texts.GetPhysicalDiskTypeStr(2), "Array Spare Disk");
    EXPECT_EQ(texts.GetPhysicalDiskStatus(9), "");
    EXPECT_EQ(texts.GetPhysicalDiskStatus(8), "SMART state exception");
    EXPECT_EQ(texts.GetArrayStatusStr(7), "");
    EXPECT_EQ(texts.GetVirtualDiskStatusStr(8), "");
    for (const int level : {0, 12, -3}) {
        EXPECT_EQ(texts.GetArrayTypeStr(level), "RAID0") << level;
    }
    EXPECT_EQ(texts.GetArrayTypeStr(3), "RAID10");
    EXPECT_EQ(texts.GetArrayTypeStr(9), "RAID60");
}

TEST(RaidTextsTest, OutOfLineReadsDifferentlyForVirtualDisks) {
    const CRaidConfig texts;
    EXPECT_EQ(texts.GetVirtualDiskStatusStr(4), "Out off Line");
    EXPECT_EQ(texts.GetPhysicalDiskStatus(4), "Out of Line");
    EXPECT_EQ(texts.GetArrayStatusStr(2), "Out of Line");
}

TEST(RaidTextsTest, MasksAndListsNameTheirLevelsInTheAdaptersOrder) {
    const CRaidConfig texts;
    EXPECT_EQ(texts.GetInterfaceTypeStr(0x05), "SATA  SAS  ");
    EXPECT_EQ(texts.GetInterfaceTypeStr(0x40), "");
    EXPECT_EQ(texts.GetInterfaceTypeStr(0x3F), "SATA  PATA  SAS  ATAPI  TAPE  SES");
    EXPECT_EQ(texts.GetRaidTypeStr(0x1FF), "RAID0  RAID1  RAID5  RAID10  RAID1E  RAID6  RAID50  JBOD  RAID60");
    EXPECT_EQ(texts.GetRaidTypeStr(0x14), "RAID5  RAID10  ");
    EXPECT_EQ(texts.GetRaidTypeStrByAbility({9, 1, 1}), "RAID0  RAID60  ");
    EXPECT_EQ(texts.GetRaidTypeStrByAbility({0, 10}), "");
    EXPECT_EQ(texts.GetRaidTypeStrByAbility({3, 5}), "RAID5  RAID10  ");
}

TEST(RaidTextsTest, BackgroundTasks) {
    const CRaidConfig texts;
    struct SCase {
        uint8_t kind;
        uint8_t state;
        uint16_t progress;
        const char* text;
    };
    const SCase cases[] = {
        {0x20, 0, 50, "No Task"},
        {0x02, 1, 50, "Check Consistency and Fix"},
        {0x08, 1, 0xFFFF, "Quick Init"},
        {0x03, 1, 10, "bga[3] bagState[1]"},
        {0x00, 1, 10, "bga[0] bagState[1]"},
        {0x01, 1, 37, "Rebuild(37%)"},
        {0x20, 1, 100, "Migrate(100%)"},
        {0x01, 2, 37, "Task Abort"},
        {0x01, 3, 37, "Task Pause"},
        {0x01, 4, 37, ""},
    };
    for (const SCase& c : cases) {
        // The record as the device sends it: kind, state, 16-bit progress.
        uint8_t bytes[4] = {c.kind, c.state, static_cast<uint8_t>(c.progress & 0xFF),
                            static_cast<uint8_t>(c.progress >> 8)};
        tagNET_DVR_BGA_INFO task{};
        std::memcpy(&task, bytes, sizeof(bytes));
        EXPECT_EQ(texts.GetProcessBgaInfoStr(task), c.text) << int(c.kind) << "/" << int(c.state);
    }
}

TEST(RaidTextsTest, DiskClassForTheSpareButton) {
    // Disk records of 172 bytes from 8: type at 2, array number at 68.
    std::vector<uint8_t> bytes(sizeof(tagNET_DVR_PHY_DISK_LIST), 0);
    auto disk = [&](int index, uint8_t type, uint16_t array) {
        uint8_t* entry = &bytes[8 + 172 * static_cast<size_t>(index)];
        entry[2] = type;
        entry[68] = static_cast<uint8_t>(array & 0xFF);
        entry[69] = static_cast<uint8_t>(array >> 8);
    };
    disk(0, 0, 2);
    disk(1, 0, 0xFFFF);
    disk(2, 1, 3);
    disk(3, 3, 1);
    tagNET_DVR_PHY_DISK_LIST list{};
    std::memcpy(&list, bytes.data(), bytes.size());
    const CRaidConfig texts;
    EXPECT_EQ(texts.GetPhysicalDiskType(list, -1), -1);
    EXPECT_EQ(texts.GetPhysicalDiskType(list, 0), -1) << "a general disk inside an array";
    EXPECT_EQ(texts.GetPhysicalDiskType(list, 1), 0);
    EXPECT_EQ(texts.GetPhysicalDiskType(list, 2), 1) << "a global spare whatever its array";
    EXPECT_EQ(texts.GetPhysicalDiskType(list, 3), 3);
}

class RaidErrorTextTest : public simtest::NvrTest {};

TEST_F(RaidErrorTextTest, NoSdkErrorGivesNoTextAndAFailureEndsInItsBlank) {
    const CRaidConfig texts;
    NET_DVR_PHY_DISK_LIST list{};
    EXPECT_FALSE(NET_DVR_GetPDList(-1, &list));
    EXPECT_FALSE(texts.GetXRNetSdkErrorInfo().isEmpty());
    // The error is the calling thread's: a thread that saw no failure has none.
    QString message;
    std::thread fresh([&] {
        EXPECT_EQ(NET_DVR_GetLastError(), 0u);
        message = QObject::tr("Failed to get the information of physical disk!") + " " + texts.GetXRNetSdkErrorInfo();
    });
    fresh.join();
    EXPECT_TRUE(message.endsWith("! ")) << message.toStdString();
}

}  // namespace
