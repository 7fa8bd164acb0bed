/*
 * Runs the fisheye mode panel against a simulated device and checks the three places where its
 * choices end up: the layout of the views, the camera's mounting record and the settings file.
 * Opening a panel reads the mounting from the camera and the remembered mode from the settings; a
 * click on a mounting reads the record, writes it if needed and brings back that mounting's mode.
 * Settings are saved when the panel is closed, so tests close it before they look at the file. The
 * settings map and the current panel are static and outlast a single panel.
 */
#include "ui/BusinessRelatedFixture.h"
#include "ui/FishEyeFixture.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <map>
#include <memory>
#include <vector>

#include "FishEye/ViewBorder.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "ui_CutModeWidget.h"

namespace {

using kelotest::FishEyeState;

// A fisheye device whose channels 1, 2 and 3 are mounted on a ceiling, a
// wall and a floor, logged in through the SDK; the mode panel of a view
// area without a decoder port (the views lay out but draw nothing).
class FishEyeModePanelTest : public kelotest::BusinessRelatedFixture {
protected:
    // The number that names the camera's settings sections. It is independent of the device
    // channel, which Open takes separately.
    static constexpr unsigned kCamera = 12;

    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        m_state = std::make_unique<FishEyeState>();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "fish", "address": "192.0.2.46", "password": "Fish1234",
            "deviceType": 31, "analogChannels": 3, "channels": [
              { "number": 1, "name": "Hall", "fisheye": true },
              { "number": 2, "name": "Corridor", "fisheye": true, "fisheyeMount": "wall" },
              { "number": 3, "name": "Lobby", "fisheye": true, "fisheyeMount": "floor" } ] })",
                                      &error))
            << error;
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.46", 8000, "admin", "Fish1234", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override {
        // The panel holds the login, so it is saved and destroyed before the logout.
        Close();
        NET_DVR_Logout_V30(m_login);
        m_state.reset();
        BusinessRelatedFixture::TearDown();
    }

    // A panel for the camera on `channel`, loaded as the window starts it.
    CutModeWidget* Open(unsigned channel, unsigned camera = kCamera, const char* kind = "preview") {
        // Closes a panel that is still open first, which also saves it. A test can therefore call
        // Open again and find the last choices remembered.
        Close();
        ViewWidget::setViewMode(QLatin1String(kind));
        m_frame = std::make_unique<ViewBorder>(nullptr);
        m_controller = new ViewController(m_frame.get());
        m_panel = std::make_unique<CutModeWidget>(nullptr);
        m_panel->setViewController(m_controller);
        // The static pointer is set before the load, so code that looks the panel up while the
        // settings are applied finds this one.
        ViewWidget::setCutModeWidget(m_panel.get());
        m_panel->initCurrentValueFromConfig(-1, m_login, camera, channel);
        // Fetching the reported rows empties them, so a later call returns what the test itself
        // has caused.
        Reported();
        return m_panel.get();
    }
    // The window closes: the panel saves, the layout controller writes the views.
    void Close() {
        if (m_panel) {
            // Saving comes first, while panel, controller and frame still exist.
            m_panel->saveCurrentValueFromConfig();
        }
        // Cleared before the panel is destroyed, so the static pointer does not refer to a deleted
        // object.
        ViewWidget::setCutModeWidget(nullptr);
        m_panel.reset();
        m_frame.reset();
        // The list is static and outlives the frame. Emptying it keeps the views of this window
        // out of the next one.
        ViewWidget::viewList().clear();
    }
    Ui_CutModeWidget& Ui() { return *m_panel->form(); }
    int Mode() const {
        // Both values come back through the parameters of one call; Mounting makes the same call
        // and returns the other one.
        tagFECPlaceType type = 0;
        CutModeWidget::FISH_EYE_MODE mode = CutModeWidget::CELL_C;
        m_panel->getCurrentMode(type, mode);
        return mode;
    }
    int Mounting() const {
        tagFECPlaceType type = 0;
        CutModeWidget::FISH_EYE_MODE mode = CutModeWidget::CELL_C;
        m_panel->getCurrentMode(type, mode);
        return type;
    }
    std::vector<uint8_t> Record(int channel) {
        // Asks the simulated device for its stored record, so the result is what the camera holds
        // and not what the panel believes.
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig("fish", NET_DVR_GET_PREVIEW_DISPLAYCFG, channel, &block));
        return block;
    }
    // Returns the first checked button's name, or an empty string if the grid has none, which
    // makes a lost selection show up as a failed comparison.
    QString CheckedMode(QLayout* grid) {
        for (QAbstractButton* button : CutModeWidget::getLayoutCells<QAbstractButton*>(grid)) {
            if (button->isChecked()) {
                return button->objectName();
            }
        }
        return QString();
    }

    std::unique_ptr<FishEyeState> m_state;
    LONG m_login = -1;
    std::unique_ptr<ViewBorder> m_frame;
    ViewController* m_controller = nullptr;
    std::unique_ptr<CutModeWidget> m_panel;
};

TEST_F(FishEyeModePanelTest, MountingCodesTranslateBothWays) {
    const struct {
        int code;
        int type;
    } toType[] = {{0, 3}, {1, 2}, {2, 1}, {3, 3}, {255, 3}};
    for (const auto& c : toType) {
        EXPECT_EQ(c.type, CutModeWidget::placeTypeOfCode(c.code)) << c.code;
    }
    const struct {
        int type;
        int code;
    } toCode[] = {{1, 2}, {2, 1}, {3, 0}, {0, 1}, {7, 1}};
    for (const auto& c : toCode) {
        EXPECT_EQ(c.code, CutModeWidget::codeOfPlaceType(c.type)) << c.type;
    }
}

// Without a settings file each mounting starts on its first mode, with its
// button and page; closing creates the file with the panel's section and
// the camera's remembered modes.
TEST_F(FishEyeModePanelTest, AFirstOpeningStartsOnTheMountingsFirstModeAndClosingCreatesTheFile) {
    const struct {
        unsigned channel;
        int type;
        const char* mountButton;
        int page;
        const char* mode;
    } cases[] = {{1, 3, "cell", 0, "CELL_C"}, {2, 1, "wall", 1, "WALL_C"}, {3, 2, "table", 2, "TABLE_C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each round must start without a file, otherwise the modes saved by the round before
        // would decide and not the mounting's first mode.
        ASSERT_FALSE(m_state->IniExists());
        Open(c.channel);
        EXPECT_EQ(c.type, m_panel->property("FECPLACETYPE").toInt());
        EXPECT_EQ(c.type, Mounting());
        EXPECT_TRUE(m_panel->findChild<QToolButton*>(c.mountButton)->isChecked());
        EXPECT_EQ(c.page, Ui().funcWidget->currentIndex());
        EXPECT_EQ(QLatin1String(c.mode), ViewController::getFECPLACETYPEString(Mode()));
        EXPECT_TRUE(m_panel->findChild<QToolButton*>(c.mode)->isChecked());
        EXPECT_TRUE(m_panel->property("play").toBool());
        EXPECT_EQ(0, simctl::CountCalls("NET_DVR_SetDVRConfig")) << "the load writes nothing";
        // The file appears with the save in here, so the values below cannot be read any earlier.
        Close();
        EXPECT_EQ(c.type, m_state->Value("FISH/FECPLACETYPE").toInt());
        EXPECT_TRUE(m_state->Value("preview_12_HISTORY/FEC_PLACE_CEILING").isValid());
        // Removes the file again for the next round's first check.
        QFile::remove(m_state->IniPath());
    }
}

TEST_F(FishEyeModePanelTest, ClickingTheCurrentMountingAsksNothing) {
    Open(1);
    QSignalSpy changes(m_panel.get(), &CutModeWidget::signalCutChanged);
    // Opening the panel has already talked to the device, so the log is emptied to count just what
    // the click causes.
    simctl::ClearCallLog();
    Ui().cell->click();
    EXPECT_EQ(0u, simctl::CallLog().size());
    EXPECT_EQ(0, changes.count());
}

TEST_F(FishEyeModePanelTest, AnotherMountingIsWrittenIntoTheCameraAndBringsBackItsRememberedMode) {
    // The stored numbers are mode values: 4 is CELL_R_4Q for the ceiling and 14 is WALL_L_R_9Q for
    // the wall.
    m_state->WriteIni("[preview_12_HISTORY]\nFEC_PLACE_CEILING=4\nFEC_PLACE_WALL=14\n");
    Open(1);
    ASSERT_EQ(CutModeWidget::CELL_R_4Q, Mode());
    const std::vector<uint8_t> before = Record(1);
    ASSERT_EQ(68u, before.size());
    // Attached after the opening, so the signals of the load are not counted.
    QSignalSpy changes(m_panel.get(), &CutModeWidget::signalCutChanged);

    Ui().wall->click();
    // The record as read, with only the size word and the mounting code set.
    std::vector<uint8_t> golden = {68, 0, 0, 0, 1, 2, 1};
    for (int i = 0; i < 61; ++i) {
        // The added bytes repeat after 32 steps and serve to show that the rest of the record is
        // carried through. A write built from zeros would fail here.
        golden.push_back(static_cast<uint8_t>(0xa0 + i % 32));
    }
    EXPECT_EQ(golden, Record(1));
    EXPECT_EQ(before[4], Record(1)[4]);
    EXPECT_EQ(1, simctl::CountCalls("NET_DVR_SetDVRConfig"));
    EXPECT_EQ(1, m_panel->property("FECPLACETYPE").toInt());
    EXPECT_EQ(1, Ui().funcWidget->currentIndex());
    EXPECT_EQ(QStringLiteral("WALL_L_R_9Q"), CheckedMode(Ui().gwallP));
    EXPECT_EQ(CutModeWidget::WALL_L_R_9Q, Mode());
    ASSERT_EQ(1, changes.count());
    // The signal carries the mounting type first and the mode second, and a change of mounting
    // sends it once for both.
    EXPECT_EQ((QList<QVariant>{1, 14}), changes.takeFirst());
    // The tenth view is on display, so the layout itself has changed along with the button and the
    // page.
    EXPECT_TRUE(m_frame->getViewWidget(ViewBorder::WINDOW_10)->property("isDisplay").toBool());

    Ui().cell->click();
    EXPECT_EQ(CutModeWidget::CELL_R_4Q, Mode()) << "the ceiling's mode comes back";
    // Back to mounting code 0, so the return to the ceiling was written to the camera as well.
    EXPECT_EQ(0, Record(1)[5]);
    EXPECT_EQ(0, Ui().funcWidget->currentIndex());
    EXPECT_TRUE(Reported().empty());
}

TEST_F(FishEyeModePanelTest, ACameraThatIsAlreadyMountedSoIsNotWritten) {
    Open(1);
    std::vector<uint8_t> wall = Record(1);
    wall[5] = NET_DVR_FISHEYE_MOUNT_WALL;
    // Changes the camera after the panel was loaded, as if somebody else had remounted it. The
    // panel still believes in the ceiling when the click comes.
    ASSERT_TRUE(simctl::WriteDeviceConfig("fish", NET_DVR_GET_PREVIEW_DISPLAYCFG, 1, wall));
    simctl::ClearCallLog();
    Ui().wall->click();
    // The record is read before it is written, and a code that already matches ends the matter
    // without a write.
    EXPECT_EQ(0, simctl::CountCalls("NET_DVR_SetDVRConfig"));
    EXPECT_EQ(3, m_panel->property("FECPLACETYPE").toInt()) << "kept";
    // The mode follows the click even though nothing was written, while the property above keeps
    // the type from the load.
    EXPECT_EQ(CutModeWidget::WALL_C, Mode());
}

// A failed read writes nothing (never a record of zeros) and a refused
// write is the camera's answer: either way the panel follows the operator
// and the operator is told once that the camera kept its mounting.
TEST_F(FishEyeModePanelTest, AFailedReadOrARefusedWriteSwitchesThePanelAndIsReportedOnce) {
    const struct {
        const char* function;
        uint32_t command;
        // The number of write calls expected. A failed read stops before the write, so 0; a
        // refused write has been attempted, so 1.
        int written;
    } cases[] = {{"NET_DVR_GetDVRConfig", NET_DVR_GET_PREVIEW_DISPLAYCFG, 0},
                 {"NET_DVR_SetDVRConfig", NET_DVR_SET_PREVIEW_DISPLAYCFG, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        // Neither failure changes the camera, so the second round again starts on the ceiling.
        Open(1);
        const std::vector<uint8_t> before = Record(1);
        simctl::ClearCallLog();
        // The failure is tied to the command as well as the function, so that it meets the access
        // to the mounting record.
        simctl::FailNextCall(c.function, NET_DVR_NETWORK_FAIL_CONNECT, 1, c.command);
        Ui().wall->click();
        EXPECT_EQ(c.written, simctl::CountCalls("NET_DVR_SetDVRConfig"));
        EXPECT_EQ(before, Record(1)) << "the camera keeps its record";
        EXPECT_EQ(CutModeWidget::WALL_C, Mode());
        EXPECT_EQ(1, Ui().funcWidget->currentIndex());
        EXPECT_EQ(1, m_panel->property("FECPLACETYPE").toInt());
        const std::vector<QString> rows = Reported();
        // Opening the panel has emptied the rows, so this one belongs to the click.
        ASSERT_EQ(1u, rows.size());
        EXPECT_TRUE(rows[0].contains(QStringLiteral("fisheye mounting type"))) << rows[0].toStdString();
    }
}

TEST_F(FishEyeModePanelTest, FoldButtonsFoldTheirPartAndTheGapStandsInForThePtzPart) {
    Open(1);
    // A child widget counts as visible only while its window is shown, so without this the checks
    // below would fail.
    m_panel->show();
    ASSERT_FALSE(Ui().spaceLabel->isVisible());
    Ui().explandPTZ->click();
    EXPECT_FALSE(Ui().PTZ_Widget->isVisible());
    EXPECT_TRUE(Ui().spaceLabel->isVisible());
    EXPECT_TRUE(Ui().explandPTZ->property("btn").toBool());
    Ui().explandMode->click();
    EXPECT_FALSE(Ui().funcWidget->isVisible());
    // The gap depends on the PTZ part alone. It appeared when that part was folded and goes when
    // it is unfolded, whatever the modes do in between.
    EXPECT_TRUE(Ui().spaceLabel->isVisible()) << "folding the modes leaves the gap as it was";
    Ui().explandPTZ->click();
    EXPECT_TRUE(Ui().PTZ_Widget->isVisible());
    EXPECT_FALSE(Ui().spaceLabel->isVisible());
    Ui().explandMode->click();
    EXPECT_TRUE(Ui().funcWidget->isVisible());
}

TEST_F(FishEyeModePanelTest, ASaveWritesItsFiveKeysAndKeepsTheRest) {
    // Prepared so that each kind of entry occurs: a foreign section, a mounting that differs from
    // the camera's, a mode outside the range, a text that is no number, and a section of the other
    // window kind.
    m_state->WriteIni(
        "[DRAG_MODE]\nCELL_C__1=CPreviewFishEyeDelegate\n"
        "[FISH]\nFECPLACETYPE=2\nFISH_EYE_MODE=20\n"
        "[preview_12_HISTORY]\nFEC_PLACE_CEILING=11\nFEC_PLACE_FLOOR=x\n"
        "[playback_12_HISTORY]\nFEC_PLACE_CEILING=6\n");
    Open(1);
    EXPECT_EQ(CutModeWidget::CELL_C, Mode()) << "11 lies outside the ceiling's modes";
    Ui().CELL_R_2Q->click();
    // Destroys the panel and writes the file, so the settings object below reads the finished
    // result.
    Close();
    QSettings file(m_state->IniPath(), QSettings::IniFormat);
    std::map<QString, QString> values;
    for (const QString& key : file.allKeys()) {
        values[key] = file.value(key).toString();
    }
    // The camera's ceiling mounting, 3, replaces the stored 2. The clicked CELL_R_2Q has the value
    // 3 and goes both to the current mode and to the ceiling's. The missing wall mode and the
    // unreadable floor mode become 0. Comparing whole maps also catches a key too many.
    const std::map<QString, QString> golden = {
        {"DRAG_MODE/CELL_C__1", "CPreviewFishEyeDelegate"},
        {"FISH/FECPLACETYPE", "3"},
        {"FISH/FISH_EYE_MODE", "3"},
        {"preview_12_HISTORY/FEC_PLACE_CEILING", "3"},
        {"preview_12_HISTORY/FEC_PLACE_WALL", "0"},
        {"preview_12_HISTORY/FEC_PLACE_FLOOR", "0"},
        {"playback_12_HISTORY/FEC_PLACE_CEILING", "6"},
    };
    EXPECT_EQ(golden, values);
}

TEST_F(FishEyeModePanelTest, CamerasAndKindsOfWindowKeepTheirOwnModes) {
    Open(1, 12);
    Ui().CELL_R_9Q->click();
    // This call saves camera 12 before it loads camera 13. Each later Open does the same for the
    // one before it, and that is how the choices reach the file.
    Open(1, 13);
    EXPECT_EQ(CutModeWidget::CELL_C, Mode()) << "another camera";
    Ui().CELL_C_4F->click();
    // The same camera in the other kind of window has its own section, so the CELL_R_9Q chosen in
    // live view is not found there.
    Open(1, 12, "playback");
    EXPECT_EQ(CutModeWidget::CELL_C, Mode()) << "live view's choice is not playback's";
    Open(1, 12);
    EXPECT_EQ(CutModeWidget::CELL_R_9Q, Mode());
    Open(1, 13);
    EXPECT_EQ(CutModeWidget::CELL_C_4F, Mode());
}

TEST_F(FishEyeModePanelTest, TheSettingsMapIsReadOncePerRun) {
    m_state->WriteIni("[DRAG_MODE]\nCELL_C__1=CPreviewFishEyeDelegate\n");
    Open(1);
    EXPECT_EQ(QStringLiteral("CPreviewFishEyeDelegate"), CutModeWidget::m_allConfigMap.value("DRAG_MODE/CELL_C__1"));
    Close();
    // The temporary settings object is destroyed at the end of the statement, which writes the
    // value to the file before the panel opens again.
    QSettings(m_state->IniPath(), QSettings::IniFormat).setValue("DRAG_MODE/CELL_C__1", "CPreview180PanoramaWnd");
    Open(1);
    EXPECT_EQ(QStringLiteral("CPreviewFishEyeDelegate"), CutModeWidget::m_allConfigMap.value("DRAG_MODE/CELL_C__1"));
    // This save leaves the changed value in the file: the old one still in the map is not written
    // back, or the last check would find it.
    Close();
    // An empty map makes the next opening read the file again. Without this line the old value
    // would stay for as long as the process runs.
    CutModeWidget::m_allConfigMap.clear();  // the next run
    Open(1);
    EXPECT_EQ(QStringLiteral("CPreview180PanoramaWnd"), CutModeWidget::m_allConfigMap.value("DRAG_MODE/CELL_C__1"));
}

}  // namespace
