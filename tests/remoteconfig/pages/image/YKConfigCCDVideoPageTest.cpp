// The camera image page's video parameter and white-balance sub-pages in
// the device configuration window, on the demo box camera.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "image/CCDParam.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui_CCDParam.h"

namespace ykremwindow {
namespace ccdvideo {

using YKConfig::CCDParam;
using YKConfig::EHostedPage;

// The window opens the camera by this address, while the simulator's calls use the id below. Both
// must mean the same camera, or a test would edit one device and look at another.
const char kBoxCamera[] = "192.0.2.21";
const char kBoxCameraId[] = "cam-lobby";
const int kCameraGroup = 15;
const uint32_t kCameraAbility = 9;
// Besides reading, this command number is the key under which the simulator stores the image
// record. The helpers use it to write the record as well, and the set command below appears only
// where a save is counted or made to fail.
const uint32_t kImageGet = 3255;
const uint32_t kImageSet = 3256;

class CcdVideoPageTest : public DeviceConfigWindowFixture {
protected:
    // Gives a null pointer when the window cannot be opened, which each test asserts before
    // touching the form. The tests put the capability and the stored record in place first,
    // because the controls already hold the camera's values when this returns.
    CCDParam* OpenPage() {
        if (Open(kBoxCamera) == nullptr) {
            return nullptr;
        }
        return m_window->HostedPage<CCDParam>(EHostedPage::CCDParam);
    }

    // Replaces the camera's whole capability answer, so whatever the fragment leaves out counts as
    // not supported. The fragment goes into channel 1, the channel whose record the other helpers
    // read and write.
    static void GiveCapability(const std::string& inside) {
        simctl::SetAbilityAnswer(
            kBoxCameraId, kCameraAbility,
            "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside +
                "</ChannelEntry></ChannelList></CAMERAPARA>");
    }

    static NET_DVR_ISP_CAMERAPARAMCFG DeviceImage() {
        std::vector<uint8_t> block;
        // A function that returns a value cannot use a fatal assertion, so a failed read is
        // recorded and the test goes on with what was copied.
        EXPECT_TRUE(simctl::ReadDeviceConfig(kBoxCameraId, kImageGet, 1, &block));
        NET_DVR_ISP_CAMERAPARAMCFG image{};
        // Copies no more than the smaller of the two sizes. A shorter block leaves the rest of the
        // record zero, and a longer one cannot run past its end.
        std::memcpy(&image, block.data(), std::min(sizeof(image), block.size()));
        return image;
    }

    // Lays `change` over the camera's stored image record.
    template <typename Change>
    static void ChangeDeviceImage(Change change) {
        // Starts from the stored record, so fields the change does not name keep the camera's
        // values and only the differences a test asks for are laid over it.
        NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage();
        change(image);
        std::vector<uint8_t> block(sizeof(image));
        std::memcpy(block.data(), &image, sizeof(image));
        // Writes straight into the simulator's store, under the same key DeviceImage reads. The
        // fatal assertion leaves only this helper; the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(simctl::WriteDeviceConfig(kBoxCameraId, kImageGet, 1, block));
    }

    // Returns the offsets of differing bytes in ascending order, which lets a test show that a
    // save touched one byte and nothing else in the record.
    static std::vector<size_t> Differences(const NET_DVR_ISP_CAMERAPARAMCFG& a, const NET_DVR_ISP_CAMERAPARAMCFG& b) {
        std::vector<size_t> changed;
        const auto* left = reinterpret_cast<const uint8_t*>(&a);
        const auto* right = reinterpret_cast<const uint8_t*>(&b);
        for (size_t i = 0; i < sizeof(a); ++i) {
            if (left[i] != right[i]) {
                changed.push_back(i);
            }
        }
        return changed;
    }
};

TEST_F(CcdVideoPageTest, BrightnessIsAppliedAloneAndARefusedSaveKeepsTheEdit) {
    CCDParam* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Visit(0, kCameraGroup);
    EXPECT_EQ("Video Parameters", Header());
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ(50, form.m_pSliderBrightness->value());
    EXPECT_EQ("Brightness(50)", form.m_pLabelBrightness->text().toStdString());
    // The snapshot is taken before any control is moved and is the baseline for the byte
    // comparison after the save.
    const NET_DVR_ISP_CAMERAPARAMCFG before = DeviceImage();
    // The sharpness type's manual row takes the level slider, auto gives it
    // back.
    ASSERT_EQ(2, form.m_pcomboBoxSharpness->count());
    form.m_pcomboBoxSharpness->setCurrentIndex(1);
    EXPECT_TRUE(form.m_pSliderSharpness->isHidden());
    // Going back to row 0 also matters for the save below. Left on the manual row, the sharpness
    // type would be written too and the comparison would find more than the brightness byte.
    form.m_pcomboBoxSharpness->setCurrentIndex(0);
    EXPECT_FALSE(form.m_pSliderSharpness->isHidden());

    form.m_pSliderBrightness->setValue(70);
    // Drops the events gathered so far, and the next line does the same for the call log. What is
    // counted afterwards then comes from the Apply click alone.
    TakeEvents();
    simctl::ClearCallLog();
    form.m_pBtnApplyVideo->click();
    EXPECT_EQ(1u, SetCalls(kImageSet));
    EXPECT_TRUE(TakeEvents().empty());
    // The common set starts at byte 24 and brightness is its byte 4, so exactly byte 28 may
    // change, from 50 to 70.
    EXPECT_EQ(std::vector<size_t>{24 + 4}, Differences(before, DeviceImage())) << "only the common brightness";
    EXPECT_EQ(70, DeviceImage().struCommonParam.struBase.byBrightness);

    form.m_pSliderBrightness->setValue(75);
    // Makes the camera refuse the save, so the page's value and the stored value part: the slider
    // stays at 75 and the record keeps the 70 of the successful save.
    simctl::FailCommand(kBoxCameraId, kImageSet, simctl::kAnyChannel, 23, 1);
    form.m_pBtnApplyVideo->click();
    const std::vector<std::string> events = TakeEvents();
    // The count is a fatal assertion because the next line reads the first event, which would not
    // exist in an empty list.
    ASSERT_EQ(1u, events.size());
    // A reverse search from position 0 can only match at the very start, so this tests for the
    // prefix and leaves the wording after it open.
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0));
    EXPECT_EQ(75, form.m_pSliderBrightness->value()) << "the page keeps the edit";
    EXPECT_EQ(70, DeviceImage().struCommonParam.struBase.byBrightness);
}

TEST_F(CcdVideoPageTest, TheNightSetShowsWhatTheCameraKeepsApart) {
    // Each value differs between the sets wherever both have one, so the number a control shows
    // tells which set it was read from. Saturation is 16 by night and 21 in common; the function
    // byte is 0x04 by night and 0x02 in common.
    ChangeDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_CAMERAPARAMCFG& night = image.struNightParam.struBase;
        night.byBrightness = 11;
        night.byContrast = 12;
        night.bySharpness = 13;
        night.byGain = 14;
        night.byGrayLevel = 1;
        night.byLightInhibitLevel = 15;
        night.byFunctionBits = 0x04;
        night.bySaturation = 16;
        NET_DVR_CAMERAPARAMCFG& common = image.struCommonParam.struBase;
        common.bySaturation = 21;
        common.byHue = 22;
        common.byFunctionBits = 0x02;
        common.byDayNightFilterType = 0;
    });
    // Saturation and hue have a range but are missing from the ISP support list, so they must come
    // from the common set. The grey range is given as 1,0, which makes value 1 the first row.
    GiveCapability(
        "<GainLevel><Min>0</Min><Max>100</Max></GainLevel><BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>"
        "<ContrastLevel><Min>0</Min><Max>100</Max></ContrastLevel><SharpnessLevel><Min>0</Min><Max>100</Max>"
        "</SharpnessLevel><SaturationLevel><Min>0</Min><Max>100</Max></SaturationLevel><HueLevel><Min>0</Min>"
        "<Max>100</Max></HueLevel><SmartIR><Range>0,1</Range></SmartIR><Illumination><Range>0,1</Range></Illumination>"
        "<LightInhibit><level min=\"0\" max=\"100\"/></LightInhibit><GrayLevel><Range>1,0</Range></GrayLevel>"
        "<ISPAdvanceCfg><ISPSupportMode opt=\"dayMode,nightMode\"/><workMode opt=\"auto,schedule\"/><ISPCfgSupport "
        "opt=\"brightnessLevel,contrastLevel,sharpnessLevel,gainLevel,grayLevel,lightInhibitEnable,lightInhibitLevel\"/"
        ">"
        "</ISPAdvanceCfg>");
    CCDParam* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    form.m_pcomboBox_SwitchDayAndNight->setCurrentIndex(1);
    // Row 1 is the night set. Moving the switch has to reload the controls, since the checks below
    // read them with no further step.
    form.m_pcomboBox_Switch_Video->setCurrentIndex(1);
    EXPECT_EQ(11, form.m_pSliderBrightness->value());
    EXPECT_EQ(12, form.m_pSliderContrast->value());
    EXPECT_EQ(13, form.m_pSliderSharpness->value());
    EXPECT_EQ(14, form.m_pSliderGain->value());
    EXPECT_EQ("16-235", form.m_pcomboBoxGray->currentText().toStdString());
    EXPECT_EQ(15, form.m_pSliderLightInhibit->value());
    // Highlight compensation is bit 2 (0x04) and is set only in the night byte. Illumination,
    // checked below, is bit 1 (0x02) and is set only in the common byte, so each box proves its
    // own source.
    EXPECT_TRUE(form.m_pCheckBoxLightInhibit->isChecked());
    EXPECT_EQ(21, form.m_pSliderSaturation->value()) << "the common set";
    EXPECT_EQ(22, form.m_pSliderHue->value());
    EXPECT_TRUE(form.m_pCheckBoxIllumination->isChecked());
    EXPECT_FALSE(form.m_pCheckBoxSmartIR->isChecked());

    // The grey level's row 0 is 16-235; Apply writes the night set's and
    // leaves the other bits of the function byte alone.
    form.m_pcomboBoxGray->setCurrentIndex(1);
    // Clears bit 2 of the night function byte on Apply: 0x04 becomes 0x00, while the common byte
    // keeps its 0x02.
    form.m_pCheckBoxLightInhibit->setChecked(false);
    form.m_pBtnApplyVideo->click();
    const NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage();
    // Row 1 of the grey list carries value 0, because the rows follow the capability's order 1,0.
    // Storing the row index instead would have left a 1 here.
    EXPECT_EQ(0, image.struNightParam.struBase.byGrayLevel);
    EXPECT_EQ(0x00, image.struNightParam.struBase.byFunctionBits);
    EXPECT_EQ(0x02, image.struCommonParam.struBase.byFunctionBits);
    // The slider showed the common 21. Had Apply stored it in the night set, the 16 placed there
    // would be gone.
    EXPECT_EQ(16, image.struNightParam.struBase.bySaturation) << "saturation never lives in the night set";
}

TEST_F(CcdVideoPageTest, WhatTheCapabilityLeavesOutKeepsItsBytes) {
    // The first case offers nothing that makes the video row appear, yet its sharpness type is
    // still saved. The second adds a gain, which brings up the row but is locked by the filter
    // type 2 stored below.
    const struct {
        const char* what;
        const char* inside;
        bool videoRow;
    } cases[] = {
        {"only a sharpness type", "<SharpnessType><Range>0,1</Range></SharpnessType>", false},
        {"a gain under the automatic day/night filter",
         "<GainLevel><Min>0</Min><Max>100</Max></GainLevel><SharpnessType><Range>0,1</Range></SharpnessType>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GiveCapability(c.inside);
        ChangeDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
            image.struCommonParam.struBase.bySharpness = 33;
            image.struCommonParam.struBase.byGain = 44;
            image.struCommonParam.struBase.byDayNightFilterType = 2;
        });
        CCDParam* page = OpenPage();
        ASSERT_NE(nullptr, page);
        Ui_CCDParamClass& form = *page->Form();
        QList<int> hidden;
        page->GetHidedRowList(hidden);
        // Row 0 of the page list is the video sub-page. It must be hidden exactly when the
        // capability gives it no reason to appear.
        EXPECT_EQ(!c.videoRow, hidden.contains(0));
        EXPECT_TRUE(form.m_pSliderSharpness->isHidden());
        form.m_pcomboBoxSharpness->setCurrentIndex(1);
        if (c.videoRow) {
            EXPECT_FALSE(form.m_pSliderGain->isEnabled()) << "the camera sets the gain itself";
            // A disabled slider still accepts a value from code. This puts 90 into the control so
            // that the 44 expected below shows that Apply skips a locked gain instead of writing
            // back an unchanged one.
            form.m_pSliderGain->setValue(90);
        }
        simctl::ClearCallLog();
        // Saves through the page itself and not through the video button, so the same step works
        // in the case where the video row is hidden.
        page->OnApply();
        const NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage();
        EXPECT_EQ(33, image.struCommonParam.struBase.bySharpness) << "a slider never loaded writes nothing";
        EXPECT_EQ(44, image.struCommonParam.struBase.byGain);
        // Manual sharpness is bit 3 (0x08) of the function byte. Only that bit is compared,
        // because the other bits come from the demo camera and do not matter here.
        EXPECT_EQ(0x08, image.struCommonParam.struBase.byFunctionBits & 0x08) << "the sharpness type";
    }
}

TEST_F(CcdVideoPageTest, TheWhiteBalanceShowsTheGainsOfTheManualModeOnly) {
    // "modes" holds the device values in row order, while "current" is a row index. A stored mode
    // 0 in the list 1,0 is row 1, and a mode the list does not contain leaves the box at -1. The
    // gains are expected only with mode 0 selected, and then only those the capability declares.
    const struct {
        const char* what;
        const char* inside;
        int stored;
        std::vector<int> modes;
        int current;
        bool red;
        bool blue;
        bool present;
        // clang-format off
    } cases[] = {
        {"both gains in MWB",
         "<WhiteBalance><WhiteBalanceMode><Range>1,0</Range></WhiteBalanceMode><WhiteBalanceModeRGain><Min>0</Min>"
         "<Max>100</Max></WhiteBalanceModeRGain><WhiteBalanceModeBGain><Min>0</Min><Max>100</Max>"
         "</WhiteBalanceModeBGain></WhiteBalance>",
         0, {1, 0}, 1, true, true, true},
        {"only the declared gain",
         "<WhiteBalance><WhiteBalanceMode><Range>0</Range></WhiteBalanceMode><WhiteBalanceModeBGain><Min>0</Min>"
         "<Max>100</Max></WhiteBalanceModeBGain></WhiteBalance>",
         0, {0}, 0, false, true, true},
        {"an unlisted stored mode",
         "<WhiteBalance><WhiteBalanceMode><Range>0,2</Range></WhiteBalanceMode><WhiteBalanceModeRGain><Min>0</Min>"
         "<Max>100</Max></WhiteBalanceModeRGain></WhiteBalance>",
         5, {0, 2}, -1, false, false, true},
        {"modes above 16 only", "<WhiteBalance><WhiteBalanceMode><Range>17,30</Range></WhiteBalanceMode></WhiteBalance>",
         1, {}, -1, false, false, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GiveCapability(c.inside);
        const int stored = c.stored;
        // The gains are stored in all four cases, even where no slider is declared, so a hidden
        // slider is the result of the capability or the mode and not of a missing value.
        ChangeDeviceImage([stored](NET_DVR_ISP_CAMERAPARAMCFG& image) {
            image.struCommonParam.struBase.byWhiteBalanceMode = static_cast<BYTE>(stored);
            image.struCommonParam.struBase.byWhiteBalanceRGain = 30;
            image.struCommonParam.struBase.byWhiteBalanceBGain = 60;
        });
        CCDParam* page = OpenPage();
        ASSERT_NE(nullptr, page);
        Ui_CCDParamClass& form = *page->Form();
        QComboBox* mode = form.m_pComboBoxWhiteBalanceMode;
        std::vector<int> modes;
        for (int i = 0; i < mode->count(); ++i) {
            // The device's mode number is kept as item data. The row index would not do, since
            // rows follow the capability and skip modes above 16.
            modes.push_back(mode->itemData(i).toInt());
        }
        EXPECT_EQ(c.modes, modes);
        EXPECT_EQ(c.current, mode->currentIndex());
        EXPECT_EQ(c.red, !form.m_pSliderWhiteBalanceRGain->isHidden());
        EXPECT_EQ(c.blue, !form.m_pSliderWhiteBalanceBGain->isHidden());
        EXPECT_TRUE(form.m_pComboBoxWhiteBalanceMode_B->isHidden());
        QList<int> hidden;
        page->GetHidedRowList(hidden);
        // Row 1 is the white-balance sub-page. It stays present in the last case, where both
        // declared modes are dropped and the box is empty.
        EXPECT_EQ(c.present, !hidden.contains(1));
        if (c.red) {
            EXPECT_EQ(30, form.m_pSliderWhiteBalanceRGain->value());
            // Only the first case gets here. Its row 0 is mode 1, which hides both gains, and row
            // 1 is the manual mode 0 again. Ending on row 1 matters, because the save below must
            // find the stored mode 0 still selected.
            mode->setCurrentIndex(0);
            EXPECT_TRUE(form.m_pSliderWhiteBalanceRGain->isHidden()) << "another mode takes the gains";
            EXPECT_TRUE(form.m_pSliderWhiteBalanceBGain->isHidden());
            mode->setCurrentIndex(1);
            EXPECT_FALSE(form.m_pSliderWhiteBalanceBGain->isHidden());
        }
        form.m_pBtnApplyWhiteBalance->click();
        // With no row selected, Apply must leave the mode byte alone: the unlisted 5 stays 5, and
        // the 1 behind the empty list stays 1.
        EXPECT_EQ(c.stored, DeviceImage().struCommonParam.struBase.byWhiteBalanceMode);
    }
}

}  // namespace ccdvideo
}  // namespace ykremwindow
