// The camera image page's exposure, dome exposure and capture-mode controls
// in the device configuration window, on the demo cameras with the
// capabilities a test gives them.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QtGlobal>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QValidator>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "image/CCDParam.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimControl.h"
#include "ui_CCDParam.h"

namespace ykremwindow {
namespace ccdexposure {

using YKConfig::CCDParam;
using YKConfig::EHostedPage;

// Drives the real page against simulated cameras. A test first sets what the camera will answer,
// that is its capability, video standard or stored image record, and then opens the page, because
// the page builds its rows from those answers. It then works the widgets, or calls the page's
// display methods directly, and looks at combo rows, visibility, the log of simulated calls and
// the record the camera holds afterwards. Camera state is reached by device id, while the page is
// opened by address, so the two constants of a camera must be used as a pair.
const char kBoxCamera[] = "192.0.2.21";
const char kBoxCameraId[] = "cam-lobby";
const char kPtzCamera[] = "192.0.2.22";
const char kPtzCameraId[] = "cam-ptz-gate";
const uint32_t kCameraAbility = 9;
// Used for writing as well as reading: the simulator stores a block under the code that reads it.
const uint32_t kVideoOutGet = 1028;
const uint32_t kImageGet = 3255;
// Used for counting the saves that the page sends; the stored record is read and prepared through
// kImageGet.
const uint32_t kImageSet = 3256;

// Holds the helpers that prepare a camera and read combo boxes. The ones that prepare it must run
// before OpenPage, or the page will have read the old answers.
class CcdExposurePageTest : public DeviceConfigWindowFixture {
protected:
    // Returns null when the window does not open, so callers assert on the result before touching
    // the form. The page comes from m_window and is not for the test to delete.
    CCDParam* OpenPage(const char* address) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        return m_window->HostedPage<CCDParam>(EHostedPage::CCDParam);
    }

    // The camera's capability with one channel entry holding `inside`.
    static void GiveCapability(const char* device, const std::string& inside) {
        // This replaces the whole answer, so a feature missing from the fragment is one the camera
        // does not offer. Tests that expect controls to vanish rely on that.
        simctl::SetAbilityAnswer(
            device, kCameraAbility,
            "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside +
                "</ChannelEntry></ChannelList></CAMERAPARA>");
    }

    // Reads the block, changes one byte and writes it back, so the other video settings survive. A
    // failed assertion here leaves this helper but not the calling test, which goes on with the
    // standard unchanged.
    static void SetVideoStandard(const char* device, uint8_t standard) {
        std::vector<uint8_t> block;
        ASSERT_TRUE(simctl::ReadDeviceConfig(device, kVideoOutGet, 1, &block));
        // The block must reach past index 14 before that byte is changed.
        ASSERT_GT(block.size(), 14u);
        block[14] = standard;
        ASSERT_TRUE(simctl::WriteDeviceConfig(device, kVideoOutGet, 1, block));
    }

    // Gives the labels in row order; Values gives the numbers behind them. Both are needed because
    // different numbers can share a label.
    static std::vector<std::string> Texts(const QComboBox* combo) {
        std::vector<std::string> texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts.push_back(combo->itemText(i).toStdString());
        }
        return texts;
    }

    // An item without a number reads as 0, so a 0 here does not prove that the row was given one.
    static std::vector<int> Values(const QComboBox* combo) {
        std::vector<int> values;
        for (int i = 0; i < combo->count(); ++i) {
            values.push_back(combo->itemData(i).toInt());
        }
        return values;
    }
};

// Labels are the listed number divided by Multiple. With 10, 16 becomes F1.6 and 20 becomes F2.0,
// while 100 and 105 both read F10, so a row has to be selected by its number and not by its text.
// With 100, a gain of 150 becomes 1.5 dB.
TEST_F(CcdExposurePageTest, TheDomeShowsItsIrisShutterAndGainFromTheExposureRecord) {
    GiveCapability(kPtzCameraId,
                   "<AutoExposureMode><IrisSet><Multiple>10</Multiple><IrisValueSet><Range>0,16,20,100,105</Range>"
                   "</IrisValueSet></IrisSet><ShutterSet><Range>17,50,5</Range><RangeN></RangeN></ShutterSet>"
                   "<GainSet><Multiple>100</Multiple><GainValueSet><Range>0,150,300</Range></GainValueSet></GainSet>"
                   "</AutoExposureMode>");
    SetVideoStandard(kPtzCameraId, 1);
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    // These values are set in the page's own record, after opening, so the display calls below
    // select from memory and not from what the camera stored.
    page->AeMode().iIrisSet = 20;
    page->AeMode().byShutterSet = 5;
    page->AeMode().iGainSet = 150;

    // The argument says whether to hide: false fills and shows the controls, true hides them.
    page->DisplayIris(false);
    EXPECT_FALSE(form.combIrisSet->isHidden());
    EXPECT_FALSE(form.labelIrisSet->isHidden());
    EXPECT_EQ((std::vector<std::string>{"Off", "F1.6", "F2.0", "F10", "F10"}), Texts(form.combIrisSet));
    // The stored 20 is the third listed number.
    EXPECT_EQ(2, form.combIrisSet->currentIndex());

    page->DisplayShutter(false);
    EXPECT_EQ((std::vector<std::string>{"1/25", "Auto *16"}), Texts(form.combShutter))
        << "NTSC without RangeN lists Range; code 50 has no row";
    EXPECT_EQ((std::vector<int>{17, 5}), Values(form.combShutter));
    // Code 50 leaves no empty row behind, so the stored code 5 is found at index 1.
    EXPECT_EQ(1, form.combShutter->currentIndex());

    // A Range of gains uses the combo box with its own label, labelGainSet_2; Min and Max use the
    // typed field with labelGainSet, as the next test shows.
    page->DisplayGain(false);
    EXPECT_TRUE(form.lineEditGainSet->isHidden());
    EXPECT_FALSE(form.combGainSet->isHidden());
    EXPECT_FALSE(form.labelGainSet_2->isHidden());
    EXPECT_EQ((std::vector<std::string>{"0 dB", "1.5 dB", "3 dB"}), Texts(form.combGainSet));
    EXPECT_EQ(1, form.combGainSet->currentIndex());

    // A stored value no row holds selects none; hiding takes the controls.
    page->AeMode().iIrisSet = 7;
    page->DisplayIris(false);
    EXPECT_EQ(-1, form.combIrisSet->currentIndex());
    // Hiding must cover both gain variants, since either may have been on show.
    page->DisplayIris(true);
    page->DisplayShutter(true);
    page->DisplayGain(true);
    for (QWidget* widget :
         std::vector<QWidget*>{form.labelIrisSet, form.combIrisSet, form.labelShutter, form.combShutter,
                               form.labelGainSet, form.lineEditGainSet, form.labelGainSet_2, form.combGainSet}) {
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
    }
    // Emptying the combo box first means that the rows seen afterwards come from the two direct
    // calls. Code 49 has a label and -1 adds nothing.
    form.combShutter->clear();
    page->AddShutterSet(49);
    page->AddShutterSet(-1);
    EXPECT_EQ((std::vector<std::string>{"1/100000"}), Texts(form.combShutter));
}

// A Multiple of 0 would otherwise be a division by zero. Read as 1, it leaves the numbers as they
// are: 14 becomes F14 and 160 becomes F160.
TEST_F(CcdExposurePageTest, ADomeGainRangeIsTypedAndAScaleOfZeroIsReadAsOne) {
    GiveCapability(kPtzCameraId,
                   "<AutoExposureMode><IrisSet><Multiple>0</Multiple><IrisValueSet><Range>0,14,160</Range>"
                   "</IrisValueSet></IrisSet><ShutterSet><Range>17,19</Range><RangeN>18,20</RangeN></ShutterSet>"
                   "<GainSet><Multiple>0</Multiple><GainValueSet><Min>0</Min><Max>100</Max></GainValueSet></GainSet>"
                   "</AutoExposureMode>");
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    page->AeMode().iGainSet = 42;
    page->DisplayGain(false);
    EXPECT_FALSE(form.lineEditGainSet->isHidden());
    EXPECT_FALSE(form.labelGainSet->isHidden());
    EXPECT_TRUE(form.combGainSet->isHidden());
    EXPECT_EQ("Gain value range from 0 to 100", form.lineEditGainSet->toolTip().toStdString());
    EXPECT_EQ("42", form.lineEditGainSet->text().toStdString());
    // The cast gives null when the field has no validator or one of another kind, so it is checked
    // before the bound is read.
    const auto* bounds = qobject_cast<const QIntValidator*>(form.lineEditGainSet->validator());
    ASSERT_NE(nullptr, bounds);
    EXPECT_EQ(100, bounds->top());

    page->DisplayIris(false);
    EXPECT_EQ((std::vector<std::string>{"Off", "F14", "F160"}), Texts(form.combIrisSet));

    // No standard is set in this test, so the camera's own applies, and RangeN with 18 and 20 is
    // ignored although it is filled.
    page->DisplayShutter(false);
    EXPECT_EQ((std::vector<int>{17, 19}), Values(form.combShutter)) << "PAL lists Range";
}

// Each frequency has its own list of modes and its own stored mode. Code 18 selects the first 60
// Hz row, and code 5 selects 1280*720@25fps, the third 50 Hz row. A mode the page does not
// recognise keeps its row but carries -1.
TEST_F(CcdExposurePageTest, TheCaptureModesFollowThePowerLineFrequency) {
    GiveCapability(kBoxCameraId,
                   "<CaptureMode><captureModeP opt=\"close,1920*1080@25fps,1280*720@25fps\"/>"
                   "<captureModeN opt=\"1920*1080@30fps,odd-mode\"/></CaptureMode>");
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    page->IspParam().struCommonParam.byCaptureModeP = 5;
    page->IspParam().struCommonParam.byCaptureModeN = 18;
    auto* frequency = qobject_cast<YKConfig::CComboBox*>(form.m_pComboBoxPowerLineFrequency);
    ASSERT_NE(nullptr, frequency);
    {
        // Rebuilding the rows must not set off the page's reaction to a frequency change. The
        // blocker ends with this scope, so the selections after it are signalled again.
        const QSignalBlocker quiet(frequency);
        frequency->clear();
        frequency->addItem(QStringLiteral("NTSC(60HZ)"), 1);
        frequency->addItem(QStringLiteral("PAL(50HZ)"), 0);
        // Adding to an empty combo box selects row 0 by itself. Without this reset, choosing row 0
        // below would be no change and the capture modes would not be refilled.
        frequency->setCurrentIndex(-1);
    }
    frequency->setCurrentIndex(0);
    EXPECT_EQ((std::vector<std::string>{"1920*1080@30fps", "odd-mode"}), Texts(form.m_pcomboBox_CaptureMode));
    EXPECT_EQ((std::vector<int>{18, -1}), Values(form.m_pcomboBox_CaptureMode));
    EXPECT_EQ(0, form.m_pcomboBox_CaptureMode->currentIndex());

    frequency->setCurrentIndex(1);
    EXPECT_EQ((std::vector<std::string>{"close", "1920*1080@25fps", "1280*720@25fps"}),
              Texts(form.m_pcomboBox_CaptureMode));
    EXPECT_EQ(2, form.m_pcomboBox_CaptureMode->currentIndex()) << "selected by the 50 Hz mode";
}

// Qt's debug output of the page while a test listens.
class CcdDebugLines {
public:
    // Starts from an empty list and keeps the handler it replaces, which the destructor puts back.
    // Listeners must therefore end in the reverse order of their creation.
    CcdDebugLines() {
        Lines().clear();
        m_previous = qInstallMessageHandler(&CcdDebugLines::Note);
    }
    ~CcdDebugLines() { qInstallMessageHandler(m_previous); }
    // Static because Qt takes a plain function as handler, with no object to pass along; every
    // instance shares this list.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }

private:
    // Messages are not passed on to the previous handler, so warnings raised while a listener
    // lives are dropped.
    static void Note(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg) {
            Lines().push_back(text.toStdString());
        }
    }
    QtMessageHandler m_previous = nullptr;
};

// Two sources are at work: the answer to the dynamic request supplies the listed times, while the
// static capability supplies the bounds of the typed time. Changing the WDR mode must refill the
// first and leave the second alone.
TEST_F(CcdExposurePageTest, TheExposureTimeFollowsTheDynamicAnswerAndCustomizeTheStaticBounds) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    QComboBox* times = form.m_pComboBoxExposureTime;
    EXPECT_FALSE(times->isHidden());
    EXPECT_TRUE(form.m_pComboBoxExposureMode->isHidden()) << "the exposure mode is never offered";

    // The WDR mode changes: the camera is asked with it, and its answer
    // gives the times.
    simctl::ClearCallLog();
    // The mode has to start at 0, because choosing 1 sends a request only if it is a change.
    ASSERT_EQ(0, form.m_pComboBoxWDRMode->currentData().toInt()) << "the camera's WDR is off";
    form.m_pComboBoxWDRMode->setCurrentIndex(form.m_pComboBoxWDRMode->findData(1));
    bool asked = false;
    // Looks for the fragment in any logged call, so other requests may come before or after it.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        asked = asked || call.detail.find(
                             "<ExposureSetDynamicLinkTo><WDR><WDREnable>1</WDREnable></WDR>"
                             "</ExposureSetDynamicLinkTo>") != std::string::npos;
    }
    EXPECT_TRUE(asked) << "the request carries the WDR fragment";
    // The last row, Customize, carries 0 in place of a time, which sets it apart from the fixed
    // times.
    EXPECT_EQ((std::vector<int>{40000, 20000, 10000, 4000, 1000, 250, 0}), Values(times));
    EXPECT_EQ("Customize", times->itemText(times->count() - 1).toStdString());
    EXPECT_EQ("Exposure time range [10~40000]us.", form.m_pLineEditExposureTime->toolTip().toStdString())
        << "the static bounds, not the answer's";
    EXPECT_EQ(20000, times->currentData().toInt()) << "the stored time";
    // A fixed time is selected, so the typed field has nothing to do and stays away.
    EXPECT_TRUE(form.m_pLineEditExposureTime->isHidden());

    // A refused request leaves the rows and says so on the debug output.
    simctl::SetAbilityError(kBoxCameraId, 17, 23);
    const std::vector<int> before = Values(times);
    // The listener must exist before the mode changes, since the message is written during that
    // change.
    CcdDebugLines debug;
    form.m_pComboBoxWDRMode->setCurrentIndex(form.m_pComboBoxWDRMode->findData(0));
    EXPECT_EQ(before, Values(times));
    EXPECT_NE(CcdDebugLines::Lines().end(),
              std::find(CcdDebugLines::Lines().begin(), CcdDebugLines::Lines().end(),
                        "[tekrav] SetWDREnableLinktoExposure:Get Dynamic ability failed!"));
}

// The typed time is checked against the static bounds of 10 to 40000 microseconds: 5 is refused
// with a tip and sends nothing, 2500 is saved. The save goes into the set chosen by the day and
// night switch and leaves the other sets at 20000.
TEST_F(CcdExposurePageTest, ATypedTimeIsCheckedBeforeAnythingIsSavedAndGoesIntoTheSwitchedSet) {
    SetVideoStandard(kBoxCameraId, 1);
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    QComboBox* times = form.m_pComboBoxExposureTime;
    // The same 40000 microseconds is labelled 1/30 or 1/25 depending on the video standard, so the
    // standard is set before the page opens.
    EXPECT_NE(-1, times->findText(QStringLiteral("1/30(40000us)"))) << "an NTSC channel";
    EXPECT_EQ(-1, times->findText(QStringLiteral("1/25(40000us)")));

    // Both switches are needed before a time is chosen: the first turns separate day and night
    // settings on, the second picks the night set for the exposure controls.
    form.m_pcomboBox_SwitchDayAndNight->setCurrentIndex(1);
    form.m_pcomboBox_Switch_Exposure->setCurrentIndex(1);
    times->setCurrentIndex(times->count() - 1);
    EXPECT_FALSE(form.m_pLineEditExposureTime->isHidden()) << "Customize opens the field";
    EXPECT_FALSE(form.m_pLabelExposureTimeUs->isHidden());

    form.m_pLineEditExposureTime->setText(QStringLiteral("5"));
    // Clearing the old tip and the call log makes sure that what is read after the click was
    // caused by it.
    YKConfig::CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    form.m_pBtnApplyExposure->click();
    EXPECT_EQ("Input exposure time is not correct.", YKConfig::CToolTip::text().toStdString());
    EXPECT_EQ(0u, SetCalls(kImageSet)) << "nothing saved";

    form.m_pLineEditExposureTime->setText(QStringLiteral("2500"));
    form.m_pBtnApplyExposure->click();
    EXPECT_EQ(1u, SetCalls(kImageSet));
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kBoxCameraId, kImageGet, 1, &block));
    NET_DVR_ISP_CAMERAPARAMCFG image{};
    // The size must match exactly before the bytes are copied over the structure.
    ASSERT_EQ(sizeof(image), block.size());
    std::memcpy(&image, block.data(), sizeof(image));
    EXPECT_EQ(2500u, image.struNightParam.struBase.dwExposureUserSet) << "the night set the switch shows";
    EXPECT_EQ(20000u, image.struCommonParam.struBase.dwExposureUserSet);
    EXPECT_EQ(20000u, image.struDayParam.struBase.dwExposureUserSet);
}

// A stored time without a row selects the last row, which is usually Customize. Here code 4 gives
// a single fixed time, so the last row is that time: the field must stay hidden and the check must
// pass, or the page could not be saved.
TEST_F(CcdExposurePageTest, AStoredTimeWithoutARowNeverLeavesTheFieldOpenBesideAFixedTime) {
    GiveCapability(kBoxCameraId, "<Exposure><ExposureSet><Range>4</Range></ExposureSet></Exposure>");
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kBoxCameraId, kImageGet, 1, &block));
    NET_DVR_ISP_CAMERAPARAMCFG image{};
    std::memcpy(&image, block.data(), sizeof(image));
    image.struCommonParam.struBase.dwExposureUserSet = 3000;
    std::memcpy(block.data(), &image, sizeof(image));
    // Written before the page opens, so that 3000 is what the page loads.
    ASSERT_TRUE(simctl::WriteDeviceConfig(kBoxCameraId, kImageGet, 1, block));
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ(1, form.m_pComboBoxExposureTime->count());
    EXPECT_EQ(0, form.m_pComboBoxExposureTime->currentIndex()) << "the last row";
    EXPECT_TRUE(form.m_pLineEditExposureTime->isHidden());
    EXPECT_TRUE(page->CheckCustomExposureTime());
}

// The listed codes 15, 16 and 19 give no row, which counts as offering no exposure time at all, so
// the label, list, field and unit go together.
TEST_F(CcdExposurePageTest, ExposureRowsGoWhenTheCameraOffersNone) {
    GiveCapability(kBoxCameraId, "<Exposure><ExposureSet><Range>15,16,19</Range></ExposureSet></Exposure>");
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    for (QWidget* widget : std::vector<QWidget*>{form.m_pLabelExposureTime, form.m_pComboBoxExposureTime,
                                                 form.m_pLineEditExposureTime, form.m_pLabelExposureTimeUs}) {
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
    }
    QList<int> hidden;
    // Row 2 of the page's list stands for the exposure sub-page. It is reported as hidden because
    // nothing on it is left to show.
    page->GetHidedRowList(hidden);
    EXPECT_TRUE(hidden.contains(2)) << "no iris and no aperture either: the exposure sub-page goes";
}

// Three iris modes lead to three layouts: auto shows the aperture level, manual shows no lens
// control, and the lens type in the third row shows the P-iris mode. Within P-iris, the aperture
// slider appears for manual alone. A change of the iris mode also asks the camera for its exposure
// times again.
TEST_F(CcdExposurePageTest, TheIrisModeLeadsThePIrisAndApertureControls) {
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    QComboBox* iris = form.m_pComboBoxIrisMode;
    ASSERT_EQ(3, iris->count());
    EXPECT_EQ("Tamron 2.8-8mm F1.2(M13VP288-IR)", iris->itemText(2).toStdString());
    EXPECT_EQ(0, iris->currentIndex()) << "auto iris stored";
    EXPECT_FALSE(form.m_pSliderAutoApertureLevel->isHidden());
    EXPECT_TRUE(form.m_pComboBoxPIrisMode->isHidden());

    simctl::ClearCallLog();
    iris->setCurrentIndex(2);
    bool asked = false;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        asked = asked || call.detail.find("<IrisMode><IrisType>2</IrisType></IrisMode>") != std::string::npos;
    }
    EXPECT_TRUE(asked) << "the exposure times are asked for the new iris type";
    EXPECT_TRUE(form.m_pSliderAutoApertureLevel->isHidden());
    EXPECT_FALSE(form.m_pComboBoxPIrisMode->isHidden());
    EXPECT_FALSE(form.m_pLabelPIrisMode->isHidden());
    ASSERT_EQ(2, form.m_pComboBoxPIrisMode->count());
    EXPECT_EQ("Manual", form.m_pComboBoxPIrisMode->itemText(0).toStdString());
    form.m_pComboBoxPIrisMode->setCurrentIndex(1);
    EXPECT_TRUE(form.m_pSliderPIrisAperture->isHidden()) << "automatic P-iris";
    form.m_pComboBoxPIrisMode->setCurrentIndex(0);
    EXPECT_FALSE(form.m_pSliderPIrisAperture->isHidden()) << "manual P-iris";
    // The slider takes its bounds from the camera, 14 to 160.
    EXPECT_EQ(14, form.m_pSliderPIrisAperture->minimum());
    EXPECT_EQ(160, form.m_pSliderPIrisAperture->maximum());

    // Manual iris: every lens control goes, and the stored aperture level
    // stays though the slider moved before the switch.
    iris->setCurrentIndex(0);
    // Taken from the page's record before the slider moves, to compare with what the camera holds
    // after the save.
    const int stored = page->IspParam().struCommonParam.struBase.byAutoApertureLevel;
    // Moving the slider while it is visible leaves a value in it that differs from the record.
    // Once manual iris hides the slider, applying must not pick that value up.
    form.m_pSliderAutoApertureLevel->setValue(stored + 7);
    iris->setCurrentIndex(1);
    for (QWidget* widget : std::vector<QWidget*>{form.m_pSliderAutoApertureLevel, form.m_pComboBoxPIrisMode,
                                                 form.m_pSliderPIrisAperture, form.m_pLabelPIrisAperture}) {
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
    }
    form.m_pBtnApplyExposure->click();
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kPtzCameraId, kImageGet, 1, &block));
    NET_DVR_ISP_CAMERAPARAMCFG image{};
    std::memcpy(&image, block.data(), sizeof(image));
    EXPECT_EQ(1, image.struCommonParam.struBase.byIrisMode);
    EXPECT_EQ(stored, image.struCommonParam.struBase.byAutoApertureLevel);
}

// From 0,3,1 the unknown 3 is dropped and the two known modes close up, so mode 1 ends at row 1
// and the stored manual mode is still selected.
TEST_F(CcdExposurePageTest, AnIrisListWithAnUnknownModeKeepsTheKnownRows) {
    GiveCapability(kPtzCameraId, "<IrisMode><Range>0,3,1</Range></IrisMode>");
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kPtzCameraId, kImageGet, 1, &block));
    NET_DVR_ISP_CAMERAPARAMCFG image{};
    std::memcpy(&image, block.data(), sizeof(image));
    // Manual is stored on purpose, as an automatic mode would sit at row 0 and could be selected
    // by default.
    image.struCommonParam.struBase.byIrisMode = 1;
    std::memcpy(block.data(), &image, sizeof(image));
    ASSERT_TRUE(simctl::WriteDeviceConfig(kPtzCameraId, kImageGet, 1, block));
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    QComboBox* iris = page->Form()->m_pComboBoxIrisMode;
    EXPECT_EQ((std::vector<std::string>{"Auto Iris", "Manual Iris"}), Texts(iris));
    EXPECT_EQ("Manual Iris", iris->currentText().toStdString());
    EXPECT_EQ("Manual Iris", iris->itemData(1, Qt::ToolTipRole).toString().toStdString()) << "rows carry a tooltip";
}

}  // namespace ccdexposure
}  // namespace ykremwindow
