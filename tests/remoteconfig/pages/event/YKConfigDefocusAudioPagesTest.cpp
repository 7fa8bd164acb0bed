// The defocus and audio exception pages of the device configuration window
// on the simulated devices: what they load from and send to the devices'
// batch items, the linkage layout by the capability, the all-day arming of
// a detection switched on, reads that fail, and the audio page's live level
// connection with the levels it charts.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "event/CAudioShowWidget.h"
#include "event/CChannelConfig.h"
#include "event/CEventAudioConfig.h"
#include "event/CEventBatchRules.h"
#include "event/CEventDefocusConfig.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {
namespace {

using YKConfig::CBaseDlgWithChannel;
using YKConfig::CChannelConfig;
using YKConfig::CEventAudioConfig;
using YKConfig::CEventBatchRules;
using YKConfig::CEventDefocusConfig;
using YKConfig::CTableView;
using YKConfig::EHostedPage;
using YKConfig::ScheduleWidget;

// Visit takes an item and its group, so the two item numbers below are used together with this
// one.
constexpr int kBatchEventGroup = 2;
constexpr int kAudioItem = 13;
constexpr int kDefocusItem = 14;
// The same simulated camera under two names: the window is opened by the address, while the
// simulator's record calls take the id.
constexpr const char* kBatchCamera = "192.0.2.21";
constexpr const char* kBatchCameraId = "cam-lobby";
// The write commands as decimal numbers, because BatchWrites searches for them in the text of the
// call log.
constexpr uint32_t kDefocusSet = 3365;
constexpr uint32_t kAudioSet = 3367;
// The error the tests inject with FailNextCall; the refused level start expects the same number
// back from CodeOf.
constexpr uint32_t kBatchRefused = 23;

// Reads what the simulated device itself holds, past the window and its working copy, so a test
// can tell an applied value from one that is merely edited. It checks with EXPECT because a
// function that returns a value cannot use ASSERT. A record of another size leaves the item all
// zero rather than half filled.
template <typename T>
T BatchDeviceItem(const char* device, uint32_t getCommand, int channel) {
    const NET_DVR_CHANNEL_GROUP condition = CEventBatchRules::Condition(channel);
    std::vector<uint8_t> record;
    T item;
    std::memset(&item, 0, sizeof(item));
    EXPECT_TRUE(simctl::ReadBatchRecord(device, getCommand, &condition, sizeof(condition), &record)) << getCommand;
    if (record.size() == sizeof(item)) {
        std::memcpy(&item, record.data(), sizeof(item));
    }
    return item;
}

// Changes the item behind the window's back. The tests open the page again afterwards to load it.
// The ASSERT ends this helper alone, not the test that called it.
template <typename T>
void SetBatchDeviceItem(const char* device, uint32_t getCommand, int channel, const T& item) {
    const NET_DVR_CHANNEL_GROUP condition = CEventBatchRules::Condition(channel);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&item);
    ASSERT_TRUE(simctl::WriteBatchRecord(device, getCommand, &condition, sizeof(condition),
                                         std::vector<uint8_t>(bytes, bytes + sizeof(item))));
}

// The batch writes of this command since the log was cleared.
size_t BatchWrites(uint32_t command) {
    // The trailing space closes the number: "command=3365 " does not match a call whose command is
    // 33650. Requiring the match at position 0 keeps a number later in the detail from counting.
    const std::string needle = "command=" + std::to_string(command) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_SetDeviceConfig" && call.detail.find(needle) == 0 ? 1 : 0;
    }
    return count;
}

// The channels of the level connections opened and the number of stops
// asked since the log was cleared.
std::vector<int> LevelStarts() {
    std::vector<int> channels;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The input bytes follow this mark as hex digits. A start logged without it is skipped,
        // since there is no channel to read.
        const size_t in = call.detail.find(" in=");
        if (call.function == "NET_DVR_StartRemoteConfig" && call.detail.find("command=3370 ") == 0 &&
            in != std::string::npos) {
            // 4 steps over " in=" and 8 over the digits of the condition's four size bytes, which
            // leaves the two digits of the channel's low byte. With " in=4400000002" the result is
            // 2. A change to the head of the level condition has to be followed here.
            channels.push_back(std::stoi(call.detail.substr(in + 4 + 8, 2), nullptr, 16));
        }
    }
    return channels;
}

// Counts by function name alone, whichever connection the stop was for, so a test clears the log
// just before the step it measures.
size_t LevelStops() {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == "NET_DVR_StopRemoteConfig" ? 1 : 0;
    }
    return count;
}

// True when each of the seven days holds one segment from 0:00 to 24:00 and seven zero ones. The
// bytes are compared exactly, so an extra segment of 1:00 to 2:00 makes the week fail even though
// the first segment covers it. The tests use such a segment as a marker.
bool BatchAllDay(const NET_DVR_SCHEDTIME (&days)[7][8]) {
    NET_DVR_SCHEDTIME expected[8]{};
    expected[0] = NET_DVR_SCHEDTIME{0, 0, 24, 0};
    for (const auto& day : days) {
        if (std::memcmp(expected, day, sizeof(expected)) != 0) {
            return false;
        }
    }
    return true;
}

// The helpers below look widgets up in the page last opened, so a test calls OpenDefocus or
// OpenAudio before Box, Table, Chart or any other lookup.
class DefocusAudioPagesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_templates = std::make_unique<kelotest::ScheduleTemplates>();
        // The live levels come on the held clock.
        simctl::SetTime(1700000000000);
    }
    void TearDown() override {
        // A test that ends early can leave a fault armed. Clearing comes first so that it hits
        // neither the base's teardown nor the next test.
        simctl::ClearFaults();
        DeviceConfigWindowFixture::TearDown();
        // Released after the base's teardown, so the templates last as long as the window can need
        // them.
        m_templates.reset();
    }

    CChannelConfig* Host() const { return m_window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost); }

    // Opens the device's window, visits the item and takes the page from the channel host. A host
    // without a page of this kind, or with one of another class, gives null, which the tests
    // assert against. Calling it again in one test loads the item afresh from the device; the
    // pointer it returns then replaces the earlier one.
    template <class P>
    P* OpenPage(const char* address, int item, CChannelConfig::CHANNEL_PAGE_ENUM kind) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        Visit(item, kBatchEventGroup);
        CChannelConfig* host = Host();
        P* page = host == nullptr ? nullptr : dynamic_cast<P*>(host->PageOfKind(kind));
        EXPECT_NE(nullptr, page);
        // Stored even when null, so a failed lookup does not leave the helpers on the page opened
        // before.
        m_page = page;
        return page;
    }
    CEventDefocusConfig* OpenDefocus(const char* address = kBatchCamera) {
        return OpenPage<CEventDefocusConfig>(address, kDefocusItem, CChannelConfig::DEFOCUS_PAGE);
    }
    CEventAudioConfig* OpenAudio(const char* address = kBatchCamera) {
        return OpenPage<CEventAudioConfig>(address, kAudioItem, CChannelConfig::AUDIO_EXCEPTION_PAGE);
    }

    // The name is the widget's object name in the page. A miss is recorded as a failure and null
    // is returned, and most callers use the result at once, so a renamed widget has to be renamed
    // in these tests too.
    template <class W>
    W* Get(const char* name) const {
        W* widget = m_page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    QCheckBox* Box(const char* name) const { return Get<QCheckBox>(name); }
    CTableView* Table(const char* name) const { return Get<CTableView>(name); }
    // Returns the numbers the checked rows carry, in row order, not the row indexes. The alarm
    // output tables carry numbers from 0, the record table carries channel numbers from 1. A
    // partly checked row counts as checked.
    std::vector<int> CheckedRows(const char* table) const {
        std::vector<int> numbers;
        CTableView* view = Table(table);
        for (int row = 0; row < view->GetRowCount(); ++row) {
            if (view->GetCheckState(row, 0) != Qt::Unchecked) {
                numbers.push_back(view->GetUserDefineData(row, 0, 32).toInt());
            }
        }
        return numbers;
    }
    // Finds the row by the number it carries, so the tests do not depend on the order of the rows.
    // A number that no row carries fails the test instead of passing silently.
    void CheckRow(const char* table, int number) const {
        CTableView* view = Table(table);
        for (int row = 0; row < view->GetRowCount(); ++row) {
            if (view->GetUserDefineData(row, 0, 32).toInt() == number) {
                view->SetCheckState(row, 0, true);
                return;
            }
        }
        ADD_FAILURE() << "no row carries " << number;
    }
    // Taking the events uses them up, the ones that are no errors included. A second call
    // therefore reports just what happened since the first, which is how the tests show that a
    // failure is reported once.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const std::string& event : TakeEvents()) {
            if (event.rfind("Error: ", 0) == 0) {
                errors.push_back(event);
            }
        }
        return errors;
    }
    // Reads the first entry of the schedule box, where the page shows the name that fits the
    // loaded week.
    std::string ScheduleText() const { return Get<QComboBox>("m_pcomboBox_AudioSchedule")->itemText(0).toStdString(); }
    // Reads the window's working copy, which the page changes before anything is sent. Compare
    // BatchDeviceItem, which shows the device's side after Apply.
    NET_DVR_AUDIO_EXCEPTION WorkingAudio(int channel = 1) const {
        NET_DVR_AUDIO_EXCEPTION item = CEventBatchRules::BlankAudio();
        NET_DVR_CHANNEL_GROUP condition = CEventBatchRules::Condition(channel);
        EXPECT_NE(0, m_window->GetDevConfigUnify()->GetConfig(CEventBatchRules::kAudioId, &item, &condition, 1, 0));
        return item;
    }
    const YKConfig::CAudioShowWidget* Chart() const { return Get<YKConfig::CAudioShowWidget>("m_pWidget_AudioShow"); }

    std::unique_ptr<kelotest::ScheduleTemplates> m_templates;
    // Set by OpenPage and owned by the window, so the fixture never deletes it.
    QWidget* m_page = nullptr;
};

// ---- defocus ----

TEST_F(DefocusAudioPagesTest, DefocusShowsTheCamerasItemInTheCapabilitysLayoutAndApplySendsIt) {
    // Two rounds: the item the simulated camera starts with, then one written straight to the
    // device and loaded by opening the page again.
    CEventDefocusConfig* page = OpenDefocus();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_TRUE(Box("m_pcheckBox_Defocus")->isChecked()) << "the camera watches its focus";
    EXPECT_TRUE(Box("m_pCheck_focus")->isChecked());
    EXPECT_TRUE(Box("m_pDefocuscheckBox_Upcenter")->isChecked());
    EXPECT_TRUE(CheckedRows("m_pAnalogTreeView").empty());

    auto stored = BatchDeviceItem<NET_VCA_DEFOCUSPARAM>(kBatchCameraId, CEventBatchRules::kDefocusId, 1);
    // 0x409 is 0x400 for focus, 8 for the alarm output and 1 for the monitor warning; the center's
    // 4 is missing, so its box must come up unchecked.
    stored.dwHandleType = 0x409;
    // Outputs are stored one higher than the table numbers them: 1 is row number 0, and 34 would
    // be 33, which has no row. A 0 stands for no output.
    stored.dwRelAlarmOut[0] = 1;
    stored.dwRelAlarmOut[1] = 34;  // no such output on the camera
    stored.dwRelAlarmOut[2] = 0;
    stored.dwRelAlarmOutChanNum = 3;
    // A pattern in the reserved bytes, compared again after Apply, shows that the page sends back
    // what it read instead of building the item anew.
    std::memset(stored.byRes, 0x5A, sizeof(stored.byRes));
    SetBatchDeviceItem(kBatchCameraId, CEventBatchRules::kDefocusId, 1, stored);
    page = OpenDefocus();
    ASSERT_NE(nullptr, page);
    // "monitor,center,audio,alarmout,focus": the four boxes listed fill the
    // grid in the page's token order.
    QGridLayout* grid = page->findChild<QGridLayout*>(QStringLiteral("gridLayoutLinkage"));
    ASSERT_NE(nullptr, grid);
    struct Place {
        const char* box;
        int row, column;
    };
    // The device lists center before audio, yet audio takes row 0, column 1 and center starts the
    // next row: the list decides which boxes appear, the page decides their order. The alarm
    // output box is listed too but is not one of the four placed here.
    for (const Place& p : {Place{"m_pcheckBox_Defocus_Monitor", 0, 0}, Place{"m_pDefocuscheckBox_Audio", 0, 1},
                           Place{"m_pDefocuscheckBox_Upcenter", 1, 0}, Place{"m_pCheck_focus", 1, 1}}) {
        SCOPED_TRACE(p.box);
        EXPECT_FALSE(Box(p.box)->isHidden());
        // Starting at -1 keeps a box that the grid never places from matching row 0, column 0 by
        // chance.
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(Box(p.box)), &row, &column, &rows, &columns);
        EXPECT_EQ(p.row, row);
        EXPECT_EQ(p.column, column);
    }
    EXPECT_TRUE(Box("m_pDefocuscheckBox_Email")->isHidden());
    EXPECT_TRUE(Box("m_pDefocuscheckBo_Wirelesslight")->isHidden());
    EXPECT_TRUE(Box("m_pcheckBox_Defocus_Monitor")->isChecked());
    EXPECT_TRUE(Box("m_pDefocuscheckBox_Alarmout")->isChecked());
    EXPECT_TRUE(Box("m_pCheck_focus")->isChecked());
    EXPECT_FALSE(Box("m_pDefocuscheckBox_Upcenter")->isChecked());
    // Only the stored 1 finds a row. The 34 is dropped here and so is missing from what Apply
    // sends below.
    EXPECT_EQ(std::vector<int>{0}, CheckedRows("m_pAnalogTreeView"));
    EXPECT_TRUE(Table("m_pAnalogTreeView")->isEnabled());

    Box("m_pCheck_focus")->setChecked(false);
    Box("m_pDefocuscheckBox_Upcenter")->setChecked(true);
    // Cleared right before the click, so the count below belongs to this one Apply.
    simctl::ClearCallLog();
    Get<QPushButton>("m_pBtnApplyDefocus")->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, BatchWrites(kDefocusSet));
    const auto sent = BatchDeviceItem<NET_VCA_DEFOCUSPARAM>(kBatchCameraId, CEventBatchRules::kDefocusId, 1);
    EXPECT_EQ(1, sent.byEnable);
    // Monitor 1, center 4 and alarm output 8 make 0x0D. Unchecking focus took 0x400 out.
    EXPECT_EQ(0x0Du, sent.dwHandleType);
    // The count and the list are rebuilt from the checked rows: three entries go in, one comes
    // back, and the entries after it hold the end mark.
    EXPECT_EQ(1u, sent.dwRelAlarmOutChanNum);
    EXPECT_EQ(1u, sent.dwRelAlarmOut[0]);
    EXPECT_EQ(0xFFFFFFFFu, sent.dwRelAlarmOut[1]);
    EXPECT_EQ(0, std::memcmp(stored.byRes, sent.byRes, sizeof(sent.byRes))) << "what the page does not own";

    // Switched off: everything but the switch is disabled.
    Box("m_pcheckBox_Defocus")->setChecked(false);
    EXPECT_FALSE(Box("m_pCheck_focus")->isEnabled());
    EXPECT_FALSE(Table("m_pAnalogTreeView")->isEnabled());
}

TEST_F(DefocusAudioPagesTest, DefocusWithoutItsDetectionOrItsReadIsNeverSent) {
    // The demo recorder's capability has no defocus detection: the page is
    // disabled, with the channel's values loaded all the same.
    CEventDefocusConfig* page = OpenDefocus(kDemoRecorder);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(page->isEnabled());
    EXPECT_TRUE(Box("m_pcheckBox_Defocus")->isChecked());
    EXPECT_TRUE(page->ItemRead());
    EXPECT_TRUE(Box("m_pCheck_focus")->isHidden()) << "no token list: the fixed set without focus";
    EXPECT_TRUE(Box("m_pCheck_focus")->isChecked()) << "its bit loaded all the same";
    EXPECT_TRUE(Errors().empty());
    // Saving the page puts the form into the window's working copy without sending it. It succeeds
    // on a disabled page as long as the item was read.
    ASSERT_TRUE(page->SavePageDefocus());
    NET_VCA_DEFOCUSPARAM working = CEventBatchRules::BlankDefocus();
    NET_DVR_CHANNEL_GROUP condition = CEventBatchRules::Condition(page->GetChannelNo());
    ASSERT_NE(0, m_window->GetDevConfigUnify()->GetConfig(CEventBatchRules::kDefocusId, &working, &condition, 1, 0));
    // The box is hidden on this device, but the bit it loaded must survive a save; dropping hidden
    // boxes would clear a setting the operator never saw.
    EXPECT_EQ(0x400u, working.dwHandleType & 0x400u) << "the hidden box's bit is written as it stands";

    // A read that fails is reported once; the item is never written.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kBatchRefused, 1, CEventBatchRules::kDefocusId);
    page = OpenDefocus();
    ASSERT_NE(nullptr, page);
    // This takes the one report away, so the check at the end of the test proves that the save
    // attempts add none.
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(page->ItemRead());
    EXPECT_FALSE(Get<QPushButton>("m_pBtnApplyDefocus")->isEnabled());
    simctl::ClearCallLog();
    // Called directly because the button is disabled, and a click on a disabled button does
    // nothing. The slot itself has to refuse an item that was not read.
    page->OnBtnSaveDefocus();
    EXPECT_EQ(0u, BatchWrites(kDefocusSet));
    EXPECT_FALSE(page->SavePageDefocus());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DefocusAudioPagesTest, AMatrixEncoderKeepsItsLinkageAndAMatrixLoginHidesSomeOfIt) {
    // A copy of the demo recorder with another device type. The identifying fields are changed as
    // well, so that it stands beside the original as a device of its own.
    QJsonObject changes;
    changes[QStringLiteral("id")] = QStringLiteral("matrixenc");
    changes[QStringLiteral("address")] = QStringLiteral("192.0.2.78");
    changes[QStringLiteral("serial")] = QStringLiteral("KS-MENC-78");
    changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:78");
    changes[QStringLiteral("deviceType")] = 101;
    AddDemoRecorderCopy(changes);
    // For each page: the switch that must be on, the linkage boxes that stay disabled in spite of
    // it, and the boxes that are visible until a matrix login is set.
    struct Case {
        const char* what;
        int item;
        CChannelConfig::CHANNEL_PAGE_ENUM kind;
        const char* enable;
        std::vector<const char*> linkage;
        std::vector<const char*> hiddenByMatrixLogin;
    };
    const std::vector<Case> cases = {
        {"defocus",
         kDefocusItem,
         CChannelConfig::DEFOCUS_PAGE,
         "m_pcheckBox_Defocus",
         {"m_pDefocuscheckBox_Upcenter", "m_pDefocuscheckBox_Audio", "m_pCheck_focus", "m_pDefocuscheckBox_Alarmout"},
         {"m_pDefocuscheckBox_Audio", "m_pDefocuscheckBox_Email"}},
        {"audio",
         kAudioItem,
         CChannelConfig::AUDIO_EXCEPTION_PAGE,
         "m_pcheckBox_AudioInExcption",
         {"m_pcheckBox_Audio_Upcenter", "m_pcheckBox_Audio_Audio", "m_pPicToFtpAudioCheck",
          "m_pcheckBox_Audio_Alarmout"},
         {"m_pcheckBox_Audio_Audio", "m_pcheckBox_Audio_Email", "m_pcheckBox_Audio_Monitor"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two pages are different classes, so both branches are cast to their common base to
        // give the expression one type.
        CBaseDlgWithChannel* page = c.kind == CChannelConfig::DEFOCUS_PAGE
                                        ? static_cast<CBaseDlgWithChannel*>(OpenDefocus("192.0.2.78"))
                                        : static_cast<CBaseDlgWithChannel*>(OpenAudio("192.0.2.78"));
        ASSERT_NE(nullptr, page);
        ASSERT_TRUE(Box(c.enable)->isChecked());
        for (const char* name : c.linkage) {
            // Asked relative to the page, because a disabled page makes all its children report
            // disabled. The defocus page can be disabled here for want of the detection, and a
            // plain isEnabled would then pass without proving anything about the linkage.
            EXPECT_FALSE(Box(name)->isEnabledTo(page)) << name;
        }
        for (const char* name : c.hiddenByMatrixLogin) {
            EXPECT_FALSE(Box(name)->isHidden()) << name;
        }
        // Reached through a matrix: the page hides what the matrix does not
        // forward.
        m_window->GetDevConfigUnify()->SetMatrixUserID(0);
        // Setting the same channel again makes the page work out its boxes anew, now with a matrix
        // login in place.
        page->SetChannelNo(Host()->GetCurrentChannelNO());
        for (const char* name : c.hiddenByMatrixLogin) {
            EXPECT_TRUE(Box(name)->isHidden()) << name;
        }
        // -1 means no matrix login. It is put back before the next case, which first expects its
        // boxes to be visible.
        m_window->GetDevConfigUnify()->SetMatrixUserID(-1);
    }
}

// ---- audio exception settings ----

TEST_F(DefocusAudioPagesTest, AudioLoadsTheCamerasItemAndApplySendsTheForm) {
    CEventAudioConfig* page = OpenAudio();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isEnabled());
    EXPECT_TRUE(Box("m_pcheckBox_AudioInExcption")->isChecked());
    EXPECT_TRUE(Box("m_pcheckBox_AudioAbnormal")->isChecked());
    EXPECT_EQ(50, Get<QSlider>("m_pSlider_Sensitivity")->value());
    EXPECT_EQ(60, Get<QSlider>("m_pSlider_Threshold")->value());
    EXPECT_EQ(100, Get<QSlider>("m_pSlider_Threshold")->maximum()) << "the capability's range";
    EXPECT_EQ("Sensitivity(50)", Get<QLabel>("m_plabel_Sensitivity")->text().toStdString());
    EXPECT_EQ("Threshold(60)", Get<QLabel>("label")->text().toStdString());
    // The stored threshold of 60 over the slider's maximum of 100 puts the chart's line at 0.6.
    EXPECT_FLOAT_EQ(0.6f, Chart()->Threshold());
    EXPECT_EQ("Day Template", ScheduleText()) << "the simulated camera is armed all day";

    auto stored = BatchDeviceItem<NET_DVR_AUDIO_EXCEPTION>(kBatchCameraId, CEventBatchRules::kAudioId, 1);
    stored.dwHandleType = 0x229;
    stored.dwRelRecordChan[0] = 1;
    // The end mark sits before the 5, so channel 5 must not be loaded although the stored count
    // says 3. The output list differs in this: it is read past such marks.
    stored.dwRelRecordChan[1] = 0xFFFFFFFF;
    stored.dwRelRecordChan[2] = 5;
    stored.dwRelRecordChanNum = 3;
    std::memset(stored.byRes, 0x5A, sizeof(stored.byRes));
    SetBatchDeviceItem(kBatchCameraId, CEventBatchRules::kAudioId, 1, stored);
    page = OpenAudio();
    ASSERT_NE(nullptr, page);
    // 0x229: monitor, alarm output and FTP; bit 5 is no box of this page.
    EXPECT_TRUE(Box("m_pcheckBox_Audio_Monitor")->isChecked());
    EXPECT_TRUE(Box("m_pcheckBox_Audio_Alarmout")->isChecked());
    EXPECT_TRUE(Box("m_pPicToFtpAudioCheck")->isChecked());
    EXPECT_FALSE(Box("m_pcheckBox_Audio_Upcenter")->isChecked());
    // "center,audio,uploadftp,alarmout": listed boxes stay in their places.
    EXPECT_TRUE(Box("m_pcheckBox_Audio_Monitor")->isHidden());
    EXPECT_TRUE(Box("m_pcheckBox_Audio_Email")->isHidden());
    EXPECT_FALSE(Box("m_pPicToFtpAudioCheck")->isHidden());
    EXPECT_EQ(std::vector<int>{1}, CheckedRows("m_ptableWidget_Audio_Record")) << "the camera's channel 1";

    // One change of each sort: a slider, a box and a table row. The rest of what is sent below has
    // to come from the loaded item.
    Get<QSlider>("m_pSlider_Sensitivity")->setValue(80);
    Box("m_pcheckBox_Audio_Audio")->setChecked(true);
    CheckRow("m_ptableWidget_Audio_Alarmout", 0);
    simctl::ClearCallLog();
    Get<QPushButton>("m_pbtnAudioSave")->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, BatchWrites(kAudioSet));
    const auto sent = BatchDeviceItem<NET_DVR_AUDIO_EXCEPTION>(kBatchCameraId, CEventBatchRules::kAudioId, 1);
    EXPECT_EQ(80, sent.byAudioAbnormalSensitivity);
    EXPECT_EQ(60, sent.byAudioAbnormalThreshold);
    // Monitor 1, audio 2, alarm output 8 and FTP 0x200 make 0x20B. The monitor box is hidden on
    // this camera, yet its bit is kept.
    EXPECT_EQ(0x20Bu, sent.dwHandleType) << "bit 5 written 0";
    EXPECT_EQ(1u, sent.dwRelAlarmOutChanNum);
    EXPECT_EQ(1u, sent.dwRelAlarmOut[0]) << "output 0 as 1";
    EXPECT_EQ(1u, sent.dwRelRecordChanNum);
    EXPECT_EQ(1u, sent.dwRelRecordChan[0]) << "analog channel 1 as its number";
    EXPECT_EQ(0xFFFFFFFFu, sent.dwRelRecordChan[1]);
    // The page did not touch the week, so the camera's all-day one goes back.
    EXPECT_TRUE(BatchAllDay(sent.struAlarmSched));
    EXPECT_EQ(0, std::memcmp(stored.byRes, sent.byRes, sizeof(sent.byRes)));
}

TEST_F(DefocusAudioPagesTest, OnlyBothDetectionsStoredOffArmTheWeekAllDay) {
    // Never shown; it is built for its texts. Index 0 names the all-day template, and index -1 is
    // the text for a week that fits no template.
    ScheduleWidget names(YKConfig::CEventLinkageRules::kScheduleOptions, nullptr);
    NET_DVR_AUDIO_EXCEPTION stored = CEventBatchRules::BlankAudio();
    // One segment from 8:00 to 12:00 on one day is easy to tell from an all-day week, so any
    // arming by the page would show.
    stored.struAlarmSched[2][0] = NET_DVR_SCHEDTIME{8, 0, 12, 0};
    // End marks throughout both lists mean that no output and no channel is linked.
    for (DWORD& entry : stored.dwRelAlarmOut) {
        entry = 0xFFFFFFFF;
    }
    for (DWORD& entry : stored.dwRelRecordChan) {
        entry = 0xFFFFFFFF;
    }

    // The exception off and abnormal sound on: the operator's week is shown
    // and goes back as it was.
    stored.byEnableAudioAbnormal = 1;
    SetBatchDeviceItem(kBatchCameraId, CEventBatchRules::kAudioId, 1, stored);
    ASSERT_NE(nullptr, OpenAudio());
    EXPECT_TRUE(Box("m_pcheckBox_AudioAbnormal")->isChecked());
    EXPECT_FALSE(Box("m_pcheckBox_AudioInExcption")->isChecked());
    EXPECT_EQ(names.GetTempTextByIndex(-1).toStdString(), ScheduleText());
    EXPECT_EQ(0, std::memcmp(stored.struAlarmSched, WorkingAudio().struAlarmSched, sizeof(stored.struAlarmSched)));
    // Applied without an edit: loading and sending alone must not change the week.
    Get<QPushButton>("m_pbtnAudioSave")->click();
    EXPECT_TRUE(Errors().empty());
    auto sent = BatchDeviceItem<NET_DVR_AUDIO_EXCEPTION>(kBatchCameraId, CEventBatchRules::kAudioId, 1);
    EXPECT_EQ(0, std::memcmp(stored.struAlarmSched, sent.struAlarmSched, sizeof(stored.struAlarmSched)))
        << "the week as stored";
    // Only the abnormal switch enables the sliders.
    EXPECT_TRUE(Get<QSlider>("m_pSlider_Threshold")->isEnabled());
    // The form now has the abnormal switch off, but the device still has it stored on. The rule
    // goes by the stored item, so switching the exception on leaves the week alone.
    Box("m_pcheckBox_AudioAbnormal")->setChecked(false);
    Box("m_pcheckBox_AudioInExcption")->setChecked(true);
    EXPECT_FALSE(Get<QSlider>("m_pSlider_Threshold")->isEnabled());
    EXPECT_FALSE(Get<QSlider>("m_pSlider_Sensitivity")->isEnabled());
    EXPECT_TRUE(Get<QComboBox>("m_pcomboBox_AudioSchedule")->isEnabled());
    EXPECT_TRUE(Table("m_ptableWidget_Audio_Record")->isEnabled());
    EXPECT_EQ(0, std::memcmp(stored.struAlarmSched, WorkingAudio().struAlarmSched, sizeof(stored.struAlarmSched)))
        << "the stored abnormal switch still uses the week";

    // Both off: either switch arms the week all day, again after it was
    // switched off, until Apply stores one on.
    stored.byEnableAudioAbnormal = 0;
    SetBatchDeviceItem(kBatchCameraId, CEventBatchRules::kAudioId, 1, stored);
    ASSERT_NE(nullptr, OpenAudio());
    EXPECT_FALSE(Get<QComboBox>("m_pcomboBox_AudioSchedule")->isEnabled());
    Box("m_pcheckBox_AudioInExcption")->setChecked(true);
    // The working copy is all day as soon as the box is switched on, before any Apply.
    EXPECT_TRUE(BatchAllDay(WorkingAudio().struAlarmSched));
    EXPECT_EQ(names.GetTempTextByIndex(0).toStdString(), ScheduleText());
    // A second segment of 1:00 to 2:00 is put into the working copy as a marker, so the next
    // arming can be seen: BatchAllDay turns true again only if the week is written over.
    NET_DVR_AUDIO_EXCEPTION edited = WorkingAudio();
    edited.struAlarmSched[0][1] = NET_DVR_SCHEDTIME{1, 0, 2, 0};
    NET_DVR_CHANNEL_GROUP condition = CEventBatchRules::Condition(1);
    m_window->GetDevConfigUnify()->SetConfig(CEventBatchRules::kAudioId, &edited, &condition, 1);
    // The first switch goes off before the other goes on, and nothing has been applied in between,
    // so both detections still count as stored off.
    Box("m_pcheckBox_AudioInExcption")->setChecked(false);
    Box("m_pcheckBox_AudioAbnormal")->setChecked(true);
    EXPECT_TRUE(BatchAllDay(WorkingAudio().struAlarmSched));
    // This Apply stores the abnormal switch on, which ends the arming for the switches that
    // follow.
    Get<QPushButton>("m_pbtnAudioSave")->click();
    sent = BatchDeviceItem<NET_DVR_AUDIO_EXCEPTION>(kBatchCameraId, CEventBatchRules::kAudioId, 1);
    EXPECT_EQ(1, sent.byEnableAudioAbnormal);
    EXPECT_TRUE(BatchAllDay(sent.struAlarmSched));
    // The same marker as before, but this time it has to survive the switch.
    edited = WorkingAudio();
    edited.struAlarmSched[0][1] = NET_DVR_SCHEDTIME{1, 0, 2, 0};
    m_window->GetDevConfigUnify()->SetConfig(CEventBatchRules::kAudioId, &edited, &condition, 1);
    Box("m_pcheckBox_AudioInExcption")->setChecked(true);
    EXPECT_FALSE(BatchAllDay(WorkingAudio().struAlarmSched)) << "stored on now: the week stays";
}

TEST_F(DefocusAudioPagesTest, AnAudioItemThatCannotBeReadIsReportedOnceAndNeverWritten) {
    // Armed before the page opens, because opening is what reads the item. The id limits the fault
    // to the audio item, so the window's other reads go through.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kBatchRefused, 1, CEventBatchRules::kAudioId);
    CEventAudioConfig* page = OpenAudio();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(page->ItemRead());
    EXPECT_FALSE(Get<QPushButton>("m_pbtnAudioSave")->isEnabled());
    simctl::ClearCallLog();
    // A switch that would arm a week stored off must do nothing here, as there is no item that was
    // read to work on.
    Box("m_pcheckBox_AudioInExcption")->setChecked(true);
    // The button is disabled, so the slots are called directly to show that they hold back by
    // themselves.
    page->OnBtnSaveAudio();
    page->OnShowAudioTemp();
    EXPECT_EQ(0u, BatchWrites(kAudioSet));
    EXPECT_TRUE(Errors().empty());
}

// ---- the live level ----

TEST_F(DefocusAudioPagesTest, TheLiveLevelIsChartedWhileThePageIsShown) {
    // Cleared before the page opens, since the connection is started while it opens.
    simctl::ClearCallLog();
    CEventAudioConfig* page = OpenAudio();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<int>{1}, LevelStarts()) << "one connection for channel 1";
    EXPECT_EQ(1, simctl::OpenAudioLevelSessions());
    EXPECT_TRUE(Chart()->Samples().empty());

    ASSERT_TRUE(kelotest::AdvanceClock(500));
    const std::vector<float> samples = Chart()->Samples();
    ASSERT_EQ(5u, samples.size()) << "one level each 100 ms";
    for (size_t i = 0; i < samples.size(); ++i) {
        // The levels rise from 0 in steps of 15 and are charted over 150, so the five samples are
        // 0, 0.1, 0.2, 0.3 and 0.4.
        EXPECT_FLOAT_EQ(15.0f * static_cast<float>(i) / 150.0f, samples[i]) << i;
    }
    // Levels the chart cannot hold are dropped; the connection goes on.
    page->EmitSignal(-1);
    // The chart takes 0 to 150: -1 and 151 lie one step outside at either end, while 150 is kept
    // and charted as 1.0. Of the three levels one is added, making six samples.
    page->EmitSignal(151);
    page->EmitSignal(150);
    // Lets levels waiting in the event queue reach the chart before its samples are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(6u, Chart()->Samples().size());
    EXPECT_FLOAT_EQ(1.0f, Chart()->Samples().back());
    ASSERT_TRUE(kelotest::AdvanceClock(600));
    EXPECT_LT(*std::min_element(Chart()->Samples().begin(), Chart()->Samples().end()), 0.6f);
    EXPECT_GT(*std::max_element(Chart()->Samples().begin(), Chart()->Samples().end()), 0.6f)
        << "the levels cross the threshold";

    // Hidden, the page ends its connection; shown again, it opens another.
    simctl::ClearCallLog();
    // Visiting the other page hides this one without deleting it, so the pointer stays usable for
    // the checks below.
    Visit(kDefocusItem, kBatchEventGroup);
    EXPECT_EQ(1u, LevelStops());
    EXPECT_EQ(-1, page->LevelHandle());
    EXPECT_EQ(0, simctl::OpenAudioLevelSessions());
    // The count must stand still while the clock runs on, which shows that no level arrives after
    // the stop.
    const size_t held = Chart()->Samples().size();
    ASSERT_TRUE(kelotest::AdvanceClock(300));
    EXPECT_EQ(held, Chart()->Samples().size());
    Visit(kAudioItem, kBatchEventGroup);
    EXPECT_EQ(std::vector<int>{1}, LevelStarts());
    EXPECT_EQ(1, simctl::OpenAudioLevelSessions());
    EXPECT_TRUE(Chart()->Samples().empty()) << "cleared for the channel shown";
}

TEST_F(DefocusAudioPagesTest, ACameraChangeMovesTheLevelConnectionToTheNewChannel) {
    simctl::ClearCallLog();
    CEventAudioConfig* page = OpenAudio(kSecondRecorder);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<int>{1}, LevelStarts());
    QComboBox* cameras = Host()->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
    ASSERT_NE(nullptr, cameras);
    simctl::ClearCallLog();
    // The box counts from 0, so index 1 is the recorder's second camera, channel 2.
    cameras->setCurrentIndex(1);
    ASSERT_EQ(2, page->GetChannelNo());
    // One stop, one start for channel 2 and a single open session together show that the old
    // connection was closed and not left running beside the new one.
    EXPECT_EQ(1u, LevelStops());
    EXPECT_EQ(std::vector<int>{2}, LevelStarts());
    EXPECT_EQ(2, page->LevelChannel());
    EXPECT_EQ(1, simctl::OpenAudioLevelSessions());
}

TEST_F(DefocusAudioPagesTest, ARefusedStartIsRetriedAtTheNextShowAndARefusedStopLeavesNoWayIn) {
    // Limited to the level command and to one call, so the retry further down succeeds.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", kBatchRefused, 1, CEventBatchRules::kLevelCommand);
    CEventAudioConfig* page = OpenAudio();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, page->LevelHandle());
    // The refusal is kept as the last error and can be read there, while the operator gets no
    // message for it.
    const uint64_t last = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
    EXPECT_EQ(1, CYKRemErrorCode::KindOf(last));
    EXPECT_EQ(static_cast<int>(kBatchRefused), CYKRemErrorCode::CodeOf(last));
    EXPECT_TRUE(TakeEvents().empty()) << "no message";
    // Leaving the page and coming back is what starts the second attempt.
    Visit(kDefocusItem, kBatchEventGroup);
    Visit(kAudioItem, kBatchEventGroup);
    EXPECT_NE(-1, page->LevelHandle());
    EXPECT_EQ(1, simctl::OpenAudioLevelSessions());

    // The stop is refused and the page goes: the device keeps sending, and
    // its levels find no page.
    simctl::FailNextCall("NET_DVR_StopRemoteConfig", kBatchRefused);
    // Deleting the window makes the page stop its connection, and that stop is the call set to
    // fail.
    ASSERT_EQ(1, YK_REM_DelWin(m_handle));
    // The window is gone, so the fixture must not reach it again during teardown.
    m_window = nullptr;
    // Runs the deletions Qt has put off, so the page is really destroyed before the next levels
    // come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(1, simctl::OpenAudioLevelSessions());
    // The device sends for another 500 ms with no page to receive. The check is that nothing is
    // called on the destroyed page while the events run.
    ASSERT_TRUE(kelotest::AdvanceClock(500));
    QCoreApplication::processEvents();
    // Until the login goes.
    NET_DVR_Logout_V30(m_login);
    // The simulated device needs its clock to move on before the session of the ended login is
    // gone.
    ASSERT_TRUE(kelotest::AdvanceClock(200));
    EXPECT_EQ(0, simctl::OpenAudioLevelSessions());
}

}  // namespace
}  // namespace ykremwindow
