// The RS-485 sub-page of the picture page and its timed task dialog on the
// simulated demo recorder, opened as the window's RS-485 item: the decoder
// line and protocol, Apply with its copy to other channels, the records it
// leaves alone, and the week of PTZ actions written on "OK".

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "preview/CPTZTimeTask.h"
#include "preview/CStreamConfig.h"
#include "preview/StreamCfgCopy.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace ykremwindow {
namespace streamptzpage {

using YKConfig::CPTZTimeTask;
using YKConfig::CStreamConfig;
using YKConfig::EHostedPage;

// As an SDK error this value is the "not supported" case: a decoder read failing with it disables
// the whole stack, while error 10 leaves the stack enabled.
const uint32_t kRefused = 23;
const uint32_t kDecoderGet = 1042;
const uint32_t kDecoderSet = 1043;
const uint32_t kTasksGet = 3381;
const uint32_t kTasksSet = 3380;
const uint32_t kFunctionAbility = 17;
// Taken from the range reserved for documentation, so it belongs to no real device.
const char* const kStorageAddress = "192.0.2.81";

template <typename T>
T DeviceRecord(const char* device, uint32_t command, int channel) {
    // Starts zeroed, and the copy takes the smaller of the two sizes: a short block leaves the
    // tail at zero and a long one is cut. A failed read marks the test failed but still returns
    // the zeroed record. T must be a plain structure, as its bytes are overwritten directly.
    T record{};
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
    std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
    return record;
}

// Stores the raw bytes of a plain structure as the device's record. The ASSERT leaves this helper
// only, so the calling test runs on after a failed write.
template <typename T>
void SetDeviceRecord(const char* device, uint32_t command, int channel, const T& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    ASSERT_TRUE(simctl::WriteDeviceConfig(device, command, channel, std::vector<uint8_t>(bytes, bytes + sizeof(T))));
}

// The config writes of a command since the log was cleared, by channel.
std::vector<int> WrittenChannels(uint32_t command) {
    std::vector<int> channels;
    // The text after the number keeps a shorter command from matching a longer one that starts
    // with the same digits. What follows the prefix is the channel, and stoi stops at the first
    // character that is no digit.
    const std::string prefix = "command=" + std::to_string(command) + " channel=";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // Refused writes are left out, so an empty result means nothing was stored, not that
        // nothing was tried. Channels keep the order of the calls, and comparing the vector checks
        // that order too.
        if (call.function == "NET_DVR_SetDVRConfig" && call.ok && call.detail.find(prefix) == 0) {
            channels.push_back(std::stoi(call.detail.substr(prefix.size())));
        }
    }
    return channels;
}

// Counts calls whether or not they succeeded, unlike WrittenChannels.
size_t CallsOf(const std::string& function) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function ? 1 : 0;
    }
    return count;
}

class StreamPtzPageTest : public DeviceConfigWindowFixture {
protected:
    CStreamConfig* Page() const { return m_window->HostedPage<CStreamConfig>(EHostedPage::Stream); }
    template <typename T>
    T* W(const char* name) const {
        // Finds a control by object name and type. A wrong name or a type that does not match
        // gives null, which most callers here dereference at once, so renaming a control in the
        // page breaks these tests.
        return Page()->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* Combo(const char* name) const { return W<QComboBox>(name); }

    // The window of the device on its RS-485 item.
    CStreamConfig* OpenPtz(const char* address = kDemoRecorder) {
        // Null when the window does not open or refuses the item, so tests assert the result
        // before they touch a control.
        if (Open(address) == nullptr || m_window->ChangePageToSystem_RS485() != TRUE) {
            return nullptr;
        }
        return Page();
    }
    // Picks by the item's data, the value stored in the record, not by its text. A value that no
    // item carries gives index -1 and clears the selection.
    static void Select(QComboBox* combo, int value) { combo->setCurrentIndex(combo->findData(value)); }
    static std::vector<std::string> Texts(const QComboBox* combo) {
        std::vector<std::string> texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts.push_back(combo->itemText(i).toStdString());
        }
        return texts;
    }
    // The controls that some protocols lock. The protocol combo is left out because it has to stay
    // usable for choosing another protocol.
    std::vector<QWidget*> LineControls() const {
        return {W<QWidget>("m_pcomboBox_PTZ_bps"),         W<QWidget>("m_pcomboBox_PTZ_Databits"),
                W<QWidget>("m_pcomboBox_PTZ_Stopbits"),    W<QWidget>("m_pcomboBox_PTZ_Parity"),
                W<QWidget>("m_pcomboBox_PTZ_Flowcontrol"), W<QWidget>("m_plineEdit_PTZ_Address")};
    }
    void ExpectUnreadDecoderNeverWritten(uint32_t error, bool stackEnabled);
};

TEST_F(StreamPtzPageTest, TheSubPageShowsTheChannelsDecoderWithTheDevicesLineOptionsAndProtocols) {
    // Cleared before opening, because the protocol calls counted below are made while the page
    // opens.
    simctl::ClearCallLog();
    CStreamConfig* page = OpenPtz();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(CStreamConfig::kPTZPage, page->CurrentSubPage());
    // The channel that the reads, writes and injected failures of the recorder tests are aimed at.
    EXPECT_EQ(33, page->GetCurrentChannelNO());
    EXPECT_EQ((std::vector<std::string>{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115.2k"}),
              Texts(Combo("m_pcomboBox_PTZ_bps")));
    EXPECT_EQ("9600", Combo("m_pcomboBox_PTZ_bps")->currentText().toStdString());
    EXPECT_EQ("8", Combo("m_pcomboBox_PTZ_Databits")->currentText().toStdString());
    EXPECT_EQ("1", Combo("m_pcomboBox_PTZ_Stopbits")->currentText().toStdString());
    EXPECT_EQ("None", Combo("m_pcomboBox_PTZ_Parity")->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"None", "Software", "Hardware"}), Texts(Combo("m_pcomboBox_PTZ_Flowcontrol")));
    EXPECT_EQ(
        (std::vector<std::string>{"PELCO-P", "PELCO-D", "PELCO-C", "TAVRIN-C", "TAVRIN-D", "KELO-485", "ORBIS-PT"}),
        Texts(Combo("m_pcomboBox_PTZ_Protocol")));
    EXPECT_EQ("PELCO-D", Combo("m_pcomboBox_PTZ_Protocol")->currentText().toStdString());
    EXPECT_EQ("1", W<QLineEdit>("m_plineEdit_PTZ_Address")->text().toStdString());
    EXPECT_EQ("PTZ address ranges from 0 to 255", W<QLineEdit>("m_plineEdit_PTZ_Address")->toolTip().toStdString());
    EXPECT_TRUE(W<QPushButton>("m_pBtnPTZTimeTask")->isVisibleTo(page));
    EXPECT_TRUE(W<QPushButton>("m_pbtnPTZSave")->isEnabled());
    EXPECT_GE(CallsOf("NET_DVR_GetPTZProtocol"), 1u) << "a recorder has one list";
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetPTZProtocol_Ex"));
    EXPECT_EQ(10u, page->TimeTask().dwParkTime) << "the channel's timed tasks are read with the page";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StreamPtzPageTest, ApplyWritesTheFormOverTheRecordAsReadAndTheCProtocolsFixTheLine) {
    CStreamConfig* page = OpenPtz();
    ASSERT_NE(nullptr, page);
    // Read before any edit, as the baseline for the fields that the form must carry through
    // unchanged.
    const NET_DVR_DECODERCFG_V30 before = DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 33);

    for (const char* locking : {"PELCO-C", "TAVRIN-C"}) {
        Combo("m_pcomboBox_PTZ_Protocol")->setCurrentText(QString::fromLatin1(locking));
        for (QWidget* control : LineControls()) {
            EXPECT_FALSE(control->isEnabled()) << locking << " " << control->objectName().toStdString();
        }
        EXPECT_TRUE(Combo("m_pcomboBox_PTZ_Protocol")->isEnabled());
    }
    // Leaving a locking protocol has to open the line controls again, or the edits below could not
    // be made by an operator.
    Combo("m_pcomboBox_PTZ_Protocol")->setCurrentText(QStringLiteral("TAVRIN-D"));
    for (QWidget* control : LineControls()) {
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }

    Select(Combo("m_pcomboBox_PTZ_bps"), 14);
    Select(Combo("m_pcomboBox_PTZ_Parity"), 2);
    // The spaces around the number are ignored: " 12 " is stored as 12.
    W<QLineEdit>("m_plineEdit_PTZ_Address")->setText(QStringLiteral(" 12 "));
    simctl::ClearCallLog();
    W<QPushButton>("m_pbtnPTZSave")->click();
    EXPECT_EQ(std::vector<int>{33}, WrittenChannels(kDecoderSet));
    const NET_DVR_DECODERCFG_V30 after = DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 33);
    EXPECT_EQ(14u, after.dwBaudRate);
    EXPECT_EQ(2, after.byParity);
    // TAVRIN-D is stored as 4, which is also its place in the list counted from 0.
    EXPECT_EQ(4, after.wDecoderType);
    EXPECT_EQ(12, after.wDecoderAddress);
    EXPECT_EQ(before.byDataBit, after.byDataBit);
    // The comparison starts at bySetPreset and runs on over 768 bytes, so it covers the tables
    // that follow it in the record as well. It relies on them lying next to each other.
    EXPECT_EQ(0, std::memcmp(before.bySetPreset, after.bySetPreset, 3 * 256)) << "the camera's tables as read";
    // A nonzero entry shows that the equal tables hold real content and are not merely both zero.
    EXPECT_EQ(1, after.bySetPreset[3]);

    // Empty: 0.
    W<QLineEdit>("m_plineEdit_PTZ_Address")->clear();
    W<QPushButton>("m_pbtnPTZSave")->click();
    EXPECT_EQ(0, DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 33).wDecoderAddress);
    EXPECT_TRUE(TakeEvents().empty()) << "no success message";
}

TEST_F(StreamPtzPageTest, AStoredValueNoItemOffersLeavesNoCurrentItemAndApplyWritesZero) {
    NET_DVR_DECODERCFG_V30 stored = DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 33);
    stored.dwBaudRate = 2;     // 110: the device's line does not offer it
    stored.wDecoderType = 40;  // no protocol of the list
    // The simulator addresses a record by its read command, so the get command serves for storing
    // it here too. This has to happen before the page opens and reads the record.
    SetDeviceRecord(kDemoRecorderId, kDecoderGet, 33, stored);
    CStreamConfig* page = OpenPtz();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(-1, Combo("m_pcomboBox_PTZ_bps")->currentIndex());
    EXPECT_EQ(-1, Combo("m_pcomboBox_PTZ_Protocol")->currentIndex());
    for (QWidget* control : LineControls()) {
        EXPECT_TRUE(control->isEnabled()) << "no protocol fixes the line";
    }
    W<QPushButton>("m_pbtnPTZSave")->click();
    const NET_DVR_DECODERCFG_V30 after = DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 33);
    // With no current item the form has no value to give, so 0 goes out. The stored 2 and 40 are
    // not kept.
    EXPECT_EQ(0u, after.dwBaudRate);
    EXPECT_EQ(0, after.wDecoderType);
}

TEST_F(StreamPtzPageTest, ACopyChoiceServesOneApplyAndARefusedWriteCopiesNothing) {
    CStreamConfig* page = OpenPtz();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(W<QPushButton>("m_pbtnPTZCopy")->isVisibleTo(page));
    // Answers the dialogs the page opens, in place of an operator. It stays installed for the
    // whole test, so the second click on Copy picks the same two channels again.
    m_dialogAnswer = [](QDialog& dialog) {
        auto* picker = dynamic_cast<YKConfig::StreamCfgCopy*>(&dialog);
        EXPECT_NE(nullptr, picker);
        if (picker == nullptr) {
            return 0;
        }
        picker->SetSeletectedChannels({34, 35});
        return static_cast<int>(QDialog::Accepted);
    };
    Select(Combo("m_pcomboBox_PTZ_bps"), 10);
    W<QPushButton>("m_pbtnPTZCopy")->click();
    simctl::ClearCallLog();
    W<QPushButton>("m_pbtnPTZSave")->click();
    // The page's own channel is written first and the copies follow, which is what lets a refused
    // first write stop them.
    EXPECT_EQ((std::vector<int>{33, 34, 35}), WrittenChannels(kDecoderSet));
    for (int channel : {34, 35}) {
        EXPECT_EQ(10u, DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, channel).dwBaudRate)
            << channel;
    }
    EXPECT_TRUE(TakeEvents().empty());

    // The next Apply writes the channel alone.
    simctl::ClearCallLog();
    W<QPushButton>("m_pbtnPTZSave")->click();
    EXPECT_EQ(std::vector<int>{33}, WrittenChannels(kDecoderSet));

    // A refused write: one error, no copy, and the choice is gone.
    W<QPushButton>("m_pbtnPTZCopy")->click();
    // Differs from the 10 that channel 34 got from the first copy, so the value found there
    // afterwards tells whether a copy went out.
    Select(Combo("m_pcomboBox_PTZ_bps"), 11);
    // Fails one write; the Apply at the end of this test gets through without a reset.
    simctl::FailCommand(kDemoRecorderId, kDecoderSet, 33, kRefused);
    simctl::ClearCallLog();
    W<QPushButton>("m_pbtnPTZSave")->click();
    EXPECT_TRUE(WrittenChannels(kDecoderSet).empty());
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: "));
    // Still the value of the first copy: the refused write to 33 kept 11 from reaching the other
    // channels.
    EXPECT_EQ(10u, DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 34).dwBaudRate);
    simctl::ClearCallLog();
    // Nothing is selected again before this click. The 11 comes from what the page kept, and the
    // single written channel shows that the refused Apply used up the copy choice.
    W<QPushButton>("m_pbtnPTZSave")->click();
    EXPECT_EQ(std::vector<int>{33}, WrittenChannels(kDecoderSet)) << "the working copy kept what was entered";
    EXPECT_EQ(11u, DeviceRecord<NET_DVR_DECODERCFG_V30>(kDemoRecorderId, kDecoderGet, 33).dwBaudRate);
}

// A failed read of the channel's decoder: shown once, the sub-page's Apply
// closed (the record carries the camera's preset, patrol and pattern
// tables), the whole stack disabled on "not supported"; a later read that
// succeeds opens both again.
void StreamPtzPageTest::ExpectUnreadDecoderNeverWritten(uint32_t error, bool stackEnabled) {
    // The last argument limits the failure to one read, so the second visit to the item further
    // down can succeed.
    simctl::FailCommand(kDemoRecorderId, kDecoderGet, 33, error, 1);
    CStreamConfig* page = OpenPtz();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    // Counts just the error boxes; other events from opening the window do not matter here.
    ASSERT_EQ(1u,
              std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.find("Error: ") == 0; }));
    EXPECT_EQ(stackEnabled, W<QStackedWidget>("stackedWidget")->isEnabled());
    EXPECT_FALSE(W<QPushButton>("m_pbtnPTZSave")->isEnabled());
    simctl::ClearCallLog();
    // A disabled button ignores click(), so this alone would not test the save itself. Calling the
    // slot by name goes past the button and shows that the slot also refuses to write an unread
    // record.
    W<QPushButton>("m_pbtnPTZSave")->click();
    QMetaObject::invokeMethod(page, "OnBtnSavePTZ");
    EXPECT_TRUE(WrittenChannels(kDecoderSet).empty());
    EXPECT_TRUE(TakeEvents().empty());

    // Choosing the item again makes the page read the decoder anew, which is what reopens Apply
    // and the stack.
    m_window->ChangePageToSystem_RS485();
    EXPECT_TRUE(W<QPushButton>("m_pbtnPTZSave")->isEnabled()) << "a later read opens it again";
    EXPECT_TRUE(W<QStackedWidget>("stackedWidget")->isEnabled());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StreamPtzPageTest, ARefusedDecoderReadIsReportedAndNeverWrittenBack) {
    // An ordinary error closes Apply alone; the stack stays enabled.
    ExpectUnreadDecoderNeverWritten(10, true);
}

TEST_F(StreamPtzPageTest, ADecoderTheDeviceDoesNotSupportDisablesTheSubPage) {
    // The "not supported" error disables the stack as well as Apply.
    ExpectUnreadDecoderNeverWritten(kRefused, false);
}

// Each read the sub-page's showing makes is named when it fails, with the
// device's error, in one box. Without a listed channel no channel's record
// is asked for: the box tells why the list is empty.
TEST_F(StreamPtzPageTest, AFailedReadOfAShowingIsNamedInOneBox) {
    // Each row fails one read. The last field tells whether the decoder is still asked for: false
    // for the channel list, as no channel is known then, and true for the other two, because the
    // decoder's read counts even when it fails itself.
    const struct {
        const char* what;
        uint32_t command;
        int32_t channel;
        const char* told;
        bool decoderRead;
    } cases[] = {
        {"the IP channel list", kIpChannelGroupGet, 0, "Error: Get IP channel parameters failed.", false},
        {"the channel's decoder", kDecoderGet, 33, "Error: Get PTZ parameters failed.", true},
        {"the channel's timed tasks", kTasksGet, 33, "Error: Get timed tasks failed.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world: a device's failures stay queued until it is reset.
        TearDown();
        // Run by hand between the cases. The last case's state is left to the fixture's own
        // TearDown after the test.
        SetUp();
        ASSERT_NE(nullptr, Open());
        // Drops whatever opening the window reported, so that the one box expected below can only
        // come from showing the page.
        TakeEvents();
        // The hub forgets what the window's open read, so the page asks.
        YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
        // Setting the same user ID again is enough to empty the hub's cache. Without it the page
        // could be served from data read earlier and the injected failure would never be met.
        hub->SetUserID(hub->GetUserID());
        // The large count makes repeated reads fail too, so a retry or a second reader within the
        // same showing cannot succeed unnoticed.
        simctl::FailCommand(kDemoRecorderId, c.command, c.channel, NET_DVR_NETWORK_FAIL_CONNECT, 1000);
        simctl::ClearCallLog();
        ASSERT_EQ(TRUE, m_window->ChangePageToSystem_RS485());
        const std::vector<std::string> events = TakeEvents();
        ExpectToldOnce(events, c.told, NET_DVR_NETWORK_FAIL_CONNECT);
        const std::string decoder = "command=" + std::to_string(kDecoderGet) + " ";
        const std::vector<simctl::CallRecord> calls = simctl::CallLog();
        // The ok flag is not looked at: the question is whether the read was attempted, and in the
        // decoder's own case it is attempted and fails.
        const bool decoderRead = std::any_of(calls.begin(), calls.end(), [&decoder](const simctl::CallRecord& call) {
            return call.function == "NET_DVR_GetDVRConfig" && call.detail.find(decoder) == 0;
        });
        EXPECT_EQ(c.decoderRead, decoderRead);
        EXPECT_TRUE(WrittenChannels(kDecoderSet).empty());
    }
}

TEST_F(StreamPtzPageTest, AStorageServerReadsItsProtocolsPerChannel) {
    QJsonObject changes;
    changes[QStringLiteral("id")] = QStringLiteral("ptz-storage");
    changes[QStringLiteral("address")] = QLatin1String(kStorageAddress);
    changes[QStringLiteral("serial")] = QStringLiteral("KS-PTZ-STORAGE");
    changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:05:81");
    // The device type is what differs in kind from the demo recorder; with it the page asks for
    // protocols by the _Ex call and fills the combo from that answer.
    changes[QStringLiteral("deviceType")] = 2301;
    AddDemoRecorderCopy(changes);
    simctl::ClearCallLog();
    CStreamConfig* page = OpenPtz(kStorageAddress);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetPTZProtocol"));
    EXPECT_GE(CallsOf("NET_DVR_GetPTZProtocol_Ex"), 1u);
    EXPECT_EQ((std::vector<std::string>{"PELCO-D", "TAVRIN-C", "DOME-485"}), Texts(Combo("m_pcomboBox_PTZ_Protocol")));
    TakeEvents();
}

TEST_F(StreamPtzPageTest, WithoutTimedTasksTheButtonIsHidden) {
    // The answer describes presets and says nothing of timed tasks. It has to be in place before
    // the window opens, since the page decides on the button from it.
    simctl::SetAbilityAnswer(
        kDemoRecorderId, kFunctionAbility,
        "<PTZAbility version=\"2.0\"><Preset><presetNum min=\"1\" max=\"8\"/></Preset></PTZAbility>", "PTZAbility");
    CStreamConfig* page = OpenPtz();
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(W<QPushButton>("m_pBtnPTZTimeTask")->isVisibleTo(page));
    TakeEvents();
}

// ---- the timed task dialog ----

class PtzTimeTaskDialogTest : public StreamPtzPageTest {
protected:
    template <typename T>
    static T* In(QDialog& dialog, const char* name) {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    static YKConfig::CTableView* Table(QDialog& dialog) {
        return In<YKConfig::CTableView>(dialog, "m_ptreeViewSchedTask");
    }
    // Cells are reached by row and column: 1 is the start time, 2 the end time, 3 the action type
    // and 4 the action number. A cell without a time edit gives null.
    static QTimeEdit* TimeAt(QDialog& dialog, int row, int column) {
        return qobject_cast<QTimeEdit*>(Table(dialog)->GetItemWidget(row, column));
    }
    static QComboBox* ComboAt(QDialog& dialog, int row, int column) {
        return qobject_cast<QComboBox*>(Table(dialog)->GetItemWidget(row, column));
    }
    static void ClickOk(QDialog& dialog) {
        auto* task = dynamic_cast<CPTZTimeTask*>(&dialog);
        ASSERT_NE(nullptr, task);
        // Emits the signal that OK stands for instead of looking for a button, so the dialog's
        // checks and save run before this returns.
        emit task->ClickedOKBtnSig();
    }
    // Opens the dialog from the page and runs `act` on it instead of its
    // event loop; whether the dialog closed itself.
    bool RunTasks(const std::function<void(CPTZTimeTask&)>& act) {
        bool closed = false;
        bool opened = false;
        m_dialogAnswer = [&](QDialog& dialog) {
            auto* task = dynamic_cast<CPTZTimeTask*>(&dialog);
            EXPECT_NE(nullptr, task);
            if (task == nullptr) {
                return 0;
            }
            opened = true;
            // Connected before act runs, so a close made inside act is seen. The result is
            // Rejected even after a save, so it cannot tell whether tasks were written; the tests
            // look at the device or the call log for that.
            QObject::connect(task, &QDialog::finished, [&closed](int result) {
                closed = true;
                EXPECT_EQ(QDialog::Rejected, result) << "closed with the rejected result";
            });
            act(*task);
            return task->result();
        };
        W<QPushButton>("m_pBtnPTZTimeTask")->click();
        // The handler refers to locals of this function and must not outlive it.
        m_dialogAnswer = nullptr;
        EXPECT_TRUE(opened);
        return closed;
    }
};

TEST_F(PtzTimeTaskDialogTest, MondayOpensOnItsPeriodAndSundayAllDay) {
    ASSERT_NE(nullptr, OpenPtz());
    RunTasks([](CPTZTimeTask& dialog) {
        EXPECT_EQ(0, dialog.CurrentDay());
        EXPECT_TRUE(In<QCheckBox>(dialog, "m_pcheckBoxEnableTask")->isChecked());
        EXPECT_EQ("10", In<QLineEdit>(dialog, "m_plineEditReTime")->text().toStdString());
        EXPECT_TRUE(In<QRadioButton>(dialog, "m_pradioBtnSeg")->isChecked());
        EXPECT_EQ(10, Table(dialog)->TopLevelItemCount());
        EXPECT_EQ(QTime(8, 0), TimeAt(dialog, 0, 1)->time());
        EXPECT_EQ(QTime(12, 0), TimeAt(dialog, 0, 2)->time());
        EXPECT_EQ("Preset", ComboAt(dialog, 0, 3)->currentText().toStdString());
        EXPECT_EQ("1", ComboAt(dialog, 0, 4)->currentText().toStdString());
        EXPECT_EQ(255, ComboAt(dialog, 0, 4)->count()) << "presets 1 to 255";
        // The day being shown is the source of a copy, so its own box cannot be changed.
        EXPECT_FALSE(In<QCheckBox>(dialog, "m_pcheckBoxMon")->isEnabled());

        // Tabs count from Monday as 0, so 6 is Sunday. The same numbering indexes the days in
        // struTask.
        In<QTabWidget>(dialog, "m_pTabWeek")->setCurrentIndex(6);
        EXPECT_EQ(6, dialog.CurrentDay());
        EXPECT_TRUE(In<QRadioButton>(dialog, "m_pradioBtnAllday")->isChecked());
        EXPECT_EQ("Auto Scan", In<QComboBox>(dialog, "m_pcomboBoxAlldayAction")->currentText().toStdString());
        EXPECT_FALSE(In<QComboBox>(dialog, "m_pcomboBoxADActionNum")->isEnabled()) << "a scan takes no number";
        EXPECT_FALSE(Table(dialog)->isEnabled());
        // Choosing "Close" for a row empties its numbers.
        In<QTabWidget>(dialog, "m_pTabWeek")->setCurrentIndex(0);
        QComboBox* types = ComboAt(dialog, 0, 3);
        types->setCurrentIndex(types->findData(0));
        EXPECT_EQ(0, ComboAt(dialog, 0, 4)->count());
        EXPECT_FALSE(ComboAt(dialog, 0, 4)->isEnabled());
    });
    TakeEvents();
}

TEST_F(PtzTimeTaskDialogTest, OkWritesTheWeekAndAnAllDayPresetClearsTheRestOfTheDay) {
    ASSERT_NE(nullptr, OpenPtz());
    simctl::ClearCallLog();
    const bool closed = RunTasks([](CPTZTimeTask& dialog) {
        // click() sends the clicked signal that setChecked() does not; the line after it then just
        // makes sure of the state.
        In<QRadioButton>(dialog, "m_pradioBtnAllday")->click();
        In<QRadioButton>(dialog, "m_pradioBtnAllday")->setChecked(true);
        QComboBox* action = In<QComboBox>(dialog, "m_pcomboBoxAlldayAction");
        action->setCurrentIndex(action->findData(6));
        // Chosen after the action type, because the type decides which numbers are on offer.
        QComboBox* number = In<QComboBox>(dialog, "m_pcomboBoxADActionNum");
        number->setCurrentIndex(number->findData(3));
        // Copy Monday to Tuesday and Friday.
        In<QCheckBox>(dialog, "m_pcheckBoxTue")->setChecked(true);
        In<QCheckBox>(dialog, "m_pcheckBoxFri")->setChecked(true);
        In<QPushButton>(dialog, "m_ppushBtnCopy")->click();
        // Set after the copy on purpose without harm: the park time belongs to the whole record,
        // not to a day.
        In<QLineEdit>(dialog, "m_plineEditReTime")->setText(QStringLiteral("30"));
        ClickOk(dialog);
    });
    EXPECT_TRUE(closed) << "the dialog closes after its save";
    EXPECT_EQ(std::vector<int>{33}, WrittenChannels(kTasksSet));
    const NET_DVR_TIME_TASK tasks = DeviceRecord<NET_DVR_TIME_TASK>(kDemoRecorderId, kTasksGet, 33);
    EXPECT_EQ(30u, tasks.dwParkTime);
    EXPECT_EQ(1, tasks.byTaskEnable);
    // Monday, and the two days it was copied to, Tuesday and Friday.
    for (int day : {0, 1, 4}) {
        SCOPED_TRACE(day);
        const NET_DVR_TIME_TASK_UNIT& unit = tasks.struTask[day][0];
        EXPECT_EQ(0, unit.byStartHour);
        // An all-day action is stored as the day's first period, from hour 0 to hour 24.
        EXPECT_EQ(24, unit.byStopHour);
        EXPECT_EQ(6, unit.wActionType);
        EXPECT_EQ(3, unit.wActionNum);
        const unsigned char zeros[180] = {};
        // The zeros start at the day's second period. Monday had periods of its own before, so
        // this shows that the old entries are wiped and not left behind the all-day one.
        EXPECT_EQ(0, std::memcmp(zeros, &tasks.struTask[day][1], 180));
    }
    EXPECT_EQ(0, tasks.struTask[2][0].byStopHour) << "Wednesday was not a target";
    EXPECT_EQ(1, tasks.struTask[6][0].wActionType) << "Sunday keeps its auto scan";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PtzTimeTaskDialogTest, AFailingCheckKeepsTheDialogOpenAndWritesNothing) {
    ASSERT_NE(nullptr, OpenPtz());
    simctl::ClearCallLog();
    const struct {
        const char* what;
        // The times go into the second row. The first keeps 8:00 to 12:00, so a start at 11:59
        // overlaps it by one minute and a start at 8:00 coincides with it. The last case uses a
        // valid period, which leaves the park time as the one thing wrong.
        QTime start1, end1;
        const char* park;
        const char* tip;
        int focusRow;  // -1: the park time edit
    } cases[] = {
        {"an overlap", QTime(11, 59), QTime(18, 0), "10", "The time Duplicated.", 1},
        {"an equal start", QTime(8, 0), QTime(9, 0), "10", "The time Duplicated.", 1},
        {"a reversed period", QTime(18, 0), QTime(8, 0), "10", "The start time should be earlier than end time.", 1},
        {"a park time below the range", QTime(12, 0), QTime(18, 0), "4", "Park Time ranges from 5 to 720.", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every run fills in all the values its case depends on, so nothing typed in an earlier
        // case can decide the result.
        const bool closed = RunTasks([&c](CPTZTimeTask& dialog) {
            In<QLineEdit>(dialog, "m_plineEditReTime")->setText(QString::fromLatin1(c.park));
            TimeAt(dialog, 1, 1)->setTime(c.start1);
            TimeAt(dialog, 1, 2)->setTime(c.end1);
            // The first two cases expect the same text, so a tip left over from one could
            // otherwise pass for the tip of the next.
            YKConfig::CToolTip::HideTipImmediately();
            ClickOk(dialog);
            EXPECT_EQ(c.tip, YKConfig::CToolTip::text().toStdString());
            QWidget* at = c.focusRow < 0 ? static_cast<QWidget*>(In<QLineEdit>(dialog, "m_plineEditReTime"))
                                         : static_cast<QWidget*>(TimeAt(dialog, c.focusRow, 1));
            // The dialog's own focusWidget() is asked because it works without the dialog being
            // the active window.
            EXPECT_EQ(at, dialog.focusWidget()) << "the offending control takes the focus";
        });
        EXPECT_FALSE(closed) << "the dialog stays open";
        // The log is not cleared between the cases, so this also covers the ones before.
        EXPECT_TRUE(WrittenChannels(kTasksSet).empty());
    }
    // Touching periods pass.
    RunTasks([](CPTZTimeTask& dialog) {
        // Starts exactly where the first row ends, at 12:00: a shared boundary is no overlap. The
        // park time is not set here, so the save also shows that the refused 4 was not kept.
        TimeAt(dialog, 1, 1)->setTime(QTime(12, 0));
        TimeAt(dialog, 1, 2)->setTime(QTime(18, 0));
        ClickOk(dialog);
    });
    EXPECT_EQ(std::vector<int>{33}, WrittenChannels(kTasksSet));
    const NET_DVR_TIME_TASK tasks = DeviceRecord<NET_DVR_TIME_TASK>(kDemoRecorderId, kTasksGet, 33);
    EXPECT_EQ(12, tasks.struTask[0][1].byStartHour);
    EXPECT_EQ(18, tasks.struTask[0][1].byStopHour);
    TakeEvents();
}

TEST_F(PtzTimeTaskDialogTest, ARefusedWriteIsShownAndTheNextOkSendsTheTasksAgain) {
    ASSERT_NE(nullptr, OpenPtz());
    // Only the tasks' write fails; the dialog has already passed its checks and taken over the
    // entered values by then.
    simctl::FailCommand(kDemoRecorderId, kTasksSet, 33, kRefused);
    simctl::ClearCallLog();
    const bool closed = RunTasks([](CPTZTimeTask& dialog) {
        In<QLineEdit>(dialog, "m_plineEditReTime")->setText(QStringLiteral("60"));
        ClickOk(dialog);
    });
    EXPECT_TRUE(closed) << "closed after the error was shown";
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: "));
    // The device still holds the old park time, while the dialog opened next shows 60.
    EXPECT_EQ(10u, DeviceRecord<NET_DVR_TIME_TASK>(kDemoRecorderId, kTasksGet, 33).dwParkTime);

    // The dialog opens on the working copy, which kept the tasks.
    RunTasks([](CPTZTimeTask& dialog) {
        EXPECT_EQ("60", In<QLineEdit>(dialog, "m_plineEditReTime")->text().toStdString());
        ClickOk(dialog);
    });
    EXPECT_EQ(60u, DeviceRecord<NET_DVR_TIME_TASK>(kDemoRecorderId, kTasksGet, 33).dwParkTime);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(PtzTimeTaskDialogTest, SelectAllAndItsUncheckingLeaveTheShownDayChecked) {
    ASSERT_NE(nullptr, OpenPtz());
    RunTasks([](CPTZTimeTask& dialog) {
        // Wednesday is shown, so its box is the one that must survive the unchecking. The second
        // loop leaves it out and the last check looks at it alone.
        In<QTabWidget>(dialog, "m_pTabWeek")->setCurrentIndex(2);
        QCheckBox* all = In<QCheckBox>(dialog, "m_pcheckBoxSelectAll");
        all->click();
        for (const char* box : {"m_pcheckBoxMon", "m_pcheckBoxTue", "m_pcheckBoxWed", "m_pcheckBoxThu",
                                "m_pcheckBoxFri", "m_pcheckBoxSat", "m_pcheckBoxSun"}) {
            EXPECT_TRUE(In<QCheckBox>(dialog, box)->isChecked()) << box;
        }
        all->click();
        for (const char* box : {"m_pcheckBoxMon", "m_pcheckBoxTue", "m_pcheckBoxThu", "m_pcheckBoxFri",
                                "m_pcheckBoxSat", "m_pcheckBoxSun"}) {
            EXPECT_FALSE(In<QCheckBox>(dialog, box)->isChecked()) << box;
        }
        EXPECT_TRUE(In<QCheckBox>(dialog, "m_pcheckBoxWed")->isChecked()) << "the day shown";
    });
    TakeEvents();
}

// The dialog keeps its fixed size and the table the widths its design gives
// it; at the program's font, in the skin the program gives the library's
// dialogs (its headers' padding, its edits' borders), the start and end
// headers need more than their 90 px, so those columns grow to them, and
// every period reads whole wherever the table is scrolled to.
TEST_F(PtzTimeTaskDialogTest, ThePeriodsReadWholeAtTheProgramsFont) {
    // The program's font and the rules of its skin that size headers and
    // edits, for this test alone.
    struct SProgramLook {
        // Initialized before the constructor body runs, so it holds the font from before the
        // change. The destructor puts it back even when an ASSERT leaves the test early, which
        // keeps the look from reaching later tests.
        QFont before = QApplication::font();
        SProgramLook() {
            QApplication::setFont(KeloProgramFont());
            qApp->setStyleSheet(
                QStringLiteral("QHeaderView::section { padding: 0px 4px; min-height: 22px; }"
                               "QDateTimeEdit { border-width: 3px; }"));
        }
        ~SProgramLook() {
            qApp->setStyleSheet(QString());
            QApplication::setFont(before);
        }
    } look;
    // Opened after the look is in place, so the page and the dialog are built with that font and
    // those paddings.
    ASSERT_NE(nullptr, OpenPtz());
    // The window's fit of the page it shows is over before the operator
    // opens the dialog.
    QCoreApplication::processEvents();
    RunTasks([](CPTZTimeTask& dialog) {
        YKConfig::CTableView* table = Table(dialog);
        // As the page's exec shows it.
        dialog.show();
        // Lets the layout settle first; the scroll range and the column widths read below depend
        // on it.
        QCoreApplication::processEvents();
        const QSize fixed = dialog.size();
        // Runs at least once, at step 0, even when the table needs no scrolling.
        for (int step = 0; step <= table->verticalScrollBar()->maximum(); ++step) {
            table->verticalScrollBar()->setValue(step);
            // The scrolled cells have to be moved and laid out before the cut texts are looked
            // for.
            QCoreApplication::processEvents();
            const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
            EXPECT_TRUE(cut.empty()) << "scrolled " << step << ": " << cut.size()
                                     << " cut, first: " << (cut.empty() ? "" : cut[0]);
        }
        EXPECT_EQ(fixed, dialog.size()) << "the dialog keeps its size";
        EXPECT_EQ(95, table->header()->sectionSize(0)) << "a column wide enough keeps its width";
        EXPECT_EQ(120, table->header()->sectionSize(3));
        // The start header has outgrown its 90 px, while the columns checked before it were wide
        // enough and stayed as designed.
        EXPECT_GT(table->header()->sectionSize(1), 90);
        dialog.hide();
    });
    TakeEvents();
}

}  // namespace streamptzpage
}  // namespace ykremwindow
