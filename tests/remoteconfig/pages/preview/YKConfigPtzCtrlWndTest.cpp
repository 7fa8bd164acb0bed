// The PTZ pad against the demo installation's PTZ camera: what each button
// sends, what the camera's picture does, and the quiet refusals.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "Public/CModalSeam.h"
#include "XRNetSDK.h"
#include "preview/CPtzCtrlWnd.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"

namespace ptzctrlwndtest {

using YKConfig::CModalSeam;
using YKConfig::CPtzCtrlWnd;

// The scenario's own name for the camera, used to ask the simulation for its position. The pad
// itself knows just a login and a channel.
constexpr const char* kCamera = "cam-ptz-gate";

// The demo world at a frozen time, the PTZ camera and the recorder logged
// in, the pad shown and no message box expected.
class PtzCtrlWndTest : public ::testing::Test {
protected:
    // The order matters: the scenario has to exist before a login can find its devices, and the
    // log is cleared last so that tests see only what the pad sends. A fatal failure here makes
    // the test body be skipped.
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
        simctl::SetTime(1700000000000LL);
        ASSERT_TRUE(ROV_OVO_Dazo());
        NET_DVR_DEVICEINFO_V30 info{};
        m_camera = NET_DVR_Login_V30("192.0.2.22", 8000, "admin", "Demo12345", &info);
        ASSERT_GE(m_camera, 0) << NET_DVR_GetLastError();
        m_recorder = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
        ASSERT_GE(m_recorder, 0) << NET_DVR_GetLastError();
        // The buttons count as visible only while their window is shown, and several tests check
        // visibility.
        m_pad.show();
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // Checked after every test, so a refusal that raised a message box would fail whichever
        // test caused it.
        EXPECT_EQ(m_messages, 0);
        simctl::Reset();
    }

    // Finds a button by its object name, so renaming one in the pad yields null here.
    QPushButton* Button(const char* name) { return m_pad.findChild<QPushButton*>(QLatin1String(name)); }
    // The PTZ calls since the log was last cleared, "login channel=... command=...
    // stop=... speed=... ok|refused"; clears the log.
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const simctl::CallRecord& record : simctl::CallLog()) {
            // Other calls in the log are ignored, so the expected lists hold PTZ commands alone.
            if (record.function == "NET_DVR_PTZControlWithSpeed_Other") {
                sent.push_back(std::to_string(record.login) + " " + record.detail + (record.ok ? " ok" : " refused"));
            }
        }
        simctl::ClearCallLog();
        return sent;
    }
    // A fatal assertion in this helper returns from the helper only. The caller then goes on with
    // the values it passed in.
    void Position(float* pan, float* tilt, float* zoom) {
        ASSERT_TRUE(simctl::PtzPosition(kCamera, 1, pan, tilt, zoom));
    }
    // The grid and the place a button sits in.
    std::string Place(QPushButton* button) {
        // Looks for the one grid that holds the button, since row and column mean nothing without
        // it. A button in no grid gives "nowhere".
        for (QGridLayout* grid : m_pad.findChildren<QGridLayout*>()) {
            const int index = grid->indexOf(button);
            if (index >= 0) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(index, &row, &column, &rows, &columns);
                // The grids are told apart by the cell at row 0, column 1: the direction pad has
                // its up button there, the lens grid a widget that is not a button.
                const bool lens = grid->itemAtPosition(0, 1) != nullptr &&
                                  qobject_cast<QPushButton*>(grid->itemAtPosition(0, 1)->widget()) == nullptr;
                return std::string(lens ? "lens " : "pad ") + std::to_string(row) + "," + std::to_string(column);
            }
        }
        return "nowhere";
    }

    LONG m_camera = -1;
    LONG m_recorder = -1;
    int m_messages = 0;
    // Counts each message box and answers it at once, so an unexpected one fails the test in
    // TearDown instead of blocking it.
    CModalSeam::ScopedHooks m_hooks{
        [this](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) {
            ++m_messages;
            return QMessageBox::Ok;
        }};
    // Declared last and so destroyed first, while the hooks and the counter they write to still
    // exist.
    CPtzCtrlWnd m_pad;
};

// Press and release are sent as separate events, and the log is emptied between them. That proves
// that the start (stop=0) goes out while the button is still down, and that the stop repeats the
// same command and speed.
TEST_F(PtzCtrlWndTest, EachVisibleButtonStartsOnPressAndStopsOnReleaseAtSpeedSeven) {
    const struct {
        const char* button;
        const char* place;
        int command;
    } cases[] = {
        {"m_pBtnUpLeft", "pad 0,0", 25},     {"m_pBtnUp", "pad 0,1", 21},         {"m_pBtnUpRight", "pad 0,2", 26},
        {"m_pBtnLeft", "pad 1,0", 23},       {"m_pBtnRight", "pad 1,2", 24},      {"m_pBtnDownLeft", "pad 2,0", 27},
        {"m_pBtnDown", "pad 2,1", 22},       {"m_pBtnDownRight", "pad 2,2", 28},  {"m_pBtnZoomOut", "lens 0,0", 12},
        {"m_pBtnZoomIn", "lens 0,2", 11},    {"m_pBtnFocusNear", "lens 1,0", 13}, {"m_pBtnFocusFar", "lens 1,2", 14},
        {"m_pBtnIrisClose", "lens 2,0", 16}, {"m_pBtnIrisOpen", "lens 2,2", 15},
    };
    m_pad.SetDevParam(m_camera, 1);
    const std::string login = std::to_string(m_camera);
    int visible = 0;
    for (QPushButton* button : m_pad.findChildren<QPushButton*>()) {
        visible += button->isVisible() ? 1 : 0;
    }
    // The table has 14 rows too, so a newly visible button fails here until it gets a row of its
    // own.
    EXPECT_EQ(visible, 14);
    for (const auto& c : cases) {
        QPushButton* button = Button(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_TRUE(button->isVisible()) << c.button;
        EXPECT_TRUE(button->text().isEmpty()) << c.button;
        EXPECT_FALSE(button->icon().isNull()) << c.button;
        EXPECT_EQ(Place(button), c.place) << c.button;
        EXPECT_EQ(m_pad.GetBtnPtzCommand(button), c.command) << c.button;
        const std::string command = " channel=1 command=" + std::to_string(c.command);
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(Sent(), (std::vector<std::string>{login + command + " stop=0 speed=7 ok"})) << c.button;
        QTest::mouseRelease(button, Qt::LeftButton);
        EXPECT_EQ(Sent(), (std::vector<std::string>{login + command + " stop=1 speed=7 ok"})) << c.button;
    }
    EXPECT_EQ(m_pad.GetBtnPtzCommand(nullptr), 0);
    // A button outside the pad maps to 0, as null does.
    QPushButton stranger;
    EXPECT_EQ(m_pad.GetBtnPtzCommand(&stranger), 0);
    EXPECT_EQ(m_pad.windowTitle().toStdString(), "PTZ");
}

TEST_F(PtzCtrlWndTest, TheAutoButtonIsNeverVisible) {
    QPushButton* automatic = Button("m_pBtnAuto");
    ASSERT_NE(automatic, nullptr);
    EXPECT_FALSE(automatic->isVisible());
    EXPECT_EQ(m_pad.GetBtnPtzCommand(automatic), 29);
    // Showing a window again could bring back a child that was not hidden explicitly, so the check
    // is repeated after a hide and show.
    m_pad.hide();
    m_pad.show();
    EXPECT_FALSE(automatic->isVisible());
}

TEST_F(PtzCtrlWndTest, ThePictureMovesWhileUpIsHeldAndStaysAfterTheRelease) {
    m_pad.SetDevParam(m_camera, 1);
    float pan = 0, tilt = 0, zoom = 0;
    Position(&pan, &tilt, &zoom);
    EXPECT_FLOAT_EQ(tilt, 0.0f);
    QTest::mousePress(Button("m_pBtnUp"), Qt::LeftButton);
    // The clock moves only when told to, so the camera gets exactly this much time with the button
    // down. Waiting for idle lets the simulation finish before the position is read.
    simctl::AdvanceTime(500);
    simctl::WaitIdle();
    Position(&pan, &tilt, &zoom);
    EXPECT_GT(tilt, 0.0f);
    EXPECT_FLOAT_EQ(pan, 0.0f);
    QTest::mouseRelease(Button("m_pBtnUp"), Qt::LeftButton);
    // Kept aside because the next reading overwrites tilt. The same 500 units pass again after the
    // release and must change nothing.
    const float held = tilt;
    simctl::AdvanceTime(500);
    simctl::WaitIdle();
    Position(&pan, &tilt, &zoom);
    EXPECT_FLOAT_EQ(tilt, held);

    // Zooming in through the lens pair.
    QTest::mouseClick(Button("m_pBtnZoomIn"), Qt::LeftButton);
    Position(&pan, &tilt, &zoom);
    EXPECT_GT(zoom, 1.0f);
}

TEST_F(PtzCtrlWndTest, RefusedCommandsShowNothingAndTheReleaseIsStillSent) {
    // Before the owner names a device: login -1, channel -1.
    QTest::mousePress(Button("m_pBtnUp"), Qt::LeftButton);
    QTest::mouseRelease(Button("m_pBtnUp"), Qt::LeftButton);
    // Both entries are expected: a refused start does not suppress the stop.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"-1 channel=-1 command=21 stop=0 speed=7 refused",
                                                "-1 channel=-1 command=21 stop=1 speed=7 refused"}));
    EXPECT_FALSE(m_pad.PTZControlAll(21, 0));
    // Discards the record of the direct call above, so that the next list starts empty.
    Sent();

    // A channel without PTZ: the recorder's lobby camera.
    m_pad.SetDevParam(m_recorder, 33);
    QTest::mousePress(Button("m_pBtnLeft"), Qt::LeftButton);
    QTest::mouseRelease(Button("m_pBtnLeft"), Qt::LeftButton);
    const std::vector<std::string> sent = Sent();
    // Fatal, because the two entries are indexed below.
    ASSERT_EQ(sent.size(), 2u);
    // Only the end of the entry is compared, so the login number and the command do not matter
    // here.
    EXPECT_NE(sent[0].find("stop=0 speed=7 refused"), std::string::npos) << sent[0];
    EXPECT_NE(sent[1].find("stop=1 speed=7 refused"), std::string::npos) << sent[1];

    // Redirected to the camera, the same pad moves it.
    m_pad.SetDevParam(m_camera, 1);
    // The second argument is the stop flag: 0 starts and 1 stops. Command 24 is the right
    // button's, which is why pan must grow.
    EXPECT_TRUE(m_pad.PTZControlAll(24, 0));
    EXPECT_TRUE(m_pad.PTZControlAll(24, 1));
    float pan = 0, tilt = 0, zoom = 0;
    Position(&pan, &tilt, &zoom);
    EXPECT_GT(pan, 0.0f);
}

}  // namespace ptzctrlwndtest
