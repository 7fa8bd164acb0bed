// The exception page's rules on byte fixtures: which kinds a device offers,
// one kind's entry shown and stored back, the bounds a device sends kept
// inside the record, where the boxes go and the output table's rows.

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alarm/CEventExceptionRules.h"

namespace {

using YKConfig::CEventExceptionRules;
using YKConfig::CEventLinkageRules;
using YKConfig::EventAbility;
using YKConfig::ExceptionAlarm;
using ExcBox = CEventLinkageRules::EBox;

// Builds a record in which no kind has an output. The list slots must be 0xFFFFFFFF, the end mark,
// because a zeroed slot would name output 0. The bound is set to the full list, so a test that
// needs a shorter one lowers it itself.
std::unique_ptr<NET_DVR_EXCEPTION_V40> ExcRecord() {
    auto record = std::make_unique<NET_DVR_EXCEPTION_V40>();
    std::memset(record.get(), 0, sizeof(*record));
    record->dwSize = sizeof(*record);
    for (auto& entry : record->struExceptionHandle) {
        entry.dwMaxRelAlarmOutChanNum = NET_DVR_MAX_EXCEPTION_ALARMOUT;
        std::memset(entry.dwRelAlarmOut, 0xFF, sizeof(entry.dwRelAlarmOut));
    }
    return record;
}

std::vector<std::string> ExcLabels(const std::vector<CEventExceptionRules::SKind>& kinds) {
    std::vector<std::string> labels;
    for (const auto& kind : kinds) {
        labels.push_back(kind.label);
    }
    return labels;
}

ExceptionAlarm ExcElement(const std::vector<std::string>& types) {
    ExceptionAlarm element;
    // The element has to be marked capable for its list to count. An unsupported one is treated as
    // if it had sent no list.
    element.m_bCapable = true;
    element.exceptionType.m_options = types;
    return element;
}

// The device type decides first: type 200 has three fixed kinds whatever its list says. Other
// types follow a supported list, and without one they get the whole table, less the array kind on
// type 3.
TEST(ExceptionRulesTest, OfferedKindsFollowTheDeviceAndItsList) {
    const std::vector<std::string> all{"HDD Full",
                                       "HDD Fault",
                                       "Network Broken",
                                       "IP Address Conflict",
                                       "Illegal Access",
                                       "Video Out Standard Mismatch",
                                       "Video Signal Exception",
                                       "Record | Capture Exception",
                                       "Array Exception",
                                       "Input/recording resolution mismatch",
                                       "Set Spare Exception",
                                       "POE Power Exception"};
    std::vector<std::string> withoutArray = all;
    // Index 8 is "Array Exception", the one kind that type 3 does not get without a list.
    withoutArray.erase(withoutArray.begin() + 8);
    struct Case {
        const char* name;
        int deviceType;
        ExceptionAlarm element;
        std::vector<std::string> labels;
    };
    // The kinds come out in table order, not in the order of the list: "raid" before "diskFull"
    // still gives "HDD Full" first. Tokens are compared with their case, so "diskfull" matches
    // nothing, and a list without a known token gives an empty result instead of falling back to
    // the whole table.
    const std::vector<Case> cases{
        {"type 200 ignores its list",
         200,
         ExcElement({"diskFull", "raid"}),
         {"HDD Fault", "Network Broken", "Illegal Access"}},
        {"type 200 without a list", 200, ExceptionAlarm(), {"HDD Fault", "Network Broken", "Illegal Access"}},
        {"the list in table order", 2201, ExcElement({"raid", "diskFull"}), {"HDD Full", "Array Exception"}},
        {"unknown tokens offer nothing", 2201, ExcElement({"diskfull", "fanError"}), {}},
        {"no list on type 3", 3, ExceptionAlarm(), withoutArray},
        {"no list on another type", 2201, ExceptionAlarm(), all},
        {"a list of an unsupported element", 3,
         [] {
             // The element does have a list, but it is marked unsupported, so type 3 gets its
             // default kinds and not just "HDD Full".
             ExceptionAlarm element = ExcElement({"diskFull"});
             element.m_bCapable = false;
             return element;
         }(),
         withoutArray},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.labels, ExcLabels(CEventExceptionRules::Offered(c.deviceType, c.element))) << c.name;
    }
    // Each kind's value is its entry in the record.
    const auto kinds = CEventExceptionRules::Offered(2201, ExceptionAlarm());
    std::vector<DWORD> values;
    for (const auto& kind : kinds) {
        values.push_back(kind.value);
    }
    // The values have gaps, so a row number can't stand in for the entry: "Set Spare Exception" is
    // the eleventh kind but uses entry 11, and "POE Power Exception", the twelfth, uses entry 15.
    EXPECT_EQ((std::vector<DWORD>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 15}), values);
}

// Without the shown state as a baseline, Store builds the handling word from the boxes alone and
// writes the list anew. The neighbouring entry, the reserved bytes and the device's bound carry
// markers to show that they are not touched.
TEST(ExceptionRulesTest, StoreRebuildsTheWordAndTheListOfOneKindOnly) {
    auto record = ExcRecord();
    // A reference into the record, so the checks below see what each Store has written.
    auto& disk = record->struExceptionHandle[1];
    // Monitor (0) and FTP (9) have no box here; the centre is kept as read.
    disk.dwHandleType = 0x1 | 0x4 | 0x200;
    disk.dwMaxRelAlarmOutChanNum = 7;
    disk.byRes[5] = 0x5A;
    record->struExceptionHandle[2].dwHandleType = 0x10;
    record->byRes[3] = 0x77;

    CEventExceptionRules::SShown shown = CEventExceptionRules::Show(*record, 1);
    EXPECT_TRUE(shown.boxes[ExcBox::Center]);
    EXPECT_FALSE(shown.boxes[ExcBox::Audio]);
    // Monitor has no key in the map at all, which is different from a box that is off: the page
    // has nothing to show for it.
    EXPECT_EQ(0u, shown.boxes.count(ExcBox::Monitor));
    shown.boxes[ExcBox::Audio] = true;
    // A duplicated index is stored once.
    CEventExceptionRules::Store(*record, 1, shown.boxes, {2, 0, 2, 33});

    // The word was 0x205. Audio (0x2) and the centre (0x4) come from the boxes, while bits 0x1 and
    // 0x200 are lost because no box carries them.
    EXPECT_EQ(0x2u | 0x4u, disk.dwHandleType);
    EXPECT_EQ(2u, disk.dwRelAlarmOut[0]);
    EXPECT_EQ(0u, disk.dwRelAlarmOut[1]);
    EXPECT_EQ(33u, disk.dwRelAlarmOut[2]);
    for (int slot = 3; slot < NET_DVR_MAX_EXCEPTION_ALARMOUT; ++slot) {
        ASSERT_EQ(0xFFFFFFFFu, disk.dwRelAlarmOut[slot]) << slot;
    }
    EXPECT_EQ(7u, disk.dwMaxRelAlarmOutChanNum) << "the bound is the device's";
    EXPECT_EQ(0x5A, disk.byRes[5]);
    EXPECT_EQ(0x10u, record->struExceptionHandle[2].dwHandleType);
    EXPECT_EQ(0x77, record->byRes[3]);

    // The trigger box off still writes its rows, and clears its bit.
    shown = CEventExceptionRules::Show(*record, 1);
    // The set sorts the outputs, so the stored order 2, 0, 33 is read back as 0, 2, 33.
    EXPECT_EQ((std::set<int>{0, 2, 33}), shown.outputs);
    shown.boxes[ExcBox::AlarmOut] = false;
    CEventExceptionRules::Store(*record, 1, shown.boxes, {0, 2});
    EXPECT_EQ(0u, disk.dwHandleType & 0x8u);
    EXPECT_EQ(0u, disk.dwRelAlarmOut[0]);
    EXPECT_EQ(2u, disk.dwRelAlarmOut[1]);
}

// Against what the page showed of the kind: a word with bits no box
// shows, and a list with an output twice, stay as the device has them
// until their boxes or rows are touched.
TEST(ExceptionRulesTest, AStoreAgainstTheShownKindWritesOnlyWhatWasTouched) {
    auto record = ExcRecord();
    auto& disk = record->struExceptionHandle[1];
    disk.dwHandleType = 0x1 | 0x4 | 0x200;
    disk.dwRelAlarmOut[0] = 2;
    disk.dwRelAlarmOut[1] = 2;
    const CEventExceptionRules::SShown shown = CEventExceptionRules::Show(*record, 1);
    // The rows hold output 2 once, while the record lists it twice. Store therefore has to compare
    // the new rows with the shown ones, not with the record, or an untouched page would rewrite
    // the list.
    const std::vector<int> rows(shown.outputs.begin(), shown.outputs.end());
    // A copy of the entry, since disk itself changes with every Store.
    const auto device = std::make_unique<NET_DVR_HANDLEEXCEPTION_V41>(disk);

    CEventExceptionRules::Store(*record, 1, shown.boxes, rows, shown.boxes, rows);
    EXPECT_EQ(0, std::memcmp(device.get(), &disk, sizeof(disk))) << "untouched: nothing moves";

    CEventExceptionRules::BoxStates boxes = shown.boxes;
    boxes[ExcBox::Audio] = true;
    // Boxes and rows are judged separately: the ticked audio box rebuilds the word from 0x205 to
    // 0x6, and the list keeps its doubled output.
    CEventExceptionRules::Store(*record, 1, boxes, rows, shown.boxes, rows);
    EXPECT_EQ(0x2u | 0x4u, disk.dwHandleType) << "a touched box rebuilds the word";
    EXPECT_EQ(0, std::memcmp(device->dwRelAlarmOut, disk.dwRelAlarmOut, sizeof(disk.dwRelAlarmOut)));

    // The baseline is now the boxes just stored, so only the rows differ. The list becomes 2, 5
    // and an end mark, and the word stays at 0x6.
    CEventExceptionRules::Store(*record, 1, boxes, {2, 5}, boxes, rows);
    EXPECT_EQ(0x2u | 0x4u, disk.dwHandleType);
    EXPECT_EQ(2u, disk.dwRelAlarmOut[0]);
    EXPECT_EQ(5u, disk.dwRelAlarmOut[1]) << "a touched row rewrites the list";
    EXPECT_EQ(0xFFFFFFFFu, disk.dwRelAlarmOut[2]);
}

// Reading a list stops at the end mark, at the device's bound or at the last slot of the array,
// whichever comes first. An output number out of range is skipped and does not end the read.
TEST(ExceptionRulesTest, ShowReadsUpToTheEndOrTheBoundAndNeverPastTheRecord) {
    auto record = ExcRecord();
    auto& entry = record->struExceptionHandle[0];
    entry.dwRelAlarmOut[0] = 0;
    entry.dwRelAlarmOut[1] = 0;     // twice: one mark
    entry.dwRelAlarmOut[2] = 4200;  // no output has it
    entry.dwRelAlarmOut[3] = 35;
    entry.dwRelAlarmOut[4] = 0xFFFFFFFF;
    entry.dwRelAlarmOut[5] = 7;
    // Slots 0 and 1 merge into output 0, 4200 is dropped, 35 counts, and the 7 behind the end mark
    // is not reached.
    EXPECT_EQ((std::set<int>{0, 35}), CEventExceptionRules::Show(*record, 0).outputs);
    // With a bound of 2 only the first two slots are read, so 35 is no longer found although it
    // comes before the end mark.
    entry.dwMaxRelAlarmOutChanNum = 2;
    EXPECT_EQ((std::set<int>{0}), CEventExceptionRules::Show(*record, 0).outputs);

    // The last entry full to its end with a bound far past it: the read
    // stops at the record's last slot (the sanitizer sees any step past).
    auto& last = record->struExceptionHandle[CEventExceptionRules::kEntries - 1];
    for (int slot = 0; slot < NET_DVR_MAX_EXCEPTION_ALARMOUT; ++slot) {
        // The numbers repeat after 95, so every slot holds a valid output and there is no end mark
        // to stop at. The full list then gives 96 different outputs.
        last.dwRelAlarmOut[slot] = static_cast<DWORD>(slot % 96);
    }
    last.dwMaxRelAlarmOutChanNum = 9999;
    EXPECT_EQ(96u, CEventExceptionRules::Show(*record, CEventExceptionRules::kEntries - 1).outputs.size());
    // A kind past the entries reads and writes nothing.
    EXPECT_TRUE(CEventExceptionRules::Show(*record, 40).outputs.empty());
    // The copy covers the whole record, so a write for kind 40 would be seen wherever it landed.
    const auto before = std::make_unique<NET_DVR_EXCEPTION_V40>(*record);
    CEventExceptionRules::Store(*record, 40, {{ExcBox::Audio, true}}, {1});
    EXPECT_EQ(0, std::memcmp(before.get(), record.get(), sizeof(*record)));
}

TEST(ExceptionRulesTest, CentreBoxIsGreyedForNetworkKinds) {
    for (DWORD kind : {0u, 1u, 4u, 9u, 15u}) {
        EXPECT_TRUE(CEventExceptionRules::CenterEnabled(kind)) << kind;
    }
    // Entries 2 and 3 are "Network Broken" and "IP Address Conflict". Illegal access, entry 4,
    // keeps its box.
    EXPECT_FALSE(CEventExceptionRules::CenterEnabled(2));
    EXPECT_FALSE(CEventExceptionRules::CenterEnabled(3));
}

// Boxes fill the cells from left to right in an order of their own, not that of the tokens:
// "wirelesslight" comes first in the list but its box lands last. A hidden box takes no cell, so
// with audio absent the e-mail box moves up to row 0, column 1, and wireless starts row 1.
TEST(ExceptionRulesTest, BoxesGoTwoARowFromTheTokens) {
    EventAbility ability;
    ability.m_bCapable = true;
    ability.exceptionAlarm.m_bCapable = true;
    ability.exceptionAlarm.alarmHandleType.m_options = {"wirelesslight", "picture", "center"};
    const auto places = CEventExceptionRules::PlaceBoxes(ability);
    std::map<ExcBox, CEventLinkageRules::SPlace> by;
    for (const auto& place : places) {
        by.emplace(place.box, place);
    }
    EXPECT_EQ(CEventLinkageRules::EShow::Show, by.at(ExcBox::Center).show);
    EXPECT_EQ(0, by.at(ExcBox::Center).cell.row);
    EXPECT_EQ(0, by.at(ExcBox::Center).cell.column);
    EXPECT_EQ(CEventLinkageRules::EShow::Hide, by.at(ExcBox::Audio).show);
    EXPECT_EQ(0, by.at(ExcBox::Email).cell.row);
    EXPECT_EQ(1, by.at(ExcBox::Email).cell.column);
    EXPECT_EQ(1, by.at(ExcBox::Wireless).cell.row);
    EXPECT_EQ(0, by.at(ExcBox::Wireless).cell.column);
    // The output table depends on the "alarmout" token alone here: it is hidden with the three
    // other tokens and appears once that one is added.
    EXPECT_FALSE(CEventExceptionRules::AlarmOutShown(ability));
    ability.exceptionAlarm.alarmHandleType.m_options.push_back("alarmout");
    EXPECT_TRUE(CEventExceptionRules::AlarmOutShown(ability));

    // Without a list: the form's places, all shown, the outputs too.
    const EventAbility none;
    for (const auto& place : CEventExceptionRules::PlaceBoxes(none)) {
        EXPECT_EQ(CEventLinkageRules::EShow::Show, place.show);
    }
    EXPECT_TRUE(CEventExceptionRules::AlarmOutShown(none));
}

// Local outputs come first, then IP outputs, whose numbers start at 32. Each row carries its
// number, since gaps among the present outputs make the row position differ from it.
TEST(ExceptionRulesTest, OutputRowsOfGroupDevicesLocalAndIpOutputs) {
    std::vector<NET_DVR_ALARMOUTCFG_V30> locals(96);
    std::memset(locals.data(), 0, locals.size() * sizeof(locals[0]));
    auto ip = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(ip.get(), 0, sizeof(*ip));
    // Starting at -1 makes it visible if the call doesn't fill in the number of local rows.
    int localRows = -1;

    // An alarm host lists its outputs by number, at most 96.
    auto rows = CEventExceptionRules::OutputRows(147, 128, locals.data(), locals.size(), *ip, {}, &localRows);
    ASSERT_EQ(96u, rows.size());
    EXPECT_EQ("A->1", rows.front().text.toStdString());
    EXPECT_EQ("A->96", rows.back().text.toStdString());
    EXPECT_EQ(95, rows.back().number);
    EXPECT_EQ(96, localRows);

    // Outputs 1 and 3 present: indexes 0 and 2. An IP output that no group
    // names keeps its row with an empty text.
    locals[0].dwSize = sizeof(locals[0]);
    locals[2].dwSize = sizeof(locals[2]);
    locals[40].dwSize = sizeof(locals[40]);  // not a local output
    ip->dwCurIPAlarmOutNum = 5000;           // past the table: clamped
    ip->struIPAlarmOutInfo[1].dwIPID = 9;
    // The table's last slot is filled to show that the clamped count still reaches it. Slots whose
    // dwIPID is 0 give no row, which leaves two IP rows.
    ip->struIPAlarmOutInfo[NET_DVR_MAX_IP_ALARMOUT_V40 - 1].dwIPID = 3;
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group0.get(), 0, sizeof(*group0));
    rows = CEventExceptionRules::OutputRows(2201, 0, locals.data(), locals.size(), *ip, {group0.get()}, &localRows);
    ASSERT_EQ(4u, rows.size());
    // Only the local rows are counted, so the IP rows begin at row 2.
    EXPECT_EQ(2, localRows);
    EXPECT_EQ("A->1", rows[0].text.toStdString());
    EXPECT_EQ("A->3", rows[1].text.toStdString());
    EXPECT_EQ(2, rows[1].number);
    EXPECT_EQ("", rows[2].text.toStdString());
    // IP slot 1 has number 32 + 1 = 33.
    EXPECT_EQ(33, rows[2].number);
    EXPECT_EQ(32 + NET_DVR_MAX_IP_ALARMOUT_V40 - 1, rows[3].number);

    // Without the first group no IP rows.
    rows = CEventExceptionRules::OutputRows(2201, 0, locals.data(), locals.size(), *ip, {nullptr}, &localRows);
    EXPECT_EQ(2u, rows.size());
}

}  // namespace
