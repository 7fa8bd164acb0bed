// The exception and smart-detection exception pages of the device
// configuration window on simulated recorders: the exception kinds with
// their edits kept across switches and written at once, the smart-detection
// channels with their capability per channel, the arm schedule, the lists
// and the 64-entry limit, and what both pages do with records they could
// not read or write.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "xrnetsdk/NetSdkCore.h"

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "alarm/CEventException.h"
#include "alarm/CEventVCADetectConfig.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "widgets/ScheduleTemplates.h"

namespace ykremwindow {
namespace {

using YKConfig::CEventException;
using YKConfig::CEventVCADetectConfig;
using YKConfig::CTableView;
using YKConfig::ScheduleWeek;
using YKConfig::ScheduleWidget;

const int kExcEventGroup = 2;
const int kExcItem = 5;
const int kVcaItem = 15;
// The simulator keeps each record under its get command, so the helpers below read and seed the
// device with the get numbers. The set numbers serve for counting the page's writes and, on the
// exception page, for making one fail.
const uint32_t kExcGet = 6177;
const uint32_t kExcSet = 6178;
const uint32_t kVcaGet = 5041;
const uint32_t kVcaSet = 5040;
const uint32_t kExcRefused = 23;
const uint32_t kExcEventAbility = 17;

// Counts the logged calls of one SDK function that carry one command, since the last ClearCallLog.
// The detail text must begin with the needle, and the space closing it ends the number:
// "command=504 " does not match a detail starting "command=5040 ".
size_t ExcCalls(const char* function, uint32_t command) {
    const std::string needle = "command=" + std::to_string(command) + " ";
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function && call.detail.find(needle) == 0) {
            ++count;
        }
    }
    return count;
}

// Reads what the simulated device holds now, past the page and its working copy. A failed read is
// recorded as a test failure and leaves the block zeroed, and the copy is cut to the shorter of
// the two sizes, so a wrong length cannot overrun it.
std::unique_ptr<NET_DVR_EXCEPTION_V40> ExcDeviceBlock(const char* id) {
    std::vector<uint8_t> bytes;
    auto block = std::make_unique<NET_DVR_EXCEPTION_V40>();
    std::memset(block.get(), 0, sizeof(*block));
    EXPECT_TRUE(simctl::ReadDeviceConfig(id, kExcGet, 0, &bytes));
    EXPECT_EQ(sizeof(*block), bytes.size());
    std::memcpy(block.get(), bytes.data(), std::min(bytes.size(), sizeof(*block)));
    return block;
}

// Puts a whole block into the device. It has to run before the page opens, because the page shows
// what it read at that time. Tests start from ExcDeviceBlock and change single fields, so the rest
// of the record keeps the simulator's defaults.
void ExcSeedDevice(const char* id, const NET_DVR_EXCEPTION_V40& block) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
    ASSERT_TRUE(simctl::WriteDeviceConfig(id, kExcGet, 0, std::vector<uint8_t>(bytes, bytes + sizeof(block))));
}

// The record is found by its condition, a channel group naming the channel, so the condition here
// must be built the same way as in VcaSeedDevice. False means that the device has no record for
// the channel; `record` is then left as the caller set it.
bool VcaDeviceRecord(const char* id, int channel, NET_DVR_VCA_DETION_CFG& record) {
    NET_DVR_CHANNEL_GROUP condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(channel);
    std::vector<uint8_t> bytes;
    if (!simctl::ReadBatchRecord(id, kVcaGet, &condition, sizeof(condition), &bytes)) {
        return false;
    }
    EXPECT_EQ(sizeof(record), bytes.size());
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(record)));
    return true;
}

// The ASSERT ends only this helper, not the test that calls it. A test that must not go on with an
// unseeded device wraps the call in ASSERT_NO_FATAL_FAILURE.
void VcaSeedDevice(const char* id, int channel, const NET_DVR_VCA_DETION_CFG& record) {
    NET_DVR_CHANNEL_GROUP condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<DWORD>(channel);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    ASSERT_TRUE(simctl::WriteBatchRecord(id, kVcaGet, &condition, sizeof(condition),
                                         std::vector<uint8_t>(bytes, bytes + sizeof(record))));
}

// A complete record with nothing set: switched off, no handling, no arm times and both link lists
// empty. The size word has to be the full size, since a smaller one makes the page treat the
// record as unread.
NET_DVR_VCA_DETION_CFG VcaFreshRecord() {
    NET_DVR_VCA_DETION_CFG record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    // Filling the bytes with 0xFF makes each entry 0xFFFFFFFF, the mark of a free slot. Zeroes
    // would not do, because 0 is a valid output index, that of the first output.
    std::memset(record.dwRelAlarmOut, 0xFF, sizeof(record.dwRelAlarmOut));
    std::memset(record.dwRelRecordChan, 0xFF, sizeof(record.dwRelRecordChan));
    return record;
}

// Wraps a fragment in the elements the page looks for in a channel's ability answer. The fragment
// decides which controls are offered; a document without VCADetection disables the page for that
// channel.
std::string VcaEventDocument(const std::string& vca) {
    return "<EventAbility version=\"2.0\"><VCADetection>" + vca + "</VCADetection></EventAbility>";
}

// Opens one of the two pages in a real configuration window and gives the tests its widgets by
// object name. The order is fixed: add or seed recorders, open the page, then use the widget
// getters, which search the page opened last.
class ExceptionVcaPagesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_templates = std::make_unique<kelotest::ScheduleTemplates>();
    }
    void TearDown() override {
        // The base goes first, so that the schedule templates outlive whatever it takes down.
        DeviceConfigWindowFixture::TearDown();
        m_templates.reset();
    }

    // A copy of the demo recorder with `ip` IP channels from 33, cameras
    // on the listed ones, and analog channels from 1.
    static void AddRecorder(const char* id, const char* address, int analog, int ip, const std::vector<int>& cameras) {
        QJsonObject changes;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-EX-") + QLatin1String(id);
        // The last two characters of the address become the last MAC byte, so an address ending in
        // .71 gives a MAC ending in :71. Addresses passed here therefore need a two-digit ending,
        // different for recorders that live in the same test.
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:07:") + QString::fromLatin1(address).right(2);
        changes[QStringLiteral("analogChannels")] = analog;
        changes[QStringLiteral("ipChannels")] = ip;
        changes[QStringLiteral("firstIpChannel")] = 33;
        changes[QStringLiteral("zeroChannels")] = 0;
        QJsonArray channels;
        for (int k = 1; k <= analog; ++k) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = k;
            channel[QStringLiteral("name")] = QStringLiteral("Bay %1").arg(k);
            channels.append(channel);
        }
        // Only the numbers listed here get a camera. The other IP channels exist on the recorder
        // but are not in use, and the smart-detection page leaves them out of its channel list.
        for (const int number : cameras) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = number;
            channel[QStringLiteral("camera")] = QStringLiteral("cam-lobby");
            channels.append(channel);
        }
        changes[QStringLiteral("channels")] = channels;
        changes[QStringLiteral("alarms")] = QJsonArray();
        AddDemoRecorderCopy(changes);
    }

    // Opens the window on the device, switches it to the event item and remembers the page for
    // Get. Null means that the window did not open or the item was refused, so callers check the
    // result before touching any widget.
    template <class Page>
    Page* OpenPage(const char* address, int item) {
        if (Open(address) == nullptr || m_window->ChangePageToEvent(item) != TRUE) {
            return nullptr;
        }
        Page* page = m_window->findChild<Page*>();
        EXPECT_NE(nullptr, page);
        m_page = page;
        return page;
    }
    CEventException* OpenException(const char* address = kDemoRecorder) {
        return OpenPage<CEventException>(address, kExcItem);
    }
    CEventVCADetectConfig* OpenVca(const char* address = kDemoRecorder) {
        return OpenPage<CEventVCADetectConfig>(address, kVcaItem);
    }

    // Finds a child of the open page by type and object name. A renamed widget is reported under
    // the name that was asked for.
    template <class W>
    W* Get(const char* name) const {
        W* widget = m_page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    QCheckBox* Box(const char* name) const { return Get<QCheckBox>(name); }
    YKConfig::CComboBox* Types() const { return Get<YKConfig::CComboBox>("m_pcomboBox_ExceptionType"); }
    CTableView* ExcOutputs() const { return Get<CTableView>("m_pAnalogTreeView"); }
    QPushButton* ExcApply() const { return Get<QPushButton>("m_pBtnApplyException"); }
    YKConfig::CComboBox* Channels() const { return Get<YKConfig::CComboBox>("m_pcomboBox_Channel"); }
    CTableView* VcaOutputs() const { return Get<CTableView>("m_ptableWidget_VCADetect_Alarmout"); }
    CTableView* VcaRecords() const { return Get<CTableView>("m_ptableWidget_VCADetect_Record"); }
    QPushButton* VcaApply() const { return Get<QPushButton>("m_pbtnVCADetectSave"); }
    YKConfig::CScheduleComBoBox* Schedule() const {
        return Get<YKConfig::CScheduleComBoBox>("m_pcomboBox_VCADetectSchedule");
    }
    YKConfig::CDevConfigUnify* Hub() const { return m_window->GetDevConfigUnify(); }

    // Switches the kind as a user would, by its label. Leaving a kind is what moves its edits into
    // the page's working copy, so the tests also use this to store edits without applying them.
    void SelectType(const char* label) {
        const int row = Types()->findText(QString::fromLatin1(label));
        ASSERT_GE(row, 0) << label;
        Types()->setCurrentIndex(row);
    }
    // The row whose output index is `index`, -1 when the table lacks it.
    static int RowOf(const CTableView* table, int index) {
        for (int row = 0; row < table->GetRowCount(); ++row) {
            if (table->GetUserDefineData(row, 0, 32).toInt() == index) {
                return row;
            }
        }
        return -1;
    }

    // Takes all events collected so far and keeps the error reports. The other events are dropped,
    // and a second call sees only what came after the first, which is how the tests check that a
    // failure is told once.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const std::string& event : TakeEvents()) {
            if (event.rfind("Error: ", 0) == 0) {
                errors.push_back(event);
            }
        }
        return errors;
    }
    // Asks a throwaway editor for the text, so the expectation follows the templates in force and
    // not a name fixed in the test.
    static QString TemplateName(int index) {
        ScheduleWidget editor(YKConfig::CEventLinkageRules::kScheduleOptions, nullptr);
        return editor.GetTempTextByIndex(index);
    }

    std::unique_ptr<kelotest::ScheduleTemplates> m_templates;
    // Not owned: the page is a child of the window and goes with it. A test that closes its window
    // early has to clear this pointer.
    QWidget* m_page = nullptr;
};

// ---- exception kinds ----

TEST_F(ExceptionVcaPagesTest, DemoRecorderEditsTwoKindsAndWritesBothAtOnce) {
    CEventException* page = OpenException();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Errors().empty());
    // The twelve rows reach as far as entry 15 of the device's block, so a row's position is not
    // its kind. The kind is the number kept as the row's item data.
    ASSERT_EQ(12, Types()->count());
    EXPECT_EQ("HDD Full", Types()->currentText().toStdString());
    // Only the resolution row carries its label as a tooltip.
    for (int row = 0; row < Types()->count(); ++row) {
        const QVariant tip = Types()->itemData(row, Qt::ToolTipRole);
        // Comparing the two truth values checks both directions: kind 9 must have a tooltip and
        // the other rows must have none.
        EXPECT_EQ(Types()->itemData(row).toUInt() == 9, tip.isValid()) << row;
    }
    // The simulated default: audio and centre, nothing triggered.
    EXPECT_TRUE(Box("m_pExceptioncheckBox_Audio")->isChecked());
    EXPECT_TRUE(Box("m_pExceptioncheckBox_Upcenter")->isChecked());
    EXPECT_FALSE(Box("m_pExceptioncheckBox_Email")->isChecked());
    ASSERT_EQ(2, page->LocalRowCount());
    EXPECT_EQ("A->1", ExcOutputs()->GetText(0, 0).toStdString());
    // The output list can be used only while the alarm output trigger is checked, and by default
    // it is not.
    EXPECT_FALSE(ExcOutputs()->isEnabled());

    // No edit: nothing sent, nothing shown.
    simctl::ClearCallLog();
    ExcApply()->click();
    EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDVRConfig", kExcSet));
    EXPECT_TRUE(TakeEvents().empty());

    // HDD Full: wireless light and output 2; HDD Fault: e-mail; back to
    // HDD Full shows its unsaved edits.
    Box("m_pExceptioncheckBox_Wirelesslight")->click();
    Box("m_pExceptioncheckBox_Alarmout")->click();
    EXPECT_TRUE(ExcOutputs()->isEnabled());
    // Row 1 is the second output. It is stored by its index, 1, as the first output would be
    // stored as 0.
    ExcOutputs()->SetCheckState(1, 0, true);
    SelectType("HDD Fault");
    EXPECT_EQ(1u, page->CurrentType());
    EXPECT_FALSE(Box("m_pExceptioncheckBox_Wirelesslight")->isChecked());
    // The same widgets serve all kinds, so a mark still visible here would be HDD Full's edit
    // leaking into HDD Fault, and would later be written there.
    EXPECT_EQ(Qt::Unchecked, ExcOutputs()->GetCheckState(1, 0));
    Box("m_pExceptioncheckBox_Email")->click();
    SelectType("HDD Full");
    EXPECT_TRUE(Box("m_pExceptioncheckBox_Wirelesslight")->isChecked());
    EXPECT_EQ(Qt::Checked, ExcOutputs()->GetCheckState(1, 0));
    EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDVRConfig", kExcSet)) << "switching sends nothing";

    ExcApply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, ExcCalls("NET_DVR_SetDVRConfig", kExcSet));
    const auto sent = ExcDeviceBlock(kDemoRecorderId);
    const auto& full = sent->struExceptionHandle[0];
    // Audio 0x2 and centre 0x4 were set by default; the clicks added the alarm output trigger 0x8
    // and the wireless light 0x20, which makes 0x2E.
    EXPECT_EQ(0x2u | 0x4u | 0x8u | 0x20u, full.dwHandleType);
    EXPECT_EQ(1u, full.dwRelAlarmOut[0]);
    // The first slot after the linked outputs holds the free mark, so output 1 is the only one
    // linked.
    EXPECT_EQ(0xFFFFFFFFu, full.dwRelAlarmOut[1]);
    // This field is not a count of the linked outputs: one output is checked, yet 4128 is written.
    EXPECT_EQ(4128u, full.dwMaxRelAlarmOutChanNum);
    // The second kind's e-mail bit, 0x10, arrives in the same single write, on top of its own
    // defaults 0x2 and 0x4. Its output list stays empty.
    EXPECT_EQ(0x2u | 0x4u | 0x10u, sent->struExceptionHandle[1].dwHandleType);
    EXPECT_EQ(0xFFFFFFFFu, sent->struExceptionHandle[1].dwRelAlarmOut[0]);
}

// Three kinds end in three states: entry 2 is edited and left, entry 0 is shown and left without
// an edit, and entry 1 is on screen when Apply is clicked. Only the edited one may change on the
// device.
TEST_F(ExceptionVcaPagesTest, StoresKeepTheGreyedCentreAndAnUntouchedKindAsTheDeviceHasIt) {
    auto seeded = ExcDeviceBlock(kDemoRecorderId);
    seeded->struExceptionHandle[2].dwHandleType = 0x4;                // network broken: centre
    // Rebuilding this entry from the boxes would leave only 0x2, audio, and would list output 1
    // once. Both losses would show in the checks at the end, so the seed proves that an untouched
    // kind is not rebuilt.
    seeded->struExceptionHandle[0].dwHandleType = 0x1 | 0x200 | 0x2;  // monitor and FTP have no box
    seeded->struExceptionHandle[0].dwRelAlarmOut[0] = 1;
    seeded->struExceptionHandle[0].dwRelAlarmOut[1] = 1;  // twice
    seeded->struExceptionHandle[0].byRes[7] = 0x3C;
    seeded->byRes[100] = 0x11;
    ExcSeedDevice(kDemoRecorderId, *seeded);
    CEventException* page = OpenException();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(Qt::Checked, ExcOutputs()->GetCheckState(1, 0));
    EXPECT_EQ(Qt::Unchecked, ExcOutputs()->GetCheckState(0, 0));

    SelectType("Network Broken");
    QCheckBox* centre = Box("m_pExceptioncheckBox_Upcenter");
    // For a broken network the centre box is greyed but still shows the device's bit. The user
    // cannot change it, and storing the kind must not drop it.
    EXPECT_FALSE(centre->isEnabled());
    EXPECT_TRUE(centre->isChecked());
    // Audio adds 0x2 to the seeded 0x4, so the entry must come back as 0x6.
    Box("m_pExceptioncheckBox_Audio")->click();
    SelectType("HDD Fault");
    EXPECT_TRUE(centre->isEnabled());
    ExcApply()->click();
    EXPECT_TRUE(Errors().empty());
    const auto sent = ExcDeviceBlock(kDemoRecorderId);
    EXPECT_EQ(0x4u | 0x2u, sent->struExceptionHandle[2].dwHandleType);
    // Shown and left untouched on leaving HDD Full: the bits without a box
    // and the output listed twice stay as the device has them, with the
    // entry's other bytes and the record's.
    EXPECT_EQ(0x1u | 0x200u | 0x2u, sent->struExceptionHandle[0].dwHandleType);
    EXPECT_EQ(1u, sent->struExceptionHandle[0].dwRelAlarmOut[0]);
    EXPECT_EQ(1u, sent->struExceptionHandle[0].dwRelAlarmOut[1]);
    EXPECT_EQ(0x3C, sent->struExceptionHandle[0].byRes[7]);
    EXPECT_EQ(0x11, sent->byRes[100]);
}

TEST_F(ExceptionVcaPagesTest, UncheckedTriggerStillWritesItsRows) {
    auto seeded = ExcDeviceBlock(kDemoRecorderId);
    // With only the trigger bit set, the list opens enabled and output 0 is marked. Marking row 1
    // and then clearing the trigger leaves two marked rows in a disabled list.
    seeded->struExceptionHandle[1].dwHandleType = 0x8;
    seeded->struExceptionHandle[1].dwRelAlarmOut[0] = 0;
    ExcSeedDevice(kDemoRecorderId, *seeded);
    CEventException* page = OpenException();
    ASSERT_NE(nullptr, page);
    SelectType("HDD Fault");
    ASSERT_TRUE(ExcOutputs()->isEnabled());
    ExcOutputs()->SetCheckState(1, 0, true);
    Box("m_pExceptioncheckBox_Alarmout")->click();
    EXPECT_FALSE(ExcOutputs()->isEnabled());
    EXPECT_EQ(Qt::Checked, ExcOutputs()->GetCheckState(0, 0)) << "the marks stay";
    ExcApply()->click();
    const auto sent = ExcDeviceBlock(kDemoRecorderId);
    // Clearing the trigger takes 0x8 away and leaves 0, while slots 0 and 1 still name outputs 0
    // and 1. The links are thus there again when the trigger is switched back on.
    EXPECT_EQ(0u, sent->struExceptionHandle[1].dwHandleType);
    // The 0 here is the index of the first output, not an empty slot, which would read 0xFFFFFFFF.
    EXPECT_EQ(0u, sent->struExceptionHandle[1].dwRelAlarmOut[0]);
    EXPECT_EQ(1u, sent->struExceptionHandle[1].dwRelAlarmOut[1]);
}

TEST_F(ExceptionVcaPagesTest, BoundsFromTheDeviceStayInsideTheRecord) {
    auto seeded = ExcDeviceBlock(kDemoRecorderId);
    auto& last = seeded->struExceptionHandle[15];  // POE power, the last kind offered
    // The device states this number, so the page must limit its walk by the length of the array
    // and not by what the record claims. The last kind is used because little of the block follows
    // it.
    last.dwMaxRelAlarmOutChanNum = 9999;
    for (int slot = 0; slot < NET_DVR_MAX_EXCEPTION_ALARMOUT; ++slot) {
        // Gives 0, 1, 0, 1 and so on. No slot holds the free mark, so nothing ends the walk early
        // and the limit alone has to stop it.
        last.dwRelAlarmOut[slot] = static_cast<DWORD>(slot % 2);
    }
    ExcSeedDevice(kDemoRecorderId, *seeded);
    CEventException* page = OpenException();
    ASSERT_NE(nullptr, page);
    SelectType("POE Power Exception");
    EXPECT_EQ(Qt::Checked, ExcOutputs()->GetCheckState(0, 0));
    EXPECT_EQ(Qt::Checked, ExcOutputs()->GetCheckState(1, 0));
}

TEST_F(ExceptionVcaPagesTest, AFailedWriteIsShownAndTheNextApplyRetries) {
    CEventException* page = OpenException();
    ASSERT_NE(nullptr, page);
    Box("m_pExceptioncheckBox_Email")->click();
    // Refuses exactly one write of this command. The fault is then used up, and the second Apply
    // reaches the device.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", kExcRefused, 1, kExcSet);
    simctl::ClearCallLog();
    ExcApply()->click();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    // The refused write left the device at its defaults, audio and centre.
    EXPECT_EQ(0x2u | 0x4u, ExcDeviceBlock(kDemoRecorderId)->struExceptionHandle[0].dwHandleType);
    // No new edit is made before this click. The page has to remember that the e-mail change is
    // still unsent, or this Apply would find nothing to do.
    ExcApply()->click();
    EXPECT_TRUE(Errors().empty());
    // The refused call is logged as well, so the count is the failed attempt plus the retry.
    EXPECT_EQ(2u, ExcCalls("NET_DVR_SetDVRConfig", kExcSet));
    EXPECT_EQ(0x2u | 0x4u | 0x10u, ExcDeviceBlock(kDemoRecorderId)->struExceptionHandle[0].dwHandleType);
}

TEST_F(ExceptionVcaPagesTest, AnUnreadHandlingRecordIsReportedOnceAndNeverWritten) {
    simctl::FailCommand(kDemoRecorderId, kExcGet, simctl::kAnyChannel, kExcRefused);
    simctl::ClearCallLog();
    CEventException* page = OpenException();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    // A search from the end limited to position 0 is a prefix test. The error code follows the
    // text and is left open here.
    EXPECT_EQ(0u, errors[0].rfind("Error: Get Exception failed.", 0)) << errors[0];
    EXPECT_FALSE(page->RecordRead());
    EXPECT_FALSE(ExcApply()->isEnabled());
    EXPECT_FALSE(Box("m_pExceptioncheckBox_Audio")->isChecked()) << "nothing of the unread record is shown";
    // An edit followed by two switches passes through the code that stores a kind on leaving it.
    // With no record read, that must neither report again nor leave anything to be written.
    Box("m_pExceptioncheckBox_Email")->click();
    SelectType("HDD Fault");
    SelectType("HDD Full");
    // Called directly, because a disabled button ignores click() and the slot's own check would go
    // untested.
    page->OnSlotApply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDVRConfig", kExcSet));
    // The fault hits the page's read through the SDK, not this look into the simulator, so the
    // device can still be checked while it is in force.
    EXPECT_EQ(0x2u | 0x4u, ExcDeviceBlock(kDemoRecorderId)->struExceptionHandle[0].dwHandleType);
}

// ---- smart-detection exceptions ----

TEST_F(ExceptionVcaPagesTest, VcaListsTheChannelsInUseByNumber) {
    AddRecorder("vca8", "192.0.2.71", 0, 8, {35});
    simctl::ClearCallLog();
    CEventVCADetectConfig* page = OpenVca("192.0.2.71");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, Channels()->count());
    // The name counts from the first IP channel, 33, so channel 35 is the third. The page itself
    // works with the device number, 35.
    EXPECT_EQ("IP Channel3", Channels()->itemText(0).toStdString());
    EXPECT_EQ(35, page->CurrentChannel());
    NET_DVR_VCA_DETION_CFG record{};
    EXPECT_TRUE(VcaDeviceRecord("vca8", 35, record)) << "the condition carries 35";
    EXPECT_TRUE(page->RecordRead());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ExceptionVcaPagesTest, VcaWithoutChannelsAsksForChannelZero) {
    AddRecorder("vca0", "192.0.2.72", 0, 8, {});
    simctl::ClearCallLog();
    CEventVCADetectConfig* page = OpenVca("192.0.2.72");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, Channels()->count());
    EXPECT_EQ(0, page->CurrentChannel());
    bool askedAbility = false;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The answer is gathered over the whole log, since the ability request for channel 0 may
        // stand anywhere among the other calls made while the page opens.
        askedAbility |= call.function == "NET_DVR_GetDeviceAbility" &&
                        call.detail.find("<channelNO>0</channelNO>") != std::string::npos;
    }
    EXPECT_TRUE(askedAbility);
    EXPECT_GE(ExcCalls("NET_DVR_GetDeviceConfig", kVcaGet), 1u);
    // The device has no channel 0: its record is reported, nothing edited.
    EXPECT_EQ(1u, Errors().size());
    EXPECT_FALSE(VcaApply()->isEnabled());
}

// Every channel of the page is an IP channel. A recorder without them
// refuses their parameters as not supported, which is no failure; one that
// has them hears of the refusal once, with its error, and without the
// device parameters too of theirs, since nothing then says whether the
// refusal was one. No channel is listed, read or written.
TEST_F(ExceptionVcaPagesTest, VcaTellsAnUnreadChannelListOnceWhereTheDeviceHasIpChannels) {
    const uint32_t kIpParamsGet = 1062;
    const uint32_t kDeviceGet = 1100;
    // Differs from kExcRefused on purpose. In the last case both reads fail, and the number in
    // brackets shows which of them was reported.
    const uint32_t kDeviceFailed = 10;
    AddRecorder("vca-analog", "192.0.2.73", 4, 0, {});
    AddRecorder("vca-ip", "192.0.2.74", 0, 8, {33});
    // A null `told` stands for a case that must stay silent; otherwise the one report must start
    // with this text and carry this error.
    const struct {
        const char* what;
        const char* address;
        bool deviceUnread;
        const char* told;
        uint32_t error;
    } cases[] = {
        {"no IP channel", "192.0.2.73", false, nullptr, 0},
        {"IP channels", "192.0.2.74", false, "Error: Get IP channel parameters failed.", kExcRefused},
        {"device parameters unread", "192.0.2.74", true, "Error: Get device parameters failed.", kDeviceFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is opened before the faults are set, as opening reads device parameters too.
        // What it reported is thrown away, so that only the page's own reports are counted.
        ASSERT_NE(nullptr, Open(c.address));
        TakeEvents();
        // A count this high covers all such reads of one case. What is left over is removed by
        // ClearFaults, or it would spoil the opening of the next case.
        simctl::FailNextCall("NET_DVR_GetDVRConfig", kExcRefused, 1000, kIpParamsGet);
        if (c.deviceUnread) {
            simctl::FailNextCall("NET_DVR_GetDVRConfig", kDeviceFailed, 1000, kDeviceGet);
        }
        // What the open read is forgotten, as at a new login.
        Hub()->SetUserID(Hub()->GetUserID());
        simctl::ClearCallLog();
        ASSERT_EQ(TRUE, m_window->ChangePageToEvent(kVcaItem));
        m_page = m_window->findChild<CEventVCADetectConfig*>();
        ASSERT_NE(nullptr, m_page);
        const std::vector<std::string> errors = Errors();
        simctl::ClearFaults();
        EXPECT_EQ(0, Channels()->count());
        EXPECT_EQ(0u, ExcCalls("NET_DVR_GetDeviceConfig", kVcaGet)) << "no channel's record is read";
        VcaApply()->click();
        EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDeviceConfig", kVcaSet));
        if (c.told == nullptr) {
            // The streamed text is evaluated only when the check fails, and then the list has a
            // first entry to show.
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            ASSERT_EQ(1u, errors.size());
            EXPECT_EQ(0u, errors[0].rfind(c.told, 0)) << errors[0];
            EXPECT_NE(std::string::npos, errors[0].find("[" + std::to_string(c.error) + "]")) << errors[0];
        }
        EXPECT_TRUE(TakeEvents().empty());
        // The window is closed within the loop so that each case starts with a fresh one. Both
        // pointers are cleared because the widgets behind them are gone.
        m_page = nullptr;
        YK_REM_CloseWin(m_handle);
        YK_REM_DelWin(m_handle);
        m_window = nullptr;
    }
}

TEST_F(ExceptionVcaPagesTest, DemoRecorderEnablesIpChannelOneForTheWholeWeek) {
    CEventVCADetectConfig* page = OpenVca();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ("IP Channel1", Channels()->currentText().toStdString());
    EXPECT_EQ(33, page->CurrentChannel());
    QCheckBox* enable = Box("m_pcheckBox_VCADetect");
    ASSERT_TRUE(enable->isEnabled());
    EXPECT_FALSE(enable->isChecked());
    // The handling boxes follow the enable box: they can be used only while detection is switched
    // on.
    EXPECT_FALSE(Box("m_pcheckBox_VCADetect_Audio")->isEnabled());
    EXPECT_TRUE(Get<QLabel>("m_plabelPZT")->isVisibleTo(page));
    EXPECT_EQ(2, VcaOutputs()->GetRowCount());

    // Switched on twice while the stored record is still off: both times
    // the whole week and template 0.
    for (int round = 0; round < 2; ++round) {
        // In the first round this click switches on, the later one off, and the second round's
        // click on again. The schedule box is cleared in between, so the template name checked
        // next has to be filled in anew and cannot be left from round one.
        enable->click();
        ASSERT_TRUE(enable->isChecked()) << round;
        EXPECT_EQ(TemplateName(0), Schedule()->currentText()) << round;
        NET_DVR_VCA_DETION_CFG working{};
        NET_DVR_CHANNEL_GROUP condition = YKConfig::CEventVCADetectRules::Condition(33);
        // Reads the hub's working copy, not the device. The arm times are put there as soon as the
        // box is checked, while byEnable waits for Apply, so the copy shows 24 as stop hour next
        // to a byEnable of 0.
        ASSERT_NE(0, Hub()->GetConfig(kVcaGet, &working, &condition, 1, 0));
        EXPECT_EQ(0, working.byEnable) << "written only by Apply";
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(24, working.struAlarmTime[day][0].byStopHour) << day;
        }
        EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Audio")->isEnabled());
        if (round == 0) {
            enable->click();
            EXPECT_FALSE(Box("m_pcheckBox_VCADetect_Audio")->isEnabled());
            Schedule()->clear();
        }
    }
    simctl::ClearCallLog();
    VcaApply()->click();
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(1u, ExcCalls("NET_DVR_SetDeviceConfig", kVcaSet));
    NET_DVR_VCA_DETION_CFG sent{};
    ASSERT_TRUE(VcaDeviceRecord(kDemoRecorderId, 33, sent));
    EXPECT_EQ(1, sent.byEnable);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(0, sent.struAlarmTime[day][0].byStartHour) << day;
        EXPECT_EQ(24, sent.struAlarmTime[day][0].byStopHour) << day;
        // The whole week is one period per day, from 0 to 24. The second period stays empty.
        EXPECT_EQ(0, sent.struAlarmTime[day][1].byStopHour) << day;
    }
    EXPECT_EQ(0u, sent.dwRelAlarmOutNum);
    EXPECT_EQ(0xFFFFFFFFu, sent.dwRelAlarmOut[0]);
}

// The device answers the channel's record whole by the count but states
// half of it in its size word: part of the record, told once as the
// setting's failed read, and an untouched Apply sends nothing of it.
TEST_F(ExceptionVcaPagesTest, VcaTellsAPartRecordOnceAndNeverSendsIt) {
    NET_DVR_VCA_DETION_CFG held = VcaFreshRecord();
    held.dwSize = sizeof(held) / 2;
    // If seeding failed, the page would open on the simulator's intact default record and the
    // checks below would mean nothing, so the test stops here.
    ASSERT_NO_FATAL_FAILURE(VcaSeedDevice(kDemoRecorderId, 33, held));
    simctl::ClearCallLog();
    CEventVCADetectConfig* page = OpenVca();
    ASSERT_NE(nullptr, page);
    // A part record is not asked for again: one read, one report.
    EXPECT_EQ(1u, ExcCalls("NET_DVR_GetDeviceConfig", kVcaGet));
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].rfind("Error: Get VCA Exception failed.", 0)) << errors[0];
    EXPECT_FALSE(page->RecordRead());
    EXPECT_FALSE(VcaApply()->isEnabled());
    page->OnBtnSaveVCADetect();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDeviceConfig", kVcaSet));
    NET_DVR_VCA_DETION_CFG kept{};
    ASSERT_TRUE(VcaDeviceRecord(kDemoRecorderId, 33, kept));
    EXPECT_EQ(sizeof(kept) / 2, kept.dwSize) << "the device keeps what it had";
}

TEST_F(ExceptionVcaPagesTest, VcaApplyClearsBitsWithoutABoxAndKeepsRowsOfAnUncheckedTrigger) {
    NET_DVR_VCA_DETION_CFG seeded = VcaFreshRecord();
    seeded.byEnable = 1;
    // Monitor 0x1, alarm output 0x8 and 0x200, which has no box on this page. After the output box
    // is unchecked, Apply builds the value from the boxes and 0x1 remains. An untouched kind on
    // the exception page keeps such bits.
    seeded.dwHandleType = 0x1 | 0x8 | 0x200;
    seeded.dwRelAlarmOutNum = 1;
    seeded.dwRelAlarmOut[0] = 1;
    // The third day runs from 08:00 to 24:00. A QTime cannot hold 24:00, so the editor is given
    // 23:59:59, and the way back must restore 24:00 and not store the last second.
    seeded.struAlarmTime[2][0] = NET_DVR_SCHEDTIME{8, 0, 24, 0};
    // A field that this test does not edit; it has to survive the write.
    seeded.byEnablePreset[33] = 1;
    VcaSeedDevice(kDemoRecorderId, 33, seeded);
    CEventVCADetectConfig* page = OpenVca();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Monitor")->isChecked());
    EXPECT_TRUE(VcaOutputs()->isEnabled());
    EXPECT_EQ(Qt::Checked, VcaOutputs()->GetCheckState(1, 0));

    // The editor sees 08:00-23:59:59 and gives it back unchanged.
    QTime shownStop;
    m_dialogAnswer = [&shownStop](QDialog& dialog) {
        // Any other dialog is answered with 0, so only the schedule editor can set shownStop. If
        // it never appears, the time stays invalid and the comparison below fails.
        auto* editor = dynamic_cast<ScheduleWidget*>(&dialog);
        if (editor == nullptr) {
            return 0;
        }
        const ScheduleWeek week = editor->GetRecordParameters();
        // value() returns an empty day when the third day is missing, so front() is called only on
        // a day that has a period.
        if (!week.value(2).empty()) {
            shownStop = week.value(2).front().timeStop;
        }
        return 1;
    };
    emit Schedule()->ShowDialog();
    // The answer refers to a local variable of this test, so it is removed as soon as the dialog
    // has run.
    m_dialogAnswer = nullptr;
    EXPECT_EQ(QTime(23, 59, 59), shownStop);

    Box("m_pcheckBox_VCADetect_Alarmout")->click();
    EXPECT_FALSE(VcaOutputs()->isEnabled());
    VcaApply()->click();
    EXPECT_TRUE(Errors().empty());
    NET_DVR_VCA_DETION_CFG sent{};
    ASSERT_TRUE(VcaDeviceRecord(kDemoRecorderId, 33, sent));
    EXPECT_EQ(0x1u, sent.dwHandleType);
    // The linked output is still counted and listed although its trigger bit is off, as on the
    // exception page.
    EXPECT_EQ(1u, sent.dwRelAlarmOutNum);
    EXPECT_EQ(1u, sent.dwRelAlarmOut[0]);
    EXPECT_EQ(8, sent.struAlarmTime[2][0].byStartHour);
    EXPECT_EQ(24, sent.struAlarmTime[2][0].byStopHour);
    EXPECT_EQ(0, sent.struAlarmTime[2][0].byStopMin);
    EXPECT_EQ(1, sent.byEnablePreset[33]);
}

TEST_F(ExceptionVcaPagesTest, EachChannelShowsWhatItsOwnDocumentOffers) {
    AddRecorder("vcaptz", "192.0.2.73", 0, 8, {33, 34, 35});
    // Channel 33 names audio as its only handling and has no preset element, so only the audio box
    // is expected and the PTZ controls are hidden.
    simctl::SetAbilityAnswer("vcaptz", kExcEventAbility,
                             VcaEventDocument("<alarmTime>8</alarmTime><alarmHandleType opt=\"audio\"/>"),
                             "EventAbility", 33);
    // Channel 34 offers presets but lists no handling types. A missing list does not restrict
    // anything, so the monitor and wireless light boxes are shown.
    simctl::SetAbilityAnswer("vcaptz", kExcEventAbility,
                             VcaEventDocument("<alarmTime>8</alarmTime><preset>true</preset>"), "EventAbility", 34);
    simctl::SetAbilityAnswer("vcaptz", kExcEventAbility,
                             "<EventAbility version=\"2.0\"><AlarmIn><alarmTime>8</alarmTime></AlarmIn></EventAbility>",
                             "EventAbility", 35);
    CEventVCADetectConfig* page = OpenVca("192.0.2.73");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(3, Channels()->count());
    // isVisibleTo asks whether the widget would show within the page, so the result does not
    // depend on the window being on screen.
    EXPECT_FALSE(Get<QLabel>("m_plabelPZT")->isVisibleTo(page));
    EXPECT_FALSE(Get<QPushButton>("m_pBtnPZT")->isVisibleTo(page));
    EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Audio")->isVisibleTo(page));
    EXPECT_FALSE(Box("m_pcheckBox_VCADetect_Monitor")->isVisibleTo(page));

    Channels()->setCurrentIndex(1);
    EXPECT_EQ(34, page->CurrentChannel());
    EXPECT_TRUE(Get<QLabel>("m_plabelPZT")->isVisibleTo(page));
    EXPECT_TRUE(Get<QPushButton>("m_pBtnPZT")->isVisibleTo(page));
    EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Monitor")->isVisibleTo(page));
    EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Wirelesslight")->isVisibleTo(page));
    EXPECT_TRUE(page->isEnabled());

    // A document without the element rules the page out for that channel.
    Channels()->setCurrentIndex(2);
    EXPECT_FALSE(page->isEnabled());
    // Selecting from code works although the page is disabled. Going back has to enable it again,
    // since the limit belongs to channel 35 alone.
    Channels()->setCurrentIndex(0);
    EXPECT_TRUE(page->isEnabled());
}

TEST_F(ExceptionVcaPagesTest, AnUnreadChannelRecordIsReportedOnceAndNothingOfItIsEdited) {
    NET_DVR_VCA_DETION_CFG seeded = VcaFreshRecord();
    // Channel 33 is enabled with audio set, so values left on screen after the failed read of 34
    // would be seen.
    seeded.byEnable = 1;
    seeded.dwHandleType = 0x2;
    VcaSeedDevice(kDemoRecorderId, 33, seeded);
    CEventVCADetectConfig* page = OpenVca();
    ASSERT_NE(nullptr, page);
    ASSERT_GE(Channels()->count(), 2);
    EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Audio")->isChecked());

    // Set after the page has opened, so the one refused read is the one caused by switching to the
    // second channel.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kExcRefused, 1, kVcaGet);
    simctl::ClearCallLog();
    Channels()->setCurrentIndex(1);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].rfind("Error: Get VCA Exception failed.", 0)) << errors[0];
    EXPECT_FALSE(VcaApply()->isEnabled());
    EXPECT_FALSE(Box("m_pcheckBox_VCADetect")->isChecked()) << "not channel 33's values under 34's name";
    EXPECT_FALSE(Box("m_pcheckBox_VCADetect_Audio")->isChecked());
    // The editor, the PTZ dialog and the save are all called past their disabled controls. Each
    // has to stop by itself when no record was read.
    emit Schedule()->ShowDialog();
    page->ShowPTZActionDlg();
    page->OnBtnSaveVCADetect();
    EXPECT_TRUE(TakeEvents().empty()) << "no editor, no dialog, no second report";
    EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDeviceConfig", kVcaSet));

    // The failure belongs to one channel only: going back to 33 shows its record and allows Apply
    // again.
    Channels()->setCurrentIndex(0);
    EXPECT_TRUE(VcaApply()->isEnabled());
    EXPECT_TRUE(Box("m_pcheckBox_VCADetect_Audio")->isChecked());
}

// Without the IP alarm output table the output list lacks its IP rows: that
// is told, naming the table, not left to look like a device without any.
TEST_F(ExceptionVcaPagesTest, AnUnreadIpOutputTableIsNamedOnce) {
    simctl::FailCommand(kDemoRecorderId, 1052, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 100);
    CEventVCADetectConfig* page = OpenVca();
    ASSERT_NE(nullptr, page);
    // Lets anything the page has queued run before the reports are counted, so a late second
    // report would be caught as well.
    QCoreApplication::processEvents();
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("Get IP alarm output parameters failed.Error code is")) << errors[0];
    EXPECT_TRUE(VcaApply()->isEnabled()) << "the page's own record was read";
}

TEST_F(ExceptionVcaPagesTest, SixtyFiveCheckedRowsAreRefusedWithTheLimit) {
    // Cameras on channels 33 to 96 and eight analog channels give 72 recording rows, enough to go
    // past the limit of 64.
    std::vector<int> cameras;
    for (int k = 0; k < 64; ++k) {
        cameras.push_back(33 + k);
    }
    AddRecorder("vca72", "192.0.2.74", 8, 64, cameras);
    CEventVCADetectConfig* page = OpenVca("192.0.2.74");
    ASSERT_NE(nullptr, page);
    Box("m_pcheckBox_VCADetect")->click();
    ASSERT_EQ(72, VcaRecords()->GetRowCount());
    // Rows 0 to 64 are 65 rows, one more than allowed.
    for (int row = 0; row < 65; ++row) {
        VcaRecords()->SetCheckState(row, 0, true);
    }
    TakeEvents();
    simctl::ClearCallLog();
    VcaApply()->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("At most 64 recording channels can be linked.")) << events[0];
    EXPECT_EQ(0u, ExcCalls("NET_DVR_SetDeviceConfig", kVcaSet));
    NET_DVR_VCA_DETION_CFG working{};
    NET_DVR_CHANNEL_GROUP condition = YKConfig::CEventVCADetectRules::Condition(33);
    // The refusal has to come before the page changes the working copy. A copy already marked as
    // enabled would be sent by a later Apply without the user's valid choice.
    ASSERT_NE(0, Hub()->GetConfig(kVcaGet, &working, &condition, 1, 0));
    EXPECT_EQ(0, working.byEnable) << "nothing stored";

    // Leaves rows 0 to 63, the eight analog channels and 56 IP channels. Exactly 64 is accepted.
    VcaRecords()->SetCheckState(64, 0, false);
    VcaApply()->click();
    EXPECT_TRUE(TakeEvents().empty());
    NET_DVR_VCA_DETION_CFG sent{};
    ASSERT_TRUE(VcaDeviceRecord("vca72", 33, sent));
    EXPECT_EQ(64u, sent.dwRelRecordChanNum);
    // Recording channels are stored by number from 1, unlike alarm outputs, whose first index is
    // 0.
    EXPECT_EQ(1u, sent.dwRelRecordChan[0]) << "analog channel 1 as index + 1";
}

}  // namespace
}  // namespace ykremwindow
