// The dome's lens sub-pages of the camera image page (slow shutter, focus,
// infrared, the dome's exposure) and the Smart IR and highlight switches of
// the video sub-page, on the demo PTZ camera through the window's camera
// group, used as an operator uses them.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "image/CCDParam.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_CCDParam.h"

namespace ykremwindow {
namespace ccddome {

using YKConfig::CCDParam;
using YKConfig::CToolTip;
using YKConfig::EHostedPage;

// Applies edits on the lens sub-pages and compares the camera's stored blocks from before and
// after, so that a byte changed by accident shows up as well as the intended one. A test may
// narrow the camera's capability answer first; this must precede OpenDome, because the page builds
// its controls from it. Visit then displays a sub-page, the controls are reached through Form(),
// and the sub-page's own button applies. DomeBlock reads what the camera now holds, and
// Differences lists the byte offsets that changed.
const char kPtzCamera[] = "192.0.2.22";
const char kPtzCameraId[] = "cam-ptz-gate";
const int kCameraGroup = 15;
// These rows of the camera group double as indexes of the page's stacked widget, which the tests
// for focus and infrared confirm after Visit.
const int kLowLightRow = 8;
const int kFocusRow = 9;
const int kInfraredRow = 10;
const int kDomeExposureRow = 11;
const uint32_t kCameraAbility = 9;
// Counts saves of the general image record, which an Apply on a lens sub-page can send as well.
const uint32_t kImageSet = 3256;
const uint32_t kLowLightGet = 3303;
const uint32_t kFocusGet = 3305;
const uint32_t kFocusSet = 3306;
const uint32_t kInfraredGet = 3307;
const uint32_t kAeModeGet = 3309;
const uint32_t kAeModeSet = 3310;

// Keeps the row order, so a comparison also catches rows that are right but in the wrong place.
std::vector<std::string> DomeComboTexts(const QComboBox* combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts.push_back(combo->itemText(i).toStdString());
    }
    return texts;
}

// Reads the value behind each row, as opposed to the text shown for it.
std::vector<int> DomeComboValues(const QComboBox* combo) {
    std::vector<int> values;
    for (int i = 0; i < combo->count(); ++i) {
        values.push_back(combo->itemData(i).toInt());
    }
    return values;
}

class CcdDomePageTest : public DeviceConfigWindowFixture {
protected:
    CCDParam* OpenDome() {
        // A window that did not open becomes a null page, on which each test stops by its ASSERT.
        if (Open(kPtzCamera) == nullptr) {
            return nullptr;
        }
        return m_window->HostedPage<CCDParam>(EHostedPage::CCDParam);
    }

    // The camera's record of a dome command as it holds it now.
    static std::vector<uint8_t> DomeBlock(uint32_t command) {
        std::vector<uint8_t> block;
        // A failed read is recorded but does not end the test, so check the size before indexing a
        // block whose length is in doubt.
        EXPECT_TRUE(simctl::ReadDeviceConfig(kPtzCameraId, command, 1, &block));
        return block;
    }

    // The PTZ camera answering a capability of one channel with these
    // elements alone.
    static void DomeAbility(const std::string& inside) {
        // Replaces the whole answer, so what `inside` leaves out does not exist for the page. It
        // takes effect when the page is next opened.
        simctl::SetAbilityAnswer(
            kPtzCameraId, kCameraAbility,
            "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside +
                "</ChannelEntry></ChannelList></CAMERAPARA>");
    }

    // Types into a field as a person does: what the validator refuses never
    // reaches it.
    static void Retype(QLineEdit* field, const char* text) {
        // Real key presses pass through the validator, which setText would bypass. An empty text
        // types nothing, so the field is left empty after the Backspace.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromLatin1(text));
    }

    static QString PickRow(QComboBox* combo, const char* text) {
        // A missing text gives row -1: the check fails, the selection is cleared and the returned
        // text is empty.
        const int row = combo->findText(QString::fromLatin1(text));
        EXPECT_GE(row, 0) << text;
        combo->setCurrentIndex(row);
        return combo->currentText();
    }
};

TEST_F(CcdDomePageTest, FocusAppliedFromItsSubPageWritesOnlyWhatChanged) {
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Visit(kFocusRow, kCameraGroup);
    EXPECT_EQ("Focus Mode", Header());
    Ui_CCDParamClass& form = *page->Form();
    ASSERT_EQ(kFocusRow, form.m_pStackedWidget->currentIndex());

    // The whole list is compared, in order, so a mode that is missing, extra or moved fails here.
    EXPECT_EQ((std::vector<std::string>{"Automatic", "Manual", "Semi-Automatic"}), DomeComboTexts(form.combFocusMode));
    EXPECT_EQ("Automatic", form.combFocusMode->currentText().toStdString());
    EXPECT_TRUE(form.combAutoFocusMode->isVisible()) << "automatic focus offers its modes";
    EXPECT_EQ((std::vector<std::string>{"Auto", "10cm", "50cm", "1.0m", "1.5m", "3.0m", "6.0m", "Infinity"}),
              DomeComboTexts(form.combMinFocusDistance));
    EXPECT_EQ("1.5m", form.combMinFocusDistance->currentText().toStdString());
    EXPECT_EQ("5", form.lineEditZoomSpeedLevel->text().toStdString());
    EXPECT_EQ("Zoom speed level range from 1 to 16", form.lineEditZoomSpeedLevel->toolTip().toStdString());
    // One optical zoom: the zoom limit rows are the total zoom.
    EXPECT_TRUE(form.combOpticalZoom->isHidden());
    EXPECT_EQ("Zoom Limit:", form.labelDigitalZoom->text().toStdString());
    EXPECT_EQ((std::vector<std::string>{"20", "40", "80", "160", "320"}), DomeComboTexts(form.combDigitalZoom));
    // Each shown limit is 20 times the value behind it, for example 20 x 4 = 80, so the text is
    // the total zoom and the value is the digital factor.
    EXPECT_EQ((std::vector<int>{1, 2, 4, 8, 16}), DomeComboValues(form.combDigitalZoom));
    EXPECT_EQ("20", form.combDigitalZoom->currentText().toStdString());

    // Taken after the page has opened and before the first edit, so the comparison covers the
    // operator's change alone.
    const std::vector<uint8_t> before = DomeBlock(kFocusGet);
    PickRow(form.combFocusMode, "Manual");
    EXPECT_TRUE(form.combAutoFocusMode->isHidden()) << "manual focus has no auto-focus mode";
    simctl::ClearCallLog();
    form.m_pBtnApplyFocus->click();
    EXPECT_EQ(1u, SetCalls(kFocusSet));
    const std::vector<uint8_t> after = DomeBlock(kFocusGet);
    // Fatal, because the next lines index into the block.
    ASSERT_EQ(76u, after.size());
    EXPECT_EQ(1, after[4]);
    // Offset 4 holds the focus mode. The auto-focus row is hidden by now, and its byte must not
    // change because of that.
    EXPECT_EQ((std::set<size_t>{4}), Differences(before, after)) << "nothing else changed";

    // Back to automatic: the auto-focus row is back, filled again.
    PickRow(form.combFocusMode, "Automatic");
    EXPECT_FALSE(form.combAutoFocusMode->isHidden());
    // The row was hidden in manual mode, so its list is checked anew and not taken for granted.
    EXPECT_EQ((std::vector<std::string>{"Off", "Mode A"}), DomeComboTexts(form.combAutoFocusMode));
    EXPECT_EQ("Off", form.combAutoFocusMode->currentText().toStdString());

    // A focus change left behind on another sub-page is not sent with it.
    PickRow(form.combFocusMode, "Semi-Automatic");
    // Leaves Semi-Automatic selected but not applied on the focus sub-page.
    Visit(kInfraredRow, kCameraGroup);
    ASSERT_EQ(kInfraredRow, form.m_pStackedWidget->currentIndex());
    PickRow(form.combIrControlMode, "IrManual");
    simctl::ClearCallLog();
    form.m_pBtnApplyInfrared->click();
    EXPECT_EQ(0u, SetCalls(kFocusSet)) << "only the displayed sub-page is on screen";
    // Still 1, the Manual applied earlier; the pending Semi-Automatic has not reached the camera.
    EXPECT_EQ(1, DomeBlock(kFocusGet)[4]);
    EXPECT_EQ(1, DomeBlock(kInfraredGet)[4]);
}

TEST_F(CcdDomePageTest, ANumberOutsideItsRangeStopsTheWholeApply) {
    // The zoom speed starts at 5 here, against 1 on the unchanged demo camera, so that a single
    // digit such as 3 can lie below the range.
    DomeAbility(
        "<FocusMode><FocusModeSet><Range>0,1</Range></FocusModeSet><ZoomSpeedLevel><Min>5</Min><Max>16</Max>"
        "</ZoomSpeedLevel><FocusSpeedLevel><Min>1</Min><Max>8</Max></FocusSpeedLevel></FocusMode>");
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Visit(kFocusRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    QLineEdit* zoom = form.lineEditZoomSpeedLevel;
    ASSERT_TRUE(zoom->isVisible());

    Retype(zoom, "17");
    EXPECT_EQ("17", zoom->text().toStdString()) << "past the top it stands too, for Apply to refuse";
    // Text below the minimum has to be accepted while typing: on the way to 16 the field holds 1,
    // which is less than 5.
    Retype(zoom, "3");
    EXPECT_EQ("3", zoom->text().toStdString()) << "below the minimum it stands while typing";

    const struct {
        const char* what;
        QLineEdit* field;
        const char* text;
        const char* tip;
    } cases[] = {
        {"zoom speed below its range", zoom, "3", "Zoom speed level range from 5 to 16"},
        {"zoom speed above its range", zoom, "17", "Zoom speed level range from 5 to 16"},
        {"focus speed emptied", form.lineEditFocusSpeedLevel, "", "Focus speed level range from 1 to 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are first given valid values, so each case has exactly one bad field and the
        // previous case leaves nothing behind.
        Retype(zoom, "6");
        Retype(form.lineEditFocusSpeedLevel, "4");
        Retype(c.field, c.text);
        // An edit elsewhere on the page is held back too.
        page->IspParam().struCommonParam.struBase.byMirror = 2;
        // Empties the event list, so the check at the end of the loop covers this Apply alone.
        TakeEvents();
        simctl::ClearCallLog();
        form.m_pBtnApplyFocus->click();
        EXPECT_EQ(0u, SetCalls(kFocusSet));
        // All values are checked before anything is sent. The pending mirror edit belongs to
        // another sub-page and is valid in itself, yet it must wait too.
        EXPECT_EQ(0u, SetCalls(kImageSet)) << "nothing saved on any sub-page";
        // The refusal appears as a tip at the field, which also receives the focus; no dialog or
        // other event is raised.
        EXPECT_EQ(c.tip, CToolTip::text().toStdString());
        EXPECT_EQ(static_cast<QWidget*>(c.field), m_window->focusWidget());
        EXPECT_TRUE(TakeEvents().empty());
    }

    Retype(form.lineEditFocusSpeedLevel, "4");
    // The top of the range is included. The last case had left the focus speed empty, so that
    // field is filled again first.
    Retype(zoom, "16");
    simctl::ClearCallLog();
    form.m_pBtnApplyFocus->click();
    EXPECT_EQ(1u, SetCalls(kFocusSet));
    // The mirror edit held back in the loop now goes out with the focus record.
    EXPECT_EQ(1u, SetCalls(kImageSet));
    const std::vector<uint8_t> focus = DomeBlock(kFocusGet);
    EXPECT_EQ(16, focus[8]);
    EXPECT_EQ(4, focus[9]);
}

TEST_F(CcdDomePageTest, SlowShutterSwitchesItsLevel) {
    // The level range names 0, 3 and 20, but just two rows are expected: 0 shows as OFF, 3 as Slow
    // shutter*4, and 20 gets no row.
    DomeAbility(
        "<LowLightLimit><LowLightLimitEnabled><Range>1,0</Range></LowLightLimitEnabled>"
        "<LowLightLimitLevel><Range>0,3,20</Range></LowLightLimitLevel></LowLightLimit>");
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Visit(kLowLightRow, kCameraGroup);
    EXPECT_EQ("Low Illumination", Header());
    Ui_CCDParamClass& form = *page->Form();
    // The rows follow the document's order, 1 before 0, so index 0 is ON and index 1 is OFF.
    EXPECT_EQ((std::vector<std::string>{"ON", "OFF"}), DomeComboTexts(form.combLowLightMode));
    EXPECT_EQ("OFF", form.combLowLightMode->currentText().toStdString()) << "the camera's slow shutter is off";
    EXPECT_EQ((std::vector<std::string>{"OFF", "Slow shutter*4"}), DomeComboTexts(form.combLowLightLevel));
    // The level follows the switch from the start, not just after a change by the operator.
    EXPECT_FALSE(form.combLowLightLevel->isEnabled());

    form.combLowLightMode->setCurrentIndex(0);
    EXPECT_TRUE(form.combLowLightLevel->isEnabled());
    EXPECT_TRUE(form.labelLowLightLevel->isEnabled());
    PickRow(form.combLowLightLevel, "Slow shutter*4");
    form.m_pBtnApplyLowLight->click();
    std::vector<uint8_t> block = DomeBlock(kLowLightGet);
    // Offset 4 is the switch and offset 5 the level, which is stored as the listed value 3 and not
    // as its row number 1.
    EXPECT_EQ(1, block[4]);
    EXPECT_EQ(3, block[5]);

    // Off keeps the level the operator chose: it is only greyed.
    form.combLowLightMode->setCurrentIndex(1);
    EXPECT_FALSE(form.combLowLightLevel->isEnabled());
    form.m_pBtnApplyLowLight->click();
    block = DomeBlock(kLowLightGet);
    // A greyed level is still sent: the switch goes to 0 while offset 5 keeps the 3.
    EXPECT_EQ(0, block[4]);
    EXPECT_EQ(3, block[5]);
}

TEST_F(CcdDomePageTest, InfraredModesShowTheirRowsAndManualKeepsTheAutomaticBytes) {
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Visit(kInfraredRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ((std::vector<std::string>{"IrAuto", "IrManual"}), DomeComboTexts(form.combIrControlMode));
    EXPECT_EQ((std::vector<std::string>{"camera", "Photosensitive"}), DomeComboTexts(form.m_pComboBoxIrTrigMode));
    EXPECT_EQ("Photosensitive", form.m_pComboBoxIrTrigMode->itemData(1, Qt::ToolTipRole).toString().toStdString());
    // Reports, in this order, whether brightness, sensitivity, trigger and limit are visible.
    // isVisible also depends on the parents, so the sub-page must be on display.
    const auto shown = [&form] {
        return std::vector<bool>{form.lineEditIrBrightness->isVisible(), form.lineEditIrSensitivity->isVisible(),
                                 form.m_pComboBoxIrTrigMode->isVisible(), form.m_pSliderBrightnessLimit->isVisible()};
    };
    EXPECT_EQ((std::vector<bool>{false, true, true, true}), shown()) << "automatic, as the camera is";
    EXPECT_EQ(80, form.m_pSliderBrightnessLimit->value());
    EXPECT_EQ("50", form.lineEditIrSensitivity->text().toStdString());

    // Kept to show what a manual Apply leaves alone, as the automatic settings are hidden at that
    // time.
    const std::vector<uint8_t> before = DomeBlock(kInfraredGet);
    PickRow(form.combIrControlMode, "IrManual");
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), shown());
    Retype(form.lineEditIrBrightness, "70");
    form.m_pBtnApplyInfrared->click();
    const std::vector<uint8_t> manual = DomeBlock(kInfraredGet);
    // Mode and brightness are the two bytes that may move; offsets 6, 7 and 8 belong to the rows
    // manual mode hides.
    EXPECT_EQ((std::set<size_t>{4, 5}), Differences(before, manual)) << "sensitivity, trigger and limit stay";
    EXPECT_EQ(1, manual[4]);
    EXPECT_EQ(70, manual[5]);

    PickRow(form.combIrControlMode, "IrAuto");
    EXPECT_EQ((std::vector<bool>{false, true, true, true}), shown());
    PickRow(form.m_pComboBoxIrTrigMode, "Photosensitive");
    form.m_pSliderBrightnessLimit->setValue(60);
    form.m_pBtnApplyInfrared->click();
    const std::vector<uint8_t> automatic = DomeBlock(kInfraredGet);
    // Read in turn: mode 0 for automatic, brightness 70 left from the manual Apply, sensitivity 50
    // untouched, trigger 1 for the second row, and limit 60 from the slider. A hidden brightness
    // is thus kept as well.
    EXPECT_EQ((std::vector<int>{0, 70, 50, 1, 60}),
              (std::vector<int>{automatic[4], automatic[5], automatic[6], automatic[7], automatic[8]}));
}

TEST_F(CcdDomePageTest, DomeExposureShowsScaledListsAndKeepsAnEmptyChroma) {
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Visit(kDomeExposureRow, kCameraGroup);
    EXPECT_EQ("Auto Exposure", Header());
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ(
        (std::vector<std::string>{"Manual", "Automatic", "Aperture priority", "Shutter priority", "Gain priority"}),
        DomeComboTexts(form.combExposureMode));
    EXPECT_EQ("Automatic", form.combExposureMode->currentText().toStdString());
    // A value can be offered as a list or as a field, and the form has a control for each. The
    // gain limit uses the list here, so its line edit must be out of sight.
    EXPECT_TRUE(form.combGainLimit->isVisible()) << "the gain limit is a list";
    EXPECT_TRUE(form.lineEditGainLimit->isHidden());
    EXPECT_EQ((std::vector<std::string>{"0 dB", "1.5 dB", "3 dB", "4.5 dB", "6 dB", "7.5 dB", "9 dB"}),
              DomeComboTexts(form.combGainLimit));
    EXPECT_EQ("3 dB", form.combGainLimit->currentText().toStdString());
    EXPECT_TRUE(form.lineEditExposureCompenste->isVisible()) << "the compensation is a range";
    EXPECT_EQ("Exposure Compensate value range from 0 to 14", form.lineEditExposureCompenste->toolTip().toStdString());
    EXPECT_EQ((std::vector<std::string>{"Init On", "Init Off"}), DomeComboTexts(form.combInitLens));
    EXPECT_EQ("Init On", form.combInitLens->currentText().toStdString());
    EXPECT_EQ((std::vector<std::string>{"Off", "On"}), DomeComboTexts(form.combHighSensitivity));
    EXPECT_TRUE(form.lineEditImageStabilizeLevel->isVisible());

    // Automatic: iris, gain and shutter are the camera's.
    for (QWidget* control : {static_cast<QWidget*>(form.combIrisSet), static_cast<QWidget*>(form.lineEditGainSet),
                             static_cast<QWidget*>(form.combGainSet), static_cast<QWidget*>(form.combShutter)}) {
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
    }

    const std::vector<uint8_t> before = DomeBlock(kAeModeGet);
    PickRow(form.combGainLimit, "6 dB");
    Retype(form.lineEditExposureCompenste, "9");
    PickRow(form.combHighSensitivity, "On");
    // Emptied last, so the Apply has one bad value among three good ones.
    form.lineEditChromaSuppress->clear();
    TakeEvents();
    simctl::ClearCallLog();
    form.m_pBtnApplyDome->click();
    EXPECT_EQ("Chroma Suppress cannot be empty.", CToolTip::text().toStdString());
    // Unlike a focus number outside its range, which stops the whole Apply, an empty chroma field
    // is left out with a tip and the rest is saved.
    EXPECT_EQ(1u, SetCalls(kAeModeSet)) << "the other values are saved";
    const std::vector<uint8_t> after = DomeBlock(kAeModeGet);
    int32_t compensation = 0;
    // The compensation is a four-byte integer inside a byte block, so it is copied out instead of
    // being read through a cast pointer.
    std::memcpy(&compensation, after.data() + 16, 4);
    // The record holds tenths of a decibel: the 6 dB picked above is stored as 60.
    EXPECT_EQ(60, after[12]);
    EXPECT_EQ(9, compensation);
    EXPECT_EQ(1, after[24]);
    EXPECT_EQ(before[26], after[26]) << "the chroma suppression keeps its value";
    // Only offset 16 of the compensation's four bytes differs, because 9 fits into the lowest byte
    // and the upper three were the same before.
    EXPECT_EQ((std::set<size_t>{12, 16, 24}), Differences(before, after));
}

TEST_F(CcdDomePageTest, EachDomeExposureModeOffersItsControlsAndWritesOnlyThose) {
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Visit(kDomeExposureRow, kCameraGroup);
    Ui_CCDParamClass& form = *page->Form();
    // Which of the three manual controls each mode hands to the operator; the priority modes give
    // one each.
    const struct {
        const char* mode;
        bool iris, gain, shutter;
    } cases[] = {{"Manual", true, true, true},
                 {"Automatic", false, false, false},
                 {"Aperture priority", true, false, false},
                 {"Shutter priority", false, false, true},
                 {"Gain priority", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        PickRow(form.combExposureMode, c.mode);
        EXPECT_EQ(c.iris, form.combIrisSet->isVisible());
        EXPECT_EQ(c.iris, form.labelIrisSet->isVisible());
        // The gain too can be a list or a field. This camera lists it, so the line edit stays out
        // of sight in all five modes.
        EXPECT_EQ(c.gain, form.combGainSet->isVisible()) << "the demo dome lists its gain";
        EXPECT_FALSE(form.lineEditGainSet->isVisible());
        EXPECT_EQ(c.shutter, form.combShutter->isVisible());
    }
    // Manual is the one mode that shows iris, gain and shutter together, so their current values
    // are read there.
    PickRow(form.combExposureMode, "Manual");
    EXPECT_EQ("F1.6", form.combIrisSet->currentText().toStdString());
    EXPECT_EQ("0 dB", form.combGainSet->currentText().toStdString());
    EXPECT_EQ("1/60", form.combShutter->currentText().toStdString());

    // Shutter priority sends its shutter; the iris and gain picked before
    // the switch stay as the camera holds them.
    const std::vector<uint8_t> before = DomeBlock(kAeModeGet);
    // Iris and gain are changed while Manual still shows them, then the switch to shutter priority
    // hides both with their changes unsent.
    PickRow(form.combIrisSet, "F2.8");
    PickRow(form.combGainSet, "9 dB");
    PickRow(form.combExposureMode, "Shutter priority");
    PickRow(form.combShutter, "1/250");
    form.m_pBtnApplyDome->click();
    const std::vector<uint8_t> after = DomeBlock(kAeModeGet);
    EXPECT_EQ((std::set<size_t>{20, 21}), Differences(before, after)) << "neither offset 4 nor offset 8";
    // Shutter priority is row 3 of the mode list and is stored as 3; offset 21 holds the value
    // behind 1/250.
    EXPECT_EQ(3, after[20]);
    EXPECT_EQ(30, after[21]);
}

TEST_F(CcdDomePageTest, ACameraThatSwitchesStabilisationElsewhereHidesTheLevelHere) {
    // Both Multiple elements are 0, which would be no usable scale. The lists below must therefore
    // show the plain numbers: 15 as 15 dB and -150 as -150.00.
    const std::string exposure =
        "<AutoExposureMode><ExposureSet><Range>0,1</Range></ExposureSet>"
        "<GainLimit><Multiple>0</Multiple><GainValueLimit><Range>0,15</Range></GainValueLimit></GainLimit>"
        "<ExposureComp><Multiple>0</Multiple><ExposureValueComp><Range>-150,150</Range></ExposureValueComp>"
        "</ExposureComp></AutoExposureMode>";
    // The two documents differ in the enable element alone. Where it is present, the level is not
    // offered on this sub-page.
    const struct {
        const char* what;
        const char* stabilize;
        bool levelShown;
    } cases[] = {
        {"level alone",
         "<ImageStabilize><ImageStabilizeLevel><Min>0</Min><Max>10</Max></ImageStabilizeLevel>"
         "</ImageStabilize>",
         true},
        {"switch and level",
         "<ImageStabilize><enable opt=\"true,false\"/><ImageStabilizeLevel><Min>0</Min>"
         "<Max>10</Max></ImageStabilizeLevel></ImageStabilize>",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The camera lists stabilisation before its exposure modes.
        DomeAbility(c.stabilize + exposure);
        // Opened again for each case, because the page takes in the capability answer when it
        // opens.
        CCDParam* page = OpenDome();
        ASSERT_NE(nullptr, page);
        Visit(kDomeExposureRow, kCameraGroup);
        Ui_CCDParamClass& form = *page->Form();
        // Asks whether the field itself was hidden, so the result does not depend on the sub-page
        // being on display.
        EXPECT_EQ(c.levelShown, !form.lineEditImageStabilizeLevel->isHidden());
        // A Multiple of 0 counts as 1.
        EXPECT_EQ((std::vector<std::string>{"0 dB", "15 dB"}), DomeComboTexts(form.combGainLimit));
        EXPECT_EQ((std::vector<std::string>{"-150.00", "150.00"}), DomeComboTexts(form.combExposureCompensate));
    }
}

TEST_F(CcdDomePageTest, SmartIrAndHighlightCompensationFollowTheirSwitches) {
    DomeAbility(
        "<BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>"
        "<LightInhibit><LightInhibitEnable opt=\"true,false\"/><level min=\"0\" max=\"100\"/></LightInhibit>");
    CCDParam* page = OpenDome();
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    // The video sub-page displayed with its Smart IR and highlight rows.
    Visit(kFocusRow, kCameraGroup);
    // Switches the stack directly, without a Visit, to bring the video sub-page to the front of
    // the window.
    form.m_pStackedWidget->setCurrentIndex(0);
    ASSERT_TRUE(form.m_pPageVideoParam->isVisible());

    // The switch acts on its rows only while it is shown, as the hidden case further down checks,
    // so it is made visible here.
    form.m_pCheckBoxSmartIR->show();
    // Refilled by hand so that index 0 is Manual and index 1 is Auto for the steps below, whatever
    // the page had put in.
    form.m_pcomboBoxSmartIR->clear();
    form.m_pcomboBoxSmartIR->addItem(QStringLiteral("Manual"), 1);
    form.m_pcomboBoxSmartIR->addItem(QStringLiteral("Auto"), 0);
    form.m_pCheckBoxSmartIR->setChecked(true);
    form.m_pcomboBoxSmartIR->setCurrentIndex(0);
    EXPECT_FALSE(form.m_pSliderSmartIR->isHidden());
    form.m_pcomboBoxSmartIR->setCurrentIndex(1);
    EXPECT_TRUE(form.m_pSliderSmartIR->isHidden()) << "automatic Smart IR has no level";
    EXPECT_TRUE(form.m_pLabelSmartLevel->isHidden());
    // Back to Manual first, so that the level rows are shown again and the loop tests greying, not
    // the hiding done by Auto.
    form.m_pcomboBoxSmartIR->setCurrentIndex(0);
    form.m_pCheckBoxSmartIR->setChecked(false);
    for (QWidget* row :
         {static_cast<QWidget*>(form.m_pLabelSmartMode), static_cast<QWidget*>(form.m_pcomboBoxSmartIR),
          static_cast<QWidget*>(form.m_pLabelSmartLevel), static_cast<QWidget*>(form.m_pSliderSmartIR)}) {
        // Switching Smart IR off greys its rows; the highlight switch below hides its rows
        // instead.
        EXPECT_FALSE(row->isEnabled()) << row->objectName().toStdString();
    }
    form.m_pCheckBoxSmartIR->setChecked(true);
    EXPECT_TRUE(form.m_pcomboBoxSmartIR->isEnabled());
    // A hidden switch leaves its rows alone.
    form.m_pCheckBoxSmartIR->hide();
    // The rows were enabled a moment ago, so they would turn grey here if a hidden switch still
    // had an effect.
    form.m_pCheckBoxSmartIR->setChecked(false);
    EXPECT_TRUE(form.m_pcomboBoxSmartIR->isEnabled());

    form.m_pCheckBoxLightInhibit->show();
    form.m_pCheckBoxLightInhibit->setChecked(true);
    // Label and slider come and go together with the check box, since the document declares a
    // level range.
    EXPECT_TRUE(form.m_pSliderLightInhibit->isVisible());
    EXPECT_TRUE(form.m_pLaberLightInhibit->isVisible());
    form.m_pCheckBoxLightInhibit->setChecked(false);
    EXPECT_TRUE(form.m_pSliderLightInhibit->isHidden());
    EXPECT_TRUE(form.m_pLaberLightInhibit->isHidden());

    // Without a declared level the check box alone shows.
    DomeAbility(
        "<BrightnessLevel><Min>0</Min><Max>100</Max></BrightnessLevel>"
        "<LightInhibit><LightInhibitEnable opt=\"true,false\"/></LightInhibit>");
    // Opens the page again under the new answer. The earlier form belongs to the previous opening,
    // hence the second reference, `other`.
    page = OpenDome();
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& other = *page->Form();
    Visit(kFocusRow, kCameraGroup);
    other.m_pStackedWidget->setCurrentIndex(0);
    other.m_pCheckBoxLightInhibit->show();
    other.m_pCheckBoxLightInhibit->setChecked(true);
    // The box is checked, which showed the slider before; without a level element in the document
    // there is nothing for it to set.
    EXPECT_TRUE(other.m_pSliderLightInhibit->isHidden());
}

}  // namespace ccddome
}  // namespace ykremwindow
