// The rules of the array dialogs on byte fixtures: the disks and levels
// they offer, the name rule, the requests they send and the texts of slots,
// capacities and the quick configuration's end.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RAID.h"
#include "storage/RaidArrayRules.h"

namespace {

using YKConfig::RaidArrayRules;
using Raid = KELO_CORE_NS::RAID;

// A disk list laid byte by byte: count at 4, 172-byte records from 8 with
// slot 0, type 2, array number 68.
class RaidDiskBytes {
public:
    RaidDiskBytes() : m_bytes(sizeof(tagNET_DVR_PHY_DISK_LIST), 0) {}
    RaidDiskBytes& Disk(int slot, uint8_t type, uint16_t array) {
        uint8_t* entry = &m_bytes[8 + 172 * static_cast<size_t>(m_count)];
        entry[0] = static_cast<uint8_t>(slot);
        entry[2] = type;
        entry[68] = static_cast<uint8_t>(array & 0xFF);
        entry[69] = static_cast<uint8_t>(array >> 8);
        return Count(++m_count);
    }
    RaidDiskBytes& Count(uint32_t count) {
        std::memcpy(&m_bytes[4], &count, 4);
        return *this;
    }
    tagNET_DVR_PHY_DISK_LIST List() const {
        tagNET_DVR_PHY_DISK_LIST list;
        std::memcpy(&list, m_bytes.data(), sizeof(list));
        return list;
    }

private:
    std::vector<uint8_t> m_bytes;
    uint32_t m_count = 0;
};

std::vector<std::string> LevelTexts(const std::vector<RaidArrayRules::SChoice>& levels) {
    std::vector<std::string> texts;
    for (const RaidArrayRules::SChoice& level : levels) {
        texts.push_back(level.text.toStdString());
    }
    return texts;
}

TEST(RaidArrayRulesTest, OnlyGeneralDisksInNoArrayAreFree) {
    RaidDiskBytes bytes;
    bytes.Disk(0, 3, 1).Disk(1, 1, 0xFFFF).Disk(2, 2, 1).Disk(3, 0, 2).Disk(4, 0, 0xFFFF).Disk(7, 0, 0xFFFF);
    EXPECT_EQ(RaidArrayRules::FreeDisks(bytes.List()), (std::vector<int>{4, 5}));
    // A count past the 16 records reads the 16 only.
    RaidDiskBytes full;
    for (int slot = 0; slot < 16; ++slot) {
        full.Disk(slot, 0, 0xFFFF);
    }
    full.Count(0xFFFFFFFF);
    EXPECT_EQ(RaidArrayRules::FreeDisks(full.List()).size(), 16u);
}

TEST(RaidArrayRulesTest, LevelsComeFromTheDocumentOrTheMaskInTheFixedOrder) {
    EXPECT_EQ(
        LevelTexts(RaidArrayRules::Levels(nullptr, 0x1FF)),
        (std::vector<std::string>{"RAID0", "RAID1", "RAID5", "RAID10", "RAID1E", "RAID6", "RAID50", "JBOD", "RAID60"}));
    EXPECT_EQ(LevelTexts(RaidArrayRules::Levels(nullptr, 0x100)), std::vector<std::string>{"RAID60"});
    const std::vector<RaidArrayRules::SChoice> byMask = RaidArrayRules::Levels(nullptr, 0x014);
    ASSERT_EQ(byMask.size(), 2u);
    EXPECT_EQ(byMask[0].code, 5);
    EXPECT_EQ(byMask[1].code, 3);

    Raid document;
    document.m_bCapable = true;
    document.raidMode.SetValue({6, 1, 10});
    EXPECT_EQ(LevelTexts(RaidArrayRules::Levels(&document, 0x1FF)), (std::vector<std::string>{"RAID0", "RAID6"}));
    Raid notCapable;
    notCapable.raidMode.SetValue({6});
    EXPECT_EQ(RaidArrayRules::Levels(&notCapable, 0x001).size(), 1u) << "a document not capable leaves the mask";
    EXPECT_FALSE(RaidArrayRules::ShowsInitType(&document));
    EXPECT_FALSE(RaidArrayRules::ShowsInitType(nullptr));
    document.arrayInitType.SetValue({3, 0});
    document.arrayInitType.m_bCapable = true;
    EXPECT_TRUE(RaidArrayRules::ShowsInitType(&document));
    const std::vector<RaidArrayRules::SChoice> init = RaidArrayRules::InitTypes(&document);
    ASSERT_EQ(init.size(), 2u);
    EXPECT_EQ(init[0].code, 0);
    EXPECT_EQ(init[1].code, 3);
}

TEST(RaidArrayRulesTest, NameRule) {
    Raid enabled;
    enabled.m_bCapable = true;
    enabled.raidInfo.enable = true;
    Raid disabled;
    disabled.m_bCapable = true;
    struct SCase {
        const Raid* document;
        int limit;
        const char* name;
        bool fits;
    };
    const SCase cases[] = {
        {nullptr, 11, "any-name 11", true},    {nullptr, 11, "twelve bytes", false},
        {&disabled, 15, "a-b c", true},        {&enabled, 11, "Array_01", true},
        {&enabled, 11, "Array-01", false},     {&enabled, 11, "Array_01234", true},
        {&enabled, 11, "Array_012345", false}, {&enabled, 15, "Array_012345", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RaidArrayRules::SNameRule rule = RaidArrayRules::NameRule(c.document, c.limit);
        EXPECT_EQ(RaidArrayRules::NameFits(rule, QString::fromLatin1(c.name), QByteArray(c.name)), c.fits);
    }
    const RaidArrayRules::SNameRule rule = RaidArrayRules::NameRule(&enabled, 11);
    EXPECT_EQ(rule.tooltip, "Only the numeric, letter and hyphen are valid.");
    EXPECT_EQ(rule.expression, "^[_0-9A-Za-z]+$");
    EXPECT_FALSE(RaidArrayRules::NameRule(&disabled, 11).pattern);
    // Non-Latin names count by their bytes in the local code page.
    EXPECT_FALSE(RaidArrayRules::NameFits(RaidArrayRules::NameRule(nullptr, 11), QString(6, QChar(0x00E9)),
                                          QByteArray(12, '\xC3')));
}

TEST(RaidArrayRulesTest, ArrayRequestBytes) {
    const tagNET_DVR_OPERATE_ARRAY_PARAM create = RaidArrayRules::ArrayRequest(5, {4, 6, 7}, QByteArray("Array2"));
    uint8_t bytes[72];
    std::memcpy(bytes, &create, sizeof(bytes));
    uint8_t expected[72] = {};
    expected[0] = 5;
    expected[1] = 3;
    expected[4] = 4;
    expected[6] = 6;
    expected[8] = 7;
    std::memcpy(expected + 36, "Array2", 6);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 72), std::vector<uint8_t>(expected, expected + 72));

    // A name of 16 bytes or more fills the field without a terminator.
    const tagNET_DVR_OPERATE_ARRAY_PARAM full =
        RaidArrayRules::ArrayRequest(1, {0}, QByteArray("ABCDEFGHIJKLMNOPQR"), 0, 2);
    std::memcpy(bytes, &full, sizeof(bytes));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 36), 16), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(bytes[52], 2);
    EXPECT_EQ(bytes[53], 0);

    // A rebuild onto slot 7 of array 3: count 1, slot, level, number, name.
    const tagNET_DVR_OPERATE_ARRAY_PARAM rebuild = RaidArrayRules::ArrayRequest(5, {7}, QByteArray("Array1"), 3);
    std::memcpy(bytes, &rebuild, sizeof(bytes));
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[4], 7);

    // More than 16 slots never write past the slot field.
    const std::vector<int> many(20, 1);
    const tagNET_DVR_OPERATE_ARRAY_PARAM capped = RaidArrayRules::ArrayRequest(1, many, QByteArray("N"));
    EXPECT_EQ(capped.byPDCount, 16);
    EXPECT_EQ(capped.byArrayName[0], 'N');
}

TEST(RaidArrayRulesTest, SpareRequestBytes) {
    struct SCase {
        int kind;
        int array;
        uint8_t bytes[12];
    };
    const SCase cases[] = {
        {1, 7, {5, 0, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}},
        {2, 7, {5, 0, 7, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0xFFFF, {5, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const tagNET_DVR_SPARE_DISK_PARAM request = RaidArrayRules::SpareRequest(5, c.kind, c.array);
        uint8_t bytes[12];
        std::memcpy(bytes, &request, sizeof(bytes));
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 12), std::vector<uint8_t>(c.bytes, c.bytes + 12));
    }
}

TEST(RaidArrayRulesTest, MemberCapacityAndQuickEndTexts) {
    const WORD members[16] = {1, 2, 5, 0, 3, 4};
    EXPECT_EQ(RaidArrayRules::MemberText(members, 3), "2,3,6");
    EXPECT_EQ(RaidArrayRules::MemberText(members, 0), "");
    EXPECT_EQ(RaidArrayRules::MemberText(members, 200).count(','), 15) << "at most 16 members";
    const BYTE full[16] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'};
    EXPECT_EQ(RaidArrayRules::NameBytes(full).size(), 16);

    EXPECT_EQ(RaidArrayRules::CapacityText(true, 5ull * (1ull << 20) + 1000), "5");
    EXPECT_EQ(RaidArrayRules::CapacityText(true, (1ull << 20) - 1), "0");
    EXPECT_EQ(RaidArrayRules::CapacityText(false, 5ull << 20), "0");

    using End = RaidArrayRules::EQuickEnd;
    const std::pair<DWORD, End> ends[] = {{0, End::Running},  {99, End::Running},   {100, End::Succeeded},
                                          {101, End::Failed}, {400, End::Abnormal}, {450, End::Failed},
                                          {500, End::Failed}};
    for (const auto& end : ends) {
        EXPECT_EQ(RaidArrayRules::QuickEnd(end.first), end.second) << end.first;
    }
}

TEST(RaidArrayRulesTest, SpareChoicesAndHeight) {
    tagNET_DVR_ARRAY_LIST arrays{};
    arrays.dwCount = 2;
    Raid both;
    both.m_bCapable = true;
    both.spareType.SetValue({1, 2});
    Raid global;
    global.m_bCapable = true;
    global.spareType.SetValue({1});
    Raid perArray;
    perArray.m_bCapable = true;
    perArray.spareType.SetValue({2});
    Raid none;
    none.m_bCapable = true;

    RaidArrayRules::SSpareChoices c = RaidArrayRules::SpareChoices(&both, arrays);
    EXPECT_TRUE(c.globalShown && c.globalChecked);
    EXPECT_EQ(c.arrays, (std::vector<int>{0, 1}));
    EXPECT_EQ(c.contentWidth, 320);
    EXPECT_EQ(c.contentHeight, 107);
    c = RaidArrayRules::SpareChoices(&global, arrays);
    EXPECT_TRUE(c.arrays.empty());
    EXPECT_EQ(c.contentHeight, 57);
    c = RaidArrayRules::SpareChoices(&perArray, arrays);
    EXPECT_FALSE(c.globalShown);
    EXPECT_EQ(c.arrays.size(), 2u);
    c = RaidArrayRules::SpareChoices(&none, arrays);
    EXPECT_FALSE(c.globalShown);
    EXPECT_TRUE(c.arrays.empty());
    c = RaidArrayRules::SpareChoices(nullptr, arrays);
    EXPECT_TRUE(c.globalShown);
    EXPECT_FALSE(c.globalChecked);
    arrays.dwCount = 9;
    EXPECT_EQ(RaidArrayRules::SpareChoices(nullptr, arrays).arrays.size(), 8u) << "at most 8 arrays";
}

}  // namespace
