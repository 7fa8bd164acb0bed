// The record and snapshot schedule page of the device configuration window
// on the simulated devices: what a channel shows as it is stored, which
// controls the capabilities and device types allow, the lock, the default
// week, the editors and advanced dialogs working on the hub's copies, what
// Apply sends and copies, and a record that could not be read.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "xrnetsdk/NetSdkCore.h"

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/RecordSettings/AdvancedRecordCfg.h"
#include "Public/RecordSettings/AdvancedSnapshotCfg.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "event/CChannelConfig.h"
#include "preview/StreamCfgCopy.h"
#include "record/CEventScheduleConfig.h"
#include "record/EventScheduleRules.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/EventPageFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::AdvancedRecordCfg;
using YKConfig::AdvancedSnapshotCfg;
using YKConfig::CChannelConfig;
using YKConfig::CEventScheduleConfig;
using YKConfig::EventScheduleRules;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;
using YKConfig::StreamCfgCopy;

// These two are the menu place handed to OpenEventPage and Visit. kSchedFirst is the channel the
// page stands on once the demo recorder's page has opened, and the helpers below take it as their
// default channel.
const int kSchedEventGroup = 2;
const int kSchedItem = 6;
const int kSchedFirst = 33;
// Command numbers of the simulated device. The tests use a Get number both to read a stored block
// and to seed it. The Set numbers serve to look up writes in the call log and to make a chosen
// write fail.
const uint32_t kSchedRecordGet = 1004;
const uint32_t kSchedRecordSet = 1005;
const uint32_t kSchedHolidayGet = 1252;
const uint32_t kSchedHolidaySet = 1253;
const uint32_t kSchedCaptureSet = 1281;
const uint32_t kSchedCaptureSchedGet = 1282;
const uint32_t kSchedCaptureSchedSet = 1283;
const uint32_t kSchedCabacSet = 6119;
const uint32_t kSchedStatusGet = 6013;
const uint32_t kSchedStatusSet = 6014;
const uint32_t kSchedHolidayTable = 1240;
const uint32_t kSchedDisks = 1054;
// The error code the tests inject when a device refuses a request. The test of a dropped
// connection uses NET_DVR_NETWORK_FAIL_CONNECT instead.
const uint32_t kSchedRefused = 23;

// Reads the block straight from the simulator's store, past the page and the hub, so it tells what
// the device holds and not what the page believes. The result is zeroed first and the copy is
// bounded by the smaller size, so a short block gives a failed expectation and a zero tail instead
// of reading past its end. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value.
template <class T>
T SchedDeviceBlock(const char* id, uint32_t command, int channel) {
    T out;
    std::memset(&out, 0, sizeof(out));
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(id, command, channel, &block)) << command;
    EXPECT_EQ(sizeof(T), block.size()) << command;
    std::memcpy(&out, block.data(), std::min(block.size(), sizeof(T)));
    return out;
}

// Puts the whole struct into the simulator's store without going through the page. An open page
// goes on showing what it read before, so call this ahead of opening the page or follow it with
// Reload. A failed ASSERT here leaves only this helper, and the calling test runs on.
template <class T>
void SchedWriteDevice(const char* id, uint32_t command, int channel, const T& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    ASSERT_TRUE(simctl::WriteDeviceConfig(id, command, channel, std::vector<uint8_t>(bytes, bytes + sizeof(T))))
        << command;
}

// The set calls of the command since the log was cleared, by channel.
std::vector<int> SchedSets(uint32_t command) {
    // The text after the command number keeps the match exact: "command=100 channel=" does not
    // match a call of command 1005. What follows is the number that std::stoi reads up to the
    // first character that is no digit.
    const std::string needle = "command=" + std::to_string(command) + " channel=";
    std::vector<int> channels;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_SetDVRConfig" && call.detail.rfind(needle, 0) == 0) {
            channels.push_back(std::stoi(call.detail.substr(needle.size())));
        }
    }
    // Order and repeats are kept, so two sends to channel 33 come back as {33, 33}. For the record
    // status command this number is a group index and not a channel.
    return channels;
}

// Counts the set calls whatever their command. Together with SchedSets it shows that nothing else
// was written: one record write and a total of 1 leave no room for another command.
size_t SchedAllSets() {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_SetDVRConfig" ? 1 : 0;
    }
    return count;
}

// Only the stop time takes seconds. QTime has no 24:00, so a segment that runs to the end of the
// day is given as 23:59:59, and the device block then holds it as 24:00.
ScheduleData SchedSegment(int h1, int m1, int h2, int m2, int s2, ScheduleTimeItem::ScheduleItemType type) {
    ScheduleData segment;
    segment.timeStart = QTime(h1, m1);
    segment.timeStop = QTime(h2, m2, s2);
    segment.type = type;
    return segment;
}

// Gives a segment as start, stop and record type, so 6:00 to 7:30 of type 0 reads "06:00-07:30/0"
// and an unused slot reads "00:00-00:00/0". A failed comparison then names the whole segment at
// once. Five byte values of three digits each still fit the buffer.
std::string SchedSegmentText(const NET_DVR_RECORDSCHED& s) {
    char text[32];
    std::snprintf(text, sizeof(text), "%02u:%02u-%02u:%02u/%u", s.struRecordTime.byStartHour,
                  s.struRecordTime.byStartMin, s.struRecordTime.byStopHour, s.struRecordTime.byStopMin, s.byRecordType);
    return text;
}

// A null argument leaves the recordPlanAbility element out altogether, which is a different answer
// from an element whose list is empty.
std::string SchedChannelInput(const char* tokens) {
    std::string text = "<ChannelInputAbility version=\"2.0\"><channelNO>1</channelNO>";
    if (tokens != nullptr) {
        text += std::string("<recordPlanAbility opt=\"") + tokens + "\"/>";
    }
    return text + "</ChannelInputAbility>";
}

// The tests compare three places where a setting lives: the controls, reached through Get; the
// hub's working copy, reached through the Working methods; and the simulator's store, reached
// through SchedDeviceBlock. Edits are expected in the first two at once and in the third only
// after Apply.
class EventSchedulePageTest : public EventPageFixture<CEventScheduleConfig> {
protected:
    using Rules = EventScheduleRules;

    CEventScheduleConfig* OpenSchedule(const char* address = kDemoRecorder) {
        return OpenEventPage(address, kSchedItem, kSchedEventGroup);
    }
    CChannelConfig* Host() const { return m_window->findChild<CChannelConfig*>(); }

    // The operator picks the channel in the host's camera list.
    void PickChannel(int channel) {
        // The item is found by its data, the channel number, because its position in the list is
        // not that number. The last assertion makes sure the page has followed the host's choice
        // before a test goes on to use its controls.
        QComboBox* combo = Host()->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
        ASSERT_NE(nullptr, combo);
        const int index = combo->findData(channel);
        ASSERT_GE(index, 0) << channel;
        combo->setCurrentIndex(index);
        QCoreApplication::processEvents();
        ASSERT_EQ(channel, m_page->GetChannelNo());
    }
    // The channel again from the device, as a fresh visit reads it.
    void Reload(int channel = kSchedFirst) {
        // The hub's copies have to go before SetChannelNo. Otherwise the page could be filled from
        // the copy read earlier, and a block or capability answer changed since then would not
        // show.
        Hub()->ResetAllConfig();
        Hub()->RestoreChannel(-1);
        m_page->SetChannelNo(channel);
    }
    // The call log keeps growing from one Apply to the next, so a test that counts what a single
    // Apply sends has to clear the log just before it.
    void Apply() { QTest::mouseClick(Get<QPushButton>("m_pbtnScheduleSave"), Qt::LeftButton); }

    // Reads the hub's copy, which already carries edits that have not been applied. If the hub has
    // no copy the expectation fails and the caller gets a zeroed record, so look at that failure
    // first when later checks fail too.
    NET_DVR_RECORD_V30 Working(int channel = kSchedFirst) const {
        NET_DVR_RECORD_V30 record{};
        EXPECT_NE(0, Hub()->GetConfig(Rules::kRecordConfig, channel, &record, 0));
        return record;
    }
    NET_DVR_HOLIDAY_RECORD WorkingHoliday(int channel = kSchedFirst) const {
        NET_DVR_HOLIDAY_RECORD holiday{};
        EXPECT_NE(0, Hub()->GetConfig(Rules::kHolidayConfig, channel, &holiday, 0));
        return holiday;
    }
    NET_DVR_SCHED_CAPTURECFG WorkingCapture(int channel = kSchedFirst) const {
        NET_DVR_SCHED_CAPTURECFG capture{};
        EXPECT_NE(0, Hub()->GetConfig(Rules::kCaptureSchedConfig, channel, &capture, 0));
        return capture;
    }

    // The name a hidden editor gives the week, as the page must show it.
    static QString TemplateName(int options, bool holiday, const ScheduleWeek& week) {
        // The editor is built but never shown. It matches the week against its templates,
        // TemplateSlot turns the answer into an index, and that index gives the name. Expected
        // names therefore come from the editor's own list and not from strings written into the
        // tests.
        ScheduleWidget lookup(options, holiday, nullptr, false);
        return lookup.GetTempTextByIndex(Rules::TemplateSlot(lookup.CompareRecordParameters(week)));
    }

    static void DisableHolidays(const char* id) {
        // The table is zero apart from its size field, so no holiday in it is enabled. Call this
        // before the page opens, because the page decides about the holiday row from what it has
        // read.
        std::vector<uint8_t> table(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
        reinterpret_cast<NET_DVR_HOLIDAY_PARAM_CFG*>(table.data())->dwSize = sizeof(NET_DVR_HOLIDAY_PARAM_CFG);
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kSchedHolidayTable, -1, table));
    }

    // Answers the next schedule editor with the week (accepted), counting
    // the editors run; any other dialog is cancelled and noted.
    void AnswerEditorsWith(const ScheduleWeek& week, int result = 1) {
        // The answer stays in place until m_dialogAnswer is set again, so one call serves several
        // editors, record and snapshot alike. The week is captured by value, which lets a caller
        // clear and refill its own afterwards. A result of 1 accepts the dialog and 0 cancels it.
        m_dialogAnswer = [this, week, result](QDialog& dialog) {
            if (auto* editor = dynamic_cast<ScheduleWidget*>(&dialog)) {
                ++m_editors;
                // This must be read before SetRecordParameters replaces the week. Afterwards it
                // would tell whether the test's week has a holiday entry and not whether the page
                // offered a holiday row.
                m_editorHoliday = editor->GetRecordParameters().contains(Rules::kHolidayDay);
                editor->SetRecordParameters(week);
                return result;
            }
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        };
    }

    // Counts over the whole test and is not reset when another answer is installed: one editor
    // accepted and two cancelled later give 3. Each test gets a fresh fixture, so it starts at 0
    // again.
    int m_editors = 0;
    bool m_editorHoliday = false;
};

// ---- loading ----

TEST_F(EventSchedulePageTest, AChannelShowsAsStoredWithItsTemplateNamesAndLoadingSendsNothing) {
    // Cleared before the page opens, so that a write made while loading is still in the log when
    // it is counted.
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenSchedule());
    ASSERT_EQ(kSchedFirst, m_page->GetChannelNo());
    EXPECT_TRUE(TakeEvents().empty()) << "loading shows no message";
    EXPECT_EQ(0u, SchedAllSets()) << "loading writes nothing";

    // The expected values are read from the simulator, so the comparisons below hold whatever week
    // and stream type the demo recorder is set up with. Only the enable is pinned to 1, since the
    // checked recording box depends on it.
    const auto record = SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, kSchedFirst);
    const auto holiday = SchedDeviceBlock<NET_DVR_HOLIDAY_RECORD>(kDemoRecorderId, kSchedHolidayGet, kSchedFirst);
    const auto capture =
        SchedDeviceBlock<NET_DVR_SCHED_CAPTURECFG>(kDemoRecorderId, kSchedCaptureSchedGet, kSchedFirst);
    ASSERT_EQ(1u, record.dwRecord);
    const QString recordName = TemplateName(Rules::kRecordOptions, true, Rules::RecordWeek(record, &holiday));
    const QString captureName = TemplateName(Rules::kCaptureOptions, true, Rules::CaptureWeek(capture, false, true));
    EXPECT_FALSE(recordName.isEmpty());

    EXPECT_TRUE(Get<QCheckBox>("m_pcheckBox_DVR")->isChecked());
    // isHidden() tells whether the control itself was hidden, even while a parent is not on
    // screen. isVisible() would also depend on the window and could report a control the page
    // offers as missing.
    EXPECT_FALSE(Get<QCheckBox>("m_pcheckBox_DVR")->isHidden());
    EXPECT_EQ(recordName, Get<QComboBox>("m_pcomboBox_RecordSchedule")->currentText());
    EXPECT_EQ(recordName, Get<QComboBox>("m_pcomboBox_RecordSchedule")->toolTip());
    // The box holds just the name of the current week. Opening its popup runs the schedule editor
    // and does not drop down a list, which is why the other tests call showPopup() to edit a week.
    EXPECT_EQ(1, Get<QComboBox>("m_pcomboBox_RecordSchedule")->count());
    EXPECT_TRUE(Get<QComboBox>("m_pcomboBox_RecordSchedule")->isEnabled());
    EXPECT_TRUE(Get<QPushButton>("m_pBtnAdvanced")->isEnabled());
    // The demo recorder offers substream, passback and lockduration.
    EXPECT_FALSE(Get<QComboBox>("m_pcomboBox_RecordType")->isHidden());
    EXPECT_EQ(static_cast<int>(record.byStreamType), Get<QComboBox>("m_pcomboBox_RecordType")->currentData().toInt());
    EXPECT_FALSE(Get<QCheckBox>("m_pCheckBoxCallBack")->isHidden());
    EXPECT_TRUE(Get<QCheckBox>("m_pCheckBoxReacodBackup")->isHidden());
    EXPECT_FALSE(Get<QCheckBox>("m_pCheckBoxRecordLock")->isHidden());
    EXPECT_FALSE(Get<QCheckBox>("m_pcheckBox_OfflineRecord")->isHidden()) << "offline recording is in its capability";
    EXPECT_TRUE(Get<QComboBox>("m_pcomboBoxRelatedHD")->isHidden());

    EXPECT_FALSE(Get<QCheckBox>("m_pChkBoxSnapshot")->isHidden());
    EXPECT_TRUE(Get<QCheckBox>("m_pChkBoxSnapshot")->isChecked()) << "the simulator captures all day";
    EXPECT_TRUE(Get<QCheckBox>("m_pChkBoxSnapshot")->isEnabled());
    EXPECT_EQ(captureName, Get<QComboBox>("m_pSnapshotScheCmb")->currentText());
    EXPECT_FALSE(Get<QPushButton>("m_pShapshotAdvBtn")->isHidden());
    EXPECT_TRUE(Get<QPushButton>("m_pbtnScheduleCopy")->isEnabled());
    EXPECT_TRUE(Get<QPushButton>("m_pbtnScheduleSave")->isEnabled());
    // Each setting records for itself whether it was read. Checking all six matters because a
    // failed read need not show in a control, while it does decide whether that setting may be
    // edited and sent.
    for (int config : {Rules::kRecordConfig, Rules::kHolidayConfig, Rules::kCaptureSchedConfig, Rules::kCaptureConfig,
                       Rules::kCabacConfig, Rules::kStatusConfig}) {
        EXPECT_TRUE(m_page->SettingRead(config)) << config;
    }
    EXPECT_TRUE(m_page->findChildren<ScheduleWidget*>().isEmpty()) << "the template lookups are gone";
}

TEST_F(EventSchedulePageTest, RecordPlanTokensAndTheCaptureCapabilityDecideTheControls) {
    ASSERT_NE(nullptr, OpenSchedule());
    const struct {
        // Each token turns on one control by itself. The last case has an empty token between two
        // commas, which must neither stop the reading nor hide the token after it: the stream
        // choice and the backup box both show.
        const char* tokens;
        bool stream, passback, backup, lock;
    } cases[] = {
        {nullptr, false, false, false, false},       {"substream", true, false, false, false},
        {"passback", false, true, false, false},     {"recordbackup", false, false, true, false},
        {"lockduration", false, false, false, true}, {"substream,,recordbackup", true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokens == nullptr ? "no tokens" : c.tokens);
        // The answer is replaced before each reload, so a control shown in one round must be
        // hidden again in the next. A page that only ever revealed controls would fail from the
        // third case on, where the stream choice has to disappear.
        simctl::SetAbilityAnswer(kDemoRecorderId, 17, SchedChannelInput(c.tokens), "ChannelInputAbility");
        Reload();
        EXPECT_EQ(c.stream, !Get<QLabel>("label_RecordType")->isHidden());
        EXPECT_EQ(c.stream, !Get<QComboBox>("m_pcomboBox_RecordType")->isHidden());
        EXPECT_EQ(c.passback, !Get<QCheckBox>("m_pCheckBoxCallBack")->isHidden());
        EXPECT_EQ(c.backup, !Get<QCheckBox>("m_pCheckBoxReacodBackup")->isHidden());
        EXPECT_EQ(c.lock, !Get<QCheckBox>("m_pCheckBoxRecordLock")->isHidden());
        // The duration controls hang on the lock box, so they must go with it whatever duration is
        // stored. Where the lock is offered they depend on the stored value, which the lock test
        // checks.
        if (!c.lock) {
            EXPECT_TRUE(Get<QComboBox>("m_pComboBox_LockTime")->isHidden());
            EXPECT_TRUE(Get<QLineEdit>("m_pLineEdit_LockTime")->isHidden());
        }
    }

    // A recorder type that keeps capture schedules, its capture capability
    // unreadable: the box can only say that it captures.
    simctl::SetAbilityError(kDemoRecorderId, 15, kSchedRefused);
    // Only the capture answer fails here. The last record plan answer is still in force, so a
    // difference in the snapshot controls comes from the capture capability alone.
    Reload();
    EXPECT_TRUE(Get<QCheckBox>("m_pChkBoxSnapshot")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("m_pChkBoxSnapshot")->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>("m_pChkBoxSnapshot")->isHidden());
    EXPECT_FALSE(Get<QLabel>("m_pSnapshotScheLabel")->isHidden());
    EXPECT_FALSE(Get<QComboBox>("m_pSnapshotScheCmb")->isHidden());
    EXPECT_TRUE(Get<QPushButton>("m_pShapshotAdvBtn")->isHidden());

    // A device of one channel has nowhere to copy to.
    std::vector<int> none;
    std::vector<int> one{kSchedFirst};
    // The first list holds analog channels and the second IP channels. With the page's own channel
    // as the only entry no target is left, and the reload after it lets the page work out the copy
    // button afresh.
    m_page->SetCopytoPamameter(none, one, kSchedFirst);
    Reload();
    EXPECT_FALSE(Get<QPushButton>("m_pbtnScheduleCopy")->isEnabled());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(EventSchedulePageTest, DeviceTypesWithRulesOfTheirOwn) {
    const struct {
        // The two types bend different rules. Type 200 has no advanced record button but full
        // snapshot controls. Type 110 has the button and shows the snapshot controls greyed, so
        // hidden and disabled are checked apart.
        int type;
        const char* address;
        const char* mac;
        bool recordAdvanced, snapshotEnabled;
    } cases[] = {
        {200, "192.0.2.171", "02:4b:53:00:01:71", false, true},
        {110, "192.0.2.172", "02:4b:53:00:01:72", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string id = "sched" + std::to_string(c.type);
        AddDemoRecorderCopy(QJsonObject{{"id", QString::fromStdString(id)},
                                        {"address", c.address},
                                        {"serial", QStringLiteral("KS-SC-%1").arg(c.type)},
                                        {"mac", c.mac},
                                        {"deviceType", c.type}});
        ASSERT_NE(nullptr, OpenSchedule(c.address));
        // Guards the checks below: they would mean nothing if the window had stayed on the device
        // of the round before.
        ASSERT_EQ(c.type, m_page->GetDeviceType());
        EXPECT_EQ(c.recordAdvanced, !Get<QPushButton>("m_pBtnAdvanced")->isHidden());
        EXPECT_FALSE(Get<QCheckBox>("m_pChkBoxSnapshot")->isHidden());
        EXPECT_EQ(c.snapshotEnabled, Get<QCheckBox>("m_pChkBoxSnapshot")->isEnabled());
        EXPECT_EQ(c.snapshotEnabled, Get<QComboBox>("m_pSnapshotScheCmb")->isEnabled());
        EXPECT_EQ(c.snapshotEnabled, Get<QPushButton>("m_pShapshotAdvBtn")->isEnabled());
        TakeEvents();
    }
}

// ---- the lock ----

TEST_F(EventSchedulePageTest, TheLockShowsItsDurationAndTheHoursEditTakesOnlyWhatTheDurationHolds) {
    // The same record is changed and written again throughout the test. By the time the tooltips
    // are checked it still carries the lock of 36 hours, so the hours edit is in use there.
    auto record = SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, kSchedFirst);
    record.wLockDuration = 0xFFFF;
    SchedWriteDevice(kDemoRecorderId, kSchedRecordGet, kSchedFirst, record);
    ASSERT_NE(nullptr, OpenSchedule());
    EXPECT_TRUE(Get<QCheckBox>("m_pCheckBoxRecordLock")->isChecked());
    EXPECT_EQ(QStringLiteral("Permanent"), Get<QComboBox>("m_pComboBox_LockTime")->currentText());
    EXPECT_FALSE(Get<QComboBox>("m_pComboBox_LockTime")->isHidden());
    EXPECT_TRUE(Get<QLineEdit>("m_pLineEdit_LockTime")->isHidden());

    record.wLockDuration = 36;
    SchedWriteDevice(kDemoRecorderId, kSchedRecordGet, kSchedFirst, record);
    Reload();
    EXPECT_EQ(QStringLiteral("Custom(hour)"), Get<QComboBox>("m_pComboBox_LockTime")->currentText());
    EXPECT_FALSE(Get<QLineEdit>("m_pLineEdit_LockTime")->isHidden());
    EXPECT_EQ(QStringLiteral("36"), Get<QLineEdit>("m_pLineEdit_LockTime")->text());

    // 65535 would read back as permanent: it stands as typed, but the edit
    // does not take it, so Apply refuses it.
    QLineEdit* hours = Get<QLineEdit>("m_pLineEdit_LockTime");
    // The text is typed key by key because QLineEdit applies its validator to typed input, while
    // setText() would put in a value unchecked. 65534 is the largest value the edit accepts, and
    // 65535 is 0xFFFF, the value shown above as permanent.
    hours->clear();
    QTest::keyClicks(hours, QStringLiteral("65535"));
    EXPECT_EQ(QStringLiteral("65535"), hours->text());
    EXPECT_FALSE(hours->hasAcceptableInput());
    hours->clear();
    QTest::keyClicks(hours, QStringLiteral("700000"));
    EXPECT_EQ(QStringLiteral("70000"), hours->text()) << "no sixth digit";
    hours->clear();
    QTest::keyClicks(hours, QStringLiteral("65534"));
    EXPECT_TRUE(hours->hasAcceptableInput());

    // The tooltip names the longest segment of the week in started hours.
    const struct {
        // The length is rounded up, not the clock hours counted. 08:30 to 10:15 is 1 h 45 min and
        // gives 2, although it touches three clock hours. 08:15 to 10:30 is 2 h 15 min and gives
        // 3. A day recorded throughout gives 24, and an empty week gives no tooltip.
        const char* what;
        int h1, m1, h2, m2;
        bool allDay;
        const char* tip;
    } tips[] = {
        {"08:30-10:15", 8, 30, 10, 15, false, "Lock time should be more than 2 hour(s)"},
        {"08:15-10:30", 8, 15, 10, 30, false, "Lock time should be more than 3 hour(s)"},
        {"all day", 0, 0, 0, 0, true, "Lock time should be more than 24 hour(s)"},
        {"nothing", 0, 0, 0, 0, false, ""},
    };
    for (const auto& t : tips) {
        SCOPED_TRACE(t.what);
        // The week is emptied in each round, otherwise an all-day flag or a longer segment from
        // the stored record would win over the one under test.
        std::memset(record.struRecordSched, 0, sizeof(record.struRecordSched));
        for (NET_DVR_RECORDDAY& day : record.struRecAllDay) {
            day.wAllDayRecord = 0;
        }
        record.struRecAllDay[3].wAllDayRecord = t.allDay ? 1 : 0;
        // The segment sits on the third day in the second slot and the all-day flag on the fourth
        // day, so a search that looked only at the first day or the first slot would miss them.
        record.struRecordSched[2][1].struRecordTime = NET_DVR_SCHEDTIME{BYTE(t.h1), BYTE(t.m1), BYTE(t.h2), BYTE(t.m2)};
        SchedWriteDevice(kDemoRecorderId, kSchedRecordGet, kSchedFirst, record);
        Reload();
        EXPECT_EQ(QString::fromLatin1(t.tip), Get<QLineEdit>("m_pLineEdit_LockTime")->toolTip());
    }
}

// ---- a recorder of type 203 ----

TEST_F(EventSchedulePageTest, ARecorderOfType203ShowsTheRelatedDiskOfTheChannelsOwnEntryAndCopiesIt) {
    // Three disks, the second of attribute 3; 160 IP channels, three groups.
    AddDemoRecorderCopy(QJsonObject{
        {"id", "sched203"},
        {"address", "192.0.2.173"},
        {"serial", "KS-SC-203"},
        {"mac", "02:4b:53:00:02:03"},
        {"deviceType", 203},
        {"ipChannels", 160},
        {"config", QJsonArray{QJsonObject{{"command", int(kSchedDisks)}, {"offset", 8 + 144 + 16}, {"u8", 3}}}}});
    // Group 0 out of position order: entry 0 carries channel 34, entry 1
    // channel 33.
    NET_DVR_CHAN_GROUP_RECORD_STATUS group0{};
    // Entry e is first given channel e + 1, which would put channel 33 at entry 32 and channel 34
    // at entry 33. The two are then moved to entries 1 and 0, and their old places get channel 0
    // so that neither channel appears twice.
    group0.dwSize = sizeof(group0);
    for (int e = 0; e < 64; ++e) {
        group0.struChanStatus[e].wChannelNO = static_cast<WORD>(e + 1);
    }
    group0.struChanStatus[0].wChannelNO = 34;
    group0.struChanStatus[0].dwRelatedHD = 0;
    group0.struChanStatus[1].wChannelNO = 33;
    // Disk 2 stands only in the entry that carries channel 33. Entry 32, where its position would
    // point, holds 0, so a lookup by position would select the wrong disk and be noticed.
    group0.struChanStatus[1].dwRelatedHD = 2;
    group0.struChanStatus[1].byOffLineRecord = 1;
    group0.struChanStatus[32].wChannelNO = 0;
    group0.struChanStatus[33].wChannelNO = 0;
    SchedWriteDevice("sched203", kSchedStatusGet, 0, group0);
    NET_DVR_CHAN_GROUP_RECORD_STATUS group2{};
    // Group 2 holds channels 129 to 192, so channel 140 = 128 + 11 + 1 is entry 11. The 160 IP
    // channels run from 33 to 192 and so reach exactly to the end of this group.
    group2.dwSize = sizeof(group2);
    for (int e = 0; e < 64; ++e) {
        group2.struChanStatus[e].wChannelNO = static_cast<WORD>(128 + e + 1);
    }
    group2.struChanStatus[11].dwRelatedHD = 0;  // channel 140
    SchedWriteDevice("sched203", kSchedStatusGet, 2, group2);

    ASSERT_NE(nullptr, OpenSchedule("192.0.2.173"));
    ASSERT_EQ(kSchedFirst, m_page->GetChannelNo());
    EXPECT_TRUE(Get<QCheckBox>("m_pcheckBox_DVR")->isHidden());
    EXPECT_FALSE(Get<QComboBox>("m_pcomboBoxRelatedHD")->isHidden());
    QComboBox* disks = Get<QComboBox>("m_pcomboBoxRelatedHD");
    // Each item is written as text and data, which shows that the label is one higher than the
    // stored disk index. The second disk, index 1, is missing from the list because of its
    // attribute, and the third keeps its index 2 instead of closing the gap.
    std::vector<std::string> items;
    for (int i = 0; i < disks->count(); ++i) {
        items.push_back(disks->itemText(i).toStdString() + "=" + std::to_string(disks->itemData(i).toInt()));
    }
    EXPECT_EQ((std::vector<std::string>{"not set=-1", "1=0", "3=2"}), items);
    EXPECT_EQ(2, disks->currentData().toInt()) << "the entry carrying channel 33, not the one at its position";

    // A channel of the third group reads that group's block.
    simctl::ClearCallLog();
    // With 64 channels to a group, (140 - 1) / 64 gives group 2. The status command is then asked
    // with that group index in place of a channel.
    m_page->SetChannelNo(140);
    EXPECT_EQ(0, disks->currentData().toInt());
    bool group2Read = false;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The space at the end of the searched text is needed. Without it a read of group 20 would
        // count as a read of group 2.
        group2Read = group2Read ||
                     (call.function == "NET_DVR_GetDVRConfig" && call.detail.rfind("command=6013 channel=2 ", 0) == 0);
    }
    EXPECT_TRUE(group2Read);

    // Back on 33, the disk and offline flag go to 34 and 140 on Apply.
    std::vector<int> analog;
    std::vector<int> ip;
    for (int c = kSchedFirst; c < kSchedFirst + 160; ++c) {
        ip.push_back(c);
    }
    m_page->SetCopytoPamameter(analog, ip, kSchedFirst);
    // The page must be back on channel 33 before the copy is chosen, because SetChannelNo drops a
    // pending copy. Channel 34 lies in the same group as 33 and channel 140 in another, so the
    // choice covers both cases.
    m_page->SetChannelNo(kSchedFirst);
    m_dialogAnswer = [](QDialog& dialog) {
        auto* picker = dynamic_cast<StreamCfgCopy*>(&dialog);
        if (picker == nullptr) {
            return 0;
        }
        picker->SetSeletectedChannels({34, 140});
        return 1;
    };
    Get<QPushButton>("m_pbtnScheduleCopy")->click();
    ASSERT_TRUE(m_page->CopyPending());
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Errors().empty());
    // Three channels change but only two blocks. Channels 33 and 34 share group 0 and have to go
    // out in a single write, and channel 140 adds the write of group 2.
    const std::vector<int> statusSets = SchedSets(kSchedStatusSet);
    EXPECT_EQ((std::vector<int>{0, 2}), statusSets) << "one write for each group";
    const auto after0 = SchedDeviceBlock<NET_DVR_CHAN_GROUP_RECORD_STATUS>("sched203", kSchedStatusGet, 0);
    EXPECT_EQ(2u, after0.struChanStatus[0].dwRelatedHD) << "channel 34's own entry";
    EXPECT_EQ(1, after0.struChanStatus[0].byOffLineRecord);
    EXPECT_EQ(0u, after0.struChanStatus[33].dwRelatedHD) << "not the entry at 34's position";
    const auto after2 = SchedDeviceBlock<NET_DVR_CHAN_GROUP_RECORD_STATUS>("sched203", kSchedStatusGet, 2);
    EXPECT_EQ(2u, after2.struChanStatus[11].dwRelatedHD);
    EXPECT_EQ(1, after2.struChanStatus[11].byOffLineRecord);
    // Entry 12 is channel 141, the neighbour of the copy's target. The block is written whole, so
    // the entries of channels not chosen must go back as they were read.
    EXPECT_EQ(0u, after2.struChanStatus[12].dwRelatedHD);
    EXPECT_FALSE(m_page->CopyPending());
}

// ---- the default week ----

TEST_F(EventSchedulePageTest, SwitchingRecordingOnGivesTheDefaultWeekAndARecordingChannelKeepsItsOwn) {
    auto stored = SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, kSchedFirst);
    // The default week is given only to a channel whose stored record has recording off, so the
    // enable is cleared on the device before the page reads it.
    stored.dwRecord = 0;
    SchedWriteDevice(kDemoRecorderId, kSchedRecordGet, kSchedFirst, stored);
    ASSERT_NE(nullptr, OpenSchedule());
    ASSERT_FALSE(Get<QCheckBox>("m_pcheckBox_DVR")->isChecked());
    EXPECT_FALSE(Get<QComboBox>("m_pcomboBox_RecordSchedule")->isEnabled());

    Get<QCheckBox>("m_pcheckBox_DVR")->click();
    ASSERT_TRUE(Get<QCheckBox>("m_pcheckBox_DVR")->isChecked());
    EXPECT_TRUE(Get<QComboBox>("m_pcomboBox_RecordSchedule")->isEnabled());
    EXPECT_TRUE(Get<QComboBox>("m_pcomboBox_RecordType")->isEnabled());
    const NET_DVR_RECORD_V30 record = Working();
    EXPECT_EQ(0u, record.dwRecord) << "the box gives the enable at Apply";
    // The default week is the all-day flag with type 0 on each of the seven days, with the
    // segments cleared too. Times left over from the stored record would otherwise be sent along
    // with the flag.
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(1, record.struRecAllDay[day].wAllDayRecord) << day;
        EXPECT_EQ(0, record.struRecAllDay[day].byRecordType) << day;
        for (const NET_DVR_RECORDSCHED& s : record.struRecordSched[day]) {
            EXPECT_EQ("00:00-00:00/0", SchedSegmentText(s)) << day;
        }
    }
    const NET_DVR_HOLIDAY_RECORD holiday = WorkingHoliday();
    EXPECT_EQ(1, holiday.struRecDay.wAllDayRecord) << "holidays are offered and enabled";
    EXPECT_EQ(0, holiday.struRecDay.byRecordType);
    {
        // The editor's first template has to be the one the default week matches. The block ends
        // the lookup's life before the test goes on.
        ScheduleWidget lookup(Rules::kRecordOptions, true, nullptr, false);
        EXPECT_EQ(lookup.GetTempTextByIndex(0), Get<QComboBox>("m_pcomboBox_RecordSchedule")->currentText());
    }
    EXPECT_EQ(0u, SchedSets(kSchedRecordSet).size());

    // A channel that records keeps its week when the box goes off and on.
    PickChannel(34);
    ASSERT_TRUE(Get<QCheckBox>("m_pcheckBox_DVR")->isChecked());
    const NET_DVR_RECORD_V30 before = Working(34);
    // The box goes off and on again, which is the click that gave channel 33 its default week.
    // Channel 34 is stored as recording, so its copy must stay the same byte for byte and must not
    // be marked as changed.
    Get<QCheckBox>("m_pcheckBox_DVR")->click();
    Get<QCheckBox>("m_pcheckBox_DVR")->click();
    const NET_DVR_RECORD_V30 after = Working(34);
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));
    EXPECT_FALSE(Hub()->Changed(Rules::kRecordConfig, 34));
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- the editors ----

TEST_F(EventSchedulePageTest, TheRecordEditorRefusesWhatAStorageServerCannotKeepAndCancelChangesNothing) {
    AddDemoRecorderCopy(QJsonObject{{"id", "sched2301"},
                                    {"address", "192.0.2.174"},
                                    {"serial", "KS-SC-2301"},
                                    {"mac", "02:4b:53:00:23:01"},
                                    {"deviceType", 2301}});
    ASSERT_NE(nullptr, OpenSchedule("192.0.2.174"));
    TakeEvents();
    const QString name = Get<QComboBox>("m_pcomboBox_RecordSchedule")->currentText();
    const NET_DVR_RECORD_V30 before = Working();
    // The editor itself accepts this week. The page turns it down afterwards, so one editor has
    // run, one message is shown, and both the name and the working copy are still the old ones.
    ScheduleWeek week;
    week.insert(1, {SchedSegment(8, 0, 12, 0, 0, ScheduleTimeItem::TypeCommand)});
    AnswerEditorsWith(week);
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    EXPECT_EQ(1, m_editors);
    EXPECT_EQ(std::vector<std::string>{"Information: Unsupported record type."}, TakeEvents());
    EXPECT_EQ(name, Get<QComboBox>("m_pcomboBox_RecordSchedule")->currentText());
    const NET_DVR_RECORD_V30 after = Working();
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));

    // Cancelled, even a week the device takes changes nothing.
    week.clear();
    week.insert(1, {SchedSegment(8, 0, 12, 0, 0, ScheduleTimeItem::TypeContinuous)});
    AnswerEditorsWith(week, 0);
    // Both the record and the snapshot editor are opened and cancelled, which takes the count from
    // 1 to 3. The week is one this device could take, so it is the cancel and not its content that
    // keeps it out.
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    Get<QComboBox>("m_pSnapshotScheCmb")->showPopup();
    EXPECT_EQ(3, m_editors);
    EXPECT_EQ(name, Get<QComboBox>("m_pcomboBox_RecordSchedule")->currentText());
    EXPECT_FALSE(Hub()->Changed(Rules::kRecordConfig, kSchedFirst));
    EXPECT_FALSE(Hub()->Changed(Rules::kCaptureSchedConfig, kSchedFirst));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(EventSchedulePageTest, WithoutEnabledHolidaysTheEditorsKeepTheStoredHolidaySchedules) {
    DisableHolidays(kDemoRecorderId);
    auto holiday = SchedDeviceBlock<NET_DVR_HOLIDAY_RECORD>(kDemoRecorderId, kSchedHolidayGet, kSchedFirst);
    // The stored holiday values are set apart from zero and from the default week: all day of type
    // 3 for recording, and all day plus a segment from 1:00 to 2:00 for capture. An editor result
    // that cleared or defaulted them would show.
    holiday.struRecDay.wAllDayRecord = 1;
    holiday.struRecDay.byRecordType = 3;
    SchedWriteDevice(kDemoRecorderId, kSchedHolidayGet, kSchedFirst, holiday);
    auto capture = SchedDeviceBlock<NET_DVR_SCHED_CAPTURECFG>(kDemoRecorderId, kSchedCaptureSchedGet, kSchedFirst);
    capture.struCaptureHoliday.byAllDayCapture = 1;
    capture.struHolidaySched[0].struRecordTime = NET_DVR_SCHEDTIME{1, 0, 2, 0};
    SchedWriteDevice(kDemoRecorderId, kSchedCaptureSchedGet, kSchedFirst, capture);
    ASSERT_NE(nullptr, OpenSchedule());

    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        week.insert(day, {SchedSegment(8, 0, 18, 0, 0, ScheduleTimeItem::TypeContinuous)});
    }
    AnswerEditorsWith(week);
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    EXPECT_FALSE(m_editorHoliday) << "no holiday row";
    EXPECT_EQ("08:00-18:00/0", SchedSegmentText(Working().struRecordSched[4][0]));
    EXPECT_FALSE(Hub()->Changed(Rules::kHolidayConfig, kSchedFirst)) << "the holiday record kept as read";
    EXPECT_EQ(1, WorkingHoliday().struRecDay.wAllDayRecord);

    // The answer installed for the record editor also serves this one, since both are the same
    // dialog class. Drawing segments has to switch off the weekday's all-day flag, which would
    // otherwise stand beside the drawn times.
    Get<QComboBox>("m_pSnapshotScheCmb")->showPopup();
    EXPECT_EQ(2, m_editors);
    const NET_DVR_SCHED_CAPTURECFG edited = WorkingCapture();
    EXPECT_EQ("08:00-18:00/0", SchedSegmentText(edited.struCaptureSched[4][0]));
    EXPECT_EQ(0, edited.struAllDayCapture[4].byAllDayCapture);
    EXPECT_EQ(1, edited.struCaptureHoliday.byAllDayCapture) << "the stored holiday capture kept";
    EXPECT_EQ("01:00-02:00/0", SchedSegmentText(edited.struHolidaySched[0]));

    simctl::ClearCallLog();
    Apply();
    // The holiday record is a block of its own and stays unsent because it is unchanged. The
    // holiday capture is part of the capture schedule block, so it does travel with the new week,
    // and clearing it in the working copy would have erased it on the device.
    EXPECT_TRUE(SchedSets(kSchedHolidaySet).empty());
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedCaptureSchedSet));
    EXPECT_TRUE(Errors().empty());
}

// ---- the advanced dialogs ----

TEST_F(EventSchedulePageTest, TheAdvancedDialogsEditTheWorkingCopiesOnlyWhenAccepted) {
    // Capture settings the dialog takes as they are.
    auto stored = std::make_unique<NET_DVR_JPEG_CAPTURE_CFG>();
    std::memset(stored.get(), 0, sizeof(*stored));
    stored->dwSize = sizeof(*stored);
    stored->wTimingPicSize = 19;
    stored->wTimingPicQuality = 1;
    stored->dwTimingInterval = 3;
    stored->wEventPicSize = 19;
    stored->dwEventInterval = 2000;
    stored->byEventCapTimes = 4;
    SchedWriteDevice(kDemoRecorderId, 1280, kSchedFirst, *stored);
    ASSERT_NE(nullptr, OpenSchedule());
    TakeEvents();
    const NET_DVR_RECORD_V30 before = Working();
    // The dialog answer captures these by reference. One answer thus serves both rounds, and
    // setting answer to 1 later turns cancelling into accepting.
    bool redundantShown = false;
    int preRecordItems = 0;
    int answer = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* advanced = dynamic_cast<AdvancedRecordCfg*>(&dialog)) {
            redundantShown = !advanced->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Redundant"))->isHidden();
            preRecordItems = advanced->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_PreRecord"))->count();
            // The dialog's own copies are changed even in the cancelled round. The page must
            // therefore go by the dialog's result and leave these members alone unless it was
            // accepted.
            advanced->m_struRecord.dwPreRecordTime = 4;
            advanced->m_struCabac.byRes[0] = 1;
            return answer;
        }
        if (auto* snapshot = dynamic_cast<AdvancedSnapshotCfg*>(&dialog)) {
            snapshot->findChild<QLineEdit*>(QStringLiteral("m_plineEditInterval_Event"))
                ->setText(QStringLiteral("3000"));
            if (answer == 0) {
                return 0;
            }
            // This dialog is accepted through its own slot, so the interval typed into the edit
            // has to find its way into the settings. The result the slot leaves behind is what the
            // page gets to see.
            snapshot->SlotSettings();
            EXPECT_EQ(QDialog::Accepted, snapshot->result());
            return snapshot->result();
        }
        return 0;
    };
    simctl::ClearCallLog();
    Get<QPushButton>("m_pBtnAdvanced")->click();
    Get<QPushButton>("m_pShapshotAdvBtn")->click();
    EXPECT_TRUE(redundantShown) << "the demo recorder records redundantly";
    EXPECT_EQ(8, preRecordItems) << "with No Limit";
    EXPECT_FALSE(Hub()->Changed(Rules::kRecordConfig, kSchedFirst)) << "cancelled";
    EXPECT_FALSE(Hub()->Changed(Rules::kCabacConfig, kSchedFirst));
    EXPECT_FALSE(Hub()->Changed(Rules::kCaptureConfig, kSchedFirst));

    answer = 1;
    Get<QPushButton>("m_pBtnAdvanced")->click();
    Get<QPushButton>("m_pShapshotAdvBtn")->click();
    EXPECT_EQ(4u, Working().dwPreRecordTime);
    NET_DVR_STREAM_CABAC cabac{};
    ASSERT_NE(0, Hub()->GetConfig(Rules::kCabacConfig, kSchedFirst, &cabac, 0));
    EXPECT_EQ(1, cabac.byRes[0]);
    auto jpeg = std::make_unique<NET_DVR_JPEG_CAPTURE_CFG>();
    ASSERT_NE(0, Hub()->GetConfig(Rules::kCaptureConfig, kSchedFirst, jpeg.get(), 0));
    EXPECT_EQ(3000u, jpeg->dwEventInterval);
    EXPECT_EQ(0u, SchedAllSets()) << "nothing reaches the device before Apply";
    // The advanced dialog works on the same record struct as the schedule. Taking over the new
    // pre-record time must not disturb the segments, of which the first one's type is compared
    // here.
    EXPECT_EQ(before.struRecordSched[0][0].byRecordType, Working().struRecordSched[0][0].byRecordType);

    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedRecordSet));
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedCabacSet));
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedCaptureSet));
    EXPECT_EQ(4u, SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, kSchedFirst).dwPreRecordTime);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(EventSchedulePageTest, TheRedundantRowFollowsTheBasicCapabilityAndAStorageServerHasNoUnlimitedPreRecord) {
    const struct {
        // The row disappears only when the document has a software part that lacks the element.
        // With no software part, or with no document at all, nothing speaks against it and the row
        // stays.
        const char* what;
        const char* id;
        const char* address;
        const char* mac;
        const char* basic;  // null: the request fails
        bool redundant;
    } cases[] = {
        {"software part without the element", "schedb1", "192.0.2.175", "02:4b:53:00:01:75",
         "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum>"
         "</HardwareCapability><SoftwareCapability><BackupSupport>true</BackupSupport></SoftwareCapability>"
         "</BasicCapability>",
         false},
        {"hardware part alone", "schedb2", "192.0.2.176", "02:4b:53:00:01:76",
         "<BasicCapability version=\"2.0\"><HardwareCapability><AlarmInPortNum>4</AlarmInPortNum>"
         "</HardwareCapability></BasicCapability>",
         true},
        {"no document", "schedb3", "192.0.2.177", "02:4b:53:00:01:77", nullptr, true},
        {"the demo recorder's", kDemoRecorderId, kDemoRecorder, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null mac marks the demo recorder itself, which is used with its own capability. The
        // other cases need a device of their own, with the answer in place before the page opens
        // and asks for it.
        if (c.mac != nullptr) {
            AddDemoRecorderCopy(QJsonObject{{"id", c.id},
                                            {"address", c.address},
                                            {"serial", QStringLiteral("KS-SC-%1").arg(QLatin1String(c.id))},
                                            {"mac", c.mac}});
            if (c.basic != nullptr) {
                simctl::SetAbilityAnswer(c.id, 1, c.basic);
            } else {
                simctl::SetAbilityError(c.id, 1, kSchedRefused);
            }
        }
        ASSERT_NE(nullptr, OpenSchedule(c.address));
        TakeEvents();
        // Starts out as the opposite of what is expected, so the case fails if the advanced dialog
        // never opens and the value is never set.
        bool shown = !c.redundant;
        m_dialogAnswer = [&shown](QDialog& dialog) {
            if (auto* advanced = dynamic_cast<AdvancedRecordCfg*>(&dialog)) {
                shown = !advanced->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_Redundant"))->isHidden();
            }
            return 0;
        };
        Get<QPushButton>("m_pBtnAdvanced")->click();
        EXPECT_EQ(c.redundant, shown);
    }

    AddDemoRecorderCopy(QJsonObject{{"id", "sched2301"},
                                    {"address", "192.0.2.174"},
                                    {"serial", "KS-SC-2301"},
                                    {"mac", "02:4b:53:00:23:01"},
                                    {"deviceType", 2301}});
    ASSERT_NE(nullptr, OpenSchedule("192.0.2.174"));
    int items = 0;
    m_dialogAnswer = [&items](QDialog& dialog) {
        if (auto* advanced = dynamic_cast<AdvancedRecordCfg*>(&dialog)) {
            items = advanced->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_PreRecord"))->count();
        }
        return 0;
    };
    Get<QPushButton>("m_pBtnAdvanced")->click();
    // One item fewer than the 8 that the demo recorder offers in the test of the advanced dialogs.
    // The count starts at 0, so a dialog that did not open would fail here as well.
    EXPECT_EQ(7, items) << "no No Limit";
}

// ---- Apply and copy ----

TEST_F(EventSchedulePageTest, ApplySendsTheRecordEveryTimeAndTheOthersOnlyWhenChanged) {
    ASSERT_NE(nullptr, OpenSchedule());
    // The log is not cleared between the two clicks, so the second check sees both sends. The
    // record goes out each time without an edit, while the total of 1 after the first click shows
    // that the unchanged settings stay behind.
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedRecordSet));
    EXPECT_EQ(1u, SchedAllSets()) << "nothing else changed";
    Apply();
    EXPECT_EQ((std::vector<int>{kSchedFirst, kSchedFirst}), SchedSets(kSchedRecordSet));

    simctl::ClearCallLog();
    // The click turns off a capture that the simulator has on, hence the 0 expected in byEnable
    // further down. The stored state of the offline flag is not assumed, so the device is compared
    // with the box as it stands after the click.
    Get<QCheckBox>("m_pChkBoxSnapshot")->click();
    Get<QCheckBox>("m_pcheckBox_OfflineRecord")->click();
    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedCaptureSchedSet));
    EXPECT_EQ(std::vector<int>{0}, SchedSets(kSchedStatusSet));
    EXPECT_TRUE(SchedSets(kSchedHolidaySet).empty());
    EXPECT_TRUE(SchedSets(kSchedCabacSet).empty());
    EXPECT_EQ(0,
              SchedDeviceBlock<NET_DVR_SCHED_CAPTURECFG>(kDemoRecorderId, kSchedCaptureSchedGet, kSchedFirst).byEnable);
    const auto status = SchedDeviceBlock<NET_DVR_CHAN_GROUP_RECORD_STATUS>(kDemoRecorderId, kSchedStatusGet, 0);
    EXPECT_EQ(Get<QCheckBox>("m_pcheckBox_OfflineRecord")->isChecked() ? 1 : 0,
              status.struChanStatus[32].byOffLineRecord)
        << "the entry carrying channel 33";

    // The holiday row of the editor changes the holiday record.
    ScheduleWeek week;
    // Eight entries: days 0 to 6 are the week and 7 is the holiday row. The holiday record is a
    // separate setting, so it is sent only because this row was changed. A TypeEvent segment is
    // stored as record type 3.
    for (int day = 0; day < 8; ++day) {
        week.insert(day, {SchedSegment(1, 0, 2, 0, 0, ScheduleTimeItem::TypeEvent)});
    }
    AnswerEditorsWith(week);
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    ASSERT_TRUE(m_editorHoliday);
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedHolidaySet));
    const auto holiday = SchedDeviceBlock<NET_DVR_HOLIDAY_RECORD>(kDemoRecorderId, kSchedHolidayGet, kSchedFirst);
    EXPECT_EQ("01:00-02:00/3", SchedSegmentText(holiday.struRecordSched[0]));
    EXPECT_TRUE(Errors().empty());
}

// A drop between the record and the capture schedule: the box says the
// record schedule went, so the operator knows what the device holds.
TEST_F(EventSchedulePageTest, ASaveThatFailsAfterItsFirstRecordSaysWhichWasSaved) {
    ASSERT_NE(nullptr, OpenSchedule());
    TakeEvents();
    // The capture schedule has to be changed, or Apply would not send it and the injected failure
    // would never be met. The record goes out first and succeeds, and the single error box must
    // tell both outcomes.
    Get<QCheckBox>("m_pChkBoxSnapshot")->click();
    simctl::FailCommand(kDemoRecorderId, kSchedCaptureSchedSet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedRecordSet));
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("Save capture schedule failed.Error code is")) << errors[0];
    EXPECT_NE(std::string::npos, errors[0].find("Saved before the failure: record schedule.")) << errors[0];
}

TEST_F(EventSchedulePageTest, ACopyReachesEveryChosenChannelButTheFailingOneAndEndsWithOneErrorBox) {
    ASSERT_NE(nullptr, OpenSchedule());
    TakeEvents();
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        week.insert(day, {SchedSegment(6, 0, 7, 30, 0, ScheduleTimeItem::TypeContinuous)});
    }
    AnswerEditorsWith(week);
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    std::vector<int> offered;
    QString title;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* picker = dynamic_cast<StreamCfgCopy*>(&dialog);
        if (picker == nullptr) {
            return 0;
        }
        title = picker->GetTitle();
        picker->SetSeletectedChannels({});
        offered.clear();
        // Every listed channel but the page's own is offered.
        for (int c = 30; c <= 40; ++c) {
            picker->SetSeletectedChannels({c});
            if (picker->GetSelectedCameraRows() == std::vector<int>{c}) {
                offered.push_back(c);
            }
        }
        picker->SetSeletectedChannels({34, 35, 36});
        return 1;
    };
    Get<QPushButton>("m_pbtnScheduleCopy")->click();
    EXPECT_EQ(QStringLiteral("Copy to"), title);
    EXPECT_EQ((std::vector<int>{34, 35, 36}), offered) << "the host lists the bound IP channels";
    ASSERT_TRUE(m_page->CopyPending());
    EXPECT_EQ((std::vector<int>{34, 35, 36}), m_page->CopyChannels());
    EXPECT_EQ(0u, SchedAllSets());

    // The failure is put in the middle of the three targets. Channel 36 can only get the new week
    // if the copy goes on after 35 was refused, and the one error box then shows that the failures
    // are collected until the end.
    simctl::FailCommand(kDemoRecorderId, kSchedRecordSet, 35, kSchedRefused);
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(1u, Errors().size()) << "one box after every step";
    for (int channel : {34, 36}) {
        const auto record = SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, channel);
        EXPECT_EQ("06:00-07:30/0", SchedSegmentText(record.struRecordSched[2][0])) << channel;
    }
    EXPECT_NE("06:00-07:30/0",
              SchedSegmentText(
                  SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, 35).struRecordSched[2][0]));
    // The choice is used up by this Apply even though one channel failed, so the next Apply does
    // not try that channel again by itself.
    EXPECT_FALSE(m_page->CopyPending());

    // Cancelled after an accepted choice: nothing is copied.
    m_dialogAnswer = [](QDialog& dialog) {
        if (auto* picker = dynamic_cast<StreamCfgCopy*>(&dialog)) {
            picker->SetSeletectedChannels({36});
            return 1;
        }
        return 0;
    };
    Get<QPushButton>("m_pbtnScheduleCopy")->click();
    ASSERT_TRUE(m_page->CopyPending());
    // The picker is opened a second time and cancelled, which must also discard the choice
    // accepted the first time. The Apply after it then writes to the page's own channel and not to
    // 36.
    m_dialogAnswer = [](QDialog&) { return 0; };
    Get<QPushButton>("m_pbtnScheduleCopy")->click();
    EXPECT_FALSE(m_page->CopyPending());
    EXPECT_TRUE(m_page->CopyChannels().empty());
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedRecordSet));

    // A reload drops a pending copy.
    m_dialogAnswer = [](QDialog& dialog) {
        if (auto* picker = dynamic_cast<StreamCfgCopy*>(&dialog)) {
            picker->SetSeletectedChannels({36});
            return 1;
        }
        return 0;
    };
    Get<QPushButton>("m_pbtnScheduleCopy")->click();
    ASSERT_TRUE(m_page->CopyPending());
    // The channel does not change here. Loading it again is enough to drop the choice, so a caller
    // that reloads must have the operator choose the targets anew.
    m_page->SetChannelNo(kSchedFirst);
    EXPECT_FALSE(m_page->CopyPending());
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedRecordSet));
    EXPECT_TRUE(Errors().empty());
}

// ---- a record that could not be read ----

TEST_F(EventSchedulePageTest, ARecordThatCouldNotBeReadIsReportedOnceAndNeverWritten) {
    // The window is opened first and the failure set before the page is visited, so it hits the
    // page's first read. As OpenSchedule is not used, m_page has to be filled by hand below, or
    // Get would have no page to search.
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    simctl::FailCommand(kDemoRecorderId, kSchedRecordGet, kSchedFirst, kSchedRefused);
    Visit(kSchedItem, kSchedEventGroup);
    m_page = m_window->findChild<CEventScheduleConfig*>();
    ASSERT_NE(nullptr, m_page);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size()) << "shown once";
    EXPECT_EQ(0u, errors[0].find("Error: Get record schedule failed.")) << errors[0];
    EXPECT_FALSE(m_page->SettingRead(Rules::kRecordConfig));
    EXPECT_TRUE(m_page->SettingRead(Rules::kCaptureSchedConfig));
    EXPECT_FALSE(Get<QCheckBox>("m_pcheckBox_DVR")->isChecked()) << "recording shown off";
    EXPECT_TRUE(Get<QPushButton>("m_pbtnScheduleSave")->isEnabled()) << "the other settings can still go";

    simctl::ClearCallLog();
    // On a channel read with recording off this click would put in the default week. Here the off
    // state only stands for a failed read, so the working copy has to stay unmarked.
    Get<QCheckBox>("m_pcheckBox_DVR")->click();
    ASSERT_TRUE(Get<QCheckBox>("m_pcheckBox_DVR")->isChecked());
    EXPECT_FALSE(Hub()->Changed(Rules::kRecordConfig, kSchedFirst)) << "no default week over zeros";
    AnswerEditorsWith(ScheduleWeek());
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    // If the advanced dialog did open, the installed answer would cancel it and note a "dialog"
    // event. The empty event list therefore shows that it stayed shut, just as the count of 0 does
    // for the editor.
    Get<QPushButton>("m_pBtnAdvanced")->click();
    EXPECT_EQ(0, m_editors) << "the record editor does not open";
    EXPECT_TRUE(TakeEvents().empty()) << "nor the advanced record dialog";

    Get<QCheckBox>("m_pChkBoxSnapshot")->click();
    Apply();
    EXPECT_TRUE(SchedSets(kSchedRecordSet).empty()) << "the zeros never reach the device";
    EXPECT_EQ(std::vector<int>{kSchedFirst}, SchedSets(kSchedCaptureSchedSet));
    EXPECT_TRUE(Errors().empty());
    // This reads the simulator's store directly, so the injected failure of the read command does
    // not get in the way. The 1 shows that the device still has its own record, with recording on.
    EXPECT_EQ(1u, SchedDeviceBlock<NET_DVR_RECORD_V30>(kDemoRecorderId, kSchedRecordGet, kSchedFirst).dwRecord);
}

TEST_F(EventSchedulePageTest, WhenNoSettingCouldBeReadOneBoxSaysSoAndApplyIsOff) {
    ASSERT_NE(nullptr, Open());
    TakeEvents();
    // The list has one read for each of the six settings the page keeps. If one of them were left
    // out, that setting would be read and Apply would stay enabled.
    for (uint32_t command : {kSchedRecordGet, kSchedHolidayGet, kSchedCaptureSchedGet, 1280u, 6118u, kSchedStatusGet}) {
        simctl::FailCommand(kDemoRecorderId, command, simctl::kAnyChannel, kSchedRefused);
    }
    Visit(kSchedItem, kSchedEventGroup);
    m_page = m_window->findChild<CEventScheduleConfig*>();
    ASSERT_NE(nullptr, m_page);
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(Get<QPushButton>("m_pbtnScheduleSave")->isEnabled());
    simctl::ClearCallLog();
    AnswerEditorsWith(ScheduleWeek());
    Get<QComboBox>("m_pSnapshotScheCmb")->showPopup();
    Get<QPushButton>("m_pShapshotAdvBtn")->click();
    // click() does nothing on a disabled button, so the log must stay empty. The editor and the
    // advanced dialog are tried as well, because neither may work on settings that were never
    // read.
    Get<QPushButton>("m_pbtnScheduleSave")->click();
    EXPECT_EQ(0, m_editors);
    EXPECT_TRUE(TakeEvents().empty()) << "no dialog opens";
    EXPECT_EQ(0u, SchedAllSets());
}

// ---- the operator's road ----

TEST_F(EventSchedulePageTest, AWeekDrawnInTheEditorAndALockOfHoursReachTheDevice) {
    ASSERT_NE(nullptr, OpenSchedule());
    PickChannel(34);
    TakeEvents();
    ScheduleWeek week;
    for (int day = 0; day < 7; ++day) {
        // The two segments meet at 18:00 and must stay two, since their types differ. The second
        // ends at 23:59:59 and is expected in the device block as 18:00-24:00.
        week.insert(day, {SchedSegment(8, 0, 18, 0, 0, ScheduleTimeItem::TypeContinuous),
                          SchedSegment(18, 0, 23, 59, 59, ScheduleTimeItem::TypeEvent)});
    }
    week.insert(Rules::kHolidayDay, {});
    AnswerEditorsWith(week);
    Get<QComboBox>("m_pcomboBox_RecordSchedule")->showPopup();
    ASSERT_EQ(1, m_editors);
    EXPECT_EQ(Get<QComboBox>("m_pcomboBox_RecordSchedule")->currentText(),
              Get<QComboBox>("m_pcomboBox_RecordSchedule")->toolTip());

    // A click toggles the box, so it is made only when the lock is off. Clicking regardless would
    // release a lock that the channel already has.
    if (!Get<QCheckBox>("m_pCheckBoxRecordLock")->isChecked()) {
        Get<QCheckBox>("m_pCheckBoxRecordLock")->click();
    }
    QComboBox* lock = Get<QComboBox>("m_pComboBox_LockTime");
    lock->setCurrentIndex(lock->findText(QStringLiteral("Custom(hour)")));
    ASSERT_FALSE(Get<QLineEdit>("m_pLineEdit_LockTime")->isHidden());
    Get<QLineEdit>("m_pLineEdit_LockTime")->clear();
    QTest::keyClicks(Get<QLineEdit>("m_pLineEdit_LockTime"), QStringLiteral("72"));
    // The longest segment counts and not the day's total: 8:00 to 18:00 is 10 hours, while the
    // event segment comes to just under 6. The 72 hours typed above lie well over that.
    EXPECT_EQ(QStringLiteral("Lock time should be more than 10 hour(s)"),
              Get<QLineEdit>("m_pLineEdit_LockTime")->toolTip());
    Apply();
    EXPECT_TRUE(Errors().empty());

    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kSchedRecordGet, 34, &block));
    ASSERT_EQ(sizeof(NET_DVR_RECORD_V30), block.size());
    // Reads the lock duration from its raw bytes, low byte first, so 72 is 72 | (0 << 8). A wrong
    // offset in the struct would go unnoticed if both sides of the comparison used the struct.
    EXPECT_EQ(72, block[500] | (block[501] << 8));
    NET_DVR_RECORD_V30 record;
    std::memcpy(&record, block.data(), sizeof(record));
    EXPECT_EQ(1u, record.dwRecord);
    for (int day = 0; day < 7; ++day) {
        // With drawn segments the all-day flag must be off on each day. The third slot is checked
        // as well, so that no segment of the old week is left behind the two new ones.
        EXPECT_EQ(0, record.struRecAllDay[day].wAllDayRecord) << day;
        EXPECT_EQ("08:00-18:00/0", SchedSegmentText(record.struRecordSched[day][0])) << day;
        EXPECT_EQ("18:00-24:00/3", SchedSegmentText(record.struRecordSched[day][1])) << day;
        EXPECT_EQ("00:00-00:00/0", SchedSegmentText(record.struRecordSched[day][2])) << day;
    }
}

// At the program's font the record editor's type buttons and the holiday
// row's name read whole in the editor's fixed size; a choice narrower than
// its template's name shows it elided and names it whole in its tooltip.
TEST(RecordScheduleEditorTest, TheEditorReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // The font has to be set before the editor is built, so that the editor is laid out with it.
    // The inner block destroys the editor before the old font returns, and putting that font back
    // keeps the change from reaching other tests in the same process.
    QApplication::setFont(KeloProgramFont());
    {
        ScheduleWidget editor(EventScheduleRules::kRecordOptions, true, nullptr, false);
        // The editor is shown and the events are processed before the search, because sizes are
        // only settled once the layout has run. A search before that would measure texts against
        // widths that are not final.
        editor.show();
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&editor));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    }
    QApplication::setFont(before);
}

}  // namespace
}  // namespace ykremwindow
