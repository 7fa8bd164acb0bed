// The alarm input action dialog on byte fixtures of its records: the boxes
// placed by the event document, the handle word with hidden boxes, output
// and camera rows against the record's lists, the PTZ linkage, and a Save
// that leaves every byte the dialog does not own as the caller put it.

#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "alarm/CAlarmAction.h"

namespace {

using YKConfig::BasicCapability;
using YKConfig::CAlarmAction;
using YKConfig::CTableView;
using YKConfig::EventAbility;

// Role under which the tests read the zero-based index stored on table cells and combo items. It
// has to equal the role the dialog writes with, because a read under another role yields an
// invalid QVariant whose toInt() is 0.
constexpr int kAlarmActionTestRole = 32;

// Each test fills the dialog's input buffers first, then calls Show to turn them into widgets,
// edits the widgets, and calls Save to turn them back into the record. Changes to the buffers
// belong before Show.
class AlarmActionTest : public ::testing::Test {
protected:
    // Also called from inside tests that need a fresh dialog. The assignment destroys the previous
    // dialog, so widget pointers and references to its record taken earlier must not be used
    // afterwards.
    void SetUp() override {
        m_dialog = std::make_unique<CAlarmAction>(nullptr);
        NET_DVR_ALARMINCFG_V40& record = m_dialog->m_struAlarmInCfg;
        // Markers everywhere, then the fields the dialog owns made valid.
        std::memset(&record, 0xC3, sizeof(record));
        // Cleared because the 0xC3 markers would otherwise read as set action bits, and the counts
        // below as huge list lengths.
        record.dwHandleType = 0;
        record.dwRelAlarmOutNum = 0;
        // 0xFFFFFFFF is what an unused slot holds after a Save, so an empty list has to start out
        // this way for the byte comparison in SaveLeavesEveryByteItDoesNotOwn to hold.
        std::memset(record.dwRelAlarmOut, 0xFF, sizeof(record.dwRelAlarmOut));
        record.dwRelRecordChanNum = 0;
        std::memset(record.dwRelRecordChan, 0xFF, sizeof(record.dwRelRecordChan));
        record.dwPresetNum = record.dwCruiseNum = record.dwPtzTrackNum = 0;
        // Same rule for the three PTZ arrays: with a count of 0 their bytes must come back from
        // Save as 0xFF.
        std::memset(record.struPreset, 0xFF, sizeof(record.struPreset));
        std::memset(record.struCruise, 0xFF, sizeof(record.struCruise));
        std::memset(record.struPtzTrack, 0xFF, sizeof(record.struPtzTrack));

        // Two analog cameras, indexes 0 and 1. With the one IP camera below, the channel combo
        // gets three items.
        m_dialog->m_struDeviceCfg.byChanNum = 2;
        std::vector<NET_DVR_ALARMOUTCFG_V30> outputs(96);
        std::memset(outputs.data(), 0, outputs.size() * sizeof(outputs[0]));
        // Only slots 0 and 2 get a size; the other 94 stay zero and produce no row. Slot 2
        // therefore lands in table row 1, where its text counts from one: "A->3".
        outputs[0].dwSize = outputs[2].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
        // The dialog keeps these configurations as raw byte vectors, so the structures are copied
        // in byte by byte and the local ones may go away.
        const auto* outBytes = reinterpret_cast<const unsigned char*>(outputs.data());
        m_dialog->m_vecAlarmOutCfg.assign(outBytes, outBytes + outputs.size() * sizeof(outputs[0]));

        auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(group0.get(), 0, sizeof(*group0));
        // Digital channels are numbered from 33, which makes the first IP camera index 32. Only
        // stream 0 gets a nonzero byIPID, so the remaining streams add no camera.
        group0->lStartDigitalChan = 33;
        group0->struStreamMode[0].uGetStream.struChanInfo.byIPID = 1;
        const auto* groupBytes = reinterpret_cast<const unsigned char*>(group0.get());
        m_dialog->m_vecIPParaCfg.assign(groupBytes, groupBytes + sizeof(*group0));

        auto ipOutputs = std::make_unique<NET_DVR_IPALARMOUTCFG_V40>();
        std::memset(ipOutputs.get(), 0, sizeof(*ipOutputs));
        // The count covers both entries, but entry 0 is all zero and gives no row. Entry 1 is
        // listed under index 32 + 1 = 33.
        ipOutputs->dwCurIPAlarmOutNum = 2;
        ipOutputs->struIPAlarmOutInfo[1] = NET_DVR_IPALARMOUTINFO_V40{1, 1, {}};  // entry 0 unused
        const auto* ipBytes = reinterpret_cast<const unsigned char*>(ipOutputs.get());
        m_dialog->m_vecIPAlarmOutCfg.assign(ipBytes, ipBytes + sizeof(*ipOutputs));
    }
    template <class T>
    T* Widget(const char* name) {
        // The lookup goes by Qt object name, so renaming a widget breaks the tests at run time,
        // not at compile time. The check is EXPECT because ASSERT cannot be used in a function
        // that returns a value; callers dereference the result directly.
        T* widget = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    void Show(const std::vector<std::string>& tokens, bool uploadFtp) {
        EventAbility events;
        // An empty token list stands for a device without an event document, and the dialog then
        // falls back to its default set of boxes.
        events.m_bCapable = !tokens.empty();
        events.alarmIn.alarmHandleType.m_options = tokens;
        BasicCapability basic;
        // A second way to get the FTP box: this flag shows it even when the tokens do not name it.
        basic.m_software.UploadFTP = uploadFtp;
        m_dialog->ShowAlarmActionInfo(events, basic);
    }
    void Save() {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(m_dialog.get());
        ASSERT_NE(nullptr, confirm);
        EXPECT_EQ("Save", confirm->text().toStdString());
        // click() runs the connected slots before it returns, so the record can be checked right
        // after. A failed ASSERT above leaves only this helper, not the calling test.
        confirm->click();
        EXPECT_EQ(QDialog::Accepted, m_dialog->result());
    }
    // Row and column of a box in the action grid; -1 when not in it.
    std::pair<int, int> CellOf(const char* name) {
        auto* grid = m_dialog->findChild<QGridLayout*>(QStringLiteral("gridLayout_Actions"));
        // indexOf gives -1 for a widget the layout does not hold, and getItemPosition is then
        // skipped so that row and column stay -1.
        const int at = grid->indexOf(Widget<QWidget>(name));
        int row = -1, column = -1, rows = 0, columns = 0;
        if (at >= 0) {
            grid->getItemPosition(at, &row, &column, &rows, &columns);
        }
        return {row, column};
    }
    // Returns the stored indexes in row order, not row numbers: with rows for outputs 0, 2 and 33,
    // checking the last two gives {2, 33}.
    std::vector<int> CheckedIndexes(const char* table) {
        std::vector<int> indexes;
        auto* view = Widget<CTableView>(table);
        for (int row = 0; row < view->GetRowCount(); ++row) {
            if (view->GetCheckState(row, 0) != Qt::Unchecked) {
                indexes.push_back(view->GetUserDefineData(row, 0, kAlarmActionTestRole).toInt());
            }
        }
        return indexes;
    }

    std::unique_ptr<CAlarmAction> m_dialog;
};

TEST_F(AlarmActionTest, TheDocumentPlacesTheBoxesAndTheOutputBlock) {
    struct Case {
        std::vector<std::string> tokens;
        bool ftp;
        std::vector<std::pair<const char*, std::pair<int, int>>> shown;
        std::vector<const char*> hidden;
        bool outputs;
    };
    // Boxes fill the grid three to a row. With a document they appear in the order of its tokens;
    // without one the default order starts with Upcenter, and the fourth box, Monitor, wraps to
    // row 1, column 0.
    const Case cases[] = {
        {{"audio", "center", "alarmout"},
         false,
         {{"m_pcheckBox_Audio", {0, 0}}, {"m_pcheckBox_Upcenter", {0, 1}}},
         {"m_pcheckBox_Email", "m_pcheckBox_Monitor", "m_pPicToFtpAlarmCheck", "m_pcheckBox_Wirelesslight"},
         true},
        {{"monitor"},
         true,
         {{"m_pcheckBox_Monitor", {0, 0}}, {"m_pPicToFtpAlarmCheck", {0, 1}}},
         {"m_pcheckBox_Audio", "m_pcheckBox_Email", "m_pcheckBox_Upcenter", "m_pcheckBox_Wirelesslight"},
         false},
        {{},
         false,
         {{"m_pcheckBox_Upcenter", {0, 0}},
          {"m_pcheckBox_Audio", {0, 1}},
          {"m_pcheckBox_Email", {0, 2}},
          {"m_pcheckBox_Monitor", {1, 0}},
          {"m_pPicToFtpAlarmCheck", {1, 1}}},
         {"m_pcheckBox_Wirelesslight"},
         true},
    };
    for (const Case& c : cases) {
        // A new dialog per case, so boxes hidden or placed by the previous case cannot affect this
        // one.
        SetUp();
        Show(c.tokens, c.ftp);
        for (const auto& shown : c.shown) {
            // isHidden() is used because the dialog is never shown here: isVisible() would be
            // false for all its children, while isHidden() reports what was hidden explicitly.
            EXPECT_FALSE(Widget<QWidget>(shown.first)->isHidden()) << shown.first;
            EXPECT_EQ(shown.second, CellOf(shown.first)) << shown.first;
        }
        for (const char* hidden : c.hidden) {
            EXPECT_TRUE(Widget<QWidget>(hidden)->isHidden()) << hidden;
        }
        EXPECT_EQ(c.outputs, !Widget<QWidget>("m_pwidget_Alarmout")->isHidden());
    }
}

// At the program's font three action boxes a row are wider than the
// dialog's fixed width: a box too narrow for its action names it whole in
// its tooltip, and nothing else in the dialog is cut.
TEST_F(AlarmActionTest, EveryActionReadsWholeAtTheProgramsFont) {
    // The application font is global to the process, so it is kept and put back at the end;
    // otherwise later tests would measure with the wrong one.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    // The fixture already built a dialog under the old font. This one is constructed after the
    // change, so its widths and tooltips are worked out with the new font.
    SetUp();
    Show({"audio", "picture", "center", "monitor", "uploadftp", "wirelesslight", "alarmout"}, false);
    // Text can only be measured against real geometry, so the dialog is shown and the pending
    // layout events are handled first.
    m_dialog->show();
    QCoreApplication::processEvents();
    const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(m_dialog.get()));
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    for (const char* name : {"m_pcheckBox_Audio", "m_pcheckBox_Email", "m_pcheckBox_Upcenter", "m_pcheckBox_Monitor",
                             "m_pPicToFtpAlarmCheck", "m_pcheckBox_Wirelesslight"}) {
        auto* box = Widget<QCheckBox>(name);
        EXPECT_FALSE(box->isHidden()) << name;
        EXPECT_EQ(box->text().toStdString(), box->toolTip().toStdString()) << name;
    }
    m_dialog->hide();
    QApplication::setFont(before);
}

TEST_F(AlarmActionTest, SaveWithoutAClickKeepsHiddenBitsAndDropsForeignOnes) {
    // The sum is 0x729. Bits 0x200, 0x20, 0x8 and 0x1 belong to boxes this document hides and
    // survive; 0x100 and 0x400 belong to no box and are cleared, which leaves 0x229.
    m_dialog->m_struAlarmInCfg.dwHandleType = 0x200 | 0x100 | 0x400 | 0x20 | 0x8 | 0x1;
    Show({"audio", "center"}, false);  // FTP, wireless light, monitor and outputs hidden
    // Enabled and hidden are separate states: the output block is hidden here, yet its table still
    // follows bit 0x8.
    EXPECT_TRUE(Widget<CTableView>("m_ptableWidget_Alarmout")->isEnabled()) << "bit 0x8 enables the table";
    Save();
    EXPECT_EQ(0x229u, m_dialog->m_struAlarmInCfg.dwHandleType);
}

TEST_F(AlarmActionTest, RowsCarryIndexesAndSaveRebuildsTheListsFromThem) {
    NET_DVR_ALARMINCFG_V40& record = m_dialog->m_struAlarmInCfg;
    record.dwHandleType = 0x8;
    record.dwRelAlarmOutNum = 3;
    // Output entries are zero-based indexes, while the recording entries below are one-based
    // channel numbers: 2 means the third output, 33 means camera index 32.
    record.dwRelAlarmOut[0] = 2;
    record.dwRelAlarmOut[1] = 33;  // IP entry 1: the first IP row
    record.dwRelAlarmOut[2] = 5;   // no such output
    record.dwRelRecordChanNum = 2;
    record.dwRelRecordChan[0] = 33;  // IP Camera 01, index 32
    record.dwRelRecordChan[1] = 40;  // no such camera
    Show({}, false);

    auto* outputs = Widget<CTableView>("m_ptableWidget_Alarmout");
    ASSERT_EQ(3, outputs->GetRowCount());
    EXPECT_EQ("A->3", outputs->GetText(1, 0).toStdString());
    EXPECT_TRUE(outputs->isEnabled());
    EXPECT_EQ((std::vector<int>{2, 33}), CheckedIndexes("m_ptableWidget_Alarmout"));
    EXPECT_EQ((std::vector<int>{32}), CheckedIndexes("m_ptableWidget_Record"));
    auto* records = Widget<CTableView>("m_ptableWidget_Record");
    EXPECT_EQ("IP Camera 01", records->GetText(2, 0).toStdString());
    // Checks camera index 0, which the record did not contain, so that Save has to add an entry
    // and not just copy the old list.
    records->SetCheckState(0, 0, true);

    Save();
    // Output 5 matched no row, so it is lost when the list is rebuilt: the count falls from 3 to 2
    // and the freed slot is filled with 0xFFFFFFFF.
    EXPECT_EQ(2u, record.dwRelAlarmOutNum);
    EXPECT_EQ(2u, record.dwRelAlarmOut[0]);
    EXPECT_EQ(33u, record.dwRelAlarmOut[1]);
    EXPECT_EQ(0xFFFFFFFFu, record.dwRelAlarmOut[2]);
    EXPECT_EQ(2u, record.dwRelRecordChanNum);
    // The list follows row order, not the order of edits: index 0 is saved as channel 1 ahead of
    // index 32 as 33. Channel 40 had no row and is gone.
    EXPECT_EQ(1u, record.dwRelRecordChan[0]);
    EXPECT_EQ(33u, record.dwRelRecordChan[1]);
    EXPECT_EQ(0xFFFFFFFFu, record.dwRelRecordChan[2]);
}

TEST_F(AlarmActionTest, PtzFollowsTheChannelComboAndSavesOnlyWhatWasShown) {
    NET_DVR_ALARMINCFG_V40& record = m_dialog->m_struAlarmInCfg;
    record.dwPresetNum = 2;
    // lChannel in the PTZ entries is the zero-based index, so 32 is the IP camera, unlike in
    // dwRelRecordChan where it would be 33.
    record.struPreset[0] = {0, 4};
    record.struPreset[1] = {32, 7};
    record.dwCruiseNum = 2;
    record.struCruise[0] = {0, 2};
    record.struCruise[1] = {32, 3};  // channel 32 is never shown
    Show({}, false);

    auto* channels = Widget<QComboBox>("m_pcomboBox_Channel");
    // Items carry indexes 0, 1 and 32. Position and index differ for the last one, so code must
    // read the item data and not the combo position.
    ASSERT_EQ(3, channels->count());
    EXPECT_EQ(32, channels->itemData(2, kAlarmActionTestRole).toInt());
    EXPECT_FALSE(Widget<QCheckBox>("m_pcheckBox_Preset")->isChecked());
    EXPECT_TRUE(Widget<QCheckBox>("m_pcheckBox_Patrol")->isChecked());

    channels->setCurrentIndex(1);  // Camera 02 has no entries
    for (const char* spin : {"m_pspinBox_Preset", "m_pspinBox_Patrol", "m_pspinBox_Pattern"}) {
        // A channel without entries shows 1 in its spin boxes, not the number left over from the
        // channel selected before.
        EXPECT_EQ(1, Widget<QSpinBox>(spin)->value()) << spin;
    }
    Widget<QCheckBox>("m_pcheckBox_Pattern")->setChecked(true);
    Widget<QSpinBox>("m_pspinBox_Pattern")->setValue(5);
    // Leaving the channel and coming back shows that the dialog holds edits per channel before
    // Save is pressed.
    channels->setCurrentIndex(0);
    channels->setCurrentIndex(1);
    EXPECT_TRUE(Widget<QCheckBox>("m_pcheckBox_Pattern")->isChecked()) << "unsaved edit kept";
    EXPECT_EQ(5, Widget<QSpinBox>("m_pspinBox_Pattern")->value());

    Save();
    // Channel 0 was on display with its preset box clear, so its entry is dropped. Channel 32 was
    // never selected, so its preset and its cruise are kept as they came.
    ASSERT_EQ(1u, record.dwPresetNum);
    EXPECT_EQ(32, record.struPreset[0].lChannel);
    ASSERT_EQ(2u, record.dwCruiseNum);
    EXPECT_EQ(0, record.struCruise[0].lChannel);
    EXPECT_EQ(32, record.struCruise[1].lChannel);
    ASSERT_EQ(1u, record.dwPtzTrackNum);
    EXPECT_EQ(1, record.struPtzTrack[0].lChannel);
    EXPECT_EQ(5, record.struPtzTrack[0].lNumber);
}

TEST_F(AlarmActionTest, SaveLeavesEveryByteItDoesNotOwn) {
    NET_DVR_ALARMINCFG_V40 before;
    // Copied with memcpy, and compared with memcmp below, so that padding bytes count too; plain
    // structure assignment need not preserve them.
    std::memcpy(&before, &m_dialog->m_struAlarmInCfg, sizeof(before));
    Show({"audio", "alarmout"}, false);
    Widget<QCheckBox>("m_pcheckBox_Audio")->setChecked(true);
    Save();
    NET_DVR_ALARMINCFG_V40 after;
    std::memcpy(&after, &m_dialog->m_struAlarmInCfg, sizeof(after));
    EXPECT_EQ(0x2u, after.dwHandleType);
    // The handle word is the one field this test changes on purpose. Once its old value is back,
    // any other difference is a byte Save should have left alone.
    after.dwHandleType = before.dwHandleType;
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)))
        << "name, status, enable, week, paddings and the tail as the caller put them";
}

TEST_F(AlarmActionTest, WithoutCamerasThePtzWidgetsEditIndexZero) {
    // Both camera sources have to be emptied before Show, since the combo is filled there.
    m_dialog->m_struDeviceCfg.byChanNum = 0;
    m_dialog->m_vecIPParaCfg.clear();  // no group 0: no IP cameras
    Show({}, false);
    EXPECT_EQ(0, Widget<QComboBox>("m_pcomboBox_Channel")->count());
    // With no channel to select, the edit goes to index 0, and Save writes a single entry {0, 9}.
    Widget<QCheckBox>("m_pcheckBox_Preset")->setChecked(true);
    Widget<QSpinBox>("m_pspinBox_Preset")->setValue(9);
    Save();
    ASSERT_EQ(1u, m_dialog->m_struAlarmInCfg.dwPresetNum);
    EXPECT_EQ(0, m_dialog->m_struAlarmInCfg.struPreset[0].lChannel);
    EXPECT_EQ(9, m_dialog->m_struAlarmInCfg.struPreset[0].lNumber);
}

TEST_F(AlarmActionTest, TheDecoderFormHidesThePtzAndRecordingPartsAndKeepsTheirBits) {
    NET_DVR_ALARMINCFG_V40& record = m_dialog->m_struAlarmInCfg;
    record.dwHandleType = 0x200 | 0x10 | 0x8 | 0x2 | 0x1;
    record.dwPresetNum = 1;
    record.struPreset[0] = {0, 7};
    record.dwRelRecordChanNum = 1;
    record.dwRelRecordChan[0] = 2;  // Camera 02
    // Taken before the form is switched, as the reference for the smaller size expected below.
    const QSize full = m_dialog->size();
    // Set before Show, so that the dialog is filled and laid out as the decoder form.
    m_dialog->SetIsDecoderType(true);
    Show({}, false);

    for (const char* hidden :
         {"label_74", "line", "label_76", "m_pcomboBox_Channel", "m_pcheckBox_Preset", "m_pspinBox_Preset",
          "m_pcheckBox_Patrol", "m_pspinBox_Patrol", "m_pcheckBox_Pattern", "m_pspinBox_Pattern", "m_pcheckBox_Email",
          "m_pcheckBox_Monitor", "m_pPicToFtpAlarmCheck", "label_75", "m_ptableWidget_Record"}) {
        EXPECT_TRUE(Widget<QWidget>(hidden)->isHidden()) << hidden;
    }
    for (const char* shown :
         {"m_pcheckBox_Audio", "m_pcheckBox_Upcenter", "m_pcheckBox_Alarmout", "m_ptableWidget_Alarmout"}) {
        EXPECT_FALSE(Widget<QWidget>(shown)->isHidden()) << shown;
    }
    EXPECT_EQ(m_dialog->minimumSize(), m_dialog->maximumSize()) << "a fixed size";
    EXPECT_LT(m_dialog->maximumSize().width(), full.width());
    EXPECT_LT(m_dialog->maximumSize().height(), full.height());

    Widget<QCheckBox>("m_pcheckBox_Audio")->setChecked(false);
    Save();
    // The word starts as 0x21B. Clearing the visible Audio box removes 0x2 and gives 0x219; 0x200,
    // 0x10 and 0x1 stay although their boxes are hidden.
    EXPECT_EQ(0x219u, record.dwHandleType) << "hidden boxes keep their bits";
    ASSERT_EQ(1u, record.dwPresetNum) << "the hidden PTZ part saves what it showed";
    EXPECT_EQ(7, record.struPreset[0].lNumber);
    // The hidden recording table is still filled and read back: channel 2 checks the row of index
    // 1, and Save turns that into channel 2 again.
    ASSERT_EQ(1u, record.dwRelRecordChanNum);
    EXPECT_EQ(2u, record.dwRelRecordChan[0]);
}

TEST_F(AlarmActionTest, CancelAndTheCloseButtonLeaveTheRecordAsItCame) {
    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        SetUp();
        m_dialog->m_struAlarmInCfg.dwHandleType = 0x2;
        Show({}, false);
        m_dialog->show();
        NET_DVR_ALARMINCFG_V40 before;
        std::memcpy(&before, &m_dialog->m_struAlarmInCfg, sizeof(before));
        Widget<QCheckBox>("m_pcheckBox_Monitor")->setChecked(true);
        Widget<QCheckBox>("m_pcheckBox_Preset")->setChecked(true);
        Widget<CTableView>("m_ptableWidget_Record")->SetCheckState(0, 0, true);
        // Switching channels makes the dialog put the preset edit aside, which must not reach the
        // record until Save.
        Widget<QComboBox>("m_pcomboBox_Channel")->setCurrentIndex(1);
        Widget<QPushButton>(button)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(QDialog::Rejected, m_dialog->result()) << button;
        EXPECT_EQ(0, std::memcmp(&before, &m_dialog->m_struAlarmInCfg, sizeof(before))) << button;
        m_dialog->hide();
    }
}

}  // namespace
