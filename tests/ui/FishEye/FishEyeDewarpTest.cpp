/*
 * Dewarps a simulated camera's live picture and checks where the resulting views point and what
 * they show. A preview fills a decoder port, the port is handed to the fisheye views, and each
 * view's controller then reports its position and zoom or is captured as an image. One test builds
 * the views directly from a stored settings text; the other goes through the dialog with the demo
 * scenario and the shipped settings. The port must have shown a frame before views are opened on
 * it, and the views must be gone before the preview stops.
 */
#include "ui/FishEyeFixture.h"

#include <QImage>
#include <QToolButton>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FishEye/ViewBorder.h"
#include "FishEye/FishEyeDialog.h"
#include "PreviewEx/Preview/CPreviewChannel.h"
#include "Public/CWidgetUpdatesSwitch.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"

namespace {

using kelotest::FakePlayWindow;
using kelotest::FishEyeState;

// Real dewarping: a camera previewed into a native window of its own, whose
// decoder port the fisheye window's views dewarp. The player runs on the
// real clock, so the test waits for the first picture.
class FishEyeDewarpTest : public ::testing::Test {
protected:
    // The settings state and a reset simulator come first, so that nothing from an earlier test is
    // present when the SDK and the update switch start.
    void SetUp() override {
        m_state = std::make_unique<FishEyeState>();
        simctl::Reset();
        ASSERT_TRUE(ROV_OVO_Dazo());
        CWidgetUpdatesSwitch::Install();
        m_host = std::make_unique<QWidget>();
        // The preview draws through a window handle, so the host needs a native window of its own.
        m_host->setAttribute(Qt::WA_NativeWindow);
        m_host->resize(320, 320);
    }
    // Takes things down against the order of their use: the preview stops while its window and
    // login still exist, then the window goes, then the login. A SetUp that failed early leaves
    // the preview null and the login at -1, and both are tested for that.
    void TearDown() override {
        if (m_preview) {
            m_preview->StopPreview();
        }
        m_preview.reset();
        m_host.reset();
        if (m_login >= 0) {
            NET_DVR_Logout_V30(m_login);
        }
        Kelo7310::CWindowUpdatesSwitch::Install(nullptr);
        simctl::Reset();
        m_state.reset();
    }

    // Logs in and previews the channel; the decoder port.
    int Preview(const char* address, const char* password, int channel) {
        // Uses EXPECT throughout, because ASSERT cannot return from a function that yields a
        // value. After a failure the port is still returned and the calling test goes on.
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30(address, 8000, "admin", password, &info);
        EXPECT_GE(m_login, 0);
        m_preview = std::make_unique<Kelo7310::CPreviewChannel>();
        EXPECT_TRUE(m_preview->SetParams(m_login, channel, false));
        EXPECT_TRUE(m_preview->StartPreview(static_cast<MOVRA_HWND>(m_host->winId())));
        const int port = m_preview->getPort();
        // Waits at most 15 seconds of real time. Events are processed in slices of up to 20 ms, so
        // the deadline is looked at regularly while the preview can still deliver its work.
        const uint64_t deadline = ZUL_GetTimeTick64() + 15000;
        while (simctl::FramesShown(port) == 0 && ZUL_GetTimeTick64() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_GT(simctl::FramesShown(port), 0u);
        return port;
    }
    static QImage Capture(ViewWidget* view) {
        // Room for 4 MiB of encoded picture. The capture reports the size it used, and just that
        // part is decoded below.
        std::vector<unsigned char> buffer(4 << 20);
        MOVRA4_PICTURE picture{buffer.data(), static_cast<unsigned>(buffer.size()), 0};
        if (!Movra4_FEC_Capture(ViewWidget::mainPort(), static_cast<unsigned>(view->getFishControlSoft()->GetSubPort()),
                                1, &picture)) {
            // A null image stands for a failed capture; callers have to test isNull before they
            // compare pictures.
            return QImage();
        }
        return QImage::fromData(buffer.data(), static_cast<int>(picture.nPicSize));
    }

    std::unique_ptr<FishEyeState> m_state;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<Kelo7310::CPreviewChannel> m_preview;
    // Login ids start at 0, so -1 marks that there is nothing to log out.
    LONG m_login = -1;
};

TEST_F(FishEyeDewarpTest, APtzViewStartsWhereItsStoredTextSays) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "hall", "address": "192.0.2.45", "password": "Hall1234",
        "deviceType": 31, "analogChannels": 1, "channels": [ { "number": 1, "name": "Hall", "fisheye": true } ] })",
                                  &error))
        << error;
    const int port = Preview("192.0.2.45", "Hall1234", 1);
    // The number after the double underscore is the view's index plus one: __2 belongs to views[1]
    // and __3 to views[2]. The second to fourth numbers are x, y and zoom. The text for __3 stops
    // after three numbers, and such a text is ignored as a whole.
    m_state->WriteIni("[preview_FISH_DATA_12]\nCELL_R_4Q__2=\"256,0.3,0.6,0.25,0\"\nCELL_R_4Q__3=\"256,0.3,0.6\"\n");
    ViewWidget::setViewMode(QStringLiteral("preview"));
    // Kind and camera number together name the section written above, preview and 12, so both are
    // set before the views are built and expanded.
    ViewWidget::setCameraID(12);
    ViewBorder frame(nullptr);
    frame.resize(640, 480);
    frame.show();
    auto* controller = new ViewController(&frame);
    const QList<ViewWidget*> views = controller->setCutMode(CutModeWidget::CELL_R_4Q, port, false);
    ASSERT_TRUE(controller->setFishExpland(CutModeWidget::CELL_R_4Q, views));
    const struct {
        int position;
        float x, y, zoom;
    } cases[] = {{1, 0.3f, 0.6f, 0.25f}, {2, 0.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        Kelo7310::CFishEyeControllerSoft* soft = views[c.position]->getFishControlSoft();
        ASSERT_TRUE(soft->IsValid()) << c.position;
        float x = -1, y = -1, zoom = -1;
        ASSERT_TRUE(soft->GetPTZPosition(x, y));
        ASSERT_TRUE(soft->GetPTZZoom(zoom));
        EXPECT_NEAR(c.x, x, 1e-4) << c.position;
        EXPECT_NEAR(c.y, y, 1e-4) << c.position;
        EXPECT_NEAR(c.zoom, zoom, 1e-4) << c.position;
    }
    EXPECT_TRUE(views[0]->getFishControlSoft()->IsValid()) << "the panorama";
    // Stopping ends each view's controller but leaves the view objects alive, which is why they
    // can still be asked below. The module is removed after that.
    ViewWidget::stopAllView();
    for (ViewWidget* view : views) {
        EXPECT_FALSE(view->getFishControlSoft()->IsValid());
    }
    ViewWidget::removeFishModule();
}

// The demo's fisheye camera behind its recorder, opened as its live window
// opens it, with the shipped settings: "CELL_R_4Q" shows a panorama and
// three PTZ views, each on another part of the round picture.
TEST_F(FishEyeDewarpTest, TheDemoFisheyeCameraExpandsIntoAPanoramaAndThreeDifferentPtzViews) {
    std::string error;
    ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
    // The file shipped beside the program (and this test).
    QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/default.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    m_state->WriteIni(shipped.readAll());
    const int port = Preview("192.0.2.10", "Demo12345", 36);

    FakePlayWindow window;
    QWidget bar;
    FishEyeDialog dialog(&window, false);
    dialog.setProperty("camera_name", QStringLiteral("192.0.2.10_Fisheye"));
    dialog.setControlObject(QStringLiteral("preview"), &bar, &window);
    // Port, login and camera have to be set before startFishEye, which opens the views on them.
    dialog.setFishEyeMainPort(port, m_login, 36, 36);
    dialog.startFishEye();
    dialog.show();
    ASSERT_EQ(3, dialog.GetCutModeWidget()->property("FECPLACETYPE").toInt()) << "a ceiling camera";
    dialog.findChild<QToolButton*>(QStringLiteral("CELL_R_4Q"))->click();
    QCoreApplication::processEvents();

    QList<ViewWidget*> shown;
    // The list is shared by all views and also holds those that the current layout does not use,
    // so it is filtered by the display flag.
    for (ViewWidget* view : ViewWidget::viewList()) {
        if (view->property("isDisplay").toBool()) {
            shown.append(view);
        }
    }
    ASSERT_EQ(4, shown.size());
    EXPECT_EQ(MOVRA4_FEC_PANORAMA, shown[0]->property("FECCORRECTTYPE").toInt());
    std::set<std::pair<int, int>> centres;
    std::vector<QImage> pictures;
    for (ViewWidget* view : shown) {
        ASSERT_TRUE(view->getFishControlSoft()->IsValid()) << view->objectName().toStdString();
        const QImage picture = Capture(view);
        ASSERT_FALSE(picture.isNull()) << view->objectName().toStdString();
        // Brought to one size before the comparison. Images of different sizes are unequal
        // whatever they show, and the check below would then prove nothing.
        pictures.push_back(picture.scaled(32, 32));
        if (view->property("FECCORRECTTYPE").toInt() == MOVRA4_FEC_PTZ) {
            float x = 0, y = 0;
            ASSERT_TRUE(view->getFishControlSoft()->GetPTZPosition(x, y));
            // Positions are rounded to hundredths, so centres at 0.301 and 0.304 count as one.
            // Three entries mean three views that are clearly apart.
            centres.insert({qRound(x * 100), qRound(y * 100)});
        }
    }
    EXPECT_EQ(3u, centres.size()) << "three parts of the round picture";
    for (size_t a = 0; a < pictures.size(); ++a) {
        // Compares each pair once, six pairs for four pictures.
        for (size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a], pictures[b]) << a << " and " << b << " show the same";
        }
    }
    dialog.hide();
}

}  // namespace
