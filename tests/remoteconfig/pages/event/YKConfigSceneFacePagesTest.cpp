// The scene change and face detection pages of the device configuration
// window on simulated recorders: the groups of 64 read on showing and
// written by Apply, the handling boxes, the arm schedule bounded by the
// capability, the capability gate, and what the pages do with groups they
// could not read.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "event/CEventSceneCfg.h"
#include "event/CFaceDetectCfg.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {
namespace {

using YKConfig::CEventSceneCfg;
using YKConfig::CFaceDetectCfg;
using YKConfig::CTableView;
using YKConfig::ScheduleData;
using YKConfig::ScheduleTimeItem;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

// The item numbers are what OpenPage hands to ChangePageToEvent to bring up a page. The get and
// set commands below serve three purposes: matching entries in the call log, choosing which call a
// failure is injected into, and, for the get commands, naming the stored record that
// SceneDeviceRecord reads back.
const int kSceneEventItem = 16;
const int kFaceEventItem = 10;
const uint32_t kSceneGet = 3356;
const uint32_t kSceneSet = 3357;
const uint32_t kFaceGet = 3352;
const uint32_t kFaceSet = 3353;
const uint32_t kSceneRefused = 23;
const uint32_t kEventAbilityType = 17;

// The children here decide which controls a page offers. Leaving out alarmout hides the output
// list, leaving out sceneChangeDetectionRecord hides the camera list, and leaving out alarmTime
// hides the schedule controls, so tests about hidden controls pass a shorter string of their own.
const char* const kSceneAllTokens =
    "<enable opt=\"true,false\"/><sensitiveLevel min=\"1\" max=\"100\"/><alarmTime>8</alarmTime>"
    "<alarmHandleType opt=\"monitor,audio,center,picture,wirelesslight,uploadftp,alarmout\"/>"
    "<sceneChangeDetectionRecord>true</sceneChangeDetectionRecord>";

// Counts the logged calls of one function whose detail starts with the given command. The trailing
// space in the needle closes the number, so 3356 would not match a longer number such as 33560.
// The count covers the log since it was last cleared, hence the ClearCallLog before the step being
// measured.
size_t SceneCalls(const char* function, uint32_t command) {
    const std::string needle = "command=" + std::to_string(command) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function && call.detail.find(needle) == 0) {
            ++count;
        }
    }
    return count;
}

// Builds the key under which a group's record is read and written. Groups count from 1, so rows 0
// to 63 belong to group 1 and row 64 opens group 2. The whole structure is handed over as the
// condition, so it is zeroed first to leave no undefined bytes in it.
NET_DVR_CHANNEL_GROUP SceneCondition(int channel, int group) {
    NET_DVR_CHANNEL_GROUP condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(channel);
    condition.dwGroup = static_cast<DWORD>(group);
    return condition;
}

// The record the device keeps for the channel and group; false when the
// device never read or wrote it.
template <class Record>
bool SceneDeviceRecord(const char* id, uint32_t get, int channel, int group, Record& record) {
    const NET_DVR_CHANNEL_GROUP condition = SceneCondition(channel, group);
    std::vector<uint8_t> bytes;
    if (!simctl::ReadBatchRecord(id, get, &condition, sizeof(condition), &bytes)) {
        return false;
    }
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // The test therefore runs on after a size mismatch, and the copy is bounded by the smaller
    // size so that neither buffer is overrun.
    EXPECT_EQ(sizeof(Record), bytes.size());
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(Record)));
    return true;
}

// Checks that a link list holds the end mark 0xFFFFFFFF in every entry from the given index on.
// Passing the number of links checks the unused tail, and passing 0 checks that the whole list is
// empty.
bool SceneEnded(const DWORD (&list)[64], size_t from) {
    for (size_t k = from; k < 64; ++k) {
        if (list[k] != 0xFFFFFFFF) {
            return false;
        }
    }
    return true;
}

// Starts on the hour and stops at half past, so SceneSegment(1, 2) runs from 01:00 to 02:30 and
// SceneSegment(3, 4) from 03:00 to 04:30. Segments built from consecutive pairs of hours therefore
// do not overlap.
ScheduleData SceneSegment(int startHour, int stopHour) {
    ScheduleData segment;
    segment.timeStart = QTime(startHour, 0);
    segment.timeStop = QTime(stopHour, 30);
    segment.type = ScheduleTimeItem::TypeMotion;
    return segment;
}

// Shared ground for both pages. A test adds a recorder, sets its event capability, injects any
// read failure, and then opens the page, because the page reads its groups while it is being
// shown. The widget helpers below work on the page opened last.
class SceneFacePagesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_templates = std::make_unique<kelotest::ScheduleTemplates>();
    }
    void TearDown() override {
        // The base fixture is taken down first, so the schedule templates outlive whatever it
        // still has open.
        DeviceConfigWindowFixture::TearDown();
        m_templates.reset();
    }

    // A copy of the demo recorder with analog channels from 1, IP channels
    // from 33 (each with a camera) and local alarm outputs.
    static void AddRecorder(const char* id, const char* address, int analog, int ip, int outputs) {
        QJsonObject changes;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-SC-") + QLatin1String(id);
        // The last byte of the hardware address is taken from the last two characters of the
        // network address, so recorders stay distinct as long as those two characters differ.
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:05:") + QString::fromLatin1(address).right(2);
        changes[QStringLiteral("analogChannels")] = analog;
        changes[QStringLiteral("ipChannels")] = ip;
        // IP channels are numbered from 33 whatever the analog count, so at most 32 analog
        // channels fit without a clash. With 20 analog and 50 IP channels the numbers are 1 to 20
        // and 33 to 82.
        changes[QStringLiteral("firstIpChannel")] = 33;
        changes[QStringLiteral("alarmOutputs")] = outputs;
        changes[QStringLiteral("zeroChannels")] = 0;
        QJsonArray channels;
        for (int k = 1; k <= analog; ++k) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = k;
            channel[QStringLiteral("name")] = QStringLiteral("Bay %1").arg(k);
            channels.append(channel);
        }
        for (int k = 0; k < ip; ++k) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = 33 + k;
            channel[QStringLiteral("camera")] = QStringLiteral("cam-lobby");
            channels.append(channel);
        }
        changes[QStringLiteral("channels")] = channels;
        changes[QStringLiteral("alarms")] = QJsonArray();
        AddDemoRecorderCopy(changes);
    }
    // The device's event document; children in the order devices write
    // them, which is the order the document is read in.
    static void SetEvents(const char* id, const std::string& scene, const std::string& face) {
        // Each argument is put unchanged inside its own wrapper element, so callers pass the child
        // elements alone. A page that is already open is not told of the new answer; the tests
        // open the page again after changing it.
        simctl::SetAbilityAnswer(id, kEventAbilityType,
                                 "<EventAbility version=\"2.0\"><FaceDetection>" + face +
                                     "</FaceDetection><SceneChangeDetection>" + scene +
                                     "</SceneChangeDetection></EventAbility>",
                                 "EventAbility");
    }

    template <class Page>
    Page* OpenPage(const char* address, int item) {
        // A window that does not open, or a page change that is turned down, gives null, which
        // each test catches with ASSERT_NE before touching a widget. On that path m_page keeps its
        // earlier value, so the widget helpers must not be used after it.
        if (Open(address) == nullptr || m_window->ChangePageToEvent(item) != TRUE) {
            return nullptr;
        }
        Page* page = m_window->findChild<Page*>();
        EXPECT_NE(nullptr, page);
        m_page = page;
        return page;
    }
    CEventSceneCfg* OpenScene(const char* address) { return OpenPage<CEventSceneCfg>(address, kSceneEventItem); }
    CFaceDetectCfg* OpenFace(const char* address) { return OpenPage<CFaceDetectCfg>(address, kFaceEventItem); }

    template <class W>
    W* Get(const char* name) const {
        W* widget = m_page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    CTableView* Outputs() const { return Get<CTableView>("m_pTableAlarmOut"); }
    CTableView* Records() const { return Get<CTableView>("m_pTableRecordChans"); }
    QPushButton* Apply() const { return Get<QPushButton>("m_pBtnApply"); }
    YKConfig::CDevConfigUnify* Hub() const { return m_window->GetDevConfigUnify(); }
    // The number stored with the row, which is what the page puts into a record's link list. It is
    // not the row index: with 20 analog channels, row 20 carries 33.
    static DWORD RowId(const CTableView* table, int row) { return table->GetUserDefineData(row, 0, 32).toUInt(); }
    static int Checked(const CTableView* table) {
        int count = 0;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            // Any state other than unchecked counts, so a partially checked row would count as
            // well.
            count += table->GetCheckState(row, 0) != Qt::Unchecked ? 1 : 0;
        }
        return count;
    }

    // Lays a record into the hub's working copy and the device before the
    // page reads it, as another client would have left it.
    template <class Record>
    void Seed(int id, int channel, int group, Record record) {
        // The record is read, replaced as a whole and then sent to the device. Nothing is merged
        // from what was read, so callers must fill every field that matters, including the end
        // marks of both lists; dwSize is the one field set here. The page still shows its earlier
        // values until SetChannelNo makes it load again.
        NET_DVR_CHANNEL_GROUP condition = SceneCondition(channel, group);
        Record read{};
        ASSERT_NE(0, Hub()->GetConfig(id, &read, &condition, 1, 0));
        record.dwSize = sizeof(Record);
        ASSERT_NE(0, Hub()->SetConfig(id, &record, &condition, 1));
        ASSERT_NE(0, Hub()->UpdateToDevice(id, &condition, 1));
    }

    std::vector<std::string> Errors() {
        // Taking the events empties the queue, so each call reports the errors since the previous
        // one. Other events are dropped along the way; a test that cares about them has to look at
        // TakeEvents itself.
        std::vector<std::string> errors;
        for (const std::string& event : TakeEvents()) {
            // rfind with position 0 can match at the very start alone, which makes it a prefix
            // test.
            if (event.rfind("Error: ", 0) == 0) {
                errors.push_back(event);
            }
        }
        return errors;
    }

    std::unique_ptr<kelotest::ScheduleTemplates> m_templates;
    // Not owned; the page belongs to the window, and OpenPage sets this pointer.
    QWidget* m_page = nullptr;
};

// ---- scene change: lists, groups and Apply ----

TEST_F(SceneFacePagesTest, SceneLinksTheCheckedOutputAndCameraOfOneGroup) {
    AddRecorder("scene16", "192.0.2.61", 16, 0, 4);
    SetEvents("scene16", kSceneAllTokens, "");
    CEventSceneCfg* page = OpenScene("192.0.2.61");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->GetChannelNo());
    // The group count is the row count divided by 64, plus one: 16 rows give 0 + 1 = 1, and 70
    // rows give 1 + 1 = 2.
    EXPECT_EQ(1, page->GroupCount());
    ASSERT_EQ(4, Outputs()->GetRowCount());
    ASSERT_EQ(16, Records()->GetRowCount());
    EXPECT_EQ("A->2", Outputs()->GetText(1, 0).toStdString());
    EXPECT_EQ("Camera10", Records()->GetText(9, 0).toStdString());
    // The fresh channel: on at 50, monitor and audio warning, nothing linked.
    EXPECT_TRUE(Get<QCheckBox>("m_pChckSceneDetectEnable")->isChecked());
    EXPECT_EQ(50, Get<QSlider>("m_pSldDetectSensitivity")->value());
    EXPECT_EQ("Sensitivity(50) ", Get<QLabel>("m_pLaDetectSensitivity")->text().toStdString());
    EXPECT_TRUE(Get<QCheckBox>("m_pChck_Handle_Monitor")->isChecked());
    EXPECT_TRUE(Get<QCheckBox>("m_pChck_Handle_Audio")->isChecked());
    // Neither count can be negative, so a sum of 0 proves that both lists are unchecked.
    EXPECT_EQ(0, Checked(Outputs()) + Checked(Records()));
    EXPECT_TRUE(Errors().empty());

    // The output list takes part only while its handling box is ticked, so the box is clicked
    // before a row is checked. The click also adds the 0x8 expected in the handling word below.
    Get<QCheckBox>("m_pChck_Handle_AlarmOutput")->click();
    EXPECT_TRUE(Outputs()->isEnabled());
    Outputs()->SetCheckState(1, 0, true);
    Records()->SetCheckState(9, 0, true);
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, SceneCalls("NET_DVR_SetDeviceConfig", kSceneSet));
    NET_DVR_SCENECHANGE_DETECTION sent{};
    ASSERT_TRUE(SceneDeviceRecord("scene16", kSceneGet, 1, 1, sent));
    EXPECT_EQ(1u, sent.dwRelAlarmOutNum);
    EXPECT_EQ(2u, sent.dwRelAlarmOut[0]);
    EXPECT_TRUE(SceneEnded(sent.dwRelAlarmOut, 1));
    EXPECT_EQ(1u, sent.dwRelRecordChanNum);
    // The analog channels are numbered without gaps, so the tenth row is nine above the first.
    EXPECT_EQ(RowId(Records(), 0) + 9, sent.dwRelRecordChan[0]);
    EXPECT_TRUE(SceneEnded(sent.dwRelRecordChan, 1));
    // The two boxes that were on from the start and the output box clicked above add up to 0x1 +
    // 0x2 + 0x8 = 0xB.
    EXPECT_EQ(0x1u | 0x2u | 0x8u, sent.dwHandleType);
    EXPECT_EQ(1, sent.byEnable);
    EXPECT_EQ(50, sent.bySensitiveLevel);

    // Shown again, the links come back checked from the lists.
    page->SetChannelNo(1);
    EXPECT_EQ(Qt::Checked, Outputs()->GetCheckState(1, 0));
    EXPECT_EQ(Qt::Checked, Records()->GetCheckState(9, 0));
    EXPECT_EQ(2, Checked(Outputs()) + Checked(Records()));
}

TEST_F(SceneFacePagesTest, SceneReadsAndWritesEveryGroupAndStopsAtARefusedOne) {
    AddRecorder("scene70", "192.0.2.62", 20, 50, 0);
    SetEvents("scene70",
              "<sensitiveLevel min=\"1\" max=\"100\"/><alarmHandleType opt=\"monitor\"/>"
              "<sceneChangeDetectionRecord>true</sceneChangeDetectionRecord>",
              "");
    simctl::ClearCallLog();
    CEventSceneCfg* page = OpenScene("192.0.2.62");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(2, page->GroupCount());
    ASSERT_EQ(70, Records()->GetRowCount());
    // isVisibleTo asks whether the widget would show if the page did, so the answer depends on the
    // page hiding it and not on the window being on screen.
    EXPECT_FALSE(Get<QWidget>("m_pWidgetAlarmOut")->isVisibleTo(page));
    NET_DVR_SCENECHANGE_DETECTION group1{};
    NET_DVR_SCENECHANGE_DETECTION group2{};
    EXPECT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 1, group1)) << "read on showing";
    EXPECT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 2, group2)) << "read on showing";

    // Rows 63 and 64 sit on either side of the group boundary, while rows 0 and 69 are the two
    // ends of the list. Each group packs its links from index 0, so rows 64 and 69 must arrive as
    // entries 0 and 1 of group 2.
    Records()->SetCheckState(0, 0, true);
    Records()->SetCheckState(63, 0, true);
    Records()->SetCheckState(64, 0, true);
    Records()->SetCheckState(69, 0, true);
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(2u, SceneCalls("NET_DVR_SetDeviceConfig", kSceneSet));
    ASSERT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 1, group1));
    ASSERT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 2, group2));
    EXPECT_EQ(2u, group1.dwRelRecordChanNum);
    EXPECT_EQ(RowId(Records(), 0), group1.dwRelRecordChan[0]);
    EXPECT_EQ(RowId(Records(), 63), group1.dwRelRecordChan[1]);
    EXPECT_EQ(2u, group2.dwRelRecordChanNum);
    EXPECT_EQ(RowId(Records(), 64), group2.dwRelRecordChan[0]);
    EXPECT_EQ(RowId(Records(), 69), group2.dwRelRecordChan[1]);
    // Row 69 is the IP channel with index 69 - 20 = 49, which gives number 33 + 49 = 82.
    EXPECT_EQ(33u + 49u, RowId(Records(), 69)) << "the last IP camera";
    EXPECT_TRUE(SceneEnded(group2.dwRelRecordChan, 2));

    // Group 2 refused: the write failure names the setting, group 1 stays
    // written.
    Records()->SetCheckState(1, 0, true);
    Records()->SetCheckState(65, 0, true);
    // The failure is aimed at the second write of the set command. Apply writes the groups in
    // order, so group 1 goes through and group 2 is turned down.
    simctl::FailNthCall("NET_DVR_SetDeviceConfig", kSceneRefused, 2, kSceneSet);
    Apply()->click();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].rfind("Error: Save Scene detection failed.", 0)) << errors[0];
    EXPECT_GT(errors[0].size(), std::string("Error: Save Scene detection failed.").size()) << "with the error text";
    ASSERT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 1, group1));
    ASSERT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 2, group2));
    // Group 1 now links rows 0, 1 and 63. Group 2 still has rows 64 and 69 on the device, without
    // the newly checked row 65.
    EXPECT_EQ(3u, group1.dwRelRecordChanNum);
    EXPECT_EQ(2u, group2.dwRelRecordChanNum);
}

TEST_F(SceneFacePagesTest, ExactlySixtyFourRowsWriteASecondGroupWithEmptyLists) {
    // 14 analog and 50 IP channels make exactly 64 rows, so 64 / 64 + 1 gives a second group that
    // has no row of its own. It is still read and written, and its lists must hold end marks
    // throughout.
    AddRecorder("scene64", "192.0.2.63", 14, 50, 0);
    SetEvents("scene64",
              "<alarmHandleType opt=\"monitor\"/><sceneChangeDetectionRecord>true</sceneChangeDetectionRecord>", "");
    CEventSceneCfg* page = OpenScene("192.0.2.63");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(64, Records()->GetRowCount());
    ASSERT_EQ(2, page->GroupCount());
    // The last row of group 1; an error of one in the boundary would put this link into group 2.
    Records()->SetCheckState(63, 0, true);
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    NET_DVR_SCENECHANGE_DETECTION group2{};
    ASSERT_TRUE(SceneDeviceRecord("scene64", kSceneGet, 1, 2, group2));
    EXPECT_EQ(0u, group2.dwRelRecordChanNum);
    EXPECT_TRUE(SceneEnded(group2.dwRelRecordChan, 0));
    EXPECT_TRUE(SceneEnded(group2.dwRelAlarmOut, 0));
}

// ---- scene change: unread groups ----

TEST_F(SceneFacePagesTest, ARefusedReadIsShownOnceAndNothingIsWritten) {
    AddRecorder("scene16", "192.0.2.61", 16, 0, 4);
    SetEvents("scene16", kSceneAllTokens, "");
    // Set before the page opens, because the read happens on showing. This recorder has a single
    // group, so one failed read leaves the page without any record.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kSceneRefused, 1, kSceneGet);
    simctl::ClearCallLog();
    CEventSceneCfg* page = OpenScene("192.0.2.61");
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].rfind("Error: Get Scece detection failed.", 0)) << errors[0];
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_EQ(0, Outputs()->GetRowCount() + Records()->GetRowCount()) << "nothing to link from an unread record";
    // Called directly, since a click on a disabled button does nothing and would not reach the
    // code that must hold back the write. The schedule slot is tried in the same way.
    page->SetSceneDetectCfg();
    page->OnSlotArmSchedule();
    EXPECT_EQ(0u, SceneCalls("NET_DVR_SetDeviceConfig", kSceneSet));
    EXPECT_TRUE(TakeEvents().empty()) << "no editor for a record never read";
}

TEST_F(SceneFacePagesTest, OnlyTheGroupsThatWereReadAreWritten) {
    AddRecorder("scene70", "192.0.2.62", 20, 50, 0);
    SetEvents("scene70",
              "<alarmHandleType opt=\"monitor\"/><sceneChangeDetectionRecord>true</sceneChangeDetectionRecord>", "");
    // The second read fails, so group 1 is loaded and group 2 is not. That yields one error, and
    // Apply stays available for the group that was read.
    simctl::FailNthCall("NET_DVR_GetDeviceConfig", kSceneRefused, 2, kSceneGet);
    CEventSceneCfg* page = OpenScene("192.0.2.62");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1u, Errors().size());
    EXPECT_TRUE(Apply()->isEnabled()) << "group 1 was read";
    Records()->SetCheckState(2, 0, true);
    // Row 66 falls into the unread group. Its check mark is left out of the write without an
    // error, because sending the group would replace device data that the page has not seen.
    Records()->SetCheckState(66, 0, true);
    simctl::ClearCallLog();
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, SceneCalls("NET_DVR_SetDeviceConfig", kSceneSet));
    NET_DVR_SCENECHANGE_DETECTION group1{};
    NET_DVR_SCENECHANGE_DETECTION group2{};
    ASSERT_TRUE(SceneDeviceRecord("scene70", kSceneGet, 1, 1, group1));
    EXPECT_EQ(1u, group1.dwRelRecordChanNum);
    EXPECT_FALSE(SceneDeviceRecord("scene70", kSceneGet, 1, 2, group2)) << "never read, never written";
}

// ---- scene change: handling word, schedule and the capability gate ----

TEST_F(SceneFacePagesTest, HiddenBoxesKeepTheEmapBitAndDropUnknownBits) {
    AddRecorder("scene16", "192.0.2.61", 16, 0, 4);
    SetEvents("scene16", "<alarmTime>8</alarmTime><alarmHandleType opt=\"picture,monitor\"/>", "");
    CEventSceneCfg* page = OpenScene("192.0.2.61");
    ASSERT_NE(nullptr, page);
    NET_DVR_SCENECHANGE_DETECTION record{};
    record.byEnable = 1;
    // 0xC1 is 0x80 + 0x40 + 0x1. The page must send 0x41: 0x1 comes from the monitor box, 0x40
    // survives although its box is hidden, and 0x80, which has no box, is dropped.
    record.dwHandleType = 0xC1;
    // A zeroed list would hold 64 zeros where the end mark belongs, so both lists are filled with
    // 0xFFFFFFFF before seeding.
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFFu);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFFu);
    record.struAlarmTime[0][0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    Seed(YKConfig::CRecordSlot<YKConfig::SceneConfig>::ConfigId(), 1, 1, record);
    page->SetChannelNo(1);
    EXPECT_FALSE(Get<QWidget>("m_pWidgetAlarmOut")->isVisibleTo(page));
    EXPECT_FALSE(Get<QWidget>("m_pGbTriggerRecord")->isVisibleTo(page));
    EXPECT_TRUE(Get<QCheckBox>("m_pChck_Handle_EmailLinkage")->isVisibleTo(page));
    EXPECT_FALSE(Get<QCheckBox>("m_pChck_Handle_Emap")->isVisibleTo(page));
    EXPECT_FALSE(Get<QCheckBox>("m_pChck_Handle_Audio")->isVisibleTo(page));
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    NET_DVR_SCENECHANGE_DETECTION sent{};
    ASSERT_TRUE(SceneDeviceRecord("scene16", kSceneGet, 1, 1, sent));
    EXPECT_EQ(0x41u, sent.dwHandleType);
}

TEST_F(SceneFacePagesTest, TheEditorKeepsTheCapabilitysSegmentsAndAbsentScheduleControlsPassTheWeek) {
    AddRecorder("scene16", "192.0.2.61", 16, 0, 4);
    SetEvents("scene16", "<alarmTime>4</alarmTime><alarmHandleType opt=\"monitor\"/>", "");
    CEventSceneCfg* page = OpenScene("192.0.2.61");
    ASSERT_NE(nullptr, page);
    size_t shownMost = 0;
    // Stands in for the user in the schedule editor. It notes the longest day the editor was
    // given, then enters six segments on one day, two more than the capability's four, and accepts
    // by returning 1. Any other dialog is answered with 0.
    m_dialogAnswer = [&shownMost](QDialog& dialog) {
        auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
        if (editor == nullptr) {
            return 0;
        }
        for (const auto& day : editor->GetRecordParameters()) {
            shownMost = std::max(shownMost, day.size());
        }
        ScheduleWeek week;
        week.insert(1, {SceneSegment(1, 2), SceneSegment(3, 4), SceneSegment(5, 6), SceneSegment(7, 8),
                        SceneSegment(9, 10), SceneSegment(11, 12)});
        editor->SetRecordParameters(week);
        return 1;
    };
    page->OnSlotArmSchedule();
    // The callback holds a reference to the local shownMost, so it is removed as soon as the
    // editor has closed.
    m_dialogAnswer = nullptr;
    EXPECT_LE(shownMost, 4u);
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    NET_DVR_SCENECHANGE_DETECTION sent{};
    ASSERT_TRUE(SceneDeviceRecord("scene16", kSceneGet, 1, 1, sent));
    const NET_DVR_SCHEDTIME zero{0, 0, 0, 0};
    // The new week has an entry for key 1 alone, and that key does not land on index 0 of the
    // record. Day 0 therefore ends up empty, and its first slot must be all zeros.
    EXPECT_EQ(0, std::memcmp(&zero, &sent.struAlarmTime[0][0], sizeof(zero))) << "the all-day default was replaced";
    for (int day = 0; day < 7; ++day) {
        // With four segments allowed, slots 0 to 3 may be used and slots 4 to 7 must be zero on
        // each day. The fifth and sixth segments entered above would show up here if the limit
        // were ignored.
        for (int segment = 4; segment < 8; ++segment) {
            EXPECT_EQ(0, std::memcmp(&zero, &sent.struAlarmTime[day][segment], sizeof(zero))) << day << " " << segment;
        }
    }

    // Without alarmTime the schedule controls go and the stored week passes
    // through an Apply of other changes.
    SetEvents("scene16", "<sensitiveLevel min=\"1\" max=\"100\"/><alarmHandleType opt=\"monitor\"/>", "");
    CEventSceneCfg* plain = OpenScene("192.0.2.61");
    ASSERT_NE(nullptr, plain);
    EXPECT_FALSE(Get<QWidget>("m_pComboArmSchedule")->isVisibleTo(plain));
    // A change unrelated to the schedule, so that the Apply has something to write and the
    // comparison below shows that the week went back byte for byte.
    Get<QSlider>("m_pSldDetectSensitivity")->setValue(70);
    Apply()->click();
    NET_DVR_SCENECHANGE_DETECTION again{};
    ASSERT_TRUE(SceneDeviceRecord("scene16", kSceneGet, 1, 1, again));
    EXPECT_EQ(70, again.bySensitiveLevel);
    EXPECT_EQ(0, std::memcmp(sent.struAlarmTime, again.struAlarmTime, sizeof(sent.struAlarmTime)));
}

TEST_F(SceneFacePagesTest, WithoutTheElementThePageIsDisabledAndTouchesNothing) {
    AddRecorder("scene16", "192.0.2.61", 16, 0, 4);
    SetEvents("scene16", "", "");
    // Cleared before opening, so the zero counts below also cover reads made while the page is
    // being shown.
    simctl::ClearCallLog();
    CEventSceneCfg* page = OpenScene("192.0.2.61");
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->isEnabled());
    page->SetSceneDetectCfg();
    EXPECT_EQ(0u, SceneCalls("NET_DVR_GetDeviceConfig", kSceneGet));
    EXPECT_EQ(0u, SceneCalls("NET_DVR_SetDeviceConfig", kSceneSet));
    EXPECT_TRUE(Errors().empty());
}

// ---- face detection ----

TEST_F(SceneFacePagesTest, FaceSwitchesGoBackAsLoadedWhetherShownOrNot) {
    AddRecorder("face16", "192.0.2.64", 16, 0, 6);
    // The first case shows the boxes with detection off and display on: the display box is then
    // checked but disabled, and must still be sent as 1. The other two cases hide both boxes and
    // try the enable switch on and off, so a hidden box cannot fall back to a fixed value
    // unnoticed.
    struct Case {
        const char* face;
        bool shown;
        BYTE enable;
        BYTE display;
    } cases[] = {
        {"<detectFaceEnable/><alarmHandleType opt=\"monitor\"/>", true, 0, 1},
        {"<detectFaceSensitive min=\"1\" max=\"5\"/>", false, 1, 1},
        {"<detectFaceSensitive min=\"1\" max=\"5\"/>", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        SetEvents("face16", "", c.face);
        CFaceDetectCfg* page = OpenFace("192.0.2.64");
        ASSERT_NE(nullptr, page);
        NET_DVR_DETECT_FACE record{};
        record.byEnableDetectFace = c.enable;
        record.byEnableDisplay = c.display;
        record.byDetectSensitive = 2;
        // A marker in a field no control represents. It comes back only if the page edits the
        // loaded record instead of building a new one.
        record.byRes3[5] = 0x77;
        std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFFu);
        std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFFu);
        Seed(YKConfig::CRecordSlot<YKConfig::FaceDetectConfig>::ConfigId(), 1, 1, record);
        page->SetChannelNo(1);
        QCheckBox* enable = Get<QCheckBox>("m_pChckFaceDetectEnable");
        QCheckBox* display = Get<QCheckBox>("m_pChckDisplayEnable");
        EXPECT_EQ(c.shown, enable->isVisibleTo(page));
        EXPECT_EQ(c.shown, display->isVisibleTo(page));
        EXPECT_EQ(c.enable != 0, enable->isChecked());
        EXPECT_TRUE(display->isChecked());
        EXPECT_EQ(c.enable != 0, display->isEnabled()) << "display follows the enable switch";
        Apply()->click();
        EXPECT_TRUE(Errors().empty());
        NET_DVR_DETECT_FACE sent{};
        ASSERT_TRUE(SceneDeviceRecord("face16", kFaceGet, 1, 1, sent));
        EXPECT_EQ(c.enable, sent.byEnableDetectFace);
        EXPECT_EQ(1, sent.byEnableDisplay);
        EXPECT_EQ(0x77, sent.byRes3[5]) << "unnamed bytes go back as read";
    }
}

TEST_F(SceneFacePagesTest, FaceOutputsUncheckedSinceAreEndedAndNeverComeBack) {
    AddRecorder("face16", "192.0.2.64", 16, 0, 6);
    SetEvents("face16", "", "<detectFaceEnable/><alarmHandleType opt=\"monitor,alarmout\"/>");
    CFaceDetectCfg* page = OpenFace("192.0.2.64");
    ASSERT_NE(nullptr, page);
    NET_DVR_DETECT_FACE record{};
    record.byEnableDetectFace = 1;
    record.dwHandleType = 0x8;
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), 0xFFFFFFFFu);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), 0xFFFFFFFFu);
    record.dwRelAlarmOutNum = 5;
    // Outputs 1 to 5 of 6 are linked, which checks rows 0 to 4. Unchecking rows 2 to 4 leaves 1
    // and 2, and entries 2 to 4 must become end marks instead of keeping the old 3, 4 and 5.
    for (DWORD k = 0; k < 5; ++k) {
        record.dwRelAlarmOut[k] = k + 1;
    }
    Seed(YKConfig::CRecordSlot<YKConfig::FaceDetectConfig>::ConfigId(), 1, 1, record);
    page->SetChannelNo(1);
    ASSERT_EQ(6, Outputs()->GetRowCount());
    EXPECT_EQ(5, Checked(Outputs()));
    for (int row = 2; row < 5; ++row) {
        Outputs()->SetCheckState(row, 0, false);
    }
    Apply()->click();
    EXPECT_TRUE(Errors().empty());
    NET_DVR_DETECT_FACE sent{};
    ASSERT_TRUE(SceneDeviceRecord("face16", kFaceGet, 1, 1, sent));
    EXPECT_EQ(2u, sent.dwRelAlarmOutNum);
    EXPECT_EQ(1u, sent.dwRelAlarmOut[0]);
    EXPECT_EQ(2u, sent.dwRelAlarmOut[1]);
    EXPECT_TRUE(SceneEnded(sent.dwRelAlarmOut, 2));
    // Loading the channel again would bring leftover entries back as check marks, so the count is
    // taken once more.
    page->SetChannelNo(1);
    EXPECT_EQ(2, Checked(Outputs()));
}

TEST_F(SceneFacePagesTest, FaceLabelKeepsItsTextUntilTheSliderMoves) {
    AddRecorder("face16", "192.0.2.64", 16, 0, 6);
    SetEvents("face16", "", "<detectFaceEnable/><detectFaceSensitive min=\"0\" max=\"5\"/>");
    CFaceDetectCfg* page = OpenFace("192.0.2.64");
    ASSERT_NE(nullptr, page);
    // A Qt slider signals only a change of value. Loading 0 into a slider that already stands at 0
    // signals nothing, so the label keeps its first text until the move to 3.
    EXPECT_EQ(0, Get<QSlider>("m_pSldDetectSensitivity")->value());
    EXPECT_EQ("Detect Sensitivity:", Get<QLabel>("m_pLaDetectSensitivity")->text().toStdString());
    Get<QCheckBox>("m_pChckFaceDetectEnable")->click();
    Get<QSlider>("m_pSldDetectSensitivity")->setValue(3);
    EXPECT_EQ("Sensitivity(3) ", Get<QLabel>("m_pLaDetectSensitivity")->text().toStdString());
}

TEST_F(SceneFacePagesTest, AFaceReadFailureNamesTheSettingAndAFreshChannelIsOff) {
    AddRecorder("face16", "192.0.2.64", 16, 0, 6);
    SetEvents("face16", "", "<detectFaceEnable/><alarmHandleType opt=\"monitor\"/>");
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kSceneRefused, 1, kFaceGet);
    CFaceDetectCfg* page = OpenFace("192.0.2.64");
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].rfind("Error: Get face detection failed.", 0)) << errors[0];
    EXPECT_FALSE(Apply()->isEnabled());
    // The injected failure is used up by the first read, so loading the same channel again
    // succeeds and makes Apply available. Unlike a fresh scene change record, which is on, a fresh
    // face record is off.
    page->SetChannelNo(1);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_FALSE(Get<QCheckBox>("m_pChckFaceDetectEnable")->isChecked());
}

}  // namespace
}  // namespace ykremwindow
