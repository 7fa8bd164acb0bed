/*
 * Runs the rule classes of the trigger and siren pages directly on device structs, with no window
 * and no panel. The write tests share a pattern: a struct filled by kelotest::Marked is copied, a
 * rule writes to the copy, and kelotest::ChangedBytes gives the offsets that differ, which must
 * lie where the rule may write. Offsets are spelled out as numbers, so a shifted struct layout
 * fails here just as a stray write does. The fixture initialises the shared name resource before
 * each test, because the row and event rules are handed it for their texts.
 */
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/CSingleton.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/CheckListMask.h"
#include "zonepages/EventMaskRules.h"
#include "zonepages/SirenPageRules.h"
#include "zonepages/TriggerRecordRules.h"

// The records of the trigger and siren pages and their event masks, on byte
// fixtures: what a row shows, what a save writes and nothing else, and
// which masks a subsystem number reaches.
namespace triggersirenrules {
namespace {

using YKConfig::EventMaskRules;
using YKConfig::SirenPageRules;
using YKConfig::TriggerRecordRules;

// Half-open like an iterator range: Span(4, 38) holds 4 to 37, and equal ends give an empty set.
// The result has the type ChangedBytes returns, so the two can be compared directly.
std::set<size_t> Span(size_t from, size_t to) {
    std::set<size_t> bytes;
    for (size_t i = from; i < to; ++i) {
        bytes.insert(i);
    }
    return bytes;
}

// The name stored is the longest start of `typed` (trimmed) whose bytes fit
// in the 32-byte field, the field's rest zero.
template <size_t N>
void ExpectNameStored(const QString& typed, const uint8_t (&field)[N]) {
    // Trimmed here so that a test can pass the text just as it was typed.
    const QString trimmed = typed.trimmed();
    const QString stored = YKConfig::DeviceFieldText(field, true);
    EXPECT_TRUE(stored.isEmpty() || trimmed.startsWith(stored)) << stored.toStdString();
    // The stored text is encoded again because the limit is counted in bytes, while QString counts
    // characters and one character may take several bytes.
    const std::string bytes = YKConfig::ConvertFromUnicodeQString(stored, true);
    // Has to stop the helper here: the memcmp below reads bytes.size() bytes from the field and
    // would run past its end. A fatal failure leaves only this helper, and the calling test goes
    // on.
    ASSERT_LE(bytes.size(), N);
    EXPECT_EQ(0, std::memcmp(bytes.data(), field, bytes.size()));
    for (size_t i = bytes.size(); i < N; ++i) {
        EXPECT_EQ(0, field[i]) << "byte " << i << " zeroed";
    }
    // A shortened name must be short for a reason. For 36 ASCII characters in 32 bytes, 32 are
    // stored and the first 33 encode to 33 bytes, one too many. A name stored whole skips this.
    if (stored.size() < trimmed.size()) {
        EXPECT_GT(YKConfig::ConvertFromUnicodeQString(trimmed.left(stored.size() + 1), true).size(), N)
            << "the next character would not have fitted";
    }
}

class TriggerSirenRulesTest : public ::testing::Test {
protected:
    // Runs before every test on the same singleton, so Init is called on it repeatedly within one
    // program run.
    void SetUp() override { KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance()->Init(); }
};

TEST_F(TriggerSirenRulesTest, ATriggerRowShowsItsModuleAndTheIndexItIsOpenedBy) {
    const struct {
        bool moduleInfo;
        int position;
        uint16_t point;
        uint8_t status;
        // 0xFFFF as the address and 255 as the channel both have to read "invalid" instead of as
        // numbers.
        uint16_t address;
        uint8_t channel;
        uint8_t type;
        // With module information the row takes the record's own trigger index, without it the
        // position in the list. The last two cases share position 3 and point 9 and differ here: 9
        // with the information, 3 without.
        int index;
        const char* statusText;  // null: the cell is left as it was
        const char* addressText;
        const char* channelText;
        const char* typeText;
    } cases[] = {
        {true, 4, 4, 1, 2, 1, 2, 4, "Online", "2", "1", "Four Chan Trigger"},
        {true, 0, 0, 2, 0xFFFF, 255, 1, 0, "Offline", "invalid", "invalid", "Local Trigger"},
        {true, 3, 9, 0, 7, 3, 9, 9, nullptr, "7", "3", ""},
        {false, 3, 9, 1, 7, 3, 2, 3, nullptr, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        NET_DVR_ALARMOUT_PARAM record = kelotest::Marked<NET_DVR_ALARMOUT_PARAM>();
        // The name is cleared first so that a zero follows "Beacon"; otherwise the marker bytes
        // behind it would be read as part of the name.
        std::memset(record.byName, 0, sizeof(record.byName));
        std::memcpy(record.byName, "Beacon", 6);
        record.wDelay = 45;
        record.wTriggerIndex = c.point;
        record.byModuleStatus = c.status;
        record.wModuleAddress = c.address;
        record.byModuleChan = c.channel;
        record.byModuleType = c.type;
        const YKConfig::STriggerRow row = TriggerRecordRules::Row(
            record, c.position, c.moduleInfo, KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance());
        EXPECT_EQ(c.index, row.index);
        // The index counts from 0 and the shown number from 1, so index 4 is shown as "5".
        EXPECT_EQ(std::to_string(c.index + 1), row.number.toStdString());
        EXPECT_EQ("Beacon", row.name.toStdString());
        EXPECT_EQ("45", row.delay.toStdString());
        // Null and empty have to be told apart: null means the cell is not touched, and
        // toStdString would turn both into "". Status 0 is null even with module information on,
        // while an unknown type such as 9 is an empty text.
        EXPECT_EQ(c.statusText == nullptr, row.status.isNull());
        if (c.statusText != nullptr) {
            EXPECT_EQ(c.statusText, row.status.toStdString());
        }
        EXPECT_EQ(c.addressText, row.address.toStdString());
        EXPECT_EQ(c.channelText, row.channel.toStdString());
        EXPECT_EQ(c.typeText, row.type.toStdString());
    }
}

TEST_F(TriggerSirenRulesTest, AFullNameIsShownWholeAndANameStoredFitsItsField) {
    NET_DVR_ALARMOUT_PARAM trigger = kelotest::Marked<NET_DVR_ALARMOUT_PARAM>();
    // All 32 bytes are letters and no zero ends them, so the reader must stop at the field's size
    // and not run on into the marked bytes behind it.
    std::memset(trigger.byName, 'T', sizeof(trigger.byName));
    EXPECT_EQ(std::string(32, 'T'), TriggerRecordRules::Name(trigger).toStdString()) << "no terminator needed";
    NET_DVR_SIREN_PARAM siren = kelotest::Marked<NET_DVR_SIREN_PARAM>();
    std::memset(siren.byName, 'S', sizeof(siren.byName));
    EXPECT_EQ(std::string(32, 'S'), SirenPageRules::Name(siren).toStdString());

    // One name with blanks to trim, one of 36 characters that must be cut to 32, and a null one
    // that must leave the field all zero.
    const QString names[] = {
        QStringLiteral("  Yard Light "),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
        QString(),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto before = kelotest::Marked<NET_DVR_ALARMOUT_PARAM>();
        NET_DVR_ALARMOUT_PARAM record = before;
        TriggerRecordRules::Store(record, name, QStringLiteral(" 120 "));
        // The 32 name bytes from 4 to 35 and the two delay bytes 36 and 37. Bytes 0 to 3 are left
        // out on purpose: this Store must not touch them, unlike the siren's.
        std::set<size_t> allowed = Span(4, 38);
        // Only stray writes are checked, not that each allowed byte changed, since a byte written
        // may happen to equal the marker it replaces.
        for (const size_t at : kelotest::ChangedBytes(before, record)) {
            EXPECT_EQ(1u, allowed.count(at)) << "byte " << at;
        }
        EXPECT_EQ(120, record.wDelay);
        ExpectNameStored(name, record.byName);
    }
}

TEST_F(TriggerSirenRulesTest, TheSirenSaveWritesItsSizeNameAndShownDelayOnly) {
    for (const bool delayShown : {true, false}) {
        SCOPED_TRACE(delayShown);
        const auto before = kelotest::Marked<NET_DVR_SIREN_PARAM>();
        NET_DVR_SIREN_PARAM record = before;
        SirenPageRules::Store(record, QStringLiteral(" Indoor "), QStringLiteral("300"), delayShown);
        // Bytes 0 to 3 are the size and 4 to 35 the name. The delay at 36 and 37 is allowed only
        // when its field is shown; hidden, the text "300" passed in must be ignored and the marker
        // value stay.
        std::set<size_t> allowed = Span(0, 36);
        if (delayShown) {
            allowed.insert(36);
            allowed.insert(37);
        }
        for (const size_t at : kelotest::ChangedBytes(before, record)) {
            EXPECT_EQ(1u, allowed.count(at)) << "byte " << at;
        }
        EXPECT_EQ(620u, record.dwSize);
        EXPECT_EQ(delayShown ? 300 : before.wDelay, record.wDelay);
        ExpectNameStored(QStringLiteral("Indoor"), record.byName);
    }
}

TEST_F(TriggerSirenRulesTest, ASirensFlagIsByteOneHundredPlusItsIndexAndNoneLiesPastTheFlags) {
    // Goes one below and two past the eight flags, 0 to 7, so both edges are crossed. Index 8
    // would be byte 108, which belongs to something other than a siren flag.
    for (int siren = -1; siren <= 9; ++siren) {
        SCOPED_TRACE(siren);
        const auto before = kelotest::Marked<NET_DVR_ALARMHOST_ENABLECFG>();
        NET_DVR_ALARMHOST_ENABLECFG record = before;
        SirenPageRules::SetEnabled(record, siren, true);
        const bool flagged = siren >= 0 && siren < 8;
        EXPECT_EQ(flagged, SirenPageRules::HasEnableFlag(siren));
        const std::set<size_t> changed = kelotest::ChangedBytes(before, record);
        if (flagged) {
            // Demands exactly one changed byte, for example 107 for siren 7. This relies on the
            // marker there not being 1 already, or the write would not show up as a change.
            EXPECT_EQ(std::set<size_t>{100 + static_cast<size_t>(siren)}, changed);
            EXPECT_TRUE(SirenPageRules::Enabled(record, siren));
            SirenPageRules::SetEnabled(record, siren, false);
            EXPECT_EQ(0, reinterpret_cast<const uint8_t*>(&record)[100 + siren]);
            EXPECT_FALSE(SirenPageRules::Enabled(record, siren));
        } else {
            EXPECT_TRUE(changed.empty()) << "an index past the flags writes nothing";
            EXPECT_FALSE(SirenPageRules::Enabled(record, siren));
        }
    }
    // Starts from zero rather than markers, so that the value 2 is the only thing that could make
    // siren 1 count as enabled.
    NET_DVR_ALARMHOST_ENABLECFG record{};
    record.bySirenEnable[1] = 2;
    EXPECT_FALSE(SirenPageRules::Enabled(record, 1)) << "only 1 is enabled";
}

TEST_F(TriggerSirenRulesTest, TheSirenDelayIsCheckedAgainstItsBoundsBothIncluded) {
    const struct {
        const char* text;
        // The last case is 2^32 + 5: a parse that wrapped to 32 bits would see 5 and let it
        // through. The empty text counts as 0, so it fails against a lower bound of 5 and passes
        // further down against 0.
        bool accepted;
    } cases[] = {{"5", true}, {"599", true}, {"4", false}, {"600", false}, {"", false}, {"4294967301", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.accepted, SirenPageRules::DelayInRange(QString::fromLatin1(c.text), 5, 599)) << c.text;
    }
    EXPECT_TRUE(SirenPageRules::DelayInRange(QString(), 0, 599)) << "an empty field is 0";
    EXPECT_EQ("Siren delay time ranges from 5s to 599s.", SirenPageRules::DelayRangeText(5, 599).toStdString());
}

TEST_F(TriggerSirenRulesTest, KnownEventWordsBecomeNamedRowsInTheirOrder) {
    using Rows = std::vector<std::pair<std::string, int>>;
    // Flattens rows into plain pairs, which compare with == and which gtest can print when a check
    // fails.
    const auto rowsOf = [](const std::vector<YKConfig::SEventRow>& rows) {
        Rows out;
        for (const YKConfig::SEventRow& row : rows) {
            out.emplace_back(row.name.toStdString(), row.value);
        }
        return out;
    };
    // Rows follow the order of the words given, not that of their values: 4, 0, 6. "siren" is not
    // in this table and is dropped without leaving a gap.
    EXPECT_EQ((Rows{{"Alarm On", 4}, {"Enter Delay", 0}, {"Alarm Restore", 6}}),
              rowsOf(EventMaskRules::Rows({"alarm", "enterDelayTime", "siren", "AlarmRestore"},
                                          EventMaskRules::TriggerSubsystemEvents(),
                                          KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance())));
    // The first word is one letter too long, so a match on the beginning of a word would yield the
    // disconnected line twice.
    EXPECT_EQ((Rows{{"Line got disconnected", 2}, {"Hard Disk Fault", 5}}),
              rowsOf(EventMaskRules::Rows({"telephoneOffLinek", "telephoneOffLine", "harddiskFault"},
                                          EventMaskRules::TriggerOverallEvents(),
                                          KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance())));
    EXPECT_EQ((Rows{{"Host Tamper", 0}, {"Overall Keypad Emergency Alarm", 1}}),
              rowsOf(EventMaskRules::Rows({"tamperAlarm", "overallKeypadEmergencyAlarm"},
                                          EventMaskRules::SirenOverallOnEvents(),
                                          KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance())));
    // "alarm" gives a row in the trigger table above but none here, so each table has to be
    // searched on its own.
    EXPECT_EQ((Rows{{"Disarming", 2}, {"Emergency", 0}}),
              rowsOf(EventMaskRules::Rows({"disarm", "emergencyKeypadAlarm", "alarm"},
                                          EventMaskRules::SirenSubsystemOnEvents(),
                                          KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance())));
}

TEST_F(TriggerSirenRulesTest, AMaskShowsBesideItsOppositeAndAListGoesBackIntoIt) {
    const std::vector<int> values = {0, 4, 36};  // 36 is bit 4 again
    // The first mask is the one being edited, 0x1, and the second its opposite, 0x10. Value 0 is
    // set in the first and stays open; value 4 is set in the opposite and is locked; 36 modulo 32
    // is 4, so it is locked too.
    const std::vector<YKConfig::SEventRowState> shown = EventMaskRules::Shown(values, 0x1, 0x10);
    ASSERT_EQ(3u, shown.size());
    EXPECT_TRUE(shown[0].ticked && shown[0].enabled);
    EXPECT_FALSE(shown[1].ticked) << "switched on already: not offered to switch off";
    EXPECT_FALSE(shown[1].enabled);
    EXPECT_FALSE(shown[2].enabled) << "values are bits modulo 32";
    const std::vector<YKConfig::SEventRowState> both = EventMaskRules::Shown({4}, 0x10, 0x10);
    EXPECT_TRUE(both[0].ticked && both[0].enabled) << "a bit set in both stays changeable";
    EXPECT_TRUE(EventMaskRules::HeaderClickable(0));
    // A single bit in the opposite mask is enough to block the header, even bit 31, which makes
    // the mask negative when it is taken as a signed number.
    EXPECT_FALSE(EventMaskRules::HeaderClickable(0x80000000u));

    // Unlisted bits kept from the mask given, or cleared from zero.
    EXPECT_EQ(0xF0000011u, YKConfig::MaskFromRows({0, 4, 5}, {true, true, false}, 0xF0000020u));
    EXPECT_EQ(0x11u, YKConfig::MaskFromRows({0, 4, 5}, {true, true, false}, 0));
    // 63 modulo 32 is 31, the top bit.
    EXPECT_EQ(0x80000000u, YKConfig::MaskFromRows({63}, {true}, 0));
}

TEST_F(TriggerSirenRulesTest, TheCheckListHelperTicksAndTakesTheRowsBits) {
    YKConfig::CTableView list;
    YKConfig::InitLinkageTableView(&list, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                   {QVariant(1), QVariant(3), QVariant(31)});
    // The mask is 0x8000000C. Bits 3 and 31 tick the second and third row, the first row's bit 1
    // is clear, and bit 2 has no row and must be ignored.
    YKConfig::ShowMaskInCheckList(&list, 0x80000008u | 0x4u);
    EXPECT_EQ(0, list.GetCheckState(0, 0));
    EXPECT_NE(0, list.GetCheckState(1, 0));
    EXPECT_NE(0, list.GetCheckState(2, 0));
    list.SetCheckState(0, 0, true);
    list.SetCheckState(2, 0, false);
    // Bits 1 and 3 are ticked by now, giving 0xA. From the base, bits 2 and 28 have no row and are
    // kept, which makes 0x1000000E.
    EXPECT_EQ(0x1000000Eu, YKConfig::MaskFromCheckList(&list, 0x1000000Cu)) << "bit 28 no row stands for kept";
    EXPECT_EQ(0xAu, YKConfig::MaskFromCheckList(&list, 0));
}

TEST_F(TriggerSirenRulesTest, OnlySubsystemsOneToThirtyTwoReachAMask) {
    // Anything that is not a number from 1 to 32 is dropped without disturbing the order of the
    // rest. 0 goes as well, since it stands for the overall masks and not for a subsystem.
    EXPECT_EQ((std::vector<int>{1, 2, 32}),
              EventMaskRules::SubsystemNumbers({"1", "0xffffffff", "2", "0", "33", "40", "145", "-1", "x", "32"}));

    for (const int subsystem : {1, 2, 32}) {
        SCOPED_TRACE(subsystem);
        const auto before = kelotest::Marked<NET_DVR_TRIGGER_EVENT>();
        NET_DVR_TRIGGER_EVENT record = before;
        ASSERT_TRUE(EventMaskRules::SetTriggerMask(record, subsystem, EventMaskRules::kStyleOff, 0x5u));
        // The 32 on masks take bytes 12 to 139 at four bytes each, so the off masks begin at 140.
        // Subsystem 2 is at 144 and 32 at 264.
        const size_t at = 140 + 4 * static_cast<size_t>(subsystem - 1);
        EXPECT_EQ(Span(at, at + 4), kelotest::ChangedBytes(before, record));
        EXPECT_EQ(0x5u, EventMaskRules::TriggerMask(record, subsystem, EventMaskRules::kStyleOff));
        uint32_t on = 0;
        // Fetches the on mask from the untouched copy by its raw offset: writing the off mask must
        // leave its partner as it was, and reading must pick the right one of the two.
        std::memcpy(&on, reinterpret_cast<const uint8_t*>(&before) + 12 + 4 * (subsystem - 1), 4);
        EXPECT_EQ(on, EventMaskRules::TriggerMask(record, subsystem, EventMaskRules::kStyleOn));

        const auto sirenBefore = kelotest::Marked<NET_DVR_SIREN_PARAM>();
        NET_DVR_SIREN_PARAM siren = sirenBefore;
        ASSERT_TRUE(EventMaskRules::SetSirenMask(siren, subsystem, 0x6u));
        // The siren record has one mask per subsystem and no styles: subsystem 1 is at 44 and 32
        // at 168.
        const size_t sirenAt = 40 + 4 * static_cast<size_t>(subsystem);
        EXPECT_EQ(Span(sirenAt, sirenAt + 4), kelotest::ChangedBytes(sirenBefore, siren));
        EXPECT_EQ(0x6u, EventMaskRules::SirenMask(siren, subsystem));
    }
    NET_DVR_TRIGGER_EVENT overall = kelotest::Marked<NET_DVR_TRIGGER_EVENT>();
    // Number 0 selects the overall mask, which is a field of its own for each style.
    ASSERT_TRUE(EventMaskRules::SetTriggerMask(overall, 0, EventMaskRules::kStyleOn, 0x3u));
    EXPECT_EQ(0x3u, overall.dwOverallEventJointTriggerOn);
    ASSERT_TRUE(EventMaskRules::SetTriggerMask(overall, 0, EventMaskRules::kStyleOff, 0x9u));
    EXPECT_EQ(0x9u, overall.dwOverallEventJointTriggerOff);
    NET_DVR_SIREN_PARAM siren = kelotest::Marked<NET_DVR_SIREN_PARAM>();
    ASSERT_TRUE(EventMaskRules::SetSirenMask(siren, 0, 0x2u));
    EXPECT_EQ(0x2u, siren.dwOverallEventJointSirenOn);

    // Without a range check, 33 with kStyleOn would land on 12 + 4 * 32 = 140, the off mask of
    // subsystem 1. A refused number must return false, write nothing and read as 0.
    for (const int subsystem : {-1, 33, 40, 145}) {
        SCOPED_TRACE(subsystem);
        const auto before = kelotest::Marked<NET_DVR_TRIGGER_EVENT>();
        NET_DVR_TRIGGER_EVENT record = before;
        EXPECT_FALSE(EventMaskRules::SetTriggerMask(record, subsystem, EventMaskRules::kStyleOn, ~0u));
        EXPECT_TRUE(kelotest::ChangedBytes(before, record).empty());
        EXPECT_EQ(0u, EventMaskRules::TriggerMask(record, subsystem, EventMaskRules::kStyleOn));
        const auto sirenBefore = kelotest::Marked<NET_DVR_SIREN_PARAM>();
        NET_DVR_SIREN_PARAM sirenRecord = sirenBefore;
        EXPECT_FALSE(EventMaskRules::SetSirenMask(sirenRecord, subsystem, ~0u));
        EXPECT_TRUE(kelotest::ChangedBytes(sirenBefore, sirenRecord).empty());
    }
}

}  // namespace
}  // namespace triggersirenrules
