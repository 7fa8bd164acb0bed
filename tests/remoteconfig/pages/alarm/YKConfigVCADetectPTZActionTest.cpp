// The smart-detection PTZ dialog on a record copy: which cameras it lists,
// channel switching through its combo box, one action per channel, and
// Save, the only road to acceptance, rewriting only what it showed.

#include <cstring>
#include <memory>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "YKConfigPageHelper.h"
#include "alarm/CVCADetectPTZAction.h"

namespace {

using YKConfig::CVCADetectPTZAction;

// The dialog reads and writes its record as a public member, so the tests fill m_struVcaDetion,
// call ShowAlarmActionInfo to load the widgets, work those, and then look at the same member
// again. The record and the channel configuration must be in place before that call.
class VCADetectPTZActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dialog = std::make_unique<CVCADetectPTZAction>(nullptr);
        // The 0x5A pattern makes a stray write visible: a byte the dialog should leave alone no
        // longer matches when the whole record is compared with memcmp.
        std::memset(&m_dialog->m_struVcaDetion, 0x5A, sizeof(m_dialog->m_struVcaDetion));
        // One run over six blocks of one byte per channel: the flag and the number of preset,
        // patrol and pattern. It counts on these arrays lying one behind the other from
        // byEnablePreset on, so every action starts off with number 0.
        std::memset(m_dialog->m_struVcaDetion.byEnablePreset, 0, 6 * NET_DVR_VCA_DETION_CHANNELS);
        m_dialog->m_struDeviceCfg.byChanNum = 1;
        // Slot n is channel 33 + n, and the record is indexed by channel minus one. The slots 0
        // and 1 filled below therefore use indexes 32 and 33.
        m_dialog->m_struIPParaCfg.lStartDigitalChan = 33;
        for (int slot : {0, 1}) {
            m_dialog->m_struIPParaCfg.struStreamMode[slot].uGetStream.struChanInfo.byIPID = 1;
        }
        // Another source layout: not a camera of this dialog.
        m_dialog->m_struIPParaCfg.struStreamMode[2].byGetStreamType = 4;
        // The slot gets a device number like the two before it, so only its stream type can keep
        // it out of the list.
        m_dialog->m_struIPParaCfg.struStreamMode[2].uGetStream.struChanInfo.byIPID = 1;
    }
    template <class T>
    T* Widget(const char* name) {
        T* widget = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // The ASSERT leaves only this helper when the button is missing; the calling test goes on and
    // fails at its own checks.
    void Save() {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(m_dialog.get());
        ASSERT_NE(nullptr, confirm);
        EXPECT_EQ("Save", confirm->text().toStdString());
        confirm->click();
    }

    // The dialog has no parent, so this pointer is its only owner, and assigning a new dialog
    // deletes the old one.
    std::unique_ptr<CVCADetectPTZAction> m_dialog;
};

TEST_F(VCADetectPTZActionTest, ListsCamerasWithTheirIndexAndShowsTheFirst) {
    m_dialog->m_struVcaDetion.byEnablePreset[0] = 1;  // stored preset 0
    m_dialog->ShowAlarmActionInfo();
    auto* channels = Widget<QComboBox>("m_pcomboBox_Channel");
    ASSERT_EQ(3, channels->count());
    EXPECT_EQ("Camera 01", channels->itemText(0).toStdString());
    EXPECT_EQ("IP Camera 02", channels->itemText(2).toStdString());
    // The item carries the index into the record, not the channel number: slot 1 is channel 34,
    // hence 33.
    EXPECT_EQ(33, channels->itemData(2, 32).toInt());
    EXPECT_TRUE(Widget<QCheckBox>("m_pcheckBox_Preset")->isChecked());
    EXPECT_TRUE(Widget<QSpinBox>("m_pspinBox_Preset")->isEnabled());
    // The stored number is 0, below the box's range, so the box shows its lowest value 1.
    EXPECT_EQ(1, Widget<QSpinBox>("m_pspinBox_Preset")->value());
    EXPECT_FALSE(Widget<QSpinBox>("m_pspinBox_Patrol")->isEnabled());
    EXPECT_EQ(16, Widget<QSpinBox>("m_pspinBox_Patrol")->maximum());
    EXPECT_EQ(6, Widget<QSpinBox>("m_pspinBox_Pattern")->maximum());
}

TEST_F(VCADetectPTZActionTest, SwitchingAndSavingRewriteOnlyTheChannelsShown) {
    NET_DVR_VCA_DETION_CFG& record = m_dialog->m_struVcaDetion;
    // Index 32 is the first IP camera, the second entry of the combo box; its patrol 9 must appear
    // after the switch and survive the save.
    record.byEnableCruise[32] = 1;
    record.byCruiseNo[32] = 9;
    record.byEnablePtzTrack[40] = 1;  // a channel never shown
    record.byPtzTrack[40] = 5;
    // Taken before the dialog loads anything, so a change made merely by showing the record would
    // count as a difference too.
    NET_DVR_VCA_DETION_CFG before;
    std::memcpy(&before, &record, sizeof(record));
    m_dialog->ShowAlarmActionInfo();

    auto* channels = Widget<QComboBox>("m_pcomboBox_Channel");
    auto* preset = Widget<QCheckBox>("m_pcheckBox_Preset");
    auto* patrol = Widget<QCheckBox>("m_pcheckBox_Patrol");
    auto* pattern = Widget<QCheckBox>("m_pcheckBox_Pattern");
    pattern->setChecked(true);
    // Ticking preset below takes the tick from pattern but leaves this 3 in its box. Saving writes
    // it as the channel's number with the flag at 0.
    Widget<QSpinBox>("m_pspinBox_Pattern")->setValue(3);
    preset->setChecked(true);  // one action per channel
    EXPECT_FALSE(pattern->isChecked());
    EXPECT_FALSE(Widget<QSpinBox>("m_pspinBox_Pattern")->isEnabled());
    EXPECT_EQ("Preset range from 1 to 255.", Widget<QSpinBox>("m_pspinBox_Preset")->toolTip().toStdString());
    Widget<QSpinBox>("m_pspinBox_Preset")->setValue(200);

    // The switch first puts the widgets of camera 01 into the record and then loads index 32,
    // which is why going back finds the 200.
    channels->setCurrentIndex(1);  // IP Camera 01, index 32
    EXPECT_TRUE(patrol->isChecked());
    EXPECT_EQ(9, Widget<QSpinBox>("m_pspinBox_Patrol")->value());
    channels->setCurrentIndex(0);
    EXPECT_TRUE(preset->isChecked()) << "the unsaved edit of camera 01 kept";
    EXPECT_EQ(200, Widget<QSpinBox>("m_pspinBox_Preset")->value());

    Save();
    EXPECT_EQ(QDialog::Accepted, m_dialog->result());
    before.byEnablePreset[0] = 1;
    before.byPresetNo[0] = 200;
    // Patrol was never used on this channel. Its stored 0 was shown as 1, and the save writes what
    // the box shows.
    before.byCruiseNo[0] = 1;
    before.byPtzTrack[0] = 3;
    // Channel 32 was left unchanged through the switch: its bytes from the
    // widgets are the ones it had, numbers inside the ranges.
    before.byPresetNo[32] = 1;
    before.byPtzTrack[32] = 1;
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof(record)));
}

// A first digital channel of 0 lists no IP camera, although slots 0 and 1 still hold a device.
// With no current entry in the combo box, loading and saving fall back to index 0.
TEST_F(VCADetectPTZActionTest, WithoutChannelsTheWidgetsEditIndexZero) {
    m_dialog->m_struDeviceCfg.byChanNum = 0;
    m_dialog->m_struIPParaCfg.lStartDigitalChan = 0;
    m_dialog->ShowAlarmActionInfo();
    EXPECT_EQ(0, Widget<QComboBox>("m_pcomboBox_Channel")->count());
    Widget<QCheckBox>("m_pcheckBox_Patrol")->setChecked(true);
    Widget<QSpinBox>("m_pspinBox_Patrol")->setValue(4);
    Save();
    EXPECT_EQ(1, m_dialog->m_struVcaDetion.byEnableCruise[0]);
    EXPECT_EQ(4, m_dialog->m_struVcaDetion.byCruiseNo[0]);
}

TEST_F(VCADetectPTZActionTest, CancelAndTheCloseButtonLeaveTheRecordAsItCame) {
    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        // Builds a new dialog and record for each button, so the second round does not start from
        // a dialog already dismissed.
        SetUp();
        m_dialog->ShowAlarmActionInfo();
        m_dialog->show();
        NET_DVR_VCA_DETION_CFG before;
        std::memcpy(&before, &m_dialog->m_struVcaDetion, sizeof(before));
        Widget<QCheckBox>("m_pcheckBox_Patrol")->setChecked(true);
        Widget<QSpinBox>("m_pspinBox_Patrol")->setValue(6);
        // The shown channel's edits reach the record only through Save (a
        // channel switch writes the copy, which the page then discards).
        Widget<QPushButton>(button)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(QDialog::Rejected, m_dialog->result()) << button;
        EXPECT_EQ(0, std::memcmp(&before, &m_dialog->m_struVcaDetion, sizeof(before))) << button;
        m_dialog->hide();
    }
}

}  // namespace
