// The camera image page in the device configuration window, on the demo
// box camera (ISP day/night sets, camera restore) and the demo PTZ camera
// (the dome and park records), used as an operator uses it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "image/CCDParam.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_CCDParam.h"

namespace ykremwindow {
namespace ccdpage {

using YKConfig::CCDParam;
using YKConfig::EHostedPage;

const char kBoxCamera[] = "192.0.2.21";
const char kBoxCameraId[] = "cam-lobby";
const char kPtzCamera[] = "192.0.2.22";
const char kPtzCameraId[] = "cam-ptz-gate";
const int kCameraGroup = 15;
// The row of the ISP sub-page in the tree is also its index in the stacked widget, so the tests
// use this number for both.
const int kIspRow = 16;
const uint32_t kImageGet = 3255;
const uint32_t kImageSet = 3256;
const uint32_t kFocusGet = 3305;
const uint32_t kFocusSet = 3306;
const uint32_t kLowLightSet = 3304;
const uint32_t kPictureGet = 6179;
const uint32_t kCameraAbility = 9;
// Events are compared as whole strings, so this text includes the "Information: " prefix under
// which the notice is recorded.
const char kFlickerNotice[] =
    "Information: Save successful. The parameter of flicker filter will take effect after rebooting device.";

// The helpers look at the simulated camera and its call log instead of the page's own records, so
// that a test checks what was really sent and stored.
class CcdPageTest : public DeviceConfigWindowFixture {
protected:
    // Gives null when the window doesn't open, so callers assert on the result before they use the
    // page.
    CCDParam* OpenPage(const char* address) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        return m_window->HostedPage<CCDParam>(EHostedPage::CCDParam);
    }

    // Reads the image record of channel 1 straight from the simulated camera, past the page and
    // its copy.
    static NET_DVR_ISP_CAMERAPARAMCFG DeviceImage(const char* device) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, kImageGet, 1, &block));
        NET_DVR_ISP_CAMERAPARAMCFG image{};
        EXPECT_EQ(sizeof(image), block.size());
        // EXPECT_EQ doesn't end the function, so the copy is limited to the shorter of the two
        // sizes. After a short answer the rest of the record stays zero.
        std::memcpy(&image, block.data(), std::min(sizeof(image), block.size()));
        return image;
    }

    // Where in the call log a call of that function and command stands;
    // -1 when it is not there.
    static int CallIndex(const char* function, uint32_t command) {
        const std::vector<simctl::CallRecord> log = simctl::CallLog();
        // The space at the end closes the number, so that a search for command 330 wouldn't match
        // 3305.
        const std::string wanted = "command=" + std::to_string(command) + " ";
        for (size_t i = 0; i < log.size(); ++i) {
            // The first match wins, so a test clears the call log before the step it wants to look
            // at.
            if (log[i].function == function && log[i].detail.find(wanted) != std::string::npos) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // TakeEvents also empties the list. After this call the events that aren't errors are gone
    // too, and a later call counts only what came since.
    size_t Errors() {
        size_t errors = 0;
        for (const std::string& event : TakeEvents()) {
            errors += event.rfind("Error: ", 0) == 0 ? 1 : 0;
        }
        return errors;
    }

    // With nothing inside, the channel is still named, so the page opens but finds no optional
    // capability. That is a different case from an empty ChannelList, which hides the whole group.
    static std::string CameraParaWith(const std::string& inside) {
        return "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>" + inside +
               "</ChannelEntry></ChannelList></CAMERAPARA>";
    }
};

TEST_F(CcdPageTest, ThePageDeclaresItsSlotsAndNoSignals) {
    CCDParam page(nullptr);
    const QMetaObject* meta = page.metaObject();
    int slotCount = 0;
    int signalCount = 0;
    // Starting at methodOffset leaves out the methods inherited from the base classes, so only the
    // page's own are counted.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        slotCount += meta->method(i).methodType() == QMetaMethod::Slot ? 1 : 0;
        signalCount += meta->method(i).methodType() == QMetaMethod::Signal ? 1 : 0;
    }
    EXPECT_EQ(68, slotCount);
    EXPECT_EQ(0, signalCount);
    Ui_CCDParamClass* form = page.Form();
    // The widgets are of different classes, and the list in the loop needs a single pointer type,
    // hence the casts.
    for (QWidget* hidden : {static_cast<QWidget*>(form->m_pListWidget), static_cast<QWidget*>(form->m_pBtnApply),
                            static_cast<QWidget*>(form->m_pBtnCancel), static_cast<QWidget*>(form->m_pBtnSave),
                            static_cast<QWidget*>(form->m_pLineInterval)}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    ASSERT_EQ(2, form->m_pComBoxAlarmTrigger->count());
    EXPECT_EQ("Night", form->m_pComBoxAlarmTrigger->itemText(1).toStdString());
    // The row's data, not its text, is the value that stands for night; the switch combos use 0
    // for day and 1 for night as well.
    EXPECT_EQ(1, form->m_pComBoxAlarmTrigger->itemData(1).toInt());
}

TEST_F(CcdPageTest, AnUnreadableRecordOrACapabilityWithoutChannelsTakesTheGroup) {
    const struct {
        const char* what;
        bool failRead;
        const char* ability;
    } cases[] = {
        {"the image record cannot be read", true, nullptr},
        {"the capability names no channel", false, "<CAMERAPARA version=\"2.0\"><ChannelList/></CAMERAPARA>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failRead) {
            simctl::FailCommand(kBoxCameraId, kImageGet, simctl::kAnyChannel, 23, 1);
        }
        if (c.ability != nullptr) {
            simctl::SetAbilityAnswer(kBoxCameraId, kCameraAbility, c.ability);
        }
        CCDParam* page = OpenPage(kBoxCamera);
        ASSERT_NE(nullptr, page);
        // Row -1 stands for the group's own entry in the tree, so this checks the whole group and
        // not one sub-page.
        EXPECT_FALSE(TreeIndex(-1, kCameraGroup).isValid()) << "the group is hidden";
        if (c.failRead) {
            // The failure is armed again so that the direct InitCCD call below meets it as well as
            // the opening did.
            simctl::FailCommand(kBoxCameraId, kImageGet, simctl::kAnyChannel, 23, 1);
        }
        // InitCCD answers 0 when the page can't be filled and 1 when it can.
        EXPECT_EQ(0, page->InitCCD(m_login));
    }
}

TEST_F(CcdPageTest, AnAnnouncedRecordThatCannotBeReadIsToldOnceAndNeverSent) {
    simctl::LeaveMarkerOnFailedRead(true);
    // The high count keeps the focus record unreadable for the whole test, also for reads that a
    // save may cause.
    simctl::FailCommand(kPtzCameraId, kFocusGet, simctl::kAnyChannel, 23, 1000);
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, Errors()) << "the focus record's failure, once";
    QList<int> hidden;
    page->GetHidedRowList(hidden);
    EXPECT_TRUE(hidden.contains(9)) << "the focus sub-page";
    EXPECT_FALSE(TreeIndex(9, kCameraGroup).isValid());

    // An edit elsewhere is still saved; the unread record goes nowhere.
    QComboBox* powerLine = page->Form()->m_pComboBoxPowerLineFrequency;
    // The row is looked up by its data, because the order of the rows follows the camera's list
    // and an index would depend on it.
    powerLine->setCurrentIndex(powerLine->findData(1));
    // The page's focus record is made to differ from what it held, so a save that went by changed
    // bytes alone would send it. It must stay back because it was never read.
    std::memset(&page->FocusMode(), simctl::kFailedReadMarker, sizeof(page->FocusMode()));
    simctl::ClearCallLog();
    page->OnApply();
    EXPECT_EQ(0u, SetCalls(kFocusSet));
    EXPECT_EQ(1u, SetCalls(kImageSet));
    const NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage(kPtzCameraId);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&image);
    // The search skips the first four bytes and looks for four marker bytes in a row, since a
    // single one could be an ordinary value. search_n returns the end of the range when there is
    // no such run.
    EXPECT_EQ(bytes + sizeof(image), std::search_n(bytes + 4, bytes + sizeof(image), 4, simctl::kFailedReadMarker))
        << "no marker bytes reached the camera";
    EXPECT_EQ(1, image.struCommonParam.struBase.byPowerLineFrequencyMode);
}

TEST_F(CcdPageTest, ApplySendsTheImageRecordOnlyWhenItChanged) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    // Drops whatever was reported while the page opened, so that the checks below see only the
    // events of the save.
    TakeEvents();
    simctl::ClearCallLog();
    page->OnApply();
    EXPECT_EQ(0u, SetCalls(kImageSet));
    EXPECT_TRUE(TakeEvents().empty()) << "nothing to say";

    QComboBox* powerLine = page->Form()->m_pComboBoxPowerLineFrequency;
    powerLine->setCurrentIndex(powerLine->findData(1));
    simctl::ClearCallLog();
    page->OnApply();
    // Both places come from the log of this one save. As sent is at least 0, a missing read (-1)
    // fails the comparison as well.
    const int sent = CallIndex("NET_DVR_SetDVRConfig", kImageSet);
    const int reread = CallIndex("NET_DVR_GetDVRConfig", kPictureGet);
    ASSERT_GE(sent, 0);
    EXPECT_GT(reread, sent) << "the picture record is read again after the save";
    EXPECT_EQ(std::vector<std::string>{kFlickerNotice}, TakeEvents());
    EXPECT_EQ(1, DeviceImage(kBoxCameraId).struCommonParam.struBase.byPowerLineFrequencyMode);

    simctl::ClearCallLog();
    // A second save without an edit shows that the page took over the saved record as its new
    // state; otherwise the same difference would be sent again.
    page->OnApply();
    EXPECT_EQ(0u, SetCalls(kImageSet)) << "the device holds it now";
}

TEST_F(CcdPageTest, ARefusedOptionalRecordIsToldAndTheImageRecordStillGoes) {
    CCDParam* page = OpenPage(kPtzCamera);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // Flipping one bit of a reserved byte makes the low light record differ without changing a
    // setting. Both changes go straight into the page's records, with no widget involved.
    page->LowLight().byRes[0] ^= 1;
    page->IspParam().struCommonParam.struBase.bySceneMode = 1;
    // Only the low light command is refused, and only once, so the image record that follows meets
    // a working camera.
    simctl::FailCommand(kPtzCameraId, kLowLightSet, simctl::kAnyChannel, 23, 1);
    simctl::ClearCallLog();
    page->OnApply();
    EXPECT_EQ(1u, SetCalls(kLowLightSet));
    EXPECT_EQ(1u, Errors());
    EXPECT_EQ(1u, SetCalls(kImageSet));
    EXPECT_EQ(1, DeviceImage(kPtzCameraId).struCommonParam.struBase.bySceneMode);
}

TEST_F(CcdPageTest, ClosingWithChangesAsksOnce) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    QComboBox* mirror = page->Form()->m_pComboBoxMirror;
    mirror->setCurrentIndex(mirror->findData(2));
    simctl::ClearCallLog();
    page->DialogCloseSlot();  // answered No
    EXPECT_EQ(std::vector<std::string>{"? Settings modified, do you want to save?"}, TakeEvents());
    EXPECT_EQ(0u, SetCalls(kImageSet));
    // Called by name through the meta object, which works only while OnCancel is a slot or
    // otherwise invokable.
    QMetaObject::invokeMethod(page, "OnCancel");  // as Cancel does
    EXPECT_TRUE(TakeEvents().empty()) << "closed already: no second question";
    EXPECT_EQ(0u, SetCalls(kImageSet));

    // A refill opens the page again; Yes saves.
    ASSERT_EQ(1, page->InitCCD(m_login));
    mirror->setCurrentIndex(mirror->findData(2));
    // Queues the reply to the next question: 1 is Yes. With nothing queued, as above, the question
    // was answered No.
    m_answers.push_back(1);
    page->DialogCloseSlot();
    EXPECT_EQ(std::vector<std::string>{"? Settings modified, do you want to save?"}, TakeEvents());
    EXPECT_EQ(1u, SetCalls(kImageSet));
    EXPECT_EQ(2, DeviceImage(kBoxCameraId).struCommonParam.struBase.byMirror);
}

TEST_F(CcdPageTest, TheRestoreButtonAsksTheCameraForItsDefaults) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    QPushButton* restore = page->Form()->btnResoreFrontPara;
    EXPECT_FALSE(restore->isHidden()) << "the box camera can restore";
    TakeEvents();
    restore->click();
    std::vector<uint8_t> block;
    // Fetches the block that came with the last control of this number, to check what the click
    // really sent.
    ASSERT_TRUE(simctl::LastRemoteControl(kBoxCameraId, 3311, &block));
    // The block starts with its own size in four bytes, followed by the channel in four more. They
    // are copied out because a byte buffer need not be aligned for a uint32_t.
    ASSERT_EQ(24u, block.size());
    uint32_t size = 0;
    uint32_t channel = 0;
    std::memcpy(&size, block.data(), 4);
    std::memcpy(&channel, block.data() + 4, 4);
    EXPECT_EQ(24u, size);
    EXPECT_EQ(1u, channel);
    EXPECT_TRUE(TakeEvents().empty());

    // A restore that works says nothing, so the one refused call here must give exactly one event,
    // and that one an error.
    simctl::FailNextCall("NET_DVR_RemoteControl", 23, 1, 3311);
    restore->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].rfind("Error: ", 0));
    // Longer than the bare prefix, so the operator gets a reason and not just the word.
    EXPECT_GT(events[0].size(), std::string("Error: ").size()) << "with the error's text";

    // The page is opened again to meet the new capability, and its pointer is fetched anew. The
    // label and the line go together with the button, so no empty section is left behind.
    simctl::SetAbilityAnswer(kBoxCameraId, kCameraAbility, CameraParaWith(""));
    page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->Form()->btnResoreFrontPara->isHidden());
    EXPECT_TRUE(page->Form()->label->isHidden());
    EXPECT_TRUE(page->Form()->line_2->isHidden());
}

TEST_F(CcdPageTest, TheScheduledSwitchStoresItsModeAndDayWindow) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Visit(kIspRow, kCameraGroup);
    EXPECT_EQ("ISP", Header());
    Ui_CCDParamClass& form = *page->Form();
    EXPECT_EQ(kIspRow, form.m_pStackedWidget->currentIndex());
    QComboBox* mode = form.m_pcomboBox_SwitchDayAndNight;
    ASSERT_EQ(2, mode->count());
    EXPECT_EQ("Auto-Switch", mode->itemText(0).toStdString());
    EXPECT_EQ("Scheduled- Switch", mode->itemText(1).toStdString());
    // The row comes from the work type stored in the camera, where 0 is auto and 1 the schedule.
    EXPECT_EQ(0, mode->currentIndex()) << "the camera switches by itself";
    EXPECT_TRUE(form.m_ptimeEdit_Start->isHidden());
    EXPECT_TRUE(form.m_pcomboBox_Switch_Video->isHidden());

    // Choosing the schedule brings out the time fields, already filled with the camera's own
    // window.
    mode->setCurrentIndex(1);
    EXPECT_FALSE(form.m_ptimeEdit_Start->isHidden());
    EXPECT_EQ(QTime(6, 0), form.m_ptimeEdit_Start->time()) << "the camera's window";
    EXPECT_EQ(QTime(18, 0), form.m_ptimeEdit_End->time());
    form.m_ptimeEdit_Start->setTime(QTime(7, 0));
    form.m_ptimeEdit_End->setTime(QTime(19, 0));
    simctl::ClearCallLog();
    // The sub-page's own button goes through the save as well and sends the image record once.
    form.m_pBtnSwitchDayAndNight_Apply->click();
    EXPECT_EQ(1u, SetCalls(kImageSet));
    const NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage(kBoxCameraId);
    EXPECT_EQ(1, image.byWorkType);
    // The whole time is compared, so seconds and milliseconds must be stored as 0 and not left
    // over from before.
    EXPECT_EQ((std::vector<int>{7, 0, 0, 0}),
              (std::vector<int>{image.struDayStartTime.byHour, image.struDayStartTime.byMinute,
                                image.struDayStartTime.bySecond, image.struDayStartTime.wMilliSec}));
    EXPECT_EQ((std::vector<int>{19, 0, 0, 0}),
              (std::vector<int>{image.struDayEndTime.byHour, image.struDayEndTime.byMinute,
                                image.struDayEndTime.bySecond, image.struDayEndTime.wMilliSec}));

    // A window that does not start before it ends is refused; the rest of
    // the save goes on and the stored window stays.
    form.m_ptimeEdit_Start->setTime(QTime(8, 0));
    // Equal times count as refused too: 8:00 to 8:00 doesn't start before it ends. The mirror mode
    // is changed along with it so that the save still has something to send.
    form.m_ptimeEdit_End->setTime(QTime(8, 0));
    form.m_pComboBoxMirror->setCurrentIndex(form.m_pComboBoxMirror->findData(1));
    form.m_pBtnSwitchDayAndNight_Apply->click();
    const NET_DVR_ISP_CAMERAPARAMCFG after = DeviceImage(kBoxCameraId);
    // Still 7 from the first save, while the mirror mode set in the same save has arrived.
    EXPECT_EQ(7, after.struDayStartTime.byHour);
    EXPECT_EQ(1, after.struCommonParam.struBase.byMirror);
}

TEST_F(CcdPageTest, TheDayAndNightSwitchesOfferTheCamerasSets) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    Ui_CCDParamClass& form = *page->Form();
    // The switches are shown only in the scheduled mode, so it has to be chosen before they are
    // checked.
    form.m_pcomboBox_SwitchDayAndNight->setCurrentIndex(1);
    for (QComboBox* combo :
         {form.m_pcomboBox_Switch_Video, form.m_pcomboBox_Switch_WhiteBalance, form.m_pcomboBox_Switch_Exposure,
          form.m_pcomboBox_Switch_WDR, form.m_pcomboBox_Switch_DNR, form.m_pcomboBox_Switch_BackLight,
          form.m_pcomboBox_Switch_Dehaze, form.m_pcomboBox_Switch_Stabilization}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        EXPECT_FALSE(combo->isHidden());
        ASSERT_EQ(2, combo->count());
        EXPECT_EQ("Day", combo->itemText(0).toStdString());
        EXPECT_EQ(0, combo->itemData(0).toInt());
        EXPECT_EQ("Night", combo->itemText(1).toStdString());
        EXPECT_EQ(1, combo->itemData(1).toInt());
    }
    // On Night only what the camera keeps apart can change: brightness is
    // listed, saturation is not.
    form.m_pcomboBox_Switch_Video->setCurrentIndex(1);
    EXPECT_TRUE(form.m_pSliderBrightness->isEnabled());
    EXPECT_FALSE(form.m_pSliderSaturation->isEnabled());
    // The night row leads to the night set because this camera lists the brightness among the
    // fields kept apart.
    EXPECT_EQ(
        YKConfig::CCDSetRule::kNightSet,
        YKConfig::CCDSetRule::SetOffset(page->ChannelAbility(), form.m_pcomboBox_Switch_Video->currentData().toInt(),
                                        YKConfig::CCDSetRule::ISP_BRIGHTNESS_LEVEL));
    form.m_pcomboBox_Switch_Video->setCurrentIndex(0);
    EXPECT_TRUE(form.m_pSliderSaturation->isEnabled()) << "Day enables the whole sub-page";

    // The exposure times are asked for with the WDR mode of the set the
    // exposure switch shows.
    page->IspParam().struDayParam.struBase.byWDREnabled = 0;
    page->IspParam().struNightParam.struBase.byWDREnabled = 1;
    const auto linkRequests = [] {
        std::vector<std::string> asked;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            const size_t at = call.detail.find("<WDREnable>");
            // "<WDREnable>" is eleven characters long, so the character at + 11 is the first of
            // the value. One is enough, as the modes used here have a single digit.
            if (call.function == "NET_DVR_GetDeviceAbility" && at != std::string::npos) {
                asked.push_back(call.detail.substr(at + 11, 1));
            }
        }
        return asked;
    };
    simctl::ClearCallLog();
    form.m_pcomboBox_Switch_Exposure->setCurrentIndex(1);
    form.m_pcomboBox_Switch_Exposure->setCurrentIndex(0);
    // Night asks with 1 and Day with 0, in the order of the changes, and each change causes
    // exactly one request.
    EXPECT_EQ((std::vector<std::string>{"1", "0"}), linkRequests());

    // Back to auto switch: the switches go.
    form.m_pcomboBox_SwitchDayAndNight->setCurrentIndex(0);
    EXPECT_TRUE(form.m_pcomboBox_Switch_Video->isHidden());
    EXPECT_TRUE(form.m_ptimeEdit_End->isHidden());

    // WDR data 2 on the mode list: the dynamic request carries it.
    ASSERT_GE(form.m_pComboBoxWDRMode->findData(2), 0) << "the camera's automatic WDR";
    form.m_pComboBoxWDRMode->setCurrentIndex(form.m_pComboBoxWDRMode->findData(2));
    EXPECT_EQ("<ExposureSetDynamicLinkTo><WDR><WDREnable>2</WDREnable></WDR></ExposureSetDynamicLinkTo>",
              page->DynamicAbilityXml(YKConfig::CCDSetRule::DYNAMIC_WDR_ENABLE, -1));
}

TEST_F(CcdPageTest, AScheduleOnlyCameraOffersOneModeAndSelectsNoneForAuto) {
    // Has to be set before the page opens, as the rows of the mode list come from this answer.
    simctl::SetAbilityAnswer(
        kBoxCameraId, kCameraAbility,
        CameraParaWith("<ISPAdvanceCfg><ISPSupportMode opt=\"nightMode\"/><workMode opt=\"schedule\"/>"
                       "<ISPCfgSupport opt=\"brightnessLevel\"/></ISPAdvanceCfg>"));
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    QComboBox* mode = page->Form()->m_pcomboBox_SwitchDayAndNight;
    ASSERT_EQ(1, mode->count());
    // The only row has index 0 but data 1, so the code has to go by the data; taking the index for
    // the mode would store auto.
    EXPECT_EQ(1, mode->itemData(0).toInt());
    EXPECT_EQ(-1, mode->currentIndex()) << "the camera's auto mode has no row";

    // From no selection to row 0 is a change, so the page reacts to it and shows the day and night
    // switches.
    mode->setCurrentIndex(0);
    QComboBox* video = page->Form()->m_pcomboBox_Switch_Video;
    ASSERT_EQ(1, video->count()) << "night only";
    EXPECT_EQ(1, video->itemData(0).toInt());
    EXPECT_EQ(0, video->currentIndex());
    EXPECT_TRUE(page->Form()->m_pSliderBrightness->isEnabled());
    // The capability lists brightnessLevel alone, so on the night row the contrast belongs to the
    // common set and can't be changed.
    EXPECT_FALSE(page->Form()->m_pSliderContrast->isEnabled()) << "the night row enables only what is kept apart";
}

TEST_F(CcdPageTest, TheTreeAndTheKeys) {
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    QList<int> hidden;
    page->GetHidedRowList(hidden);
    EXPECT_TRUE(std::is_sorted(hidden.begin(), hidden.end()));
    EXPECT_FALSE(hidden.contains(kIspRow));
    // Holds in both directions: a row reported as hidden is missing from the tree, and each other
    // row is there.
    for (int row = 0; row <= kIspRow; ++row) {
        EXPECT_EQ(!hidden.contains(row), TreeIndex(row, kCameraGroup).isValid()) << row;
    }

    Visit(kIspRow, kCameraGroup);
    ASSERT_TRUE(page->isVisible());
    // Return goes to a combo box inside the page and Enter to the page itself, so both key codes
    // and both targets are covered.
    Press(page->Form()->m_pcomboBox_SwitchDayAndNight, Qt::Key_Return);
    Press(page, Qt::Key_Enter);
    EXPECT_TRUE(page->isVisible()) << "Return never hides the page";
    EXPECT_EQ(page, CurrentPage());

    QLabel* brightness = page->Form()->m_pLabelBrightness;
    // A slider reports only a change of value. Moving to 5 first makes sure that the step to 0 is
    // reported and the label written, even if the slider stood at 0 already.
    page->Form()->m_pSliderBrightness->setValue(5);
    page->Form()->m_pSliderBrightness->setValue(0);
    EXPECT_EQ("Brightness(0)", brightness->text().toStdString());
    // The slot is called directly to hand it a negative value, which must leave the label as it
    // was.
    page->OnSliderBrightnessValueChanged(-1);
    EXPECT_EQ("Brightness(0)", brightness->text().toStdString());
    page->OnSliderWDRLevel1ValueChanged(50);
    EXPECT_EQ("WDR Level 1:(50)", page->Form()->m_pLabelWDRLevel1->text().toStdString());
}

TEST_F(CcdPageTest, AOnePageWindowShowsTheLoadingPictureFirst) {
    auto* settings = YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance();
    // Each pair names a row and its group. It has to be set before the window opens, since the
    // window is built with just the listed pages.
    settings->SetConfigItem({{kIspRow, kCameraGroup}}, 1);
    CCDParam* page = OpenPage(kBoxCamera);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ(kIspRow, page->Form()->m_pStackedWidget->currentIndex()) << "the window brought the ISP page forward";
    // Each time the page comes back, its first request shows the loading
    // picture, the next the sub-page.
    for (int shown = 0; shown < 2; ++shown) {
        page->hide();
        page->show();
        m_window->ChangePagetoCCD(kIspRow);
        // The loading picture has the index right after the ISP sub-page, so it isn't a row of the
        // tree.
        EXPECT_EQ(17, page->Form()->m_pStackedWidget->currentIndex()) << "the loading picture";
        m_window->ChangePagetoCCD(kIspRow);
        EXPECT_EQ(kIspRow, page->Form()->m_pStackedWidget->currentIndex());
    }
    // With a second page listed, the first request after showing goes straight to the sub-page.
    settings->SetConfigItem({{kIspRow, kCameraGroup}, {0, kCameraGroup}}, 1);
    page->hide();
    page->show();
    m_window->ChangePagetoCCD(kIspRow);
    EXPECT_EQ(kIspRow, page->Form()->m_pStackedWidget->currentIndex()) << "a window of two pages shows no picture";
}

}  // namespace ccdpage
}  // namespace ykremwindow
