// The region-of-interest page through the configuration window on the demo
// cameras: what it shows of the device's areas, what Apply writes, what a
// failed read or save does, a channel without ROI, and the PTZ panel.

#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "event/CChannelConfig.h"
#include "image/CROIConfig.h"
#include "image/ROIConfigRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CPtzCtrlWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CChannelConfig;
using YKConfig::CROIConfig;
using YKConfig::EHostedPage;
using YKConfig::ROIConfigRules;

constexpr const char* kRoiPtzCamera = "192.0.2.22";
constexpr const char* kRoiPtzCameraId = "cam-ptz-gate";
constexpr const char* kRoiFixedCamera = "192.0.2.21";
constexpr const char* kRoiFixedCameraId = "cam-lobby";
constexpr uint32_t kRoiGet = 3350;
constexpr uint32_t kRoiSet = 3351;
constexpr uint32_t kRoiRefused = 23;
constexpr int kRoiImageGroup = 16;
constexpr int kRoiItem = 6;

class ROIPageTest : public DeviceConfigWindowFixture {
protected:
    void TearDown() override {
        simctl::ClearFaults();
        DeviceConfigWindowFixture::TearDown();
    }

    CROIConfig* OpenRoi(const char* address) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        Visit(kRoiItem, kRoiImageGroup);
        CChannelConfig* host = m_window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
        m_page = host == nullptr ? nullptr : dynamic_cast<CROIConfig*>(host->PageOfKind(CChannelConfig::ROI_PAGE));
        return m_page;
    }

    template <class T>
    T* Child(const char* name) const {
        T* child = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(nullptr, child) << name;
        return child;
    }
    QComboBox* Combo(const char* name) const { return Child<QComboBox>(name); }
    std::vector<std::string> Texts(const char* combo) const {
        std::vector<std::string> out;
        for (int i = 0; i < Combo(combo)->count(); ++i) {
            out.push_back(Combo(combo)->itemText(i).toStdString() + "=" +
                          std::to_string(Combo(combo)->itemData(i).toInt()));
        }
        return out;
    }
    YKConfig::CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }

    // What the device keeps for the item, by its whole condition.
    static bool DeviceArea(const char* device, int stream, int type, int roi, int mode, NET_DVR_ROI_DETECT_CFG* out) {
        const NET_DVR_ROI_DETECT_COND condition = ROIConfigRules::Condition(1, stream, type, roi, mode);
        std::vector<uint8_t> record;
        if (!simctl::ReadBatchRecord(device, kRoiGet, &condition, sizeof(condition), &record) ||
            record.size() != sizeof(*out)) {
            return false;
        }
        std::memcpy(out, record.data(), sizeof(*out));
        return true;
    }

    CROIConfig* m_page = nullptr;
};

TEST_F(ROIPageTest, ShowsTheDevicesAreaOnThePreviewAndApplyWritesBothItems) {
    ASSERT_NE(nullptr, OpenRoi(kRoiPtzCamera));
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_EQ(m_page, CurrentPage()->findChild<CROIConfig*>()) << "the host shows the page";
    EXPECT_EQ((std::vector<std::string>{"Main Stream=0", "Sub Stream=1"}), Texts("m_pComboStreamType"));
    EXPECT_EQ((std::vector<std::string>{"1=1", "2=2", "3=3", "4=4"}), Texts("m_pComboFixAreaID"));
    EXPECT_EQ((std::vector<std::string>{"All=0", "Face Detection=1", "Move Track=2"}), Texts("m_pComboTrackModeType"));
    EXPECT_TRUE(m_page->PtzPanel()->isVisibleTo(m_page)) << "multi-view 4 over single-view 2";
    EXPECT_EQ(110, Child<QLabel>("m_pLaPtzWndRgn")->height());
    EXPECT_TRUE(Child<QWidget>("m_pWidgetTrackArea")->isVisibleTo(m_page));
    EXPECT_FALSE(Combo("m_pComboTrackAreaID")->isVisibleTo(m_page)) << "the first tracking area is the one";

    // Fresh fixed area 1 of the main stream.
    EXPECT_EQ(QStringLiteral("Door"), Child<QLineEdit>("m_pEditFixAreaName")->text());
    EXPECT_TRUE(Child<QCheckBox>("m_pCheckFixAreaEnable")->isChecked());
    EXPECT_TRUE(Child<QLineEdit>("m_pEditFixAreaName")->isEnabled());
    EXPECT_EQ(3, Child<QSlider>("m_pSlrFixImageQualityLevel")->value());
    EXPECT_EQ(1, Child<QSlider>("m_pSlrFixImageQualityLevel")->minimum());
    EXPECT_EQ(6, Child<QSlider>("m_pSlrFixImageQualityLevel")->maximum());
    ASSERT_NE(nullptr, Preview());
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_ROI, Preview()->DrawMode());
    EXPECT_TRUE(Preview()->IsPlaying());
    EXPECT_EQ(QRect(QPoint(88, 72), QPoint(263, 215)), Preview()->Shapes().Rect(0)) << "0.25, 0.25, 0.5, 0.5";
    EXPECT_FALSE(Child<QCheckBox>("m_pCheckTrackAreaEnable")->isChecked());
    EXPECT_FALSE(Combo("m_pComboTrackModeType")->isEnabled()) << "the tracking area is off";

    Child<QLineEdit>("m_pEditFixAreaName")->setText(QStringLiteral("  Front door "));
    Child<QSlider>("m_pSlrFixImageQualityLevel")->setValue(5);
    EXPECT_EQ(QStringLiteral("Promote Level(5)"), Child<QLabel>("m_pLaFixImageQualityLevel")->text());
    Child<QCheckBox>("m_pCheckTrackAreaEnable")->setChecked(true);
    EXPECT_TRUE(Combo("m_pComboTrackModeType")->isEnabled());
    Combo("m_pComboTrackModeType")->setCurrentIndex(2);
    Child<QSlider>("m_pSlrTrackImageQualityLevel")->setValue(4);
    simctl::ClearCallLog();
    QTest::mouseClick(Child<QPushButton>("m_pBtnApply"), Qt::LeftButton);

    EXPECT_TRUE(TakeEvents().empty()) << "success shows nothing";
    std::vector<std::string> sets;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_SetDeviceConfig") {
            sets.push_back(call.detail + (call.ok ? " ok" : " refused"));
        }
    }
    EXPECT_EQ((std::vector<std::string>{"command=3351 count=1 ok", "command=3351 count=1 ok"}), sets);
    NET_DVR_ROI_DETECT_CFG fixed{};
    ASSERT_TRUE(DeviceArea(kRoiPtzCameraId, 0, 0, 1, 0, &fixed));
    EXPECT_EQ(std::string("Front door"), std::string(reinterpret_cast<const char*>(fixed.struFixRect.sROIName)));
    EXPECT_EQ(5, fixed.byImageQualityLevel);
    EXPECT_EQ(1, fixed.byEnable);
    EXPECT_EQ(0.25f, fixed.struFixRect.fX) << "the rectangle comes back from the preview unchanged";
    EXPECT_EQ(0.25f, fixed.struFixRect.fY);
    EXPECT_EQ(0.5f, fixed.struFixRect.fWidth);
    EXPECT_EQ(0.5f, fixed.struFixRect.fHeight);
    NET_DVR_ROI_DETECT_CFG track{};
    ASSERT_TRUE(DeviceArea(kRoiPtzCameraId, 0, 1, 1, 2, &track)) << "kept under its mode, as its whole condition";
    EXPECT_EQ(1, track.byEnable);
    EXPECT_EQ(2, track.byMode);
    EXPECT_EQ(4, track.byImageQualityLevel);
    EXPECT_EQ(1u, track.byDetectType);
}

TEST_F(ROIPageTest, AFailingFixedSaveIsNamedOnceAndTheTrackingAreaIsNotSaved) {
    ASSERT_NE(nullptr, OpenRoi(kRoiPtzCamera));
    TakeEvents();
    Child<QSlider>("m_pSlrFixImageQualityLevel")->setValue(6);
    Child<QCheckBox>("m_pCheckTrackAreaEnable")->setChecked(true);
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_SetDeviceConfig", kRoiRefused, 1, kRoiSet);
    m_page->OnSlotApply();

    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save Fix ROI failed.")) << events[0];
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetDeviceConfig")) << "the tracking area waits for the fixed one";
    NET_DVR_ROI_DETECT_CFG fixed{};
    ASSERT_TRUE(DeviceArea(kRoiPtzCameraId, 0, 0, 1, 0, &fixed));
    EXPECT_EQ(3, fixed.byImageQualityLevel) << "the device keeps its own";
}

TEST_F(ROIPageTest, AnAreaWhoseReadFailedIsNeverWrittenBack) {
    // Every read of the page's areas fails: the page shows empty areas.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kRoiRefused, 1000, kRoiGet);
    ASSERT_NE(nullptr, OpenRoi(kRoiPtzCamera));
    EXPECT_TRUE(TakeEvents().empty()) << "the page's own reads never report";
    EXPECT_TRUE(Child<QLineEdit>("m_pEditFixAreaName")->text().isEmpty());
    EXPECT_FALSE(m_page->FixedAreaRead());
    simctl::ClearCallLog();
    m_page->OnSlotApply();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get Fix ROI failed.")) << events[0];
    EXPECT_GT(events[0].size(), std::string("Error: Get Fix ROI failed.").size()) << "with the device's reason";
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDeviceConfig"));
    simctl::ClearFaults();

    // A later area that reads is saved; one whose read fails, not.
    Combo("m_pComboFixAreaID")->setCurrentIndex(1);
    ASSERT_TRUE(m_page->FixedAreaRead());
    Child<QLineEdit>("m_pEditFixAreaName")->setText(QStringLiteral("Lane"));
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kRoiRefused, 1, kRoiGet);
    Combo("m_pComboFixAreaID")->setCurrentIndex(2);
    EXPECT_FALSE(m_page->FixedAreaRead());
    EXPECT_TRUE(Child<QLineEdit>("m_pEditFixAreaName")->text().isEmpty()) << "an empty area is shown";
    m_page->OnSlotApply();
    EXPECT_EQ(1u, TakeEvents().size());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDeviceConfig"));
    NET_DVR_ROI_DETECT_CFG area{};
    EXPECT_FALSE(DeviceArea(kRoiPtzCameraId, 0, 0, 3, 0, &area)) << "area 3 never written";
}

TEST_F(ROIPageTest, ATrackingModeThePageDoesNotKnowIsShownAsNoneAndSavedAsAll) {
    {
        const LONG login = LoginTo(kRoiPtzCamera);
        NET_DVR_ROI_DETECT_COND condition = ROIConfigRules::Condition(1, 0, 1, 1, 0);
        NET_DVR_ROI_DETECT_CFG track = ROIConfigRules::Blank(0, 1);
        track.byEnable = 1;
        track.byMode = 7;
        track.byImageQualityLevel = 2;
        DWORD status = 99;
        ASSERT_TRUE(
            NET_DVR_SetDeviceConfig(login, kRoiSet, 1, &condition, sizeof(condition), &status, &track, sizeof(track)));
        ASSERT_EQ(0u, status);
        NET_DVR_Logout_V30(login);
    }
    ASSERT_NE(nullptr, OpenRoi(kRoiPtzCamera));
    EXPECT_EQ(-1, Combo("m_pComboTrackModeType")->currentIndex());
    EXPECT_TRUE(Child<QCheckBox>("m_pCheckTrackAreaEnable")->isChecked());
    EXPECT_EQ(2, Child<QSlider>("m_pSlrTrackImageQualityLevel")->value());
    m_page->OnSlotApply();
    EXPECT_TRUE(TakeEvents().empty());
    NET_DVR_ROI_DETECT_CFG track{};
    ASSERT_TRUE(DeviceArea(kRoiPtzCameraId, 0, 1, 1, 0, &track));
    EXPECT_EQ(0, track.byMode) << "a list without a current entry stores 0";
    EXPECT_EQ(1, track.byEnable);
}

TEST_F(ROIPageTest, AChannelWithoutROIDisablesThePageAndStopsThePreview) {
    simctl::SetAbilityError(kRoiPtzCameraId, 17, kRoiRefused, "ROIAbility");
    ASSERT_NE(nullptr, OpenRoi(kRoiPtzCamera));
    EXPECT_FALSE(m_page->isEnabled());
    EXPECT_EQ(0, Combo("m_pComboStreamType")->count());
    ASSERT_NE(nullptr, Preview());
    EXPECT_FALSE(Preview()->IsPlaying());
    TakeEvents();
    simctl::ClearCallLog();
    m_page->OnSlotApply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDeviceConfig"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDeviceConfig"));
}

TEST_F(ROIPageTest, ThePtzPanelSteersTheCameraWhileItIsHeld) {
    ASSERT_NE(nullptr, OpenRoi(kRoiPtzCamera));
    m_window->show();
    QPushButton* up = m_page->PtzPanel()->findChild<QPushButton*>(QStringLiteral("m_pBtnUp"));
    ASSERT_NE(nullptr, up);
    simctl::ClearCallLog();
    QTest::mousePress(up, Qt::LeftButton);
    QTest::mouseRelease(up, Qt::LeftButton);
    std::vector<std::string> sent;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_PTZControlWithSpeed_Other") {
            sent.push_back(call.detail + (call.ok ? " ok" : " refused"));
            EXPECT_EQ(m_login, call.login);
        }
    }
    EXPECT_EQ(
        (std::vector<std::string>{"channel=1 command=21 stop=0 speed=7 ok", "channel=1 command=21 stop=1 speed=7 ok"}),
        sent);
}

TEST_F(ROIPageTest, AFixedCameraOffersThreeStreamsOfAreasFromZeroAndReadsItsHiddenTracking) {
    ASSERT_NE(nullptr, OpenRoi(kRoiFixedCamera));
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_EQ((std::vector<std::string>{"Main Stream=0", "Sub Stream=1", "The Third Stream=3"}),
              Texts("m_pComboStreamType"));
    EXPECT_EQ((std::vector<std::string>{"1=0", "2=1", "3=2"}), Texts("m_pComboFixAreaID"));
    EXPECT_FALSE(m_page->PtzPanel()->isVisibleTo(m_page));
    EXPECT_EQ(0, Child<QLabel>("m_pLaPtzWndRgn")->height());
    EXPECT_FALSE(Child<QWidget>("m_pWidgetTrackArea")->isVisibleTo(m_page)) << "no tracking offered";
    EXPECT_TRUE(m_page->TrackAreaRead()) << "yet it is read";

    Combo("m_pComboStreamType")->setCurrentIndex(2);
    QLineEdit* name = Child<QLineEdit>("m_pEditFixAreaName");
    Child<QCheckBox>("m_pCheckFixAreaEnable")->setChecked(true);
    QTest::keyClicks(name, QString(40, QLatin1Char('x')));
    EXPECT_EQ(32, name->text().size()) << "the capability's 32 bytes";
    simctl::ClearCallLog();
    m_page->OnSlotApply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetDeviceConfig")) << "the tracking item, unchanged, needs no sending";
    NET_DVR_ROI_DETECT_CFG fixed{};
    ASSERT_TRUE(DeviceArea(kRoiFixedCameraId, 3, 0, 0, 0, &fixed)) << "third stream, area id 0";
    EXPECT_EQ(0, std::memcmp(fixed.struFixRect.sROIName, std::string(32, 'x').data(), 32)) << "no terminator";
    EXPECT_EQ(3u, fixed.dwStreamType);
    NET_DVR_ROI_DETECT_CFG track{};
    EXPECT_TRUE(DeviceArea(kRoiFixedCameraId, 3, 1, 0, 0, &track)) << "the hidden tracking item was read";
    // Apply saves what the hidden controls hold as well.
    Child<QCheckBox>("m_pCheckTrackAreaEnable")->setChecked(true);
    simctl::ClearCallLog();
    m_page->OnSlotApply();
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetDeviceConfig"));
    ASSERT_TRUE(DeviceArea(kRoiFixedCameraId, 3, 1, 0, 0, &track));
    EXPECT_EQ(1, track.byEnable);

    // Read back whole after the hub forgets what it kept.
    m_window->GetDevConfigUnify()->ResetAllConfig();
    Combo("m_pComboFixAreaID")->setCurrentIndex(1);
    Combo("m_pComboFixAreaID")->setCurrentIndex(0);
    EXPECT_EQ(QString(32, QLatin1Char('x')), name->text());
}

}  // namespace
}  // namespace ykremwindow
