// The alarm dialogs' linkage rules on byte fixtures: the handle word with
// hidden boxes, the box grids, which IP slots count as cameras, the output
// and camera rows, and the PTZ linkage over the alarm input record's entry
// tables and the smart-detection record's arrays.

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alarm/AlarmInputPtzStore.h"
#include "alarm/AlarmPtzLinkage.h"
#include "alarm/VcaPtzStore.h"
#include "event/CEventLinkageRules.h"

namespace {

using YKConfig::AlarmInputPtzStore;
using YKConfig::AlarmPtzLinkage;
using YKConfig::CEventLinkageRules;
using YKConfig::OptElement;
using YKConfig::SAlarmPtzAction;
using YKConfig::VcaPtzStore;
using Box = CEventLinkageRules::EBox;
using Show = CEventLinkageRules::EShow;
using Kind = AlarmPtzLinkage::EKind;

// An element as if the device's document had listed these tokens. An empty list stands for a
// document that names none, and the layouts then answer with their places without a document.
OptElement AlarmTokens(const std::vector<std::string>& tokens) {
    OptElement element;
    element.m_options = tokens;
    return element;
}

// Searches the places in order and returns a reference into the vector passed in, so the result of
// Place must be kept in a named variable while the place is read. A box that is not there fails
// the test without stopping it, and the caller still gets a valid place.
const CEventLinkageRules::SPlace& AlarmPlaceOf(const std::vector<CEventLinkageRules::SPlace>& places, Box box) {
    for (const auto& place : places) {
        if (place.box == box) {
            return place;
        }
    }
    // Static, because the function returns a reference and an ordinary local would be gone by
    // then. Its Show::Keep also fails a check for shown or hidden.
    static const CEventLinkageRules::SPlace none{box, Show::Keep, false, {}};
    ADD_FAILURE() << "box not laid out";
    return none;
}

// Texts as std::string, so that gtest compares the whole list at once and prints both sides when a
// row is missing or out of order.
std::vector<std::string> AlarmRowTexts(const std::vector<CEventLinkageRules::SRow>& rows) {
    std::vector<std::string> texts;
    for (const auto& row : rows) {
        texts.push_back(row.text.toStdString());
    }
    return texts;
}

// The index each row carries, in row order. It differs from the row's position as soon as an entry
// before it is left out.
std::vector<int> AlarmRowIndexes(const std::vector<CEventLinkageRules::SRow>& rows) {
    std::vector<int> indexes;
    for (const auto& row : rows) {
        indexes.push_back(row.number);
    }
    return indexes;
}

// A group record with no source in use. The first digital channel is one-based: with 33, slot 0
// has the zero-based index 33 + 0 - 1 = 32.
std::unique_ptr<NET_DVR_IPPARACFG_V40> AlarmGroup(LONG firstDigital) {
    auto group = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(group.get(), 0, sizeof(*group));
    group->lGroupNum = 1;
    group->lStartDigitalChan = firstDigital;
    return group;
}

// Writes the two device bytes through struChanInfo whatever the type is. For another type the same
// bytes belong to another layout, which is what the cases with type 4 need.
void AlarmSetSource(NET_DVR_IPPARACFG_V40& group, int slot, BYTE type, BYTE low, BYTE high) {
    group.struStreamMode[slot].byGetStreamType = type;
    group.struStreamMode[slot].uGetStream.struChanInfo.byIPID = low;
    group.struStreamMode[slot].uGetStream.struChanInfo.byIPIDHigh = high;
}

// An empty alarm input record: counts of 0, and PTZ tables filled with 0xFF, the form of an unused
// entry. Such an entry has channel -1, whereas a zeroed one would name channel 0.
std::unique_ptr<NET_DVR_ALARMINCFG_V40> AlarmInputRecord() {
    auto record = std::make_unique<NET_DVR_ALARMINCFG_V40>();
    std::memset(record.get(), 0, sizeof(*record));
    std::memset(record->struPreset, 0xFF, sizeof(record->struPreset));
    std::memset(record->struCruise, 0xFF, sizeof(record->struCruise));
    std::memset(record->struPtzTrack, 0xFF, sizeof(record->struPtzTrack));
    return record;
}

// ---- handling word ----

TEST(AlarmLinkageWordTest, SaveKeepsTheLoadedBitsOfTheTableOnlyHiddenBoxesIncluded) {
    // The table decides which bits survive the round trip: bits 0 to 5 and bit 9, together 0x3F +
    // 0x200 = 0x23F.
    const auto& table = CEventLinkageRules::AlarmBits();
    struct Case {
        DWORD loaded;
        DWORD saved;
        const char* why;
    };
    const Case cases[] = {
        {0x0000073F, 0x0000023F, "0x400 and 0x100 dropped, bits 0-5 and 9 kept"},
        {0xFFFFFFFF, 0x0000023F, "everything outside the table is 0"},
        {0x00000208, 0x00000208, "FTP and alarm output kept although their boxes may be hidden"},
        {0x00000000, 0x00000000, "no action"},
    };
    for (const Case& c : cases) {
        // Every box is in the states, shown or not: a hidden box still
        // carries the bit it was loaded with.
        const auto boxes = CEventLinkageRules::BoxesOf(c.loaded, table);
        EXPECT_EQ(c.saved, CEventLinkageRules::WordOf(boxes, table)) << c.why;
    }
    // A box checked afterwards adds its own bit to the loaded ones: 0x1 with Wireless, 0x20, gives
    // 0x21.
    auto boxes = CEventLinkageRules::BoxesOf(0x1, table);
    boxes[Box::Wireless] = true;
    EXPECT_EQ(0x21u, CEventLinkageRules::WordOf(boxes, table));
}

// ---- where the boxes go ----

TEST(AlarmLinkageLayoutTest, AlarmInputBoxesFillThreeColumnsInTheirOrder) {
    const auto layout = CEventLinkageRules::AlarmInputLayout();

    const auto listed = CEventLinkageRules::Place(layout, AlarmTokens({"audio", "center", "alarmout"}));
    EXPECT_EQ(Show::Show, AlarmPlaceOf(listed, Box::Audio).show);
    EXPECT_EQ(0, AlarmPlaceOf(listed, Box::Audio).cell.row);
    EXPECT_EQ(0, AlarmPlaceOf(listed, Box::Audio).cell.column);
    EXPECT_EQ(0, AlarmPlaceOf(listed, Box::Center).cell.row);
    EXPECT_EQ(1, AlarmPlaceOf(listed, Box::Center).cell.column);
    // Once the document lists something, a box it does not name is hidden rather than left where
    // the form had it.
    for (Box hidden : {Box::Email, Box::Monitor, Box::Ftp, Box::Wireless}) {
        EXPECT_EQ(Show::Hide, AlarmPlaceOf(listed, hidden).show);
    }

    // The FTP box joins the listed ones when the device can upload.
    const auto ftp = CEventLinkageRules::Place(layout, AlarmTokens({"monitor"}), {Box::Ftp});
    // The token list has no uploadftp. The box is shown because the third argument adds it, and it
    // takes the next cell after Monitor as a listed box would.
    EXPECT_EQ(0, AlarmPlaceOf(ftp, Box::Monitor).cell.column);
    EXPECT_EQ(0, AlarmPlaceOf(ftp, Box::Ftp).cell.row);
    EXPECT_EQ(1, AlarmPlaceOf(ftp, Box::Ftp).cell.column);

    // Six listed boxes: a new row after every third.
    const auto all = CEventLinkageRules::Place(
        layout, AlarmTokens({"wirelesslight", "uploadftp", "monitor", "center", "picture", "audio"}));
    // The tokens start with wirelesslight, yet that box comes last: the layout's order counts, not
    // the document's. Position n goes to row n / 3, column n % 3, so Monitor at n = 3 is at row 1,
    // column 0 and Wireless at n = 5 at row 1, column 2.
    EXPECT_EQ(1, AlarmPlaceOf(all, Box::Monitor).cell.row);
    EXPECT_EQ(0, AlarmPlaceOf(all, Box::Monitor).cell.column);
    EXPECT_EQ(1, AlarmPlaceOf(all, Box::Wireless).cell.row);
    EXPECT_EQ(2, AlarmPlaceOf(all, Box::Wireless).cell.column);

    struct Fixed {
        Box box;
        int row;
        int column;
    };
    // The fixed places are not the listed order: Center stands before Audio here, while a document
    // naming both puts Audio first. Wireless has no fixed place and stays hidden.
    const auto none = CEventLinkageRules::Place(layout, AlarmTokens({}));
    for (const Fixed& f : {Fixed{Box::Center, 0, 0}, Fixed{Box::Audio, 0, 1}, Fixed{Box::Email, 0, 2},
                           Fixed{Box::Monitor, 1, 0}, Fixed{Box::Ftp, 1, 1}}) {
        const auto& place = AlarmPlaceOf(none, f.box);
        EXPECT_EQ(Show::Show, place.show);
        EXPECT_EQ(f.row, place.cell.row);
        EXPECT_EQ(f.column, place.cell.column);
    }
    EXPECT_EQ(Show::Hide, AlarmPlaceOf(none, Box::Wireless).show);
}

TEST(AlarmLinkageLayoutTest, PirBoxesFollowTheDocumentAndStayInPlaceWithoutIt) {
    const auto layout = CEventLinkageRules::AuxPirLayout();
    const auto listed = CEventLinkageRules::Place(layout, AlarmTokens({"audio", "center"}));
    EXPECT_EQ(0, AlarmPlaceOf(listed, Box::Audio).cell.column);
    EXPECT_EQ(1, AlarmPlaceOf(listed, Box::Center).cell.column);
    EXPECT_EQ(0, AlarmPlaceOf(listed, Box::Center).cell.row);
    for (Box hidden : {Box::Monitor, Box::Email, Box::Ftp, Box::Wireless}) {
        EXPECT_EQ(Show::Hide, AlarmPlaceOf(listed, hidden).show);
    }
    // Unlike the alarm input's layout, this one has no fixed cells to fall back on. The boxes are
    // shown with move false, and the cell of such a place says nothing.
    for (const auto& place : CEventLinkageRules::Place(layout, AlarmTokens({}))) {
        EXPECT_EQ(Show::Show, place.show);
        EXPECT_FALSE(place.move) << "the form's own places";
    }
}

// ---- IP cameras and rows ----

TEST(AlarmLinkageRowsTest, EachDialogKeepsItsOwnTestOfAnIpCameraInUse) {
    // One expected answer per dialog, since the two tests must not be merged. The high byte alone
    // is enough for the alarm input, even with type 4; smart detection wants type 0 and a low
    // byte.
    struct Case {
        BYTE type;
        BYTE low;
        BYTE high;
        bool alarmInput;
        bool smartDetection;
    };
    const Case cases[] = {
        {0, 5, 0, true, true},    // direct source with a device
        {0, 0, 1, true, false},   // high byte only
        {4, 0, 1, true, false},   // another source layout, its byte 7 set
        {4, 5, 0, false, false},  // byte 5 of another layout is not a device number
        {0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        NET_DVR_STREAM_MODE entry{};
        entry.byGetStreamType = c.type;
        entry.uGetStream.struChanInfo.byIPID = c.low;
        entry.uGetStream.struChanInfo.byIPIDHigh = c.high;
        // The casts print the bytes as numbers; streamed as BYTE they would come out as
        // characters.
        EXPECT_EQ(c.alarmInput, CEventLinkageRules::AlarmInputIpCameraInUse(entry))
            << int(c.type) << "/" << int(c.low) << "/" << int(c.high);
        EXPECT_EQ(c.smartDetection, CEventLinkageRules::VcaIpCameraInUse(entry))
            << int(c.type) << "/" << int(c.low) << "/" << int(c.high);
    }
}

// A first digital channel near either end of int leaves out the cameras
// whose index no int holds, and the smart-detection dialog those its record
// has no place for.
TEST(AlarmLinkageRowsTest, CameraRowsCarryTheChannelIndexNeverTheRowNumber) {
    NET_DVR_DEVICECFG_V40 device{};
    device.byChanNum = 2;
    struct SCase {
        LONG start;
        std::vector<std::string> texts;
        std::vector<int> indexes;
        std::vector<std::string> vcaTexts;
    };
    const std::vector<std::string> analog{"Camera 01", "Camera 02"};
    // An IP camera's index is start + slot - 1 and its text shows slot + 1, with slots 0 and 2 in
    // use. Start 33 gives 32 and 34. INT32_MAX gives INT32_MAX - 1 for slot 0 and overflows for
    // slot 2. INT32_MIN underflows for slot 0 and gives INT32_MIN + 1 for slot 2.
    const SCase cases[] = {
        {33,
         {"Camera 01", "Camera 02", "IP Camera 01", "IP Camera 03"},
         {0, 1, 32, 34},
         {"Camera 01", "Camera 02", "IP Camera 01"}},
        {INT32_MAX, {"Camera 01", "Camera 02", "IP Camera 01"}, {0, 1, INT32_MAX - 1}, analog},
        {INT32_MIN, {"Camera 01", "Camera 02", "IP Camera 03"}, {0, 1, INT32_MIN + 1}, analog},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.start);
        auto group0 = AlarmGroup(c.start);
        // Slot 0 passes both dialogs' tests. Slot 2 has type 4 with the high byte set, which the
        // alarm input accepts and smart detection does not, so IP Camera 03 is missing there
        // because of its source even at index 34.
        AlarmSetSource(*group0, 0, 0, 3, 0);
        AlarmSetSource(*group0, 2, 4, 0, 1);

        const auto rows = CEventLinkageRules::AlarmInputCameraRows(device, *group0);
        EXPECT_EQ(c.texts, AlarmRowTexts(rows));
        EXPECT_EQ(c.indexes, AlarmRowIndexes(rows));

        const auto vca = CEventLinkageRules::VcaCameraRows(device, *group0);
        EXPECT_EQ(c.vcaTexts, AlarmRowTexts(vca));
    }

    // No analog channel and no IP camera: nothing to list.
    NET_DVR_DEVICECFG_V40 noAnalog{};
    EXPECT_TRUE(CEventLinkageRules::AlarmInputCameraRows(noAnalog, *AlarmGroup(0)).empty());
    EXPECT_TRUE(CEventLinkageRules::VcaCameraRows(noAnalog, *AlarmGroup(0)).empty());
}

TEST(AlarmLinkageRowsTest, SmartDetectionListsOnlyCamerasItsRecordHasPlacesFor) {
    NET_DVR_DEVICECFG_V40 device{};
    auto ipParams = AlarmGroup(33);
    // With start 33 these 64 slots have the indexes 32 to 95, and the record's places end at 63.
    // Slots 0 to 31 remain, and the last of them has text 32 and index 33 + 31 - 1 = 63.
    for (int m = 0; m < 64; ++m) {
        AlarmSetSource(*ipParams, m, 0, 1, 0);
    }
    const auto rows = CEventLinkageRules::VcaCameraRows(device, *ipParams);
    // Stops the test on failure, as back() on an empty list is undefined.
    ASSERT_EQ(32u, rows.size()) << "indexes 32-63 only";
    EXPECT_EQ("IP Camera 32", rows.back().text.toStdString());
    EXPECT_EQ(63, rows.back().number);

    // S = 0 lists no IP camera however its slots look.
    ipParams->lStartDigitalChan = 0;
    EXPECT_TRUE(CEventLinkageRules::VcaCameraRows(device, *ipParams).empty());
}

TEST(AlarmLinkageRowsTest, OutputRowsAndMarksMeetByIndex) {
    // A local output is listed when its dwSize is set, so of these 96 zeroed records 0 and 2 give
    // rows.
    std::vector<NET_DVR_ALARMOUTCFG_V30> locals(96);
    std::memset(locals.data(), 0, locals.size() * sizeof(locals[0]));
    locals[0].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    locals[2].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
    auto ipOutputs = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
    std::memset(ipOutputs.get(), 0, sizeof(*ipOutputs));
    // The count covers both entries though one is in use. Skipping entry 0 must not move entry 1
    // down, so its index is 33 and not 32.
    ipOutputs->dwCurIPAlarmOutNum = 2;
    ipOutputs->struIPAlarmOutInfo[1] = NET_DVR_IPALARMOUTINFO_V40{5, 1, {}};  // entry 0 unused
    auto group0 = AlarmGroup(33);

    const auto rows =
        CEventLinkageRules::AlarmOutputRows(locals.data(), locals.size(), *ipOutputs, {group0.get()}, true);
    // Positions 0, 1, 2 carry the indexes 0, 2, 33. The text of a local output is its index plus
    // one, hence A->3 in the second row.
    EXPECT_EQ((std::vector<int>{0, 2, 33}), AlarmRowIndexes(rows));
    EXPECT_EQ("A->3", rows[1].text.toStdString());
    const auto noIp =
        CEventLinkageRules::AlarmOutputRows(locals.data(), locals.size(), *ipOutputs, {group0.get()}, false);
    EXPECT_EQ((std::vector<int>{0, 2}), AlarmRowIndexes(noIp));

    // The record links output 33 and output 7, which has no row: 33 checks
    // the first IP row, and Save, rebuilt from the checked rows, drops 7.
    auto record = AlarmInputRecord();
    record->dwRelAlarmOutNum = 2;
    std::memset(record->dwRelAlarmOut, 0xFF, sizeof(record->dwRelAlarmOut));
    record->dwRelAlarmOut[0] = 7;
    record->dwRelAlarmOut[1] = 33;
    const auto marks = CEventLinkageRules::Marks(record->dwRelAlarmOut, record->dwRelAlarmOutNum,
                                                 CEventLinkageRules::kAlarmInputOutputs);
    std::vector<int> checked;
    for (const auto& row : rows) {
        if (marks.count(row.number) != 0) {
            checked.push_back(row.number);
        }
    }
    EXPECT_EQ((std::vector<int>{33}), checked);
    EXPECT_EQ(1u,
              CEventLinkageRules::WriteList(checked, CEventLinkageRules::kAlarmInputOutputs, record->dwRelAlarmOut));
    // Slot 1 held 33 before the save. The end mark found there shows that WriteList closes the
    // shortened list instead of leaving the old entry behind.
    EXPECT_EQ(33u, record->dwRelAlarmOut[0]);
    EXPECT_EQ(CEventLinkageRules::kListEnd, record->dwRelAlarmOut[1]);
}

// ---- PTZ linkage over the alarm input record ----

TEST(AlarmPtzLinkageTest, ShownChannelSavesOneActionAndAChannelNeverShownKeepsBoth) {
    // Channels 2 and 5 each get a preset and a patrol entry, more than the one action the dialog
    // saves for a channel.
    auto record = AlarmInputRecord();
    for (LONG channel : {2, 5}) {
        record->struPreset[record->dwPresetNum++] = {channel, 7};
        record->struCruise[record->dwCruiseNum++] = {channel, 3};
    }
    AlarmInputPtzStore store;
    store.ConvertPTZParamsFromSDK(*record);
    AlarmPtzLinkage linkage(store);
    linkage.Start(2);

    const SAlarmPtzAction shown = linkage.Shown();
    // With both stored, the patrol wins over the preset. The preset's number stays in the action
    // although its flag is off.
    EXPECT_FALSE(shown.preset);
    EXPECT_TRUE(shown.patrol);
    EXPECT_EQ(7, shown.presetNo);
    EXPECT_EQ(3, shown.patrolNo);

    linkage.StoreCurrent(shown);
    store.ConvertPTZParamsToSDK(*record);
    // Channel 2 was shown and is saved with the patrol alone, so its preset entry goes and channel
    // 5 moves up to entry 0. Channel 5 was not shown and keeps both.
    ASSERT_EQ(1u, record->dwPresetNum);
    EXPECT_EQ(5, record->struPreset[0].lChannel);
    ASSERT_EQ(2u, record->dwCruiseNum);
    EXPECT_EQ(2, record->struCruise[0].lChannel);
    EXPECT_EQ(5, record->struCruise[1].lChannel);
    EXPECT_EQ(0u, record->dwPtzTrackNum);
    // Unused entries all 0xFF.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record->struPreset[1]);
    // Runs from entry 1 to the end of the table, hence the size less one entry.
    for (size_t i = 0; i < sizeof(record->struPreset) - sizeof(record->struPreset[0]); ++i) {
        ASSERT_EQ(0xFF, bytes[i]) << i;
    }
}

TEST(AlarmPtzLinkageTest, SwitchingChannelsKeepsUnsavedEditsAndDefaultsToOne) {
    auto record = AlarmInputRecord();
    AlarmInputPtzStore store;
    store.ConvertPTZParamsFromSDK(*record);
    AlarmPtzLinkage linkage(store);
    linkage.Start(0);
    EXPECT_EQ((SAlarmPtzAction{false, 1, false, 1, false, 1}), linkage.Shown()) << "no entries: 1, 1, 1";

    // The combo box's first signal, before its row carries data, changes
    // nothing.
    EXPECT_FALSE(linkage.SwitchTo(0, SAlarmPtzAction{true, 9, false, 1, false, 1}));
    // Channel 0 is already the current one, so the action passed in, preset 9, is dropped and not
    // stored.
    EXPECT_FALSE(linkage.Shown().preset);

    // An edit reaches the store when its channel is left: SwitchTo keeps the old channel's action
    // first and then shows the new one, here the defaults for 33.
    SAlarmPtzAction a = AlarmPtzLinkage::Checked(linkage.Shown(), Kind::Pattern);
    a.patternNo = 4;
    EXPECT_TRUE(linkage.SwitchTo(33, a));
    EXPECT_EQ(33, linkage.Current());
    EXPECT_EQ((SAlarmPtzAction{}), linkage.Shown());
    EXPECT_TRUE(linkage.SwitchTo(0, AlarmPtzLinkage::Checked(linkage.Shown(), Kind::Preset)));
    EXPECT_EQ(a, linkage.Shown());

    // The channel on screen has not been left, so it is stored by hand before the tables are
    // written. Pattern 4 of channel 0 and the preset of channel 33 then fill one entry each.
    linkage.StoreCurrent(linkage.Shown());
    store.ConvertPTZParamsToSDK(*record);
    EXPECT_EQ(1u, record->dwPtzTrackNum);
    EXPECT_EQ((NET_DVR_ALARMIN_PTZ_LINK{0, 4}).lNumber, record->struPtzTrack[0].lNumber);
    EXPECT_EQ(1u, record->dwPresetNum);
    EXPECT_EQ(33, record->struPreset[0].lChannel);
}

TEST(AlarmPtzLinkageTest, EntryCountsAndChannelsFromTheDeviceNeverReachPastTheTables) {
    auto record = AlarmInputRecord();
    // The count is cut to the table's 512 entries. Among those, channels -1 and 512 lie outside 0
    // to 511 and are skipped, while the very last entry is still read.
    record->dwPresetNum = 0xFFFFFFFF;
    record->struPreset[0] = {-1, 3};
    record->struPreset[1] = {512, 3};
    record->struPreset[511] = {511, 200};
    // The bytes after the table must never be taken as entries.
    std::memset(record->byRes4, 0x01, sizeof(record->byRes4));
    AlarmInputPtzStore store;
    store.ConvertPTZParamsFromSDK(*record);
    EXPECT_TRUE(store.Read(511).preset);
    EXPECT_EQ(200, store.Read(511).presetNo);
    EXPECT_FALSE(store.Read(1).preset);
    // Outside the range a read gives the defaults and a write is dropped, so one valid entry goes
    // back to the record.
    EXPECT_EQ((SAlarmPtzAction{}), store.Read(512));
    store.Write(-1, SAlarmPtzAction{true, 5, false, 1, false, 1});
    store.ConvertPTZParamsToSDK(*record);
    EXPECT_EQ(1u, record->dwPresetNum);
}

TEST(AlarmPtzLinkageTest, OneActionPerChannelWithItsTooltip) {
    // Three flags at once, so that each kind has to clear the other two. The numbers stay,
    // whichever kind is checked.
    const SAlarmPtzAction all{true, 2, true, 3, true, 4};
    EXPECT_EQ((SAlarmPtzAction{true, 2, false, 3, false, 4}), AlarmPtzLinkage::Checked(all, Kind::Preset));
    EXPECT_EQ((SAlarmPtzAction{false, 2, true, 3, false, 4}), AlarmPtzLinkage::Checked(all, Kind::Patrol));
    EXPECT_EQ((SAlarmPtzAction{false, 2, false, 3, true, 4}), AlarmPtzLinkage::Checked(all, Kind::Pattern));
    EXPECT_EQ("Preset range from 1 to 255.", AlarmPtzLinkage::Tooltip(Kind::Preset).toStdString());
    EXPECT_EQ("Patrol range from 1 to 16.", AlarmPtzLinkage::Tooltip(Kind::Patrol).toStdString());
    EXPECT_EQ("Pattern range from 1 to 6.", AlarmPtzLinkage::Tooltip(Kind::Pattern).toStdString());
}

// ---- PTZ linkage in the smart-detection record ----

TEST(VcaPtzLinkageTest, OnlyTheCurrentChannelIsRewrittenAndOnlyInsideTheArrays) {
    NET_DVR_VCA_DETION_CFG record;
    // 0xA5 marks the bytes the store must leave alone. The six linkage arrays, which lie one after
    // another from byEnablePreset on, are then zeroed as one block.
    std::memset(&record, 0xA5, sizeof(record));
    std::memset(record.byEnablePreset, 0, 6 * NET_DVR_VCA_DETION_CHANNELS);
    record.byEnablePreset[3] = 1;  // preset 0 stored
    record.byEnableCruise[9] = 1;
    record.byCruiseNo[9] = 12;
    NET_DVR_VCA_DETION_CFG before;
    std::memcpy(&before, &record, sizeof(record));

    VcaPtzStore store(record);
    AlarmPtzLinkage linkage(store);
    linkage.Start(3);
    // Preset 0 of channel 3 lies below the range that starts at 1. It is raised when shown, and
    // storing the shown action writes the 1 to the record.
    const SAlarmPtzAction shown = linkage.Shown();
    EXPECT_TRUE(shown.preset);
    EXPECT_EQ(1, shown.presetNo) << "below the spin box's minimum";
    linkage.StoreCurrent(shown);
    EXPECT_EQ(1, record.byPresetNo[3]);

    // A channel index past the 64 places is neither read nor written.
    EXPECT_TRUE(linkage.SwitchTo(70, shown));
    // The switch itself succeeds, but channel 70 shows the defaults, and the preset 8 stored next
    // must leave the record as it is.
    EXPECT_EQ((SAlarmPtzAction{}), linkage.Shown());
    linkage.StoreCurrent(SAlarmPtzAction{true, 8, false, 1, false, 1});

    // The shown channel is rewritten from the widgets, numbers included.
    before.byPresetNo[3] = 1;
    // Patrol and pattern are off for channel 3, yet their zeros become 1 too, for the three
    // numbers are written together with the flags.
    before.byCruiseNo[3] = 1;
    before.byPtzTrack[3] = 1;
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof(record))) << "channel 9 and every byte outside kept";
}

}  // namespace
