// The camera image page's WDR, backlight, day/night filter, gamma and noise
// reduction sub-pages in the device configuration window, on the demo box
// camera, used as an operator uses them: the custom backlight area drawn
// with the mouse on the live preview.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "Singleton.h"
#include "image/CCDParam.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimDeviceControl.h"
#include "ui_CCDParam.h"

namespace ykremwindow {
namespace ccdlight {

using YKConfig::CCDParam;
using YKConfig::EHostedPage;

// Open() takes this value and the simctl calls take kLightCameraId. Both have to name the same
// simulated camera, or DeviceImage() would check a device the page never wrote to.
const char kLightCamera[] = "192.0.2.21";
const char kLightCameraId[] = "cam-lobby";
const int kLightGroup = 15;
// Each row goes to Visit() together with kLightGroup. The backlight row is also compared with the
// current index of the stacked widget, so row and stacked page must keep the same numbering.
const int kLightWdrRow = 3;
const int kLightDayNightRow = 4;
const int kLightNoiseRow = 6;
const int kLightBackLightRow = 7;
// simctl both reads and writes the stored image under the get command. The set command is only
// used to count the writes the page itself sends, so preparing a test never looks like an apply.
const uint32_t kLightImageGet = 3255;
const uint32_t kLightImageSet = 3256;
const uint32_t kLightCameraAbility = 9;

// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    int shows = 0;

protected:
    // The result of the base class is false, so the show event still reaches the watched widget
    // and counting does not change what is measured.
    bool eventFilter(QObject* watched, QEvent* event) override {
        shows += event->type() == QEvent::Show ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// Tests prepare the simulated camera first, with EditDeviceImage() or CameraWith(), and call
// OpenPage() afterwards, so that the page is filled from the prepared state. Form() relies on the
// m_page that OpenPage() leaves behind; results are read back from the device with DeviceImage(),
// not from the widgets.
class CcdLightPageTest : public DeviceConfigWindowFixture {
protected:
    // Returns null when the window does not open. Callers assert on the result before anything
    // else, because Form() dereferences m_page unchecked.
    CCDParam* OpenPage() {
        if (Open(kLightCamera) == nullptr) {
            return nullptr;
        }
        m_page = m_window->HostedPage<CCDParam>(EHostedPage::CCDParam);
        return m_page;
    }

    Ui_CCDParamClass& Form() const { return *m_page->Form(); }

    // Looked up by the device handle on each call instead of being kept, so a test sees whichever
    // window the manager holds for that handle at the moment.
    YKConfig::CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void. The structure
    // starts zeroed and the copy is limited to the smaller size, so a block of the wrong length
    // fails the test without reading or writing out of bounds.
    static NET_DVR_ISP_CAMERAPARAMCFG DeviceImage() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kLightCameraId, kLightImageGet, 1, &block));
        NET_DVR_ISP_CAMERAPARAMCFG image{};
        EXPECT_EQ(sizeof(image), block.size());
        std::memcpy(&image, block.data(), std::min(sizeof(image), block.size()));
        return image;
    }

    // Reads the whole image, lets `edit` change some fields and writes the whole block back, so
    // every field the callback leaves alone keeps the camera's own value. Tests later compare
    // against such untouched defaults.
    template <class Edit>
    static void EditDeviceImage(Edit edit) {
        NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage();
        edit(image);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kLightCameraId, kLightImageGet, 1,
                                              std::vector<uint8_t>(bytes, bytes + sizeof(image))));
    }

    // The box camera's capability with `replace` put in place of `element`
    // (a whole element of the document), or added when `element` is empty.
    static void CameraWith(const std::string& element, const std::string& replace) {
        QFile file(QStringLiteral(":/kelosim/abilities/camerapara-camera.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string text = file.readAll().toStdString();
        // The insertion goes in front of the first closing ChannelEntry tag and replaces zero
        // characters, so the new element becomes the last child of that entry.
        if (element.empty()) {
            text.replace(text.find("</ChannelEntry>"), 0, replace);
        } else {
            // The closing bracket is part of the search text, so "Backlight" does not match a
            // longer name such as BacklightMode. An element written with attributes would not be
            // found either.
            const std::string open = "<" + element + ">";
            const std::string close = "</" + element + ">";
            const size_t from = text.find(open);
            ASSERT_NE(std::string::npos, from) << element;
            // The length runs from the opening tag to the end of the closing one. With
            // "<Backlight>" at 100 and its 12-character closing tag at 150, 150 + 12 - 100 = 62
            // characters are replaced.
            text.replace(from, text.find(close, from) + close.size() - from, replace);
        }
        simctl::SetAbilityAnswer(kLightCameraId, kLightCameraAbility, text);
    }

    // Joins caption and value into one string, such as "Custom=6", so a single comparison covers
    // captions, values, order and number of rows. Item data that is not a number would read as 0.
    static std::vector<std::string> Rows(const QComboBox* combo) {
        std::vector<std::string> rows;
        for (int i = 0; i < combo->count(); ++i) {
            rows.push_back(combo->itemText(i).toStdString() + "=" + std::to_string(combo->itemData(i).toInt()));
        }
        return rows;
    }

    // Selects by the stored value and not by position, since the rows depend on what the camera
    // lists. An unlisted value gives row -1, which would clear the combo, so it fails here first.
    // Choosing the row already current emits no change signal.
    static void Choose(QComboBox* combo, int value) {
        const int row = combo->findData(value);
        ASSERT_GE(row, 0) << value;
        combo->setCurrentIndex(row);
    }

    // A press, a move with the button held and a release on the preview.
    static void Drag(QWidget* preview, QPoint from, QPoint to) {
        QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, from);
        // Qt reports a move with no button of its own and the held one in the set of buttons, so
        // the left button appears only in the second place. sendEvent() delivers at once and takes
        // no ownership, which allows an event on the stack.
        QMouseEvent move(QEvent::MouseMove, to, preview->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(preview, &move);
        QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, to);
    }

    // The order is left, top, right, bottom: two corners, not a corner and a size.
    static std::vector<DWORD> Area(const NET_DVR_BACKLIGHT& backlight) {
        return {backlight.dwPositionX1, backlight.dwPositionY1, backlight.dwPositionX2, backlight.dwPositionY2};
    }

    CCDParam* m_page = nullptr;
};

TEST_F(CcdLightPageTest, TheCustomAreaIsDrawnOnTheLivePreviewAndStoredDoubled) {
    EditDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_BACKLIGHT& backlight = image.struCommonParam.struBase.struBackLight;
        // Mode 0 is off, but an area is stored all the same. The page has to hold on to it until
        // Custom is chosen below.
        backlight.byBacklightMode = 0;
        backlight.dwPositionX1 = 100;
        backlight.dwPositionY1 = 60;
        // Odd on purpose of the halving check: 301 / 2 gives 150 and 201 / 2 gives 100, so the
        // rounding is covered as well.
        backlight.dwPositionX2 = 301;
        backlight.dwPositionY2 = 201;
    });
    ASSERT_NE(nullptr, OpenPage());
    Visit(kLightBackLightRow, kLightGroup);
    EXPECT_EQ("Backlight Compensation", Header());
    ASSERT_EQ(kLightBackLightRow, Form().m_pStackedWidget->currentIndex());
    EXPECT_EQ((std::vector<std::string>{"OFF=0", "Up=1", "Down=2", "Left=3", "Right=4", "Middle=5", "Custom=6"}),
              Rows(Form().m_pComboBoxBackLightMode));
    EXPECT_EQ("Custom", Form().m_pComboBoxBackLightMode->itemData(6, Qt::ToolTipRole).toString().toStdString());
    ASSERT_NE(nullptr, Preview());
    EXPECT_FALSE(Preview()->IsPlaying()) << "backlight off: no live view";
    EXPECT_TRUE(Form().frameVideo->isHidden());

    Choose(Form().m_pComboBoxBackLightMode, 6);
    EXPECT_TRUE(Preview()->IsPlaying()) << "Custom on the sub-page plays the camera";
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_BACKLIGHT, Preview()->DrawMode());
    EXPECT_TRUE(Form().frameVideo->isVisible());
    EXPECT_EQ(QSize(352, 288), Form().frameVideo->size()) << "the camera's PAL picture";
    EXPECT_TRUE(Form().btnDelete->isVisible());
    EXPECT_TRUE(Form().btnWhole->isHidden());
    // The preview uses half the device's coordinates: (100, 60) becomes (50, 30) and (301, 201)
    // becomes (150, 100). This QRect constructor takes both corners as included points, so the
    // second one is not a size.
    EXPECT_EQ(QRect(QPoint(50, 30), QPoint(150, 100)), Preview()->Shapes().Rect(0)) << "the stored area, halved";

    // The operator deletes the area and drags a new one.
    QTest::mouseClick(Form().btnDelete, Qt::LeftButton);
    EXPECT_FALSE(Preview()->Shapes().RectValid(0)) << "no area left";
    Drag(Preview(), QPoint(10, 20), QPoint(100, 120));
    EXPECT_EQ(QRect(QPoint(10, 20), QPoint(100, 120)), Preview()->Shapes().Rect(0));
    // Clears the calls made while opening and browsing, so that the count below belongs to this
    // one click.
    simctl::ClearCallLog();
    QTest::mouseClick(Form().m_pBtnApplyBackLight, Qt::LeftButton);
    EXPECT_EQ(1u, SetCalls(kLightImageSet));
    const NET_DVR_BACKLIGHT stored = DeviceImage().struCommonParam.struBase.struBackLight;
    EXPECT_EQ(6, stored.byBacklightMode);
    // The way back doubles the drawn corners: (10, 20) is stored as (20, 40) and (100, 120) as
    // (200, 240).
    EXPECT_EQ((std::vector<DWORD>{20, 40, 200, 240}), Area(stored));

    // Another sub-page ends the live view.
    Visit(kLightWdrRow, kLightGroup);
    EXPECT_FALSE(Preview()->IsPlaying());
    Visit(kLightBackLightRow, kLightGroup);
    EXPECT_TRUE(Preview()->IsPlaying()) << "back on the sub-page with Custom stored";
    // Even stored values halve without loss, so the area returns exactly as it was drawn.
    EXPECT_EQ(QRect(QPoint(10, 20), QPoint(100, 120)), Preview()->Shapes().Rect(0));
    Choose(Form().m_pComboBoxBackLightMode, 0);
    EXPECT_FALSE(Preview()->IsPlaying());
    EXPECT_TRUE(Form().frameVideo->isHidden());
}

// A pass through the preview loses the lowest bit, so the page may only write an area back when
// its sub-page has actually shown it.
TEST_F(CcdLightPageTest, AnApplyElsewhereKeepsTheStoredAreaTheBacklightSubPageNeverShowed) {
    EditDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_BACKLIGHT& backlight = image.struCommonParam.struBase.struBackLight;
        backlight.byBacklightMode = 6;
        // Odd coordinates expose a round trip: 101 would be halved to 50 and come back as 100, and
        // 301 as 300.
        backlight.dwPositionX1 = 101;
        backlight.dwPositionY1 = 61;
        backlight.dwPositionX2 = 301;
        backlight.dwPositionY2 = 201;
    });
    const NET_DVR_BACKLIGHT before = DeviceImage().struCommonParam.struBase.struBackLight;
    ASSERT_NE(nullptr, OpenPage());
    Visit(kLightWdrRow, kLightGroup);
    EXPECT_FALSE(Preview()->IsPlaying());
    // A change elsewhere, made where the operator makes it: the read-back
    // writes the mirror byte from its combo.
    Form().m_pComboBoxMirror->setCurrentIndex(Form().m_pComboBoxMirror->findData(1));
    simctl::ClearCallLog();
    // click() works on an enabled button even when its sub-page is not the one shown, whereas a
    // simulated mouse click is meant for a visible widget.
    Form().m_pBtnApplyVideo->click();
    ASSERT_EQ(1u, SetCalls(kLightImageSet));
    const NET_DVR_ISP_CAMERAPARAMCFG after = DeviceImage();
    EXPECT_EQ(1, after.struCommonParam.struBase.byMirror);
    // Compares the whole structure, so the mode and the remaining bytes must survive along with
    // the four coordinates.
    EXPECT_EQ(0, std::memcmp(&before, &after.struCommonParam.struBase.struBackLight, sizeof(before)))
        << "neither zeros of an untouched preview nor the halved-and-doubled area";
}

TEST_F(CcdLightPageTest, ARefillForTheOtherSetKeepsThatSetsArea) {
    EditDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        const DWORD day[] = {40, 40, 200, 200};
        // Odd values again, so two wrong results can be told apart: a halved and doubled night
        // area would start at 300, 100, and the day rectangle written into the night set would
        // start at 40, 40.
        const DWORD night[] = {301, 101, 601, 401};
        for (auto [set, area] :
             {std::make_pair(&image.struDayParam, day), std::make_pair(&image.struNightParam, night)}) {
            NET_DVR_BACKLIGHT& backlight = set->struBase.struBackLight;
            backlight.byBacklightMode = 6;
            backlight.dwPositionX1 = area[0];
            backlight.dwPositionY1 = area[1];
            backlight.dwPositionX2 = area[2];
            backlight.dwPositionY2 = area[3];
        }
    });
    const NET_DVR_BACKLIGHT night = DeviceImage().struNightParam.struBase.struBackLight;
    ASSERT_NE(nullptr, OpenPage());
    // Value 1 gives the page separate day and night sets. The page starts on the day set, and
    // index 1 of a sub-page's switch selects the night set.
    Choose(Form().m_pcomboBox_SwitchDayAndNight, 1);
    Visit(kLightBackLightRow, kLightGroup);
    ASSERT_TRUE(Preview()->IsPlaying());
    EXPECT_EQ(QRect(QPoint(20, 20), QPoint(100, 100)), Preview()->Shapes().Rect(0)) << "the day set's area";

    // Away from the sub-page the switch shows the night set; the preview
    // still holds the day set's rectangle, which is not the night set's area.
    Visit(kLightWdrRow, kLightGroup);
    Form().m_pcomboBox_Switch_BackLight->setCurrentIndex(1);
    m_page->IspParam().struCommonParam.struBase.byMirror = 2;
    simctl::ClearCallLog();
    EXPECT_FALSE(Form().m_pBtnApplyWDR->isEnabled()) << "backlight on: WDR is not offered";
    Form().m_pBtnApplyVideo->click();
    ASSERT_EQ(1u, SetCalls(kLightImageSet));
    // The apply must leave the night set's area alone, although the preview holds a rectangle and
    // the night set's mode is Custom too.
    EXPECT_EQ(Area(night), Area(DeviceImage().struNightParam.struBase.struBackLight));
}

// Guards against the mode handler running more often with every refill. If each refill connected
// it once more, the show counts would climb from one change to the next instead of staying equal.
TEST_F(CcdLightPageTest, RefillsBySwitchChangesRunTheModeChangeOncePerChange) {
    EditDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        // All sets use Custom, so switching between day and night refills the combo with the same
        // value and the live view is expected to go on.
        for (NET_DVR_ISP_PARAMSET* set : {&image.struCommonParam, &image.struDayParam, &image.struNightParam}) {
            set->struBase.struBackLight.byBacklightMode = 6;
        }
    });
    ASSERT_NE(nullptr, OpenPage());
    Choose(Form().m_pcomboBox_SwitchDayAndNight, 1);
    Visit(kLightBackLightRow, kLightGroup);
    ASSERT_TRUE(Preview()->IsPlaying());
    ShowCounter counter;
    Preview()->Container()->installEventFilter(&counter);
    QComboBox* mode = Form().m_pComboBoxBackLightMode;
    // Goes to off first, so that choosing `value` is a real change even if it was current already.
    // The counter is cleared in between, leaving only the shows caused by the second choice.
    const auto startsFor = [&](int value) {
        Choose(mode, 0);
        counter.shows = 0;
        Choose(mode, value);
        return counter.shows;
    };
    const int first = startsFor(6);
    // The exact number of show events for one start is not fixed here; it only serves as the
    // measure for the same action after the refills.
    EXPECT_GT(first, 0) << "choosing Custom puts the video on the sub-page";
    QComboBox* daynight = Form().m_pcomboBox_Switch_BackLight;
    ASSERT_FALSE(daynight->isHidden());
    std::vector<int> perRefill;
    for (int change = 0; change < 3; ++change) {
        counter.shows = 0;
        // Flips between index 0 and 1, so three rounds give three real changes.
        daynight->setCurrentIndex(1 - daynight->currentIndex());
        perRefill.push_back(counter.shows);
        EXPECT_EQ(6, mode->currentData().toInt());
        EXPECT_TRUE(Preview()->IsPlaying());
    }
    // Without this check three zeros would also pass the comparison for equality below.
    ASSERT_GT(perRefill[0], 0);
    // The parentheses matter: they build three copies of the first count, while braces would build
    // a list of the two numbers.
    EXPECT_EQ(std::vector<int>(3, perRefill[0]), perRefill) << "each refill as the first";
    EXPECT_EQ(first, startsFor(6)) << "still one start per change after three refills";
    Preview()->Container()->removeEventFilter(&counter);
}

TEST_F(CcdLightPageTest, WdrAndBacklightExcludeEachOtherUnlessTheCameraSaysBoth) {
    const struct {
        const char* what;
        const char* together;
        bool backlightStays;
    } cases[] = {
        {"the box camera says nothing", "", false},
        {"the camera runs both", "<WhiteBalanceandBacklight><enabled>true</enabled></WhiteBalanceandBacklight>", true},
    };
    // The plain camera has to come first, because the changed capability stays in force once it is
    // set. The page is opened anew in each round to take up the answer then valid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.together != '\0') {
            CameraWith("", c.together);
        }
        ASSERT_NE(nullptr, OpenPage());
        Visit(kLightWdrRow, kLightGroup);
        EXPECT_EQ((std::vector<std::string>{"OFF=0", "ON=1", "Auto Mode=2"}), Rows(Form().m_pComboBoxWDRMode));
        EXPECT_FALSE(Form().m_pSliderWDRLevel2->isEnabled()) << "WDR off";
        Choose(Form().m_pComboBoxWDRMode, 1);
        EXPECT_TRUE(Form().m_pSliderWDRLevel2->isEnabled());
        // With WDR on, the backlight mode and its apply button are locked unless the camera
        // declares both together. Turning WDR off unlocks them in either case.
        EXPECT_EQ(c.backlightStays, Form().m_pComboBoxBackLightMode->isEnabled());
        EXPECT_EQ(c.backlightStays, Form().m_pBtnApplyBackLight->isEnabled());
        Choose(Form().m_pComboBoxWDRMode, 0);
        EXPECT_TRUE(Form().m_pComboBoxBackLightMode->isEnabled());
        EXPECT_TRUE(Form().m_pBtnApplyBackLight->isEnabled());
    }

    // Off keeps the levels the camera has, whatever the sliders say.
    const NET_DVR_CAMERAPARAMCFG before = DeviceImage().struCommonParam.struBase;
    // The levels are moved while WDR is on and then WDR is turned off again, so the sliders differ
    // from the camera when the apply is pressed.
    Choose(Form().m_pComboBoxWDRMode, 1);
    Form().m_pSliderWDRLevel1->setValue(90);
    Form().m_pSliderWDRContrast->setValue(10);
    Choose(Form().m_pComboBoxWDRMode, 0);
    m_page->IspParam().struCommonParam.struBase.byMirror = 3;
    QTest::mouseClick(Form().m_pBtnApplyWDR, Qt::LeftButton);
    const NET_DVR_CAMERAPARAMCFG after = DeviceImage().struCommonParam.struBase;
    // The mirror value put into the page's copy has arrived, which proves that a write took place.
    // The unchanged levels below are therefore kept values and not the result of a missing write.
    EXPECT_EQ(3, after.byMirror);
    EXPECT_EQ(0, after.byWDREnabled);
    EXPECT_EQ(before.byWDRLevel1, after.byWDRLevel1);
    EXPECT_EQ(before.byWDRContrastLevel, after.byWDRContrastLevel);
}

TEST_F(CcdLightPageTest, ABacklightListOfUnknownModesLeavesAnEmptyComboOnAPresentSubPage) {
    // The modes the page offers elsewhere in these tests run from 0 to 6, so none of 7, 8 and 9
    // yields a row. The replacement also drops any level the element had declared.
    CameraWith("Backlight", "<Backlight><BacklightMode><Range>7,8,9</Range></BacklightMode></Backlight>");
    ASSERT_NE(nullptr, OpenPage());
    QList<int> hidden;
    m_page->GetHidedRowList(hidden);
    // The sub-page's presence depends on the declared element and not on whether a usable mode is
    // left in it.
    EXPECT_FALSE(hidden.contains(kLightBackLightRow));
    Visit(kLightBackLightRow, kLightGroup);
    EXPECT_EQ(kLightBackLightRow, Form().m_pStackedWidget->currentIndex());
    EXPECT_FALSE(Form().m_pComboBoxBackLightMode->isHidden());
    EXPECT_EQ(0, Form().m_pComboBoxBackLightMode->count());
    EXPECT_TRUE(Form().m_pSliderBackLightLevel->isHidden()) << "no level declared";
    EXPECT_FALSE(Preview()->IsPlaying());
}

TEST_F(CcdLightPageTest, AScheduleEndingBeforeItBeginsIsRefusedAndTheRestIsSaved) {
    EditDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        NET_DVR_CAMERAPARAMCFG& common = image.struCommonParam.struBase;
        common.byDayNightFilterType = 3;
        // A value the schedule does not use, set so that the comparison after the apply can show
        // it was not overwritten.
        common.byAlarmTrigState = 1;
        common.byDayNightFilterTime = 7;  // a time the camera does not list
    });
    const NET_DVR_CAMERAPARAMCFG before = DeviceImage().struCommonParam.struBase;
    ASSERT_NE(nullptr, OpenPage());
    Visit(kLightDayNightRow, kLightGroup);
    EXPECT_EQ("Day/Night Switch", Header());
    EXPECT_EQ((std::vector<std::string>{"Day=0", "Night=1", "Automatic=2", "Schedule=3", "Alarm trigger=4"}),
              Rows(Form().m_pComboBoxDayNightFilterMode));
    EXPECT_FALSE(Form().m_pEditBeginTime->isHidden());
    EXPECT_EQ(QTime(6, 0), Form().m_pEditBeginTime->time());
    EXPECT_EQ(QTime(18, 0), Form().m_pEditEndTime->time());
    EXPECT_TRUE(Form().m_pSliderDayToNight->isHidden()) << "only the schedule's controls";

    Form().m_pEditBeginTime->setTime(QTime(18, 0, 0));
    Form().m_pEditEndTime->setTime(QTime(6, 0, 0));
    Choose(Form().m_pComboBoxGammaCorrection, 1);  // another sub-page's change
    // The tip is shared by the whole application, so an old one is removed before its text is
    // checked.
    YKConfig::CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    QTest::mouseClick(Form().m_pBtnApplyDayNight, Qt::LeftButton);
    EXPECT_EQ(QStringLiteral("The day start time should be earlier than end time."), YKConfig::CToolTip::text());
    YKConfig::CToolTip::HideTipImmediately();
    // Only the schedule is refused. The write still goes out, with the old times and the gamma
    // change in it.
    ASSERT_EQ(1u, SetCalls(kLightImageSet));
    NET_DVR_CAMERAPARAMCFG after = DeviceImage().struCommonParam.struBase;
    EXPECT_EQ(1, after.byGammaCorrectionEnabled) << "the gamma change went";
    EXPECT_EQ((std::vector<int>{before.byBeginHour, before.byBeginMinute, before.byBeginSecond, before.byEndHour,
                                before.byEndMinute, before.byEndSecond, before.byAlarmTrigState}),
              (std::vector<int>{after.byBeginHour, after.byBeginMinute, after.byBeginSecond, after.byEndHour,
                                after.byEndMinute, after.byEndSecond, after.byAlarmTrigState}));

    // Equal times are accepted; only a begin later than the end is refused, so 08:00 to 08:00 is
    // stored.
    Form().m_pEditBeginTime->setTime(QTime(8, 0, 0));
    Form().m_pEditEndTime->setTime(QTime(8, 0, 0));
    QTest::mouseClick(Form().m_pBtnApplyDayNight, Qt::LeftButton);
    EXPECT_FALSE(YKConfig::CToolTip::isVisible());
    after = DeviceImage().struCommonParam.struBase;
    EXPECT_EQ((std::vector<int>{8, 0, 0, 8, 0, 0}),
              (std::vector<int>{after.byBeginHour, after.byBeginMinute, after.byBeginSecond, after.byEndHour,
                                after.byEndMinute, after.byEndSecond}));

    // The automatic type: the camera's sensitivities and filter times; a
    // stored time the camera does not list selects no row and stays.
    Choose(Form().m_pComboBoxDayNightFilterMode, 2);
    EXPECT_FALSE(Form().m_pSliderDayToNight->isHidden());
    EXPECT_FALSE(Form().m_pSliderNightToDay->isHidden()) << "no single level for both";
    EXPECT_TRUE(Form().m_pEditBeginTime->isHidden());
    EXPECT_TRUE(Form().m_pSliderDayNightFilterTime->isHidden());
    EXPECT_EQ((std::vector<std::string>{"5s=5", "10s=10", "15s=15", "30s=30", "60s=60"}),
              Rows(Form().m_pComboBoxDayNightFilterTime));
    // The stored time is 7 and the list holds 5, 10, 15, 30 and 60. With no row selected the page
    // has no value to write, and the 7 is still there after the apply.
    EXPECT_EQ(-1, Form().m_pComboBoxDayNightFilterTime->currentIndex());
    EXPECT_FALSE(Form().m_pSliderGain->isEnabled()) << "the camera drives the gain in the automatic type";
    QTest::mouseClick(Form().m_pBtnApplyDayNight, Qt::LeftButton);
    after = DeviceImage().struCommonParam.struBase;
    EXPECT_EQ(2, after.byDayNightFilterType);
    EXPECT_EQ(7, after.byDayNightFilterTime);
    Choose(Form().m_pComboBoxDayNightFilterMode, 4);
    EXPECT_TRUE(Form().m_pSliderGain->isEnabled());
    EXPECT_FALSE(Form().m_pComBoxAlarmTrigger->isHidden());
}

// One apply carries changes for two sets: the noise values go to the set chosen in the switch,
// while filter type and gamma go to the common set whichever set is shown.
TEST_F(CcdLightPageTest, OnNightTheNoiseControlsUseTheNightSetWhileFilterAndGammaStayCommon) {
    EditDeviceImage([](NET_DVR_ISP_CAMERAPARAMCFG& image) {
        // Differs from the day set's mode 1, so the switch below visibly changes the combo.
        image.struNightParam.struBase.byDigitalNoiseReductionEnable = 2;
        image.struNightParam.struBase.byDigitalNoiseReductionLevel = 33;
    });
    ASSERT_NE(nullptr, OpenPage());
    Choose(Form().m_pcomboBox_SwitchDayAndNight, 1);
    Visit(kLightNoiseRow, kLightGroup);
    EXPECT_EQ((std::vector<std::string>{"OFF=0", "Normal Mode=1", "Expert Mode=2"}), Rows(Form().m_pComboBoxDNRMode));
    EXPECT_EQ(1, Form().m_pComboBoxDNRMode->currentData().toInt()) << "the day set";
    Form().m_pcomboBox_Switch_DNR->setCurrentIndex(1);
    EXPECT_EQ(2, Form().m_pComboBoxDNRMode->currentData().toInt()) << "the night set's expert mode";
    EXPECT_EQ(33, Form().m_pSliderDNRLevel->value());
    EXPECT_FALSE(Form().m_pSliderDNRLevel->isEnabled()) << "the expert mode has no general level";

    Choose(Form().m_pComboBoxDNRMode, 1);
    EXPECT_TRUE(Form().m_pSliderDNRLevel->isEnabled());
    EXPECT_FALSE(Form().m_pSliderDNRSpeciralLevel->isEnabled());
    Form().m_pSliderDNRLevel->setValue(70);
    Choose(Form().m_pComboBoxDayNightFilterMode, 1);
    Choose(Form().m_pComboBoxGammaCorrection, 1);
    QTest::mouseClick(Form().m_pBtnApplyNoise, Qt::LeftButton);
    const NET_DVR_ISP_CAMERAPARAMCFG image = DeviceImage();
    EXPECT_EQ(1, image.struNightParam.struBase.byDigitalNoiseReductionEnable);
    EXPECT_EQ(70, image.struNightParam.struBase.byDigitalNoiseReductionLevel);
    // The common set still holds its own mode 1 and level 50, so the 70 went to the night set
    // alone.
    EXPECT_EQ(1, image.struCommonParam.struBase.byDigitalNoiseReductionEnable) << "the common set's stays";
    EXPECT_EQ(50, image.struCommonParam.struBase.byDigitalNoiseReductionLevel);
    EXPECT_EQ(1, image.struCommonParam.struBase.byDayNightFilterType);
    EXPECT_EQ(2, image.struNightParam.struBase.byDayNightFilterType) << "the night set's filter type untouched";
    EXPECT_EQ(1, image.struCommonParam.struBase.byGammaCorrectionEnabled);
    EXPECT_EQ(0, image.struNightParam.struBase.byGammaCorrectionEnabled);
}

TEST_F(CcdLightPageTest, ExpertModeWritesTheSpectralAndTemporalLevelsAndKeepsTheGeneralOne) {
    ASSERT_NE(nullptr, OpenPage());
    Visit(kLightNoiseRow, kLightGroup);
    const NET_DVR_CAMERAPARAMCFG before = DeviceImage().struCommonParam.struBase;
    // Set while the normal mode is active and left in the slider. The expert apply must not store
    // it, but the later apply in normal mode does.
    Form().m_pSliderDNRLevel->setValue(80);
    Choose(Form().m_pComboBoxDNRMode, 2);
    EXPECT_TRUE(Form().m_pSliderDNRSpeciralLevel->isEnabled());
    Form().m_pSliderDNRSpeciralLevel->setValue(61);
    Form().m_pSliderDNRTemporalLevel->setValue(62);
    QTest::mouseClick(Form().m_pBtnApplyNoise, Qt::LeftButton);
    NET_DVR_CAMERAPARAMCFG after = DeviceImage().struCommonParam.struBase;
    // Expert mode writes its two levels, 61 and 62, and keeps the general level read before, not
    // the 80 waiting in the slider.
    EXPECT_EQ((std::vector<int>{2, before.byDigitalNoiseReductionLevel, 61, 62}),
              (std::vector<int>{after.byDigitalNoiseReductionEnable, after.byDigitalNoiseReductionLevel,
                                after.bySpectralLevel, after.byTemporalLevel}));
    Choose(Form().m_pComboBoxDNRMode, 1);
    Form().m_pSliderDNRSpeciralLevel->setValue(10);
    QTest::mouseClick(Form().m_pBtnApplyNoise, Qt::LeftButton);
    after = DeviceImage().struCommonParam.struBase;
    // Normal mode is the reverse: the 80 is stored now, and the 10 just put into the spectral
    // slider is ignored, so 61 and 62 remain.
    EXPECT_EQ((std::vector<int>{1, 80, 61, 62}),
              (std::vector<int>{after.byDigitalNoiseReductionEnable, after.byDigitalNoiseReductionLevel,
                                after.bySpectralLevel, after.byTemporalLevel}));
}

}  // namespace ccdlight
}  // namespace ykremwindow
