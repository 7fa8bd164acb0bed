/*
 * Drives the fisheye mode panel's preset and patrol controls against a simulated camera. A test
 * first writes presets and paths through m_camera, a separate controller on the same login, then
 * has a panel read them, and finally clicks or signals the panel's widgets. The outcome is
 * compared from three sides: the panel's tables, the paths the camera itself holds and the order
 * of patrol commands in the simulator's call log. Seeding has to come before Open, because the
 * panel reads the camera while it is being opened.
 */
#include "ui/BusinessRelatedFixture.h"
#include "ui/FishEyeFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>
#include <string>
#include <vector>

#include "FishEye/EditPatrolDlg.h"
#include "FishEye/FilterModel.h"
#include "FishEye/FilterView.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewBorder.h"
#include "PreviewEx/CFishEyePTZCtrlStream.h"
#include "Public/CModalSeam.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "ui_CutModeWidget.h"

namespace {

using Kelo7310::PreviewLogical::CFishEyePTZCtrlStream;
using Kelo7310::PreviewLogical::FishEyeCruisePathInfo;
using Kelo7310::PreviewLogical::FishEyeCruisePtInfo;
using Kelo7310::PreviewLogical::FishEyePresetInfo;
using kelotest::FishEyeState;

// One patrol command as the camera received it.
struct Sent {
    // CameraPath and PanelPath reuse this triple for path points as preset, dwell and speed, so
    // there the member names do not describe the contents.
    unsigned operation;
    unsigned point;
    unsigned value;
    bool operator==(const Sent& o) const { return operation == o.operation && point == o.point && value == o.value; }
};
// Found by gtest through argument-dependent lookup, so it has to stay in the namespace of Sent; a
// failed comparison then prints {30, 31, 2} and not raw bytes.
std::ostream& operator<<(std::ostream& out, const Sent& s) {
    return out << "{" << s.operation << ", " << s.point << ", " << s.value << "}";
}

// Storing one point takes three commands in this order: the add carries the preset number as its
// value, then the dwell and the speed are set on the same point index. A removal carries the value
// 0.
constexpr unsigned kAdd = 30;
constexpr unsigned kDwell = 31;
constexpr unsigned kSpeed = 32;
constexpr unsigned kRemove = 33;

// Reads a little-endian number out of a hex dump with two digits per byte, starting at byte offset
// `byte`. The last byte is taken first and shifted up, so "1e000000" read as four bytes gives 30.
// The dump has to cover the whole range, or substr or stoul throws.
unsigned HexWord(const std::string& hex, size_t byte, size_t bytes) {
    unsigned value = 0;
    // Comparing before decrementing lets the unsigned index reach 0 in the body and still end the
    // loop.
    for (size_t i = bytes; i-- > 0;) {
        value = value << 8 | static_cast<unsigned>(std::stoul(hex.substr((byte + i) * 2, 2), nullptr, 16));
    }
    return value;
}

// A fisheye camera logged in through the SDK and the mode panel of a view
// area without a decoder port, with a PTZ layout and its first PTZ view
// selected; the camera's presets and paths are written beforehand through a
// controller of the test's own.
class FishEyePresetPatrolTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        m_state = std::make_unique<FishEyeState>();
        std::string error;
        // The simulated device has to exist before the login below, which uses the same address
        // and password.
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "fish", "address": "192.0.2.46", "password": "Fish1234",
            "deviceType": 31, "analogChannels": 1, "channels": [ { "number": 1, "name": "Hall", "fisheye": true } ] })",
                                      &error))
            << error;
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.46", 8000, "admin", "Fish1234", &info);
        ASSERT_GE(m_login, 0);
        // This is the login Open hands to the panel, so whatever this controller writes the panel
        // can read.
        m_camera.SetStream(m_login, 1);
    }
    void TearDown() override {
        // Widgets go first, while the login and the state they were built on still exist; the rest
        // is undone in the reverse order of SetUp.
        Close();
        NET_DVR_Logout_V30(m_login);
        m_state.reset();
        BusinessRelatedFixture::TearDown();
    }

    void Close() {
        // The panel pointer and the view list are static and outlive a test. The pointer is
        // cleared before the panel it refers to is destroyed, and the panel goes before the frame
        // that its controller was built on.
        ViewWidget::setCutModeWidget(nullptr);
        m_panel.reset();
        m_frame.reset();
        ViewWidget::viewList().clear();
    }
    void Open() {
        // Drops any earlier panel, so a test may call Open once per case in a loop and get a fresh
        // read of the camera each time.
        Close();
        ViewWidget::setViewMode(QStringLiteral("preview"));
        m_frame = std::make_unique<ViewBorder>(nullptr);
        // Close does not reset this raw pointer, so it is meant for use only between an Open and
        // the next Close.
        m_controller = new ViewController(m_frame.get());
        m_panel = std::make_unique<CutModeWidget>(nullptr);
        m_panel->setViewController(m_controller);
        ViewWidget::setCutModeWidget(m_panel.get());
        m_panel->initCurrentValueFromConfig(-1, m_login, 12, 1);
        // The -1 stands in the place of the decoder port, which this fixture does not have.
        const QList<ViewWidget*> views = m_controller->setCutMode(CutModeWidget::CELL_L_A_4Q, -1, false);
        m_controller->setFishExpland(CutModeWidget::CELL_L_A_4Q, views);
        // View 3 is the PTZ view the tests work with; positions are saved from it and patrols
        // start in it. View 0 serves as the view that is not a PTZ view.
        m_panel->setViewWidget(View(3));
        // Takes away the reports made while opening, and the next line does the same for logged
        // calls, so later checks see only what the test itself caused.
        Reported();
        simctl::ClearCallLog();
    }
    ViewWidget* View(int n) const { return m_frame->getViewWidget(static_cast<ViewBorder::FISH_WINDOW_NO>(n)); }
    Ui_CutModeWidget& Ui() { return *m_panel->form(); }

    static FishEyePresetInfo Preset(uint32_t number) {
        // Position and zoom follow from the number, so presets can be told apart: preset 2 gets x
        // 0.2 and zoom 102. The x value repeats after ten presets, the zoom does not.
        FishEyePresetInfo preset;
        preset.dwPresetNo = number;
        preset.struPos = {0.1f * static_cast<float>(number % 10), 0.5f};
        preset.wZoom = static_cast<uint16_t>(100 + number);
        return preset;
    }
    // Presets 0 to `presets` - 1 and a path of `points` points (presets
    // 0, 1, 2, ... with dwells 1, 2, 3, ... and speeds 5, 6, 7, ...).
    void Seed(unsigned presets, unsigned path, unsigned points) {
        for (unsigned n = 0; n < presets; ++n) {
            ASSERT_TRUE(m_camera.AddPreset(Preset(n)));
        }
        // With points but no presets the modulo below would divide by zero, so `presets` may be 0
        // only when `points` is too. The presets wrap around: Seed(3, 1, 4) gives point 3 preset 0
        // again, with dwell 4 and speed 8.
        for (unsigned k = 0; k < points; ++k) {
            // The add comes first because the next two calls address the point by its index k.
            ASSERT_TRUE(m_camera.AddPresetToCruise(path, k, Preset(k % presets)));
            ASSERT_TRUE(m_camera.SetCruisePtDwell(path, k, static_cast<unsigned char>(k + 1)));
            ASSERT_TRUE(m_camera.SetCruisePtSpeed(path, k, static_cast<unsigned char>(k + 5)));
        }
    }
    // The camera's points of a path as (preset, dwell, speed).
    std::vector<Sent> CameraPath(unsigned path) {
        // Asks the camera anew on each call, so the result never depends on what the panel
        // remembers. A path the camera does not list gives an empty vector, just like a path
        // without points.
        std::vector<FishEyeCruisePathInfo> paths;
        EXPECT_TRUE(m_camera.GetAllCruisePaths(paths));
        std::vector<Sent> points;
        for (const FishEyeCruisePathInfo& each : paths) {
            if (each.dwPathNo == path) {
                for (const FishEyeCruisePtInfo& point : each.vecPoints) {
                    points.push_back({point.struPreset.dwPresetNo, point.byDwell, point.bySpeed});
                }
            }
        }
        return points;
    }
    // Gives the same triples as CameraPath but taken from the panel, so comparing the two shows
    // whether the table agrees with the camera.
    std::vector<Sent> PanelPath() {
        std::vector<Sent> points;
        for (const FishEyeCruisePtInfo& point : m_panel->getCurPtzInfoFromUi()) {
            points.push_back({point.struPreset.dwPresetNo, point.byDwell, point.bySpeed});
        }
        return points;
    }
    static QStringList Captions(const FilterModel* model) {
        QStringList captions;
        for (int row = 0; row < model->rowCount(); ++row) {
            captions.append(model->item(row)->text());
        }
        return captions;
    }
    // Joins caption and item data, as in "Preset 3=2": captions count from 1, while the data holds
    // the preset number counted from 0.
    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) {
            items.append(box->itemText(i) + QLatin1Char('=') + box->itemData(i).toString());
        }
        return items;
    }
    // The patrol commands sent since the log was cleared.
    static std::vector<Sent> PatrolCommands() {
        std::vector<Sent> sent;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // The command number has to stand at the very start of the detail; a text without it
            // yields npos, which is not 0 either, so the record is skipped.
            if (call.function != "NET_DVR_RemoteControl" || call.detail.find("command=3215") != 0) {
                continue;
            }
            // Skips the three characters of "in=" so that offsets count from the start of the
            // request: operation in four bytes at 8, point in two at 22, value in two at 24.
            const std::string hex = call.detail.substr(call.detail.find("in=") + 3);
            sent.push_back({HexWord(hex, 8, 4), HexWord(hex, 22, 2), HexWord(hex, 24, 2)});
        }
        return sent;
    }
    // The edit button works on the current row, so this is enough to choose a point without a
    // mouse event.
    void SelectPoint(int row) { Ui().PatrolView->setCurrentIndex(Ui().PatrolView->model()->index(row, 0)); }

    std::unique_ptr<FishEyeState> m_state;
    LONG m_login = -1;
    CFishEyePTZCtrlStream m_camera;
    std::unique_ptr<ViewBorder> m_frame;
    ViewController* m_controller = nullptr;
    std::unique_ptr<CutModeWidget> m_panel;
};

// Path 5 is written before path 2, so opening on path 2 shows that the lowest number is picked,
// not the first one written.
TEST_F(FishEyePresetPatrolTest, TheWindowStartListsTheCamerasPresetsAndShowsItsSmallestPath) {
    Seed(3, 5, 2);
    ASSERT_TRUE(m_camera.AddPresetToCruise(2, 0, Preset(2)));
    ASSERT_TRUE(m_camera.SetCruisePtDwell(2, 0, 9));
    ASSERT_TRUE(m_camera.SetCruisePtSpeed(2, 0, 30));
    // Builds the panel by hand, since the spy has to be attached after the panel exists but before
    // the read that moves the box. Open leaves no room between the two.
    m_frame = std::make_unique<ViewBorder>(nullptr);
    m_controller = new ViewController(m_frame.get());
    m_panel = std::make_unique<CutModeWidget>(nullptr);
    m_panel->setViewController(m_controller);
    QSignalSpy switched(Ui().ptzCurBox, QOverload<int>::of(&QComboBox::currentIndexChanged));
    m_panel->initCurrentValueFromConfig(-1, m_login, 12, 1);

    EXPECT_EQ((QStringList{"Preset 1", "Preset 2", "Preset 3"}), Captions(Ui().PresetView->model()));
    EXPECT_EQ((QStringList{"Preset 1=0", "Preset 2=1", "Preset 3=2"}), Items(Ui().ptzPointToCurBox));
    EXPECT_EQ(2, Ui().ptzCurBox->currentIndex());
    EXPECT_EQ(0, switched.count()) << "the box moved with its signals blocked";
    EXPECT_EQ((QStringList{"Preset 3 : 9s"}), Captions(Ui().PatrolView->model()));
    // Both paths are kept from the one read; the box only chooses which of them the table shows.
    EXPECT_EQ(2u, m_panel->patrolPaths().size());

    Ui().ptzCurBox->setCurrentIndex(5);
    EXPECT_EQ((QStringList{"Preset 1 : 1s", "Preset 2 : 2s"}), Captions(Ui().PatrolView->model()));
    // Path 7 has no points, so the table has to become empty and not keep the rows of path 5.
    Ui().ptzCurBox->setCurrentIndex(7);
    EXPECT_EQ(0, Ui().PatrolView->model()->rowCount());
}

// A save is matched by preset number: number 1 already has a row, so the record behind that row is
// replaced and no row is added.
TEST_F(FishEyePresetPatrolTest, SavingAPositionToAListedNumberUpdatesThatRowOnly) {
    Seed(2, 0, 0);
    Open();
    Ui().ptzPointBox->setCurrentIndex(1);
    ASSERT_EQ(2, Ui().PresetView->model()->rowCount());
    FishEyePresetInfo moved = Preset(1);
    moved.struPos = {0.9f, 0.8f};
    moved.wZoom = 777;
    // Enters the save below the button, so the test can choose the position and zoom that are
    // stored.
    m_panel->AddPTZPreset(moved);
    EXPECT_EQ((QStringList{"Preset 1", "Preset 2"}), Captions(Ui().PresetView->model()));
    FishEyePresetInfo row;
    ASSERT_TRUE(Ui().PresetView->model()->getData(1, reinterpret_cast<char*>(&row), sizeof(row)));
    EXPECT_EQ(777, row.wZoom);
    EXPECT_FLOAT_EQ(0.9f, row.struPos.fX);
    std::vector<FishEyePresetInfo> kept;
    // Reads the camera as well, to show that the change was sent and not just put into the table.
    ASSERT_TRUE(m_camera.GetAllPresets(kept));
    ASSERT_EQ(2u, kept.size());
    EXPECT_EQ(777, kept[1].wZoom);

    // A new number gets a row and an item to add to paths.
    Ui().ptzPointBox->setCurrentIndex(6);
    // Box index 6 is preset number 6, which is captioned "Preset 7".
    Ui().addPtzPoint->click();
    EXPECT_EQ((QStringList{"Preset 1", "Preset 2", "Preset 7"}), Captions(Ui().PresetView->model()));
    EXPECT_EQ((QStringList{"Preset 1=0", "Preset 2=1", "Preset 7=6"}), Items(Ui().ptzPointToCurBox));

    // The camera refuses: nothing changes.
    simctl::FailNextCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT);
    // The armed failure is used up by the next NET_DVR_RemoteControl call, so changing the index
    // must send nothing and leave the failure for the click.
    Ui().ptzPointBox->setCurrentIndex(9);
    Ui().addPtzPoint->click();
    EXPECT_EQ(3, Ui().PresetView->model()->rowCount());

    // Only a PTZ view saves its position.
    m_panel->setViewWidget(View(0));
    simctl::ClearCallLog();
    Ui().addPtzPoint->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl"));
}

// Path 4 starts one short of the limit, with points 0 to 30, so the first click fills index 31 and
// the second finds the path full.
TEST_F(FishEyePresetPatrolTest, PointsGoToTheEndOfTheShownPathUpToThirtyTwo) {
    Seed(3, 4, 31);
    Open();
    Ui().ptzCurBox->setCurrentIndex(4);
    Ui().ptzPointToCurBox->setCurrentIndex(2);
    Ui().timeEdit->setValue(17);
    Ui().addPtzPointCur->click();
    // The preset comes from the box and the 17 seconds from the time edit; the speed of 30 is
    // supplied by the panel.
    EXPECT_EQ((std::vector<Sent>{{kAdd, 31, 2}, {kDwell, 31, 17}, {kSpeed, 31, 30}}), PatrolCommands());
    EXPECT_EQ(32, Ui().PatrolView->model()->rowCount());
    EXPECT_EQ(QStringLiteral("Preset 3 : 17s"), Ui().PatrolView->model()->item(31)->text());
    EXPECT_EQ(32u, m_panel->patrolPaths().value(4).size());
    EXPECT_TRUE(Reported().empty());

    simctl::ClearCallLog();
    // A 33rd point is turned down by the panel itself: a message is reported and no patrol command
    // reaches the camera.
    Ui().addPtzPointCur->click();
    EXPECT_TRUE(PatrolCommands().empty());
    EXPECT_EQ(std::vector<QString>{"The total patrol path number has already achieved maximum."}, Reported());
    EXPECT_EQ(32, Ui().PatrolView->model()->rowCount());

    // A refusal midway leaves the panel as it was.
    Ui().ptzCurBox->setCurrentIndex(6);
    // Counts only calls of command 3215. The second of an add's three commands is the dwell, so
    // the add has already gone through when the failure comes, yet neither the table nor the path
    // map may gain the point.
    simctl::FailNthCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT, 2, 3215);
    Ui().addPtzPointCur->click();
    EXPECT_EQ(0, Ui().PatrolView->model()->rowCount());
    EXPECT_FALSE(m_panel->patrolPaths().contains(6));
}

// Points are taken off from the end down to the removed one, then those that followed are added
// again one index lower. Removing point 1 of four sends removals of 3, 2 and 1; old point 2
// (preset 2, dwell 3, speed 7) returns at index 1 and old point 3 at index 2. Removing the last
// point needs a single command.
TEST_F(FishEyePresetPatrolTest, RemovingAPointRewritesTheRestOfThePathOnePlaceDown) {
    const struct {
        unsigned points;
        int row;
        std::vector<Sent> sent;
        std::vector<Sent> kept;
    } cases[] = {
        {4,
         1,
         {{kRemove, 3, 0},
          {kRemove, 2, 0},
          {kRemove, 1, 0},
          {kAdd, 1, 2},
          {kDwell, 1, 3},
          {kSpeed, 1, 7},
          {kAdd, 2, 0},
          {kDwell, 2, 4},
          {kSpeed, 2, 8}},
         {{0, 1, 5}, {2, 3, 7}, {0, 4, 8}}},
        {3, 2, {{kRemove, 2, 0}}, {{0, 1, 5}, {1, 2, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Writes over the points left by the previous case, which works because the first case
        // leaves three points and the second seeds three. A later case with fewer points would
        // have to remove the path first.
        Seed(3, 1, c.points);
        Open();
        Ui().ptzCurBox->setCurrentIndex(1);
        simctl::ClearCallLog();
        // Emits the signal that a press on a row's icon gives, without depending on pixel
        // positions.
        Ui().PatrolView->signalIconlick(c.row);
        EXPECT_EQ(c.sent, PatrolCommands());
        EXPECT_EQ(c.kept, CameraPath(1));
        EXPECT_EQ(c.kept, PanelPath());
        EXPECT_EQ(c.kept.size(), m_panel->patrolPaths().value(1).size());
        EXPECT_TRUE(Reported().empty());
    }
}

TEST_F(FishEyePresetPatrolTest, ARefusedRemovalIsReportedAndTheTableShowsWhatTheCameraKeeps) {
    // Four points, the second removed: removals of 3, 2, 1, then rewrites.
    const struct {
        // `failing` counts patrol commands from 1, and `kept` is the number of points the camera
        // should hold afterwards.
        const char* where;
        int failing;
        size_t kept;
    } cases[] = {{"first removal", 1, 4}, {"later removal", 3, 2}, {"rewrite", 5, 1}};
    // Failing command 1 leaves all four points. Command 3 fails after points 3 and 2 are gone, so
    // two remain. Command 5 is the dwell of the first rewritten point, after which only one point
    // is expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        Seed(3, 1, 4);
        Open();
        Ui().ptzCurBox->setCurrentIndex(1);
        simctl::FailNthCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT, c.failing, 3215);
        Ui().PatrolView->signalIconlick(1);
        const std::vector<QString> rows = Reported();
        ASSERT_EQ(1u, rows.size());
        EXPECT_TRUE(rows[0].contains(QStringLiteral("patrol path"))) << rows[0].toStdString();
        // Comparing contents shows that the panel read the path again after the failure and did
        // not go on showing the path it had or the one it was aiming for.
        EXPECT_EQ(CameraPath(1), PanelPath());
        EXPECT_EQ(c.kept, CameraPath(1).size());
        ASSERT_TRUE(m_camera.RemoveCurisePath(1));
    }
}

// Editing point 1 removes points from the end down to it, then adds it and its followers at their
// old indices. Points 2 and 3 thereby lose their seeded speeds of 7 and 8, while point 0 is not
// touched and keeps 5.
TEST_F(FishEyePresetPatrolTest, EditingAPointRewritesFromItOnWithSpeed30AndReadsThePathsAgain) {
    Seed(4, 0, 4);
    Open();
    SelectPoint(1);
    int shown = 0;
    // The hook answers the modal dialog in place of a user, and its return value acts as the
    // dialog's result.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&shown](QDialog& dialog) {
        // Casting to a reference throws if any other dialog appears, so an unexpected message
        // cannot pass as the edit dialog.
        auto& edit = dynamic_cast<EditPatrolDlg&>(dialog);
        // The prefilled values are checked for the first dialog only, since the refused edit
        // further down goes through the same hook with another point.
        if (++shown == 1) {
            EXPECT_EQ(4, edit.getComboBox()->count());
            EXPECT_EQ(1, edit.indexValue()) << "the point's own preset";
            EXPECT_EQ(2, edit.dwell());
        }
        edit.getComboBox()->setCurrentIndex(3);
        edit.getSpinBox()->setValue(12);
        return static_cast<int>(QDialog::Accepted);
    });
    simctl::ClearCallLog();
    Ui().editPtzPointCur->click();
    EXPECT_EQ(1, shown);
    EXPECT_EQ((std::vector<Sent>{{kRemove, 3, 0},
                                 {kRemove, 2, 0},
                                 {kRemove, 1, 0},
                                 {kAdd, 1, 3},
                                 {kDwell, 1, 12},
                                 {kSpeed, 1, 30},
                                 {kAdd, 2, 2},
                                 {kDwell, 2, 3},
                                 {kSpeed, 2, 30},
                                 {kAdd, 3, 3},
                                 {kDwell, 3, 4},
                                 {kSpeed, 3, 30}}),
              PatrolCommands());
    EXPECT_EQ((std::vector<Sent>{{0, 1, 5}, {3, 12, 30}, {2, 3, 30}, {3, 4, 30}}), CameraPath(0));
    EXPECT_EQ(CameraPath(0), PanelPath());
    EXPECT_TRUE(Reported().empty());

    // Refused: reported, and the table still shows what the camera keeps.
    SelectPoint(2);
    // Editing row 2 of four sends removals of 3 and 2 and then the add, so the refused third
    // command comes when two points are already gone.
    simctl::FailNthCall("NET_DVR_RemoteControl", NET_DVR_NETWORK_FAIL_CONNECT, 3, 3215);
    Ui().editPtzPointCur->click();
    EXPECT_EQ(1u, Reported().size());
    EXPECT_EQ(CameraPath(0), PanelPath());

    // Cancelled, or no point chosen: nothing is sent.
    CModalSeam::ScopedHooks cancel(CModalSeam::MessageHook(), [](QDialog&) { return 0; });
    // From here the newer hook answers with 0, which is QDialog::Rejected.
    simctl::ClearCallLog();
    Ui().editPtzPointCur->click();
    // An invalid index leaves no current row, so this click tests the missing choice and not the
    // cancelled dialog.
    Ui().PatrolView->setCurrentIndex(QModelIndex());
    Ui().editPtzPointCur->click();
    EXPECT_TRUE(PatrolCommands().empty());
}

TEST_F(FishEyePresetPatrolTest, RemovingAPresetReadsThePathsAgainAndCallingOneMovesTheView) {
    Seed(3, 0, 2);
    Open();
    ASSERT_EQ(2, Ui().PatrolView->model()->rowCount());
    // The camera drops the points of a removed preset.
    ASSERT_TRUE(m_camera.RemovePresetFromCurisePt(0, 1));
    // The point was taken out behind the panel's back, so the patrol table can shrink to one row
    // only if removing the preset makes the panel read the paths again.
    Ui().PresetView->signalIconlick(1);
    EXPECT_EQ((QStringList{"Preset 1", "Preset 3"}), Captions(Ui().PresetView->model()));
    // Row and preset number now differ: row 1 holds preset 2, so the number has to come from the
    // record or item data and not from the row.
    EXPECT_EQ((QStringList{"Preset 1=0", "Preset 3=2"}), Items(Ui().ptzPointToCurBox));
    EXPECT_EQ((QStringList{"Preset 1 : 1s"}), Captions(Ui().PatrolView->model()));
    std::vector<FishEyePresetInfo> kept;
    ASSERT_TRUE(m_camera.GetAllPresets(kept));
    EXPECT_EQ(2u, kept.size());

    // Row -1 (a press below the rows) finds no record.
    simctl::ClearCallLog();
    Ui().PresetView->signalIconlick(-1);
    Ui().PatrolView->signalIconlick(-1);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl"));
    EXPECT_EQ(2, Ui().PresetView->model()->rowCount());
}

// Two flags are followed: AutoScanDeviceCur on the panel tells that a patrol is running,
// DeviceScanPtz on a view's scan object tells where.
TEST_F(FishEyePresetPatrolTest, APatrolFollowsTheShownPathAndStopsWhereItStarted) {
    Seed(3, 0, 2);
    // Path 3 gets one point against two in path 0, so the point count alone tells which path the
    // patrol follows.
    ASSERT_TRUE(m_camera.AddPresetToCruise(3, 0, Preset(2)));
    ASSERT_TRUE(m_camera.SetCruisePtDwell(3, 0, 4));
    ASSERT_TRUE(m_camera.SetCruisePtSpeed(3, 0, 30));
    Open();
    // Held for the whole test, because the selection moves to view 4 while the patrol goes on in
    // view 3.
    PtzScanObject* scan = View(3)->dragObject();
    // The same button starts and stops: this click starts the patrol, and the next one ends it
    // although another view is selected by then.
    Ui().PtzCurGo->click();
    EXPECT_TRUE(m_panel->property("AutoScanDeviceCur").toBool());
    EXPECT_TRUE(scan->property("DeviceScanPtz").toBool());
    EXPECT_EQ(View(3), m_panel->patrolView());
    EXPECT_EQ(2u, scan->points().size());

    Ui().ptzCurBox->setCurrentIndex(3);
    ASSERT_EQ(1u, scan->points().size()) << "the running patrol takes the newly shown points";
    EXPECT_EQ(2u, scan->points()[0].struPreset.dwPresetNo);

    // Another view selected: the stop still ends the patrol where it runs.
    m_panel->setViewWidget(View(4));
    Ui().PtzCurGo->click();
    EXPECT_FALSE(scan->property("DeviceScanPtz").toBool());
    EXPECT_FALSE(m_panel->property("AutoScanDeviceCur").toBool());
    EXPECT_FALSE(scan->deviceScanActive());

    // An empty path starts nothing.
    Ui().ptzCurBox->setCurrentIndex(9);
    Ui().PtzCurGo->click();
    EXPECT_FALSE(m_panel->property("AutoScanDeviceCur").toBool());
    EXPECT_FALSE(View(4)->dragObject()->property("DeviceScanPtz").toBool());
}

}  // namespace
