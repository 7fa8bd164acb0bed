// The camera image page's dehaze, park action, stabilisation and other
// settings in the device configuration window, on the demo box camera and
// the demo PTZ camera, used as an operator uses them.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "image/CCDParam.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_CCDParam.h"

namespace ykremwindow {
namespace ccdotherpage {

using YKConfig::CCDParam;
using YKConfig::EHostedPage;

const char kBoxCamera[] = "192.0.2.21";
const char kBoxCameraId[] = "cam-lobby";
const char kPtzCamera[] = "192.0.2.22";
const char kPtzCameraId[] = "cam-ptz-gate";
const int kCameraGroup = 15;
const int kDehazeRow = 12;
const int kParkRow = 13;
const int kStabilisationRow = 14;
const int kOtherRow = 15;
const uint32_t kImageGet = 3255;
const uint32_t kImageSet = 3256;
const uint32_t kParkGet = 3314;
const uint32_t kParkSet = 3315;
const uint32_t kTrackGet = 3228;
const uint32_t kTrackSet = 3229;
const uint32_t kCameraAbility = 9;
const uint32_t kFunctionAbility = 17;
const size_t kCommon = 24;
const size_t kNight = 1008;

class CcdOtherPageTest : public DeviceConfigWindowFixture {
protected:
    CCDParam* OpenPage(const char* address) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        return m_window->HostedPage<CCDParam>(EHostedPage::CCDParam);
    }

    static std::vector<uint8_t> Block(const char* device, uint32_t command) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, 1, &block)) << command;
        return block;
    }

    // Puts bytes into a block the device holds, before the page reads it.
    static void Patch(const char* device, uint32_t command, const std::vector<std::pair<size_t, uint8_t>>& bytes) {
        std::vector<uint8_t> block = Block(device, command);
        for (const auto& byte : bytes) {
            ASSERT_LT(byte.first, block.size());
            block[byte.first] = byte.second;
        }
        ASSERT_TRUE(simctl::WriteDeviceConfig(device, command, 1, block)) << command;
    }

    static std::vector<size_t> Changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
        std::vector<size_t> changed;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
            if (before[i] != after[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }

    static size_t AnySetCalls() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDVRConfig" ? 1 : 0;
        }
        return count;
    }

    static std::string CameraParaWith(const std::string& inside) {
        return "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside +
               "</ChannelEntry></ChannelList></CAMERAPARA>";
    }

    static void ParkAbility(const std::string& park) {
        simctl::SetAbilityAnswer(kPtzCameraId, kFunctionAbility,
                                 "<PTZAbility version=\"2.0\"><ParkAction>" + park + "</ParkAction></PTZAbility>",
                                 "PTZAbility");
    }

    static std::vector<std::string> Texts(const QComboBox* combo) {
        std::vector<std::string> texts;
        for (int row = 0; row < combo->count(); ++row) {
            texts.push_back(combo->itemText(row).toStdString());
        }
        return texts;
    }

    static void Choose(QComboBox* combo, const char* text) {
        const int row = combo->findText(QString::fromLatin1(text));
        ASSERT_GE(row, 0) << text;
        combo->setCurrentIndex(row);
    }

    bool RowShown(int row) { return TreeIndex(row, kCameraGroup).isValid(); }
};

TEST_F(CcdOtherPageTest, DehazeShowsTheModeAndEnablesTheLevelOnlyWhenOn) {
    Patch(kBoxCameraId, kImageGet, {{kCommon + 152, 1}, {kCommon + 153, 40}});
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(RowShown(kDehazeRow));
    Visit(kDehazeRow, kCameraGroup);
    EXPECT_EQ("Dehaze", Header());
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ((std::vector<std::string>{"Disable", "Auto", "Enable"}), Texts(form.combDehazeMode));
    EXPECT_EQ("Auto", form.combDehazeMode->currentText().toStdString());
    EXPECT_FALSE(form.sliderDehazeLevel->isEnabled());
    EXPECT_EQ(40, form.sliderDehazeLevel->value());
    EXPECT_EQ("Dehaze Level:(40)", form.labelDehazeLevel->text().toStdString());

    Choose(form.combDehazeMode, "Enable");
    EXPECT_TRUE(form.sliderDehazeLevel->isEnabled());
    EXPECT_TRUE(form.labelDehazeLevel->isEnabled());
    form.sliderDehazeLevel->setValue(70);
    const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
    form.m_pBtnApplyDehaze->click();
    EXPECT_EQ((std::vector<size_t>{kCommon + 152, kCommon + 153}), Changed(before, Block(kBoxCameraId, kImageGet)));
    EXPECT_EQ(2, Block(kBoxCameraId, kImageGet)[kCommon + 152]);
    EXPECT_EQ(70, Block(kBoxCameraId, kImageGet)[kCommon + 153]);
}

TEST_F(CcdOtherPageTest, OnTheNightSwitchOnlyTheKeptApartLevelUsesTheNightSet) {
    simctl::SetAbilityAnswer(
        kBoxCameraId, kCameraAbility,
        CameraParaWith("<Dehaze><DehazeEnable>0,1,2</DehazeEnable><DehazeLevel><Min>0</Min><Max>100</Max>"
                       "</DehazeLevel></Dehaze><ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/>"
                       "<workMode opt=\"auto,schedule\"/><ISPCfgSupport opt=\"dehazeLevel\"/></ISPAdvanceCfg>"));
    Patch(kBoxCameraId, kImageGet, {{kCommon + 152, 2}, {kCommon + 153, 20}, {kNight + 152, 0}, {kNight + 153, 80}});
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    form.m_pcomboBox_SwitchDayAndNight->setCurrentIndex(1);
    Visit(kDehazeRow, kCameraGroup);
    Choose(form.m_pcomboBox_Switch_Dehaze, "Night");
    EXPECT_EQ(80, form.sliderDehazeLevel->value()) << "the night set's level";
    EXPECT_EQ("Enable", form.combDehazeMode->currentText().toStdString()) << "the common set's mode";
    EXPECT_FALSE(form.combDehazeMode->isEnabled()) << "the mode has no night value";
    EXPECT_TRUE(form.sliderDehazeLevel->isEnabled());

    form.sliderDehazeLevel->setValue(30);
    const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
    form.m_pBtnApplyDehaze->click();
    const std::vector<uint8_t> after = Block(kBoxCameraId, kImageGet);
    EXPECT_EQ(30, after[kNight + 153]);
    EXPECT_EQ(20, after[kCommon + 153]);
    EXPECT_EQ(2, after[kCommon + 152]);
    EXPECT_EQ(0, after[kNight + 152]);
    // The work mode went along; nothing else of the sets changed.
    EXPECT_EQ((std::vector<size_t>{4, kNight + 153}), Changed(before, after));
}

TEST_F(CcdOtherPageTest, AParkActionSwitchedOnIsSavedWithItsPresetAndTime) {
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(RowShown(kParkRow));
    Visit(kParkRow, kCameraGroup);
    EXPECT_EQ("Park Action", Header());
    Ui_CCDParamClass& form = *page->Form();
    // The dome's own: off, 30 s, preset 1; off leaves the fields unusable.
    EXPECT_FALSE(form.m_pCheckBoxEnable->isChecked());
    EXPECT_EQ("30", form.m_pLineEditParkTime->text().toStdString());
    EXPECT_EQ("Preset", form.m_pComboBoxActionType->currentText().toStdString());
    EXPECT_EQ("1", form.m_pLineEditID->text().toStdString());
    for (QWidget* field :
         {static_cast<QWidget*>(form.m_pLineEditParkTime), static_cast<QWidget*>(form.m_pComboBoxActionType),
          static_cast<QWidget*>(form.m_pLineEditID)}) {
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    }
    EXPECT_EQ((std::vector<std::string>{"Auto Scan", "Frame Scan", "Random Scan", "Patrol Scan", "Pattern Scan",
                                        "Preset", "Panorama Scan", "Vertical Scan"}),
              Texts(form.m_pComboBoxActionType));
    EXPECT_EQ("Park time ranges from 5 to 720", form.m_pLineEditParkTime->toolTip().toStdString());

    form.m_pCheckBoxEnable->setChecked(true);
    EXPECT_TRUE(form.m_pLineEditID->isEnabled());
    form.m_pLineEditParkTime->setText(QStringLiteral("60"));
    form.m_pLineEditID->setText(QStringLiteral("3"));
    simctl::ClearCallLog();
    form.m_pBtnApplyPAction->click();
    EXPECT_EQ(1u, SetCalls(kParkSet));
    const std::vector<uint8_t> park = Block(kPtzCameraId, kParkGet);
    ASSERT_EQ(144u, park.size());
    NET_DVR_PTZ_PARKACTION_CFG saved{};
    std::memcpy(&saved, park.data(), sizeof(saved));
    EXPECT_EQ(1, saved.byEnable);
    EXPECT_EQ(60, saved.iParkTime);
    EXPECT_EQ(5, saved.wActionType);
    EXPECT_EQ(3, saved.wID);
    EXPECT_EQ(0u, SetCalls(kImageSet)) << "the image record did not change";
}

TEST_F(CcdOtherPageTest, AParkTimeOutOfRangeStopsEveryApply) {
    Patch(kPtzCameraId, kParkGet, {{4, 1}});
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Visit(kParkRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    ASSERT_TRUE(form.m_pLineEditParkTime->isEnabled());
    form.m_pLineEditParkTime->setText(QStringLiteral("3"));  // the validator lets it stand while typing
    Choose(form.m_pComboBoxMirror, "Left-Right");            // and a change elsewhere
    TakeEvents();
    simctl::ClearCallLog();
    form.m_pBtnApplyPAction->click();
    EXPECT_EQ(0u, AnySetCalls()) << "no record of this sub-page or any other";
    EXPECT_TRUE(YKConfig::CToolTip::isVisible());
    EXPECT_EQ("Park time ranges from 5 to 720", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ("3", form.m_pLineEditParkTime->text().toStdString()) << "the value stays for the operator";
    YKConfig::CToolTip::HideTipImmediately();

    // From another sub-page too; a time in range lets everything go.
    Visit(kOtherRow, kCameraGroup);
    form.m_pBtnApplyOther->click();
    EXPECT_EQ(0u, AnySetCalls());
    form.m_pLineEditParkTime->setText(QStringLiteral("720"));
    form.m_pBtnApplyOther->click();
    EXPECT_EQ(1u, SetCalls(kImageSet));
    EXPECT_EQ(1u, SetCalls(kParkSet));
    NET_DVR_PTZ_PARKACTION_CFG saved{};
    std::memcpy(&saved, Block(kPtzCameraId, kParkGet).data(), sizeof(saved));
    EXPECT_EQ(720, saved.iParkTime);
}

TEST_F(CcdOtherPageTest, TheNumberFollowsTheActionTypesRange) {
    // A preset stored without a number, park action on.
    Patch(kPtzCameraId, kParkGet, {{4, 1}, {12, 5}, {14, 0}, {15, 0}});
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Visit(kParkRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ("1", form.m_pLineEditID->text().toStdString());
    EXPECT_EQ("ID ranges from 1 to 255", form.m_pLineEditID->toolTip().toStdString());

    form.m_pLineEditID->setText(QStringLiteral("200"));
    Choose(form.m_pComboBoxActionType, "Patrol Scan");
    EXPECT_FALSE(form.m_pLineEditID->isHidden());
    EXPECT_EQ("1", form.m_pLineEditID->text().toStdString()) << "the new range's minimum";
    EXPECT_EQ("ID ranges from 1 to 8", form.m_pLineEditID->toolTip().toStdString());
    // The patrol's range is the one Apply checks now.
    form.m_pLineEditID->setText(QStringLiteral("9"));
    simctl::ClearCallLog();
    form.m_pBtnApplyPAction->click();
    EXPECT_EQ(0u, AnySetCalls());
    EXPECT_EQ("ID ranges from 1 to 8", YKConfig::CToolTip::text().toStdString());
    YKConfig::CToolTip::HideTipImmediately();

    Choose(form.m_pComboBoxActionType, "Auto Scan");
    EXPECT_TRUE(form.m_pLineEditID->isHidden());
    EXPECT_TRUE(form.m_pLabelID->isHidden());
    EXPECT_TRUE(form.m_pLineEditID->toolTip().isEmpty());
    form.m_pBtnApplyPAction->click();
    NET_DVR_PTZ_PARKACTION_CFG saved{};
    std::memcpy(&saved, Block(kPtzCameraId, kParkGet).data(), sizeof(saved));
    EXPECT_EQ(0, saved.wActionType);
    EXPECT_EQ(0, saved.wID) << "a hidden number is not checked and not written";
}

TEST_F(CcdOtherPageTest, ACameraWithOnlyAPresetRangeShowsTheStoredPreset) {
    ParkAbility(
        "<parkTime min=\"5\" max=\"720\"/><actionType opt=\"atuoScan,preset\"/>"
        "<presetID min=\"1\" max=\"255\"/>");
    Patch(kPtzCameraId, kParkGet, {{12, 5}, {14, 42}});
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Visit(kParkRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ((std::vector<std::string>{"Auto Scan", "Preset"}), Texts(form.m_pComboBoxActionType));
    EXPECT_FALSE(form.m_pLineEditID->isHidden());
    EXPECT_EQ("42", form.m_pLineEditID->text().toStdString()) << "the stored number over the range's minimum";

    // Without a park time the camera offers the switch alone.
    ParkAbility("<actionType opt=\"preset\"/><presetID min=\"1\" max=\"255\"/>");
    page->UpdateUI();
    EXPECT_TRUE(form.m_pLineEditParkTime->isHidden());
    EXPECT_TRUE(form.m_pComboBoxActionType->isHidden());
    EXPECT_TRUE(form.m_pLineEditID->isHidden());
    EXPECT_FALSE(form.m_pCheckBoxEnable->isHidden());
}

TEST_F(CcdOtherPageTest, ParkActionOffKeepsTimeAndNumberAndWritesTheType) {
    Patch(kPtzCameraId, kParkGet, {{14, 7}});
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Visit(kParkRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    ASSERT_FALSE(form.m_pCheckBoxEnable->isChecked());
    EXPECT_EQ("7", form.m_pLineEditID->text().toStdString());
    form.m_pLineEditParkTime->setText(QStringLiteral("3"));  // out of range, but not in use
    Choose(form.m_pComboBoxActionType, "Pattern Scan");
    const std::vector<uint8_t> before = Block(kPtzCameraId, kParkGet);
    form.m_pBtnApplyPAction->click();
    const std::vector<uint8_t> after = Block(kPtzCameraId, kParkGet);
    EXPECT_EQ(std::vector<size_t>{12}, Changed(before, after));
    NET_DVR_PTZ_PARKACTION_CFG saved{};
    std::memcpy(&saved, after.data(), sizeof(saved));
    EXPECT_EQ(4, saved.wActionType);
    EXPECT_EQ(30, saved.iParkTime);
    EXPECT_EQ(7, saved.wID);
}

TEST_F(CcdOtherPageTest, AnUnreadParkRecordNeitherShowsNorStopsTheOtherSubPages) {
    Patch(kPtzCameraId, kParkGet, {{4, 1}});
    simctl::FailCommand(kPtzCameraId, kParkGet, simctl::kAnyChannel, 23, 1000);
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(RowShown(kParkRow));
    // The unread record holds no park time in range; it must not block the
    // rest of the camera's settings.
    Choose(page->Form()->m_pComboBoxMirror, "Up-Down");
    simctl::ClearCallLog();
    page->OnApply();
    EXPECT_EQ(1u, SetCalls(kImageSet));
    EXPECT_EQ(0u, SetCalls(kParkSet));
    EXPECT_EQ(2, Block(kPtzCameraId, kImageGet)[kCommon + 118]);
}

TEST_F(CcdOtherPageTest, StabilisationNeedsItsSwitchAndWritesTheSetsBytes) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(RowShown(kStabilisationRow));
    Visit(kStabilisationRow, kCameraGroup);
    EXPECT_EQ("Electronic Stabilization", Header());
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ((std::vector<std::string>{"Disable", "Enable"}), Texts(form.m_pCBoxElecStabMode));
    EXPECT_EQ("Disable", form.m_pCBoxElecStabMode->currentText().toStdString());
    EXPECT_EQ("Enable", form.m_pCBoxElecStabMode->itemData(1, Qt::ToolTipRole).toString().toStdString());
    EXPECT_FALSE(form.m_psliderElecStabLevel->isEnabled());
    Choose(form.m_pCBoxElecStabMode, "Enable");
    EXPECT_TRUE(form.m_psliderElecStabLevel->isEnabled());
    form.m_psliderElecStabLevel->setValue(60);
    const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
    form.m_pBtnApplyElec->click();
    EXPECT_EQ((std::vector<size_t>{kCommon + 160, kCommon + 161}), Changed(before, Block(kBoxCameraId, kImageGet)));

    // A camera with the level alone has no such sub-page and keeps both.
    simctl::SetAbilityAnswer(kBoxCameraId, kCameraAbility,
                             CameraParaWith("<ImageStabilize><ImageStabilizeLevel><Min>0</Min><Max>100</Max>"
                                            "</ImageStabilizeLevel></ImageStabilize><Mirror><Range>0,1,2,3</Range>"
                                            "</Mirror>"));
    page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(RowShown(kStabilisationRow));
    Visit(kOtherRow, kCameraGroup);
    Choose(page->Form()->m_pComboBoxMirror, "Up-Down");
    const std::vector<uint8_t> levelOnly = Block(kBoxCameraId, kImageGet);
    page->Form()->m_pBtnApplyOther->click();
    EXPECT_EQ(std::vector<size_t>{kCommon + 118}, Changed(levelOnly, Block(kBoxCameraId, kImageGet)));
}

TEST_F(CcdOtherPageTest, TheOtherSettingsOfTheBoxCamera) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(RowShown(kOtherRow));
    Visit(kOtherRow, kCameraGroup);
    EXPECT_EQ("Others", Header());
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ((std::vector<std::string>{"PAL(50HZ)", "NTSC(60HZ)"}), Texts(form.m_pComboBoxPowerLineFrequency))
        << "the camera's 0, 1, 2: no row for 2";
    EXPECT_EQ("PAL(50HZ)", form.m_pComboBoxPowerLineFrequency->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"OFF", "ON", "HDMI 1080I60", "SDI_1080P25"}),
              Texts(form.m_pComboBoxLocalOutput));
    EXPECT_EQ((std::vector<std::string>{"Outdoor", "Indoor", "Default", "Dim Light"}),
              Texts(form.m_pComboBoxSceneMode));
    EXPECT_EQ("Default", form.m_pComboBoxSceneMode->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"Enable", "Disable"}), Texts(form.combCorridorMode));
    EXPECT_EQ("Disable", form.combCorridorMode->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"Enable", "Disable"}), Texts(form.m_pComboBoxMotionTrack));
    for (QWidget* hidden :
         {static_cast<QWidget*>(form.m_pComboBoxModeTrans), static_cast<QWidget*>(form.m_pLabelModeTrans),
          static_cast<QWidget*>(form.m_pComboBoxDigitalZoom), static_cast<QWidget*>(form.m_pComboBoxEPTZ)}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }

    // Mirror alone changes one byte of the common set.
    Choose(form.m_pComboBoxMirror, "Left-Right");
    const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
    simctl::ClearCallLog();
    form.m_pBtnApplyOther->click();
    EXPECT_EQ(std::vector<size_t>{kCommon + 118}, Changed(before, Block(kBoxCameraId, kImageGet)));
    EXPECT_EQ(0u, SetCalls(kTrackSet)) << "tracking did not change";

    // Motion tracking has a record of its own.
    Choose(form.m_pComboBoxMotionTrack, "Enable");
    simctl::ClearCallLog();
    form.m_pBtnApplyOther->click();
    EXPECT_EQ(1u, SetCalls(kTrackSet));
    EXPECT_EQ(0u, SetCalls(kImageSet));
    EXPECT_EQ(1, Block(kBoxCameraId, kTrackGet)[4]);
}

TEST_F(CcdOtherPageTest, ACameraAt60HzOffersItsOwnCaptureModesAndTheSaveBringsTheRebootNotice) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Visit(kOtherRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ((std::vector<std::string>{"close", "1920*1080@25fps", "1280*720@25fps"}),
              Texts(form.m_pcomboBox_CaptureMode));
    EXPECT_EQ("close", form.m_pcomboBox_CaptureMode->currentText().toStdString()) << "by the 50 Hz byte";

    Choose(form.m_pComboBoxPowerLineFrequency, "NTSC(60HZ)");
    EXPECT_EQ((std::vector<std::string>{"close", "1920*1080@30fps", "1280*720@30fps"}),
              Texts(form.m_pcomboBox_CaptureMode));
    Choose(form.m_pcomboBox_CaptureMode, "1920*1080@30fps");
    const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
    TakeEvents();
    simctl::ClearCallLog();
    form.m_pBtnApplyOther->click();
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    size_t sent = log.size();
    size_t reread = log.size();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].function == "NET_DVR_SetDVRConfig" && log[i].detail.find("command=3256 ") != std::string::npos) {
            sent = std::min(sent, i);
        }
        if (log[i].function == "NET_DVR_GetDVRConfig" && log[i].detail.find("command=6179 ") != std::string::npos) {
            reread = i;
        }
    }
    ASSERT_LT(sent, log.size());
    EXPECT_LT(reread, log.size());
    EXPECT_GT(reread, sent) << "the picture record is read again after the save";
    EXPECT_EQ(std::vector<std::string>{"Information: Save successful. The parameter of flicker filter will take effect "
                                       "after rebooting device."},
              TakeEvents());
    const std::vector<uint8_t> after = Block(kBoxCameraId, kImageGet);
    EXPECT_EQ((std::vector<size_t>{kCommon + 116, kCommon + 182}), Changed(before, after));
    EXPECT_EQ(18, after[kCommon + 182]);
}

TEST_F(CcdOtherPageTest, WithoutAFrequencyListTheStoredFrequencyPicksTheCaptureModes) {
    // The 60 Hz modes by index only; the 50 Hz ones by name.
    simctl::SetAbilityAnswer(kBoxCameraId, kCameraAbility,
                             CameraParaWith("<CaptureMode><captureModeP opt=\"close\"/>"
                                            "<captureModeNWithIndex opt=\"1-1920*1080@30fps,broken\"/></CaptureMode>"
                                            "<Mirror><Range>0,1</Range></Mirror>"));
    const struct {
        uint8_t frequency;
        std::vector<std::string> rows;
    } cases[] = {
        {1, {"1920*1080@30fps"}},
        {0, {"close"}},
        {2, {}},  // neither 50 nor 60 Hz: no modes rather than another frequency's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.frequency));
        Patch(kBoxCameraId, kImageGet, {{kCommon + 116, c.frequency}, {kCommon + 182, 1}, {kCommon + 183, 0}});
        CCDParam* page = OpenPage(kBoxCamera);
        ASSERT_NE(nullptr, page);
        Ui_CCDParamClass& form = *page->Form();
        EXPECT_TRUE(form.m_pComboBoxPowerLineFrequency->isHidden());
        EXPECT_FALSE(form.m_pcomboBox_CaptureMode->isHidden());
        EXPECT_EQ(c.rows, Texts(form.m_pcomboBox_CaptureMode));
        EXPECT_EQ(c.rows.empty() ? -1 : 0, form.m_pcomboBox_CaptureMode->currentIndex());
        if (c.frequency == 1) {
            EXPECT_EQ(1, form.m_pcomboBox_CaptureMode->itemData(0).toInt());
        }
        // Whatever the list, Apply writes what changed and nothing of the
        // capture mode.
        Visit(kOtherRow, kCameraGroup);
        Choose(form.m_pComboBoxMirror, form.m_pComboBoxMirror->currentIndex() == 1 ? "OFF" : "Left-Right");
        const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
        form.m_pBtnApplyOther->click();
        EXPECT_EQ(std::vector<size_t>{kCommon + 118}, Changed(before, Block(kBoxCameraId, kImageGet)));
    }
}

TEST_F(CcdOtherPageTest, TheCorridorModeGoesBackOnlyFromItsOwnSubPage) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    Visit(kOtherRow, kCameraGroup);
    Choose(form.combCorridorMode, "Enable");
    Choose(form.m_pComboBoxMirror, "Center");
    Visit(kDehazeRow, kCameraGroup);
    const std::vector<uint8_t> before = Block(kBoxCameraId, kImageGet);
    form.m_pBtnApplyDehaze->click();
    const std::vector<uint8_t> after = Block(kBoxCameraId, kImageGet);
    EXPECT_EQ(std::vector<size_t>{kCommon + 118}, Changed(before, after));
    EXPECT_EQ(3, after[kCommon + 118]);
    EXPECT_EQ(0, after[kCommon + 168]);

    Visit(kOtherRow, kCameraGroup);
    form.m_pBtnApplyOther->click();
    EXPECT_EQ(1, Block(kBoxCameraId, kImageGet)[kCommon + 168]) << "from its own sub-page it goes";
}

TEST_F(CcdOtherPageTest, AnUnreadTrackingRecordHasNoSwitch) {
    simctl::FailCommand(kBoxCameraId, kTrackGet, simctl::kAnyChannel, 23, 1000);
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->Form()->m_pComboBoxMotionTrack->isHidden());
    EXPECT_TRUE(page->Form()->m_pLabelMotionTrack->isHidden());
    EXPECT_TRUE(RowShown(kOtherRow)) << "the rest of the sub-page stays";
}

}  // namespace ccdotherpage
}  // namespace ykremwindow
