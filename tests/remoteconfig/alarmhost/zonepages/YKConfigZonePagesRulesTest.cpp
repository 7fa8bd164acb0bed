/*
 * Feeds fixed records, capability lists and form values to the paging, subsystem, zone and module
 * number rules and compares the results with written-out expectations; there is no page or device
 * involved. The record tests mostly follow one path: a record is read into a form, the form is
 * edited and stored into a copy of that record, and the copy is compared byte by byte with the
 * original, so that a write outside the form's own fields shows up. The offsets in these checks
 * are tied to the layout of the NET_DVR structures and must move with it. Tests on the zone
 * fixture share one singleton of name tables, which has to be initialised before names are looked
 * up.
 */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/CSingleton.h"
#include "common/CAlarmDeviceNameResource.h"
#include "zonepages/CPaging.h"
#include "zonepages/ModuleNumberRules.h"
#include "zonepages/SubsystemPageRules.h"
#include "zonepages/ZoneRecordRules.h"

// The zone pages' rules on byte fixtures: the pager, the subsystem record and
// its checks, the zone record and its lists, and the module numbers.
namespace {

using YKConfig::CPaging;
using YKConfig::ModuleNumberRules;
using YKConfig::SubsystemPageRules;
using YKConfig::ZoneRecordRules;
using Entries = std::vector<std::pair<std::string, int>>;

// Turns entries of either rule class into plain pairs, in the same order, so a whole list can be
// compared in one EXPECT_EQ and a wrong order fails as well as a wrong value. Entry only needs a
// QString-like text and a value that converts to int.
template <class Entry>
Entries EntriesOf(const std::vector<Entry>& entries) {
    Entries out;
    for (const Entry& entry : entries) {
        out.emplace_back(entry.text.toStdString(), entry.value);
    }
    return out;
}

// Half-open: from is included and to is not, so Range(30, 40) ends at 39 and Range(0, 0) is empty.
// The value of an item equals its position when from is 0, which lets the paging tests tell where
// an item came from.
std::vector<int> Range(int from, int to) {
    std::vector<int> items;
    for (int i = from; i < to; ++i) {
        items.push_back(i);
    }
    return items;
}

// The page count is the item count divided by 16, rounded up, and the last page holds what is
// left: 100 items give six pages of 16, which is 96, and a seventh with 4. An exact multiple adds
// no empty page, so 16 items stay on one page.
TEST(ZonePagingTest, ListsArePagedBySixteenAndTheLabelFollows) {
    const struct {
        int items;
        int pages;
        size_t lastPageRows;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {16, 1, 16}, {17, 2, 1}, {33, 3, 1}, {100, 7, 4}};
    for (const auto& c : cases) {
        CPaging<int> paging(16);
        paging.Paging(Range(0, c.items));
        EXPECT_EQ(c.pages, paging.PageCount()) << c.items;
        std::vector<int> page;
        // For zero items the index asked for is -1; the vector must then still be empty, which is
        // the 0 rows expected in the first case.
        paging.GetPage(c.pages - 1, page);
        EXPECT_EQ(c.lastPageRows, page.size()) << c.items;
        // front() on an empty vector is undefined, so the order is checked only where there are
        // items. With 33 items the last page starts at item 32.
        if (c.items > 0) {
            EXPECT_EQ((c.pages - 1) * 16, page.front()) << c.items << ": items keep their order";
        }
    }

    // The page is counted from 0 but the label from 1, so page 1 of 3 reads "2/3". No pages at all
    // still reads "1/1" with both buttons off, and so does page -1, the index that "last page"
    // yields for an empty list.
    const struct {
        int page;
        int pages;
        const char* label;
        bool previous;
        bool next;
    } states[] = {{0, 0, "1/1", false, false}, {0, 1, "1/1", false, false}, {0, 3, "1/3", false, true},
                  {1, 3, "2/3", true, true},   {2, 3, "3/3", true, false},  {-1, 0, "1/1", false, false}};
    for (const auto& s : states) {
        const YKConfig::SPagingState state = SubsystemPageRules::PagingState(s.page, s.pages);
        EXPECT_EQ(s.label, state.label.toStdString());
        EXPECT_EQ(s.previous, state.previousEnabled) << s.label;
        EXPECT_EQ(s.next, state.nextEnabled) << s.label;
    }
}

TEST(ZonePagingTest, AMissingPageLeavesTheListAndPagingNeverReplacesAPage) {
    CPaging<int> paging(16);
    paging.Paging(Range(0, 17));
    // The value 42 is in neither list, so finding it afterwards proves that GetPage did not touch
    // the vector. Seventeen items fill pages 0 and 1 only, which makes 2 the first missing index.
    // The later call for page 1 replaces the content instead of appending to it.
    std::vector<int> page = {42};
    paging.GetPage(2, page);
    EXPECT_EQ(std::vector<int>{42}, page);
    paging.GetPage(1, page);
    EXPECT_EQ(std::vector<int>{16}, page);

    // The owner empties the pages first: a second list adds only what is new.
    paging.Paging(Range(100, 140));
    // Forty items need pages 0 to 2. Pages 0 and 1 exist already and stay, so only page 2 is
    // added: the count is 3, not 5, and page 0 still starts with 0 instead of 100. A caller that
    // wants the new list shown has to clear the pager first.
    EXPECT_EQ(3, paging.PageCount());
    paging.GetPage(0, page);
    EXPECT_EQ(0, page.front());

    // A page size of 0 yields no pages, even with five items to place.
    CPaging<int> none(0);
    none.Paging(Range(0, 5));
    EXPECT_EQ(0, none.PageCount());
}

// The text "0xffffffff" turns into the "All Subsystem" entry with value 255. The zone page's
// selector then appends "Other Zones" with -1, which comes last and is present even when the
// capability lists nothing. Text that is not a number, such as "x", keeps its text and gets the
// value 0.
TEST(SubsystemPageRulesTest, SelectorEntriesAndTheZonePagesOtherZones) {
    EXPECT_EQ((Entries{{"1", 1}, {"2", 2}, {"All Subsystem", 255}}),
              EntriesOf(SubsystemPageRules::SelectorEntries({"1", "2", "0xffffffff"})));
    EXPECT_EQ((Entries{{"1", 1}, {"2", 2}, {"All Subsystem", 255}, {"Other Zones", -1}}),
              EntriesOf(ZoneRecordRules::SelectorEntries({"1", "2", "0xffffffff"})));
    EXPECT_EQ((Entries{{"x", 0}, {"Other Zones", -1}}), EntriesOf(ZoneRecordRules::SelectorEntries({"x"})));
    EXPECT_EQ((Entries{{"Other Zones", -1}}), EntriesOf(ZoneRecordRules::SelectorEntries({})));

    // Returns the zone numbers from 0 up to the count that are not in the given list, in rising
    // order. With a count of 3 and the list {1, 7}, zones 0 and 2 remain; 7 lies past the count
    // and has no effect.
    EXPECT_EQ(Range(30, 40), ZoneRecordRules::OtherZones(40, Range(0, 30)));
    EXPECT_EQ((std::vector<int>{0, 2}), ZoneRecordRules::OtherZones(3, {1, 7}));
}

// The refusal's field is the index of the offending delay: 0 enter, 1 exit, 2 alarm, and -1 when
// the form is accepted. Both bounds are inclusive. An empty or unreadable delay behaves like 0: it
// passes for the exit delay, whose minimum is 0, but an empty enter delay is refused because its
// minimum is 10.
TEST(SubsystemPageRulesTest, DelaysAreCheckedOnlyWhereShownWithinTheirBounds) {
    YKConfig::AlarmSubSystemPart1Config ability;
    ability.enterDelayTime.m_nMin = 10;
    ability.enterDelayTime.m_nMax = 255;
    ability.exitDelayTime.m_nMin = 0;
    ability.exitDelayTime.m_nMax = 255;
    ability.sirenDelayTime.m_nMin = 5;
    ability.sirenDelayTime.m_nMax = 900;
    // Indexed like the refusal's field: enter, exit, alarm. With the third flag off, an alarm
    // delay of 901 or an empty one passes, since a hidden field is not checked. The cases keep
    // pointers into these arrays, so the arrays have to outlive them.
    const bool all[3] = {true, true, true};
    const bool noAlarm[3] = {true, true, false};
    const struct {
        const char* enter;
        const char* exit;
        const char* alarm;
        const bool* shown;
        int field;
    } cases[] = {
        {"10", "0", "5", all, -1},       {"255", "255", "900", all, -1}, {"9", "0", "5", all, 0},
        {"256", "0", "5", all, 0},       {"", "0", "5", all, 0},         {"10", "256", "5", all, 1},
        {"10", "", "5", all, -1},        {"10", "x", "5", all, -1},      {"10", "0", "901", all, 2},
        {"10", "0", "901", noAlarm, -1}, {"10", "0", "", noAlarm, -1},   {"-1", "0", "5", all, 0},
    };
    for (const auto& c : cases) {
        YKConfig::SSubsystemForm form;
        form.enterDelay = QString::fromLatin1(c.enter);
        form.exitDelay = QString::fromLatin1(c.exit);
        form.alarmDelay = QString::fromLatin1(c.alarm);
        const YKConfig::SDelayRefusal refusal = SubsystemPageRules::CheckDelays(ability, form, c.shown);
        EXPECT_EQ(c.field, refusal.field) << c.enter << " " << c.exit << " " << c.alarm;
    }
    // The message is built from the bounds in the capability, not from fixed text, and DelayHint
    // takes the same index as the refusal's field. Index 2 is worded as the siren delay although
    // the form calls it alarmDelay.
    YKConfig::SSubsystemForm low;
    low.enterDelay = QStringLiteral("9");
    EXPECT_EQ("Enter Delay ranges from 10s to 255s.",
              SubsystemPageRules::CheckDelays(ability, low, all).message.toStdString());
    EXPECT_EQ("Exit Delay ranges from 0s to 255s.", SubsystemPageRules::DelayHint(ability, 1).toStdString());
    EXPECT_EQ("Siren delay time range of 5s to 900s.", SubsystemPageRules::DelayHint(ability, 2).toStdString());
}

TEST(SubsystemPageRulesTest, TheFormIsBytesFourToThirtyNineAndTheLinkWordStays) {
    const auto read = kelotest::Marked<NET_DVR_ALARMSUBSYSTEMPARAM>();
    const YKConfig::SSubsystemForm shown = SubsystemPageRules::FormOf(read);
    EXPECT_EQ(QString::number(read.wEnterDelay), shown.enterDelay);
    EXPECT_EQ(QString::number(read.wDelayTime), shown.alarmDelay);

    // Boxes all cleared: their bytes become 0, hidden ones included.
    YKConfig::SSubsystemForm form;
    form.enterDelay = QStringLiteral("30");
    form.exitDelay = QStringLiteral("70000");  // kept to 16 bits
    form.alarmDelay = QString();
    // StoreForm writes into a record that already holds the read values, so the bytes it leaves
    // alone go back as they came. Starting from a copy of read lets ChangedBytes list exactly the
    // offsets that differ afterwards.
    NET_DVR_ALARMSUBSYSTEMPARAM record = read;
    SubsystemPageRules::StoreForm(record, form);
    const std::set<size_t> written = kelotest::ChangedBytes(read, record);
    // Only upper limits are checked here: the form may change bytes 4 to 15 and 36 to 39 and
    // nothing else. That the right values arrive there is checked field by field below.
    for (size_t offset : written) {
        EXPECT_TRUE((offset >= 4 && offset <= 15) || (offset >= 36 && offset <= 39)) << offset;
    }
    EXPECT_EQ(30, record.wEnterDelay);
    // 70000 - 65536 = 4464 is what remains in a WORD. StoreForm does not refuse or clamp the
    // number, so the range has to be checked before storing.
    EXPECT_EQ(static_cast<WORD>(70000), record.wExitDelay);
    EXPECT_EQ(0, record.wDelayTime);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    // Nine offsets for the form's nine switches. They are read as raw bytes, so a switch stored in
    // the wrong field fails even if the named fields look right.
    for (size_t offset : {8u, 9u, 10u, 11u, 15u, 36u, 37u, 38u, 39u}) {
        EXPECT_EQ(0, bytes[offset]) << offset;
    }
    EXPECT_EQ(read.dwJointSubSystem, record.dwJointSubSystem);
    EXPECT_EQ(read.byRes1, record.byRes1) << "byte 14 is not a box";

    // The previous store left these bytes at 0, so switching on has to write something, and that
    // value is exactly 1. A byte that is already non-zero is treated differently: it stays as it
    // is when its switch is on.
    form.hostageReport = form.enable = form.keyToneArmDisarm = form.keyToneTest = form.publicSubsystem = true;
    form.keyZoneArm = form.keyZoneArmReport = form.keyZoneDisarm = form.keyZoneDisarmReport = true;
    SubsystemPageRules::StoreForm(record, form);
    for (size_t offset : {8u, 9u, 10u, 11u, 15u, 36u, 37u, 38u, 39u}) {
        EXPECT_EQ(1, bytes[offset]) << offset;
    }
}

// A subsystem applied as shown goes back as the panel holds it: a switch
// stored as any byte but 0 shows as on and stays that byte.
TEST(SubsystemPageRulesTest, ASubsystemAppliedAsShownKeepsThePanelsBytes) {
    NET_DVR_ALARMSUBSYSTEMPARAM read;
    // 'Z' is 0x5A, neither 0 nor 1. A switch normalised to 1 on the way back would therefore
    // appear as a changed byte. The delays read as 0x5A5A, or 23130, and have to survive the trip
    // through decimal text.
    std::memset(&read, 'Z', sizeof(read));
    NET_DVR_ALARMSUBSYSTEMPARAM record = read;
    SubsystemPageRules::StoreForm(record, SubsystemPageRules::FormOf(read));
    EXPECT_TRUE(kelotest::ChangedBytes(read, record).empty());

    // Only the two edited values may reach the record. 45 is stored as the bytes 0x2D and 0x00,
    // both different from 0x5A, so both bytes of wExitDelay are listed along with the enable byte.
    // The switches that stay on keep their 0x5A.
    YKConfig::SSubsystemForm edited = SubsystemPageRules::FormOf(read);
    edited.enable = false;
    edited.exitDelay = QStringLiteral("45");
    SubsystemPageRules::StoreForm(record, edited);
    EXPECT_EQ((std::set<size_t>{offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wExitDelay),
                                offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, wExitDelay) + 1,
                                offsetof(NET_DVR_ALARMSUBSYSTEMPARAM, bySubsystemEnable)}),
              kelotest::ChangedBytes(read, record));
}

// Bit n of dwJointSubSystem stands for subsystem n + 1, and the second argument of
// LinkedSubsystems limits the list. 0x80000006 has bits 1, 2 and 31 set; a limit of 4 cuts off
// subsystem 32, while a limit of 40 goes past the word's 32 bits and adds nothing.
TEST(SubsystemPageRulesTest, ThePublicRecordSavesFullAndLinked) {
    NET_DVR_ALARMSUBSYSTEMPARAM one{};
    one.byPublicAttributeEnable = 1;
    one.dwJointSubSystem = 0x80000006u;  // subsystems 2, 3 and 32
    EXPECT_EQ((std::vector<int>{2, 3}), SubsystemPageRules::LinkedSubsystems(one, 4));
    EXPECT_EQ((std::vector<int>{2, 3, 32}), SubsystemPageRules::LinkedSubsystems(one, 40));

    YKConfig::CPublicSubsystemRecord record;
    EXPECT_TRUE(record.IsFull(0)) << "no public subsystem allowed, none recorded";
    // Saving subsystem 1 as public records it together with the subsystems it links. It does not
    // count as linked itself. IsFull compares the number recorded with the number allowed: one
    // recorded is full for 1 but not for 2.
    record.Save(1, one, 4);
    EXPECT_TRUE(record.IsPublic(1));
    EXPECT_FALSE(record.IsBeLinked(1));
    EXPECT_TRUE(record.IsBeLinked(2));
    EXPECT_FALSE(record.IsBeLinked(4));
    EXPECT_TRUE(record.IsFull(1));
    EXPECT_FALSE(record.IsFull(2));

    NET_DVR_ALARMSUBSYSTEMPARAM plain = one;
    plain.byPublicAttributeEnable = 2;  // public is exactly 1
    // Saving the same subsystem again replaces its entry. As it is no longer public, its links
    // must go too, otherwise subsystem 2 would still count as linked to it.
    record.Save(1, plain, 4);
    EXPECT_FALSE(record.IsPublic(1));
    EXPECT_FALSE(record.IsBeLinked(2));
}

// Flag i is bit i % 8 of byte i / 8, lowest bit first. Flag 8, which is zone 9, is therefore bit 0
// of byte 1.
TEST(SubsystemPageRulesTest, LinkageMasksAndFlags) {
    NET_DVR_SUBSYSTEM_PARAM_EX ex{};
    ex.byJointZone[0] = 0x05;  // zones 1 and 3
    ex.byJointZone[1] = 0x01;  // zone 9
    std::vector<bool> flags = SubsystemPageRules::MaskFlags(ex.byJointZone, sizeof(ex.byJointZone), 16);
    EXPECT_EQ((std::vector<bool>{true, false, true, false, false, false, false, false, true, false, false, false, false,
                                 false, false, false}),
              flags);
    // Clearing bit 0 and setting bit 1 turns 0x05 into 0x06, as bit 2 for zone 3 stays set.
    flags[1] = true;
    flags[0] = false;
    ASSERT_TRUE(SubsystemPageRules::StoreMaskFlags(ex.byJointZone, sizeof(ex.byJointZone), flags));
    EXPECT_EQ(0x06, ex.byJointZone[0]);

    // More keyboards than the mask holds: all false, nothing written back.
    ex.byJointKeyboard[0] = 0xFF;
    std::vector<bool> keyboards = SubsystemPageRules::MaskFlags(ex.byJointKeyboard, sizeof(ex.byJointKeyboard), 65);
    EXPECT_EQ(std::vector<bool>(65, false), keyboards);
    EXPECT_FALSE(SubsystemPageRules::StoreMaskFlags(ex.byJointKeyboard, sizeof(ex.byJointKeyboard), keyboards));
    EXPECT_EQ(0xFF, ex.byJointKeyboard[0]);
    // An empty list is refused as well, so a caller without any flags cannot wipe the mask by
    // storing them.
    std::vector<bool> none;
    EXPECT_FALSE(SubsystemPageRules::StoreMaskFlags(ex.byJointKeyboard, sizeof(ex.byJointKeyboard), none));

    // The link word works like the masks, but on one 32-bit value. Setting flag 3 adds 0x8 to 0x5
    // and gives 0xD; the list covers bits 0 to 3 only, so the leading 0xF comes through unchanged.
    // A list of 33 is longer than the word and yields false throughout.
    std::vector<bool> linked = SubsystemPageRules::LinkWordFlags(0x5u, 4);
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), linked);
    linked[3] = true;
    EXPECT_EQ(0xF000000Du, SubsystemPageRules::StoreLinkWordFlags(0xF0000005u, linked)) << "bits past the list kept";
    EXPECT_EQ(std::vector<bool>(33, false), SubsystemPageRules::LinkWordFlags(0xFFFFFFFFu, 33));
}

// A changed keyboard mask must not count as a change of zone members. The zone change is put far
// into the mask, in bit 7 of byte 63, which is flag 511 or zone 512, so a comparison of just the
// first bytes would miss it.
TEST(SubsystemPageRulesTest, OnlyAChangedZoneMaskMakesEveryKnownReadStale) {
    NET_DVR_SUBSYSTEM_PARAM_EX before{};
    NET_DVR_SUBSYSTEM_PARAM_EX after = before;
    after.byJointKeyboard[0] = 1;
    EXPECT_FALSE(SubsystemPageRules::ZoneMembersChanged(before, after));
    after.byJointZone[63] = 0x80;
    EXPECT_TRUE(SubsystemPageRules::ZoneMembersChanged(before, after));

    std::map<int, int> subsystems = {{1, 0}, {2, 0}};
    std::map<int, int> zones = {{0, 0}, {8, 0}};
    // Sets the value of existing keys to 1 and inserts none. Zones 1 to 7 are absent from the map
    // and have to stay absent.
    SubsystemPageRules::MarkStale(subsystems, zones);
    EXPECT_EQ((std::map<int, int>{{1, 1}, {2, 1}}), subsystems);
    EXPECT_EQ((std::map<int, int>{{0, 1}, {8, 1}}), zones) << "only the ones known";
}

// Initialises the name tables before every test that uses this fixture. The tables belong to a
// singleton, so they outlive a single test and Init has to cope with being called again.
class ZoneRecordRulesTest : public ::testing::Test {
protected:
    void SetUp() override { KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance()->Init(); }
};

TEST_F(ZoneRecordRulesTest, RowsShowTheRecordAndTheNumberTheyWereReadWith) {
    auto record = kelotest::Marked<NET_DVR_ALARMIN_PARAM>();
    std::memset(record.byName, 'A', sizeof(record.byName));  // full, no terminator
    record.wDetectorType = 4;
    record.byType = 2;
    record.bySubSystemNo = 2;
    record.byModuleStatus = 1;
    record.wModuleAddress = 1;
    record.byModuleChan = 3;
    record.byModuleType = 4;
    // Differs from the 5 passed to Row on purpose: the row's zone then shows which of the two
    // numbers was taken. Both count from 0, while the displayed number is one higher, so zone 5
    // reads "6".
    record.wZoneIndex = 11;
    YKConfig::SZoneRow row = ZoneRecordRules::Row(
        record, 5, false, KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
    EXPECT_EQ(5, row.zone) << "without extended zones: the number it was read with";
    EXPECT_EQ("6", row.number.toStdString());
    EXPECT_EQ(std::string(32, 'A'), row.name.toStdString());
    EXPECT_EQ("2", row.subsystem.toStdString());
    EXPECT_EQ(2, row.subsystemValue);
    EXPECT_EQ("Time Delay Control Defence", row.zoneType.toStdString());
    EXPECT_EQ("Passive Infrared Detector", row.detector.toStdString());
    EXPECT_EQ("Online", row.moduleStatus.toStdString());
    EXPECT_EQ("1", row.moduleAddress.toStdString());
    EXPECT_EQ("3", row.moduleChannel.toStdString());
    EXPECT_EQ("Eight Defence", row.moduleType.toStdString());
    EXPECT_EQ(11, ZoneRecordRules::Row(record, 5, true,
                                       KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance())
                      .zone)
        << "with extended zones: the panel's number";

    // The values that stand for "nothing": address 0xFFFF and channel 255 are shown as "invalid",
    // whereas status 0 and a zone type without a name give empty text. Status 1 is online and 2 is
    // offline.
    record.byModuleStatus = 0;
    record.wModuleAddress = 0xFFFF;
    record.byModuleChan = 255;
    record.byType = 99;
    row = ZoneRecordRules::Row(record, 0, false,
                               KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
    EXPECT_EQ("", row.moduleStatus.toStdString());
    EXPECT_EQ("invalid", row.moduleAddress.toStdString());
    EXPECT_EQ("invalid", row.moduleChannel.toStdString());
    EXPECT_EQ("", row.zoneType.toStdString());
    EXPECT_EQ("Offline", ZoneRecordRules::ModuleStatusText(2).toStdString());
}

// Type 7 is the one that clears the sirens and disables their tab, and type 2 the one that offers
// a delay; bypass is offered for 0, 2, 3 and 6. The delay also needs both flags of Effects, so a
// read-only list or a capability without a delay switches it off even for type 2.
TEST_F(ZoneRecordRulesTest, ZoneTypesDecideSirensBypassAndDelay) {
    const struct {
        int type;
        bool clearSirens;
        bool bypass;
        bool delay;
    } cases[] = {{0, false, true, false}, {1, false, false, false}, {2, false, true, true},
                 {3, false, true, false}, {4, false, false, false}, {5, false, false, false},
                 {6, false, true, false}, {7, true, false, false},  {255, false, false, false}};
    for (const auto& c : cases) {
        const YKConfig::SZoneTypeEffects effects = ZoneRecordRules::Effects(c.type, true, true);
        EXPECT_EQ(c.clearSirens, effects.clearSirens) << c.type;
        EXPECT_EQ(!c.clearSirens, effects.sirenTabEnabled) << c.type;
        EXPECT_EQ(c.bypass, effects.arrayBypassEnabled) << c.type;
        EXPECT_EQ(c.delay, effects.delayEnabled) << c.type;
    }
    EXPECT_FALSE(ZoneRecordRules::Effects(2, false, true).delayEnabled) << "a read-only list";
    EXPECT_FALSE(ZoneRecordRules::Effects(2, true, false).delayEnabled) << "no delay in the capability";

    // Surrounding spaces are ignored, and the number must lie between 1 and 65535. Unlike the
    // subsystem's exit delay, empty or unreadable text is refused here, since it does not reach
    // the minimum of 1.
    for (const char* text : {"1", "65535", " 30 "}) {
        EXPECT_TRUE(ZoneRecordRules::DelayAccepted(QString::fromLatin1(text))) << text;
    }
    for (const char* text : {"", "0", "65536", "x", "-1"}) {
        EXPECT_FALSE(ZoneRecordRules::DelayAccepted(QString::fromLatin1(text))) << text;
    }
    EXPECT_EQ("Delay Time ranges from 1s to 65535s.", ZoneRecordRules::DelayHint().toStdString());
}

// Texts and values are parallel lists, and an option the rules do not know is left out of both.
// "1s" and "bogus" vanish, so "disable" moves up to index 1. Look entries up by value, not by
// their position in the capability: "500ms" is at index 1 but has the value 2.
TEST_F(ZoneRecordRulesTest, TheCapabilityListsAndSensitivityValues) {
    YKConfig::AlarmZoneConfig ability;
    ability.sensitivity.m_options = {"250ms", "500ms", "1s"};
    const YKConfig::SZoneOptions sensitivity = ZoneRecordRules::SensitivityOptions(ability);
    ASSERT_EQ(2u, sensitivity.texts.size());
    EXPECT_EQ("250ms", sensitivity.texts[0].toStdString());
    EXPECT_EQ(2, sensitivity.values[1].toInt()) << "500ms";

    ability.zoneType.m_options = {"delayZone", "bogus", "disable"};
    const YKConfig::SZoneOptions types = ZoneRecordRules::ZoneTypeOptions(
        ability, KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
    ASSERT_EQ(2u, types.texts.size());
    EXPECT_EQ("Time Delay Control Defence", types.texts[0].toStdString());
    EXPECT_EQ(255, types.values[1].toInt());

    ability.detectorType.m_options = {"otherDetector", "panicButton"};
    const YKConfig::SZoneOptions detectors = ZoneRecordRules::DetectorOptions(
        ability, KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
    ASSERT_EQ(2u, detectors.values.size());
    EXPECT_EQ(0xFFFF, detectors.values[0].toInt());
    EXPECT_EQ("Emergency Switch", detectors.texts[1].toStdString());
}

// A page whose context lends no name tables still gets every row and entry,
// with empty names, rather than a crash or a shorter list.
TEST_F(ZoneRecordRulesTest, WithoutNameTablesRowsAndListsKeepEveryEntryUnnamed) {
    auto record = kelotest::Marked<NET_DVR_ALARMIN_PARAM>();
    record.byType = 2;
    record.wDetectorType = 4;
    record.byModuleType = 4;
    record.bySubSystemNo = 3;
    const YKConfig::SZoneRow row = ZoneRecordRules::Row(record, 7, false, nullptr);
    EXPECT_EQ("8", row.number.toStdString());
    EXPECT_EQ("3", row.subsystem.toStdString());
    EXPECT_EQ("", row.zoneType.toStdString());
    EXPECT_EQ("", row.detector.toStdString());
    EXPECT_EQ("", row.moduleType.toStdString());

    YKConfig::AlarmZoneConfig ability;
    ability.zoneType.m_options = {"delayZone", "bogus", "disable"};
    ability.detectorType.m_options = {"otherDetector", "panicButton"};
    // The values come from the capability names and do not depend on the name tables, so they must
    // be the same with a null pointer. "bogus" is still dropped, because it has no value; only the
    // texts become empty.
    const struct {
        const char* list;
        YKConfig::SZoneOptions options;
        std::vector<int> values;
    } lists[] = {
        {"zone types", ZoneRecordRules::ZoneTypeOptions(ability, nullptr), {2, 255}},
        {"detectors", ZoneRecordRules::DetectorOptions(ability, nullptr), {0xFFFF, 0}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.list);
        // The sizes are asserted, not just expected, because the loop below indexes both lists and
        // would run past their end if one were shorter.
        ASSERT_EQ(list.values.size(), list.options.values.size());
        ASSERT_EQ(list.values.size(), list.options.texts.size());
        for (size_t i = 0; i < list.values.size(); ++i) {
            EXPECT_EQ(list.values[i], list.options.values[i].toInt());
            EXPECT_TRUE(list.options.texts[i].isEmpty());
        }
    }
    EXPECT_EQ("", ModuleNumberRules::ModuleTypeName(YKConfig::MODULE_NO_ZONE, 4, nullptr).toStdString());
    EXPECT_EQ("", ModuleNumberRules::ModuleTypeName(YKConfig::MODULE_NO_TRIGGER, 1, nullptr).toStdString());
}

TEST_F(ZoneRecordRulesTest, TheFormGoesIntoItsFieldsAndKeepsTheRest) {
    const auto read = kelotest::Marked<NET_DVR_ALARMIN_PARAM>();
    // The 4 and 2 are the numbers of trigger and siren rows to load. Each loaded list gets one
    // byte per row from the start of its field.
    YKConfig::SZoneForm form = ZoneRecordRules::FormOf(read, 4, 2);
    ASSERT_TRUE(form.triggersLoaded);
    ASSERT_TRUE(form.sirensLoaded);
    EXPECT_EQ(std::vector<unsigned char>(read.byAssociateAlarmOut, read.byAssociateAlarmOut + 4), form.triggers);

    // 35 characters with the spaces, 32 once trimmed, which fills byName exactly. Without the
    // trimming the field would start with two blanks and lose the end of the name.
    form.name = QStringLiteral("  ") + QString(32, QLatin1Char('N')) + QStringLiteral(" ");
    form.detector = 3;
    form.zoneType = 2;
    form.delay = QStringLiteral(" 45 ");
    form.sensitivity = 2;
    form.arrayBypass = true;
    // The shown flag decides whether recoveryReport is stored at all. Here it is set, so false is
    // written as 0; the default form further down leaves it unset and the byte stays as read.
    form.recoveryReportShown = true;
    form.recoveryReport = false;
    form.triggers = {1, 0, 1, 0};
    form.sirens = {0, 1};
    NET_DVR_ALARMIN_PARAM record = read;
    ZoneRecordRules::StoreForm(record, form);
    EXPECT_EQ(0, std::memcmp(record.byName, std::string(32, 'N').data(), 32)) << "full, no terminator";
    EXPECT_EQ(3, record.wDetectorType);
    EXPECT_EQ(2, record.byType);
    EXPECT_EQ(45u, record.dwParam);
    EXPECT_EQ(2, record.bySensitivityParam);
    EXPECT_EQ(1, record.byArrayBypass);
    EXPECT_EQ(0, record.byUploadAlarmRecoveryReport);
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 1, 0}),
              std::vector<unsigned char>(record.byAssociateAlarmOut, record.byAssociateAlarmOut + 4));
    EXPECT_EQ(read.byAssociateAlarmOut[4], record.byAssociateAlarmOut[4]) << "past the rows: as read";
    EXPECT_EQ(1, record.byAssociateSirenOut[1]);
    // Everything from byte 678 on and the range 44 to 155 must be left as read. A new form field
    // that is stored there would fail here first.
    for (size_t offset : kelotest::ChangedBytes(read, record)) {
        EXPECT_LT(offset, 678u) << "module data, subsystem and number kept";
        EXPECT_FALSE(offset >= 44 && offset < 156) << offset;
    }

    // Nothing selected or shown: the zone keeps its values; an empty delay is 0.
    YKConfig::SZoneForm kept;
    kept.name = QStringLiteral("Door");
    kept.delay = QString();
    NET_DVR_ALARMIN_PARAM second = read;
    ZoneRecordRules::StoreForm(second, kept);
    EXPECT_EQ(read.wDetectorType, second.wDetectorType);
    EXPECT_EQ(read.byType, second.byType);
    EXPECT_EQ(read.bySensitivityParam, second.bySensitivityParam);
    EXPECT_EQ(read.byUploadAlarmRecoveryReport, second.byUploadAlarmRecoveryReport);
    EXPECT_EQ(0u, second.dwParam);
    // The bytes after a short name are cleared, down to the last one; otherwise the rest of the
    // old name would follow "Door".
    EXPECT_EQ(0, std::memcmp(second.byName, "Door\0\0\0\0", 8));
    EXPECT_EQ(0, second.byName[31]);

    // Ten sirens are more than the field holds: neither loaded nor saved.
    const YKConfig::SZoneForm ten = ZoneRecordRules::FormOf(read, 4, 10);
    EXPECT_FALSE(ten.sirensLoaded);
    EXPECT_TRUE(ten.sirens.empty());
    YKConfig::SZoneForm tooMany = form;
    // The oversized list is skipped as a whole, not cut to the first eight entries, so the siren
    // bytes remain those that were read.
    tooMany.sirens = std::vector<unsigned char>(10, 1);
    NET_DVR_ALARMIN_PARAM third = read;
    ZoneRecordRules::StoreForm(third, tooMany);
    EXPECT_EQ(0, std::memcmp(read.byAssociateSirenOut, third.byAssociateSirenOut, 8));
}

// Zone and trigger records keep the same module data in different fields, and both are converted
// to one tagModuleParam. The point number comes from wZoneIndex for a zone and from wTriggerIndex
// for a trigger.
TEST_F(ZoneRecordRulesTest, ModuleNumbersFromEitherRecordAndTheirLists) {
    auto zone = kelotest::Marked<NET_DVR_ALARMIN_PARAM>();
    zone.wZoneIndex = 8;
    zone.byModuleType = 4;
    zone.byModuleStatus = 1;
    zone.wModuleAddress = 1;
    zone.byModuleChan = 1;
    const YKConfig::tagModuleParam fromZone = ModuleNumberRules::AlarmInParam2ModuleParam(zone);
    EXPECT_EQ(8, fromZone.wPointNo);
    EXPECT_EQ(4, fromZone.byModuleType);
    EXPECT_EQ(1, fromZone.byModuleStatus);
    EXPECT_EQ(1, fromZone.wModuleAddress);
    EXPECT_EQ(1, fromZone.byModuleChan);
    auto trigger = kelotest::Marked<NET_DVR_ALARMOUT_PARAM>();
    const YKConfig::tagModuleParam fromTrigger = ModuleNumberRules::AlarmOutParam2ModuleParam(trigger);
    EXPECT_EQ(trigger.wTriggerIndex, fromTrigger.wPointNo);
    EXPECT_EQ(trigger.byModuleType, fromTrigger.byModuleType);
    EXPECT_EQ(trigger.wModuleAddress, fromTrigger.wModuleAddress);
    EXPECT_EQ(trigger.byModuleChan, fromTrigger.byModuleChan);

    // Indexed by module type. The same type can have a different number of channels for a zone and
    // a trigger: type 4 has 8 against 2, and type 5 has 8 against 32. Types 0, 1, 6 and 7 have
    // none.
    const int zoneChannels[] = {0, 0, 1, 2, 8, 8, 0, 0};
    const int triggerChannels[] = {0, 0, 4, 8, 2, 32, 0, 0};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(zoneChannels[type], ModuleNumberRules::GetMaxChanNo(YKConfig::MODULE_NO_ZONE, type)) << type;
        EXPECT_EQ(triggerChannels[type], ModuleNumberRules::GetMaxChanNo(YKConfig::MODULE_NO_TRIGGER, type)) << type;
    }

    // The channels run from 1 to the given count and end with "invalid", so the list is never
    // empty. That entry is 255 for a channel but 0xFFFF for an address, matching the width of the
    // field it is stored in.
    EXPECT_EQ((Entries{{"1", 1}, {"2", 2}, {"invalid", 255}}), EntriesOf(ModuleNumberRules::ChannelEntries(2)));
    EXPECT_EQ((Entries{{"invalid", 255}}), EntriesOf(ModuleNumberRules::ChannelEntries(0)));
    YKConfig::MinMaxAttributeElement moduleNo;
    moduleNo.m_nMin = 1;
    moduleNo.m_nMax = 2;
    EXPECT_EQ((Entries{{"1", 1}, {"2", 2}, {"invalid", 0xFFFF}}),
              EntriesOf(ModuleNumberRules::AddressEntries(moduleNo)));
    // With a minimum of 3 above the maximum of 2 the range is empty, and only the "invalid" entry
    // is left.
    moduleNo.m_nMin = 3;
    EXPECT_EQ((Entries{{"invalid", 0xFFFF}}), EntriesOf(ModuleNumberRules::AddressEntries(moduleNo)));

    NET_DVR_ALARMIN_PARAM stored = zone;
    // Address 1 becoming 0xFFFF changes both of its bytes and channel 1 becoming 255 changes one,
    // which makes three offsets. The module type passed is the 4 already stored, so its byte does
    // not appear.
    ModuleNumberRules::StoreModule(stored, 0xFFFF, 255, 4);
    EXPECT_EQ((std::set<size_t>{680, 681, 682}), kelotest::ChangedBytes(zone, stored));
    NET_DVR_ALARMOUT_PARAM storedTrigger = trigger;
    ModuleNumberRules::StoreModule(storedTrigger, 2, 3, trigger.byModuleType);
    // A byte that already held the new value is not listed as changed, so this checks that no
    // change falls outside 554 to 556, not that all three bytes changed.
    for (size_t offset : kelotest::ChangedBytes(trigger, storedTrigger)) {
        EXPECT_TRUE(offset >= 554 && offset <= 556) << offset;
    }
}

}  // namespace
