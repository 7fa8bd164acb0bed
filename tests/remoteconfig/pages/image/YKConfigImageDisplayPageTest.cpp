// The OSD and privacy page through the configuration window on the demo
// cameras: the frames it puts on the live preview, what Apply writes, the
// privacy zones that survive privacy being switched off, and the reads that
// fail.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Overlay/CTextFrame.h"
#include "event/CChannelConfig.h"
#include "image/CImageDisplayConfig.h"
#include "image/ImageDisplayRules.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "preview/StreamCfgCopy.h"
#include "simctl/SimDeviceControl.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CChannelConfig;
using YKConfig::CImageDisplayConfig;
using YKConfig::EHostedPage;
using YKConfig::ImageDisplayRules;

// Each test prepares the simulated device through simctl, opens the page through the fixture's
// window, works its widgets and the preview, and then judges the result by what the device stores
// and which calls were logged. The page reads its settings while it opens, so stored state,
// capabilities and read faults have to be in place before OpenOsd. The call log and the recorded
// events accumulate, so a test empties them just before the step it wants to measure. The preview
// works at half the device's coordinates, which is why expected values are halved one way and
// doubled the other.
constexpr const char* kOsdLobby = "192.0.2.21";
// The window is opened by address while simctl reads and writes by id, so the two constants of a
// camera must mean the same device.
constexpr const char* kOsdLobbyId = "cam-lobby";
constexpr const char* kOsdFisheye = "192.0.2.24";
constexpr const char* kOsdFisheyeId = "cam-fisheye";
constexpr const char* kOsdRecorder16Id = "recorder16";
constexpr int kOsdImageGroup = 16;
constexpr int kOsdItem = 4;

// A drag with the left button, as the mouse draws a zone.
void OsdDrag(QWidget& w, QPoint from, QPoint to) {
    // The pointer first arrives with no button held, so the press follows a move to the same spot.
    // sendEvent delivers at once, which keeps the steps in order without running the event loop.
    QMouseEvent hover(QEvent::MouseMove, from, w.mapToGlobal(from), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &hover);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand because a move during a drag carries the left button among the held buttons
    // while its own button is NoButton. A move without the held button would look like hovering.
    QMouseEvent move(QEvent::MouseMove, to, w.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, to);
}

// Gives left, top, width and height, not two corners. A preview drag from (20, 20) to (120, 70) is
// 100 by 50, so the device should hold {40, 40, 200, 100}.
std::vector<int> ZoneOf(const NET_DVR_PICCFG_V40& picture, int zone) {
    const NET_DVR_SHELTER& s = picture.struShelter[zone];
    return {s.wHideAreaTopLeftX, s.wHideAreaTopLeftY, s.wHideAreaWidth, s.wHideAreaHeight};
}

class ImageDisplayPageTest : public DeviceConfigWindowFixture {
protected:
    // Faults a test leaves pending are dropped before the base class tears down, so they cannot
    // fail calls made there or in the next test.
    void TearDown() override {
        simctl::ClearFaults();
        DeviceConfigWindowFixture::TearDown();
    }

    // Opens the window and goes to the page; null when the window does not open, has no channel
    // host, or the host's page is of another class. Child and most tests use m_page without a
    // check, so a test must assert this result before anything else.
    CImageDisplayConfig* OpenOsd(const char* address) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        Visit(kOsdItem, kOsdImageGroup);
        CChannelConfig* host = m_window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
        m_page =
            host == nullptr ? nullptr : dynamic_cast<CImageDisplayConfig*>(host->PageOfKind(CChannelConfig::OSD_PAGE));
        return m_page;
    }

    // Finds a child by object name and type together, so the right name on a widget of another
    // class is a miss too. EXPECT only records the miss: the test goes on and the caller receives
    // null.
    template <class T>
    T* Child(const char* name) const {
        T* child = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(nullptr, child) << name;
        return child;
    }
    // Clicks near the left edge, because a QCheckBox reacts only over its indicator and label and
    // the centre of a wide box can miss both. The click toggles, so a second call undoes the
    // first.
    void ClickBox(const char* name) const {
        QTest::mouseClick(Child<QCheckBox>(name), Qt::LeftButton, {}, QPoint(5, 5));
    }
    void Apply() const { QTest::mouseClick(Child<QPushButton>("m_pbtnDisplaySave"), Qt::LeftButton); }
    // Looked up afresh by window handle on each call; the tests assert it is not null before they
    // use it.
    YKConfig::CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }

    // Reads the picture setting from the simulated device rather than from the page, so it shows
    // what was really stored. A failed read or a block of another size records nothing in the
    // structure and leaves it all zeros.
    static std::unique_ptr<NET_DVR_PICCFG_V40> DevicePicture(const char* device, int channel = 1) {
        std::vector<uint8_t> block;
        auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
        std::memset(picture.get(), 0, sizeof(*picture));
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, 6179, channel, &block));
        if (block.size() == sizeof(*picture)) {
            std::memcpy(picture.get(), block.data(), sizeof(*picture));
        }
        return picture;
    }
    // The ASSERT leaves only this helper, not the test that called it. Call it before the page is
    // opened, or the page will have read the older picture.
    static void SetDevicePicture(const char* device, const NET_DVR_PICCFG_V40& picture, int channel = 1) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&picture);
        ASSERT_TRUE(
            simctl::WriteDeviceConfig(device, 6179, channel, std::vector<uint8_t>(bytes, bytes + sizeof(picture))));
    }

    // The configuration commands of a function since the log was cleared.
    static std::vector<std::string> Commands(const char* function) {
        std::vector<std::string> commands;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            const size_t at = call.detail.find("command=");
            if (call.function == function && at != std::string::npos) {
                // Cuts the text between "command=", eight characters long, and the next space.
                // With "command=6180 " at position 0 the space is at 12, and 12 - 0 - 8 takes the
                // four digits. Without a following space the unsigned count becomes huge and
                // substr stops at the end of the text.
                commands.push_back(call.detail.substr(at + 8, call.detail.find(' ', at) - at - 8));
            }
        }
        return commands;
    }

    // The device writes since the log was cleared, as "command@channel".
    static std::vector<std::string> Writes() {
        // Keeps call order and repeats, so comparing the whole list checks the sequence of writes
        // and their targets as well as which commands were sent. "channel=" is eight characters
        // too, hence the same arithmetic.
        std::vector<std::string> writes;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            const size_t at = call.detail.find("command=");
            const size_t channel = call.detail.find("channel=");
            if (call.function == "NET_DVR_SetDVRConfig" && at != std::string::npos && channel != std::string::npos) {
                writes.push_back(call.detail.substr(at + 8, call.detail.find(' ', at) - at - 8) + "@" +
                                 call.detail.substr(channel + 8, call.detail.find(' ', channel) - channel - 8));
            }
        }
        return writes;
    }

    // Gives the raw bytes of any setting, for comparing two channels whole or editing a few
    // fields. A failed read is recorded as a test failure.
    static std::vector<uint8_t> DeviceBlock(const char* device, uint32_t command, int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
        return block;
    }

    // Takes the capability document from the Qt resources linked into the test, so no path on disk
    // is involved.
    static std::string OsdFixture(const char* name) {
        QFile file(QStringLiteral(":/kelosim/abilities/") + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll().toStdString();
    }

    // The 16-channel recorder with text overlays, privacy and a logo.
    CImageDisplayConfig* OpenRecorder16() {
        std::string basic = OsdFixture("recorder-basic.xml");
        // Where the reader looks for it: after the NAS count.
        const size_t at = basic.find("</NasNumber>");
        EXPECT_NE(std::string::npos, at);
        // The EXPECT above does not stop the helper. Without this guard npos plus the tag's 12
        // characters would wrap round to 11 and put the element near the start of the document.
        if (at != std::string::npos) {
            basic.insert(at + std::strlen("</NasNumber>"), "<ShowStringNumber>4</ShowStringNumber>");
        }
        // Both answers are set before OpenOsd, so that the window meets them when it opens.
        simctl::SetAbilityAnswer(kOsdRecorder16Id, 1, basic);
        simctl::SetAbilityAnswer(kOsdRecorder16Id, 14, OsdFixture("videopic-camera.xml"));
        return OpenOsd(kSecondRecorder);
    }

    // The picker checks `channels`; false cancels it.
    void AnswerPicker(std::vector<int> channels, bool accept) {
        // The captures are copies, since the answer runs later, when a click opens the dialog and
        // this function has long returned. It stays in force until it is replaced.
        m_dialogAnswer = [this, channels, accept](QDialog& dialog) {
            auto* picker = dynamic_cast<YKConfig::StreamCfgCopy*>(&dialog);
            if (picker == nullptr) {
                // A dialog that is not the picker is recorded by class name and rejected, so it
                // turns up in TakeEvents instead of blocking the test.
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            m_events.push_back("picker " + dialog.windowTitle().toStdString());
            // The channels are checked even when the picker is then cancelled, so the cancel case
            // shows that checked channels are ignored, not merely that none were chosen.
            picker->SetSeletectedChannels(channels);
            return accept ? 1 : 0;
        };
    }

    // Borrowed from the window and null until OpenOsd succeeds; never deleted here.
    CImageDisplayConfig* m_page = nullptr;
};

TEST_F(ImageDisplayPageTest, TheDevicesFramesShowOnThePreviewAndApplyWritesTheEditedNameDateAndPosition) {
    // The date is switched off on the device before the page opens, so that ticking it later is a
    // real change. The same copy also supplies the name expected in the field.
    auto fresh = DevicePicture(kOsdLobbyId);
    fresh->dwShowOsd = 0;
    SetDevicePicture(kOsdLobbyId, *fresh);
    ASSERT_NE(nullptr, OpenOsd(kOsdLobby));
    EXPECT_EQ(ImageDisplayRules::NameOf(*fresh), Child<QLineEdit>("m_lineEdit_CameraName")->text());
    EXPECT_TRUE(Child<QCheckBox>("m_pcheckBox_DisplayName")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("m_pcheckBox_DisplayDate")->isChecked());
    EXPECT_FALSE(Child<QComboBox>("m_pcomboBox_DateFormat")->isEnabled()) << "the date is off";
    EXPECT_TRUE(Child<QPushButton>("m_pBtnUploadLogo")->isVisibleTo(m_page)) << "the lobby camera has a logo";
    EXPECT_FALSE(Child<QWidget>("m_ptableWidgetString")->isVisibleTo(m_page));
    EXPECT_TRUE(m_page->OverlaysRead());
    EXPECT_FALSE(Child<QPushButton>("m_pbtnDisplayCopy")->isEnabled()) << "a camera of one channel";

    ASSERT_NE(nullptr, Preview());
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_OSD, Preview()->DrawMode());
    // This is a copy, a snapshot from before the edits. The checks after each edit call Shapes()
    // again, because this one does not follow the preview.
    const YKConfig::CPreviewShapeModel shapes = Preview()->Shapes();
    // Slots 0 and up hold the text overlays, 8 the name, 9 the date and 10 the logo.
    EXPECT_EQ(QPoint(256, 256), shapes.OsdSlot(8).rcPos.topLeft()) << "the name at half its stored place";
    EXPECT_TRUE(shapes.OsdSlot(8).visible);
    // Only the first eight bytes are compared, the length of "Entrance", so whatever may follow
    // them in the slot is ignored.
    EXPECT_EQ(QByteArray("Entrance"), shapes.OsdSlot(0).text.left(8));
    EXPECT_EQ(QPoint(16, 240), shapes.OsdSlot(0).rcPos.topLeft());
    EXPECT_TRUE(shapes.OsdSlot(0).visible);
    EXPECT_TRUE(shapes.OsdSlot(10).text.isEmpty()) << "the logo is off";

    Child<QLineEdit>("m_lineEdit_CameraName")->setText(QStringLiteral("Front Door"));
    ClickBox("m_pcheckBox_DisplayDate");
    EXPECT_TRUE(Child<QComboBox>("m_pcomboBox_DateFormat")->isEnabled());
    EXPECT_EQ(QPoint(0, 16), Preview()->Shapes().OsdSlot(9).rcPos.topLeft()) << "the stored date now shows";
    // Reports the end of a drag straight to the preview, which takes a global position. The local
    // point (100, 60) should be stored as (200, 120).
    Preview()->OnOSDMouseRelease(8, Preview()->mapToGlobal(QPoint(100, 60)));
    ClickBox("m_pCBDisplayLogo");
    EXPECT_EQ(QPoint(280, 16), Preview()->Shapes().OsdSlot(10).rcPos.topLeft()) << "the logo's frame appears";
    EXPECT_TRUE(Preview()->Shapes().OsdSlot(10).visible);
    // Cleared after the edits, so the list below holds only what Apply sent.
    simctl::ClearCallLog();
    Apply();

    EXPECT_TRUE(TakeEvents().empty());
    const auto written = DevicePicture(kOsdLobbyId);
    EXPECT_EQ(QStringLiteral("Front Door"), ImageDisplayRules::NameOf(*written));
    EXPECT_EQ(1u, written->dwShowOsd);
    EXPECT_EQ(200, written->wShowNameTopLeftX) << "twice the preview's";
    EXPECT_EQ(120, written->wShowNameTopLeftY);
    EXPECT_EQ(2u, written->dwVideoFormat);
    // 6180 writes the picture, 3235 the logo and 1031 the text overlays; each is one above the
    // command that reads the same setting.
    const std::vector<std::string> sets = Commands("NET_DVR_SetDVRConfig");
    EXPECT_EQ((std::vector<std::string>{"6180", "3235"}), sets) << "the unchanged overlays stay unsent";

    // The second Apply shows that the first one renewed the state the page compares with. If it
    // did not, the same two writes would be sent again.
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Commands("NET_DVR_SetDVRConfig").empty()) << "nothing changed and no selection";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ImageDisplayPageTest, ALogoThatIsOnShowsItsFrameWhichIsDraggedIntoPlace) {
    // The logo is changed inside the device's own block, so the fields not named here keep their
    // stored values. The size is asserted first because the whole structure is copied out and
    // back.
    std::vector<uint8_t> block = DeviceBlock(kOsdLobbyId, 3234, 1);
    ASSERT_EQ(sizeof(NET_DVR_LOGO_OVERLAYCFG), block.size());
    NET_DVR_LOGO_OVERLAYCFG logo{};
    std::memcpy(&logo, block.data(), sizeof(logo));
    logo.byEnable = 1;
    logo.dwCoordinateX = 401;  // odd: halved on the preview, rounded down
    logo.dwCoordinateY = 100;
    std::memcpy(block.data(), &logo, sizeof(logo));
    ASSERT_TRUE(simctl::WriteDeviceConfig(kOsdLobbyId, 3234, 1, block));

    ASSERT_NE(nullptr, OpenOsd(kOsdLobby));
    EXPECT_TRUE(Child<QCheckBox>("m_pCBDisplayLogo")->isChecked());
    ASSERT_NE(nullptr, Preview());
    const YKConfig::CPreviewShapeModel::SOsdSlot slot = Preview()->Shapes().OsdSlot(10);
    EXPECT_TRUE(slot.visible);
    EXPECT_FALSE(slot.text.isEmpty());
    EXPECT_EQ(QPoint(200, 50), slot.rcPos.topLeft());
    // The slot above is the preview's model; this is the widget that draws it. isHidden asks only
    // whether the frame itself was hidden, so the answer does not depend on its parents being on
    // screen.
    YKConfig::CTextFrame* frame = Preview()->OsdFrame(10);
    ASSERT_NE(nullptr, frame);
    EXPECT_FALSE(frame->isHidden()) << "the logo's frame is on the preview with the name's";
    EXPECT_FALSE(Preview()->OsdFrame(8)->isHidden());

    // (300, 20) on the preview should become (600, 40) on the device.
    Preview()->OnOSDMouseRelease(10, Preview()->mapToGlobal(QPoint(300, 20)));
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ((std::vector<std::string>{"3235@1"}), Writes()) << "only the logo moved";
    // The block is a temporary that lives until the end of this statement, long enough for the
    // copy.
    std::memcpy(&logo, DeviceBlock(kOsdLobbyId, 3234, 1).data(), sizeof(logo));
    EXPECT_EQ(1, logo.byEnable);
    EXPECT_EQ(600u, logo.dwCoordinateX) << "twice the preview's";
    EXPECT_EQ(40u, logo.dwCoordinateY);

    // Switched off, the logo keeps its place on the device and leaves the
    // preview.
    ClickBox("m_pCBDisplayLogo");
    // An empty text is how a slot without a frame shows in the model.
    EXPECT_TRUE(Preview()->Shapes().OsdSlot(10).text.isEmpty());
    simctl::ClearCallLog();
    Apply();
    std::memcpy(&logo, DeviceBlock(kOsdLobbyId, 3234, 1).data(), sizeof(logo));
    EXPECT_EQ(0, logo.byEnable);
    EXPECT_EQ(600u, logo.dwCoordinateX);
}

TEST_F(ImageDisplayPageTest, DrawnZonesReachTheDeviceAndSurvivePrivacyBeingSwitchedOff) {
    ASSERT_NE(nullptr, OpenOsd(kOsdLobby));
    // Both pointers are kept for the whole test and are used again after each Apply.
    QCheckBox* privacy = Child<QCheckBox>("m_pcheckBox_Tampering");
    QComboBox* mode = Child<QComboBox>("m_pcomboBox_DrawMode");
    EXPECT_TRUE(privacy->isVisibleTo(m_page));
    EXPECT_FALSE(privacy->isChecked());
    EXPECT_FALSE(Child<QWidget>("m_pFrameDisplayBtns")->isVisibleTo(m_page)) << "no strip while privacy is off";

    QTest::mouseClick(privacy, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Child<QWidget>("m_pFrameDisplayBtns")->isVisibleTo(m_page));
    EXPECT_FALSE(Child<QToolButton>("m_pbtnDelForDisplay")->isVisibleTo(m_page)) << "drawing the OSD";
    // The entry is chosen by its data and not by its position, so the order of the list does not
    // matter. Changing the index is also what makes the page switch the preview to drawing zones.
    mode->setCurrentIndex(mode->findData(ImageDisplayRules::kDrawPrivacy));
    EXPECT_TRUE(Child<QToolButton>("m_pbtnDelForDisplay")->isVisibleTo(m_page));
    EXPECT_TRUE(Child<QToolButton>("m_pbtnDelAllForDisplay")->isVisibleTo(m_page));
    ASSERT_NE(nullptr, Preview());
    EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_PRIVACY, Preview()->DrawMode());
    // Zones fill the device's array in the order they are drawn. The second drag is 60 by 40 at
    // (200, 150), so entry 1 becomes {400, 300, 120, 80}.
    OsdDrag(*Preview(), {20, 20}, {120, 70});
    OsdDrag(*Preview(), {200, 150}, {260, 190});
    Apply();
    const auto drawn = DevicePicture(kOsdLobbyId);
    EXPECT_EQ(1u, drawn->dwEnableHide);
    EXPECT_EQ((std::vector<int>{40, 40, 200, 100}), ZoneOf(*drawn, 0)) << "twice the preview's";
    EXPECT_EQ((std::vector<int>{400, 300, 120, 80}), ZoneOf(*drawn, 1));

    // Switching privacy off also sends the draw mode back to the OSD, so the test has to choose
    // privacy drawing again after it ticks the box later.
    QTest::mouseClick(privacy, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Child<QWidget>("m_pFrameDisplayBtns")->isVisibleTo(m_page));
    EXPECT_EQ(ImageDisplayRules::kDrawOsd, mode->currentData().toInt());
    ClickBox("m_pcheckBox_DisplayDate");
    Apply();
    auto stored = DevicePicture(kOsdLobbyId);
    EXPECT_EQ(0u, stored->dwEnableHide) << "the switch goes off";
    // Compares the full array of zones with the earlier read, so an unused entry that changed
    // would fail as well.
    EXPECT_EQ(0, std::memcmp(stored->struShelter, drawn->struShelter, sizeof(drawn->struShelter)))
        << "the device keeps its rectangles";

    QTest::mouseClick(privacy, Qt::LeftButton, {}, QPoint(5, 5));
    mode->setCurrentIndex(mode->findData(ImageDisplayRules::kDrawPrivacy));
    // Built from two corners: the stored left 40 and width 200 end at 240, which halves to the
    // right edge 120. The rectangles come from what the device kept, as they were not drawn again.
    EXPECT_EQ(QRect(QPoint(20, 20), QPoint(120, 70)), Preview()->Shapes().Rect(0)) << "drawn back";
    EXPECT_EQ(QRect(QPoint(200, 150), QPoint(260, 190)), Preview()->Shapes().Rect(1));
    // Deleting with privacy on is the way to clear zones: this Apply writes zeros, where the one
    // with privacy off left the rectangles alone.
    QTest::mouseClick(Child<QToolButton>("m_pbtnDelAllForDisplay"), Qt::LeftButton);
    Apply();
    stored = DevicePicture(kOsdLobbyId);
    EXPECT_EQ(1u, stored->dwEnableHide);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), ZoneOf(*stored, 0)) << "Delete All clears what the device had";
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), ZoneOf(*stored, 1));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ImageDisplayPageTest, ASettingThatCouldNotBeReadIsNeverWrittenBack) {
    // Every read of the picture setting fails while the page is shown.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7, 50, 6179);
    ASSERT_NE(nullptr, OpenOsd(kOsdLobby));
    // The fault is lifted before Apply, so only the page's own record of the failed read can hold
    // the write back.
    simctl::ClearFaults();
    EXPECT_FALSE(m_page->PictureRead());
    const std::vector<std::string> shown = TakeEvents();
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(1u, shown.size()) << "shown as failed once";
    EXPECT_NE(std::string::npos, shown.front().find("Get picture failed")) << shown.front();
    // Gives the page an edit it would normally send. Without it, a missing write could just mean
    // that nothing had changed.
    ClickBox("m_pcheckBox_DisplayDate");
    simctl::ClearCallLog();
    Apply();
    // The other settings were read and may be written; only the picture command is barred, and an
    // empty list passes as well.
    for (const std::string& command : Commands("NET_DVR_SetDVRConfig")) {
        EXPECT_NE("6180", command) << "a picture read from zeros";
    }
}

TEST_F(ImageDisplayPageTest, UploadLogoOpensItsDialogWithTheChannelsLogo) {
    ASSERT_NE(nullptr, OpenOsd(kOsdLobby));
    // Drops whatever opening the page recorded, so the next list holds only what the click caused.
    TakeEvents();
    QTest::mouseClick(Child<QPushButton>("m_pBtnUploadLogo"), Qt::LeftButton);
    EXPECT_EQ(std::vector<std::string>{"dialog YKConfig::CUploadLogo"}, TakeEvents());
}

TEST_F(ImageDisplayPageTest, ALogoThatCannotBeReadOpensNoDialog) {
    // Only the logo's read fails, and the fault is not cleared before the click on the upload
    // button.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 7, 50, 3234);
    ASSERT_NE(nullptr, OpenOsd(kOsdLobby));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get logo overlay parameter failed.")) << events[0];
    QTest::mouseClick(Child<QPushButton>("m_pBtnUploadLogo"), Qt::LeftButton);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "a box and no dialog";
    EXPECT_NE(std::string::npos, events[0].find("Get logo overlay failed")) << events[0];
    // Ticking the logo makes an edit that would call for a logo write if the setting had been
    // read.
    ClickBox("m_pCBDisplayLogo");
    simctl::ClearCallLog();
    Apply();
    for (const std::string& command : Commands("NET_DVR_SetDVRConfig")) {
        EXPECT_NE("3235", command) << "a logo that was never read";
    }
}

TEST_F(ImageDisplayPageTest, ACameraWithoutOverlaysNeverReadsOrSendsThem) {
    // Cleared before the page opens, unlike in the Apply tests, because the reads made during
    // opening have to be in the list too.
    simctl::ClearCallLog();
    ASSERT_NE(nullptr, OpenOsd(kOsdFisheye));
    EXPECT_FALSE(m_page->OverlaysRead());
    ClickBox("m_pcheckBox_DisplayDate");
    Apply();
    for (const char* function : {"NET_DVR_GetDVRConfig", "NET_DVR_SetDVRConfig"}) {
        for (const std::string& command : Commands(function)) {
            EXPECT_NE("1030", command) << function;
            EXPECT_NE("1031", command) << function;
        }
    }
    EXPECT_FALSE(Child<QPushButton>("m_pBtnUploadLogo")->isVisibleTo(m_page)) << "no logo on this camera";
}

TEST_F(ImageDisplayPageTest, CopyToSendsOnlyTheChosenChannelsWhichKeepTheirNamesAndZones) {
    // Channel 2 gets display values and a zone of its own before the page opens, so the checks can
    // separate what a copy replaces from what the target keeps.
    auto second = DevicePicture(kOsdRecorder16Id, 2);
    second->dwShowChanName = 0;
    second->byOSDType = 4;
    second->dwEnableHide = 1;
    second->struShelter[0] = {100, 100, 50, 50};
    SetDevicePicture(kOsdRecorder16Id, *second, 2);
    ASSERT_NE(nullptr, OpenRecorder16());
    EXPECT_EQ(16u, m_page->AnalogChannels().size());
    EXPECT_TRUE(Child<QPushButton>("m_pbtnDisplayCopy")->isEnabled());
    TakeEvents();

    AnswerPicker({2, 3}, true);
    QTest::mouseClick(Child<QPushButton>("m_pbtnDisplayCopy"), Qt::LeftButton);
    EXPECT_EQ(std::vector<std::string>{"picker Copy to"}, TakeEvents());
    // The selection only waits in the page at this point; the next Apply sends it.
    EXPECT_EQ((std::vector<int>{2, 3}), m_page->CopyToSelection());
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    // Goes setting by setting and, within each, channel by channel: overlays, picture, logo, two
    // targets each, six writes. Channel 1 is missing because its own settings did not change.
    EXPECT_EQ((std::vector<std::string>{"1031@2", "1031@3", "6180@2", "6180@3", "3235@2", "3235@3"}), Writes())
        << "the unchanged current channel is not sent";
    const auto first = DevicePicture(kOsdRecorder16Id, 1);
    const auto copied = DevicePicture(kOsdRecorder16Id, 2);
    EXPECT_EQ(QStringLiteral("Bay 02"), ImageDisplayRules::NameOf(*copied)) << "its own name";
    EXPECT_EQ(100, copied->struShelter[0].wHideAreaTopLeftX) << "its own zones";
    EXPECT_EQ(first->dwShowChanName, copied->dwShowChanName) << "the display fields of channel 1";
    EXPECT_EQ(first->byOSDType, copied->byOSDType);
    // The privacy switch is copied although the zones are not, so a target ends up with channel
    // 1's switch over its own rectangles.
    EXPECT_EQ(first->dwEnableHide, copied->dwEnableHide);
    // Overlays and logo hold nothing that belongs to one channel, so their blocks must match byte
    // for byte. The picture is compared by field instead, since name and zones stay with the
    // target.
    EXPECT_EQ(DeviceBlock(kOsdRecorder16Id, 1030, 1), DeviceBlock(kOsdRecorder16Id, 1030, 3)) << "copied whole";
    EXPECT_EQ(DeviceBlock(kOsdRecorder16Id, 3234, 1), DeviceBlock(kOsdRecorder16Id, 3234, 3));
    EXPECT_TRUE(m_page->CopyToSelection().empty()) << "used by one Apply";

    AnswerPicker({2, 3}, false);
    QTest::mouseClick(Child<QPushButton>("m_pbtnDisplayCopy"), Qt::LeftButton);
    TakeEvents();
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(Writes().empty()) << "a cancelled picker copies nowhere";
}

TEST_F(ImageDisplayPageTest, AFailingTargetShowsOneBoxWithTheFailuresOfAllThreeSettings) {
    ASSERT_NE(nullptr, OpenRecorder16());
    // Drained here and again after the picker, so that the single event left at the end can only
    // come from Apply.
    TakeEvents();
    AnswerPicker({2, 3}, true);
    QTest::mouseClick(Child<QPushButton>("m_pbtnDisplayCopy"), Qt::LeftButton);
    TakeEvents();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 7, 3, simctl::kAnyCall, 3);
    Apply();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // Position 0 means the text begins with "Error: ", which tells a message box from the "picker"
    // and "dialog" events.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // One failed setting does not stop the others: all three are tried, and their failures are
    // gathered in the same box.
    for (const char* name : {"string overlay", "picture", "logo overlay"}) {
        EXPECT_NE(std::string::npos, events[0].find(name)) << name << " in " << events[0];
    }
}

}  // namespace
}  // namespace ykremwindow
