/*
 * Drives the local playback dialog through its own buttons, drag events and close, with generated
 * clips and a simulated clock, and checks the controls, the labels and the operation rows that
 * result. A test names a file and starts it with Play, then clicks or moves the clock, and reads
 * the state back as a short pattern string or a list of row types. The dialog, the clips and the
 * snapshot folder are made anew for each test. The snapshot tests also need some playback to have
 * passed before they click, and one of them builds the main window, whose presence decides whether
 * a picture is announced and recorded.
 */
#include "ProcessFolder.h"
#include "ui/BusinessRelatedFixture.h"
#include "Frame/CMainWindow.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/KeloUtility.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "sim/MediaTestStreams.h"
#include "TestDir.h"
#include "playback/CBasePlayWnd.h"
#include "playback/CPlaySlider.h"
#include "ui_CBasePlayWndClass.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QSignalSpy>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using kelotest::kNoKey;

// Two files of a simulated camera, ten seconds each, and the options of the
// business fixture with the snapshots in the test's folder.
class BasePlayWndTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        // The options belong to the business core that the base fixture sets up, so it has to run
        // before they are changed.
        BusinessRelatedFixture::SetUp();
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("capture/")));
        // 250 frames at 25 a second give the ten seconds, which the state label later shows as
        // 00:00:10.
        const auto stream = kelotest::MakeMediaTestStream("SN-FILE", 1, 160, 90, 25, 250, kelotest::kPlayerTestStartMs);
        const std::vector<uint8_t> bytes = stream.Joined();
        // Both files get the same bytes, so a test can tell them apart by path alone.
        for (const std::string& name : {std::string("gate.mp4"), std::string("yard.mp4")}) {
            ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File(name), std::string(bytes.begin(), bytes.end())));
        }
        m_dialog = std::make_unique<CBasePlayWnd>(nullptr, false);
        // Three different numbers, so that an operation row with device, group and stream mixed up
        // would not match.
        m_dialog->m_uDeviceLSH = 3;
        m_dialog->m_uGroupLSH = 4;
        m_dialog->m_uStreamLSH = 5;
    }
    void TearDown() override {
        // Some tests end with a clip still playing. The dialog goes first, so that its destruction
        // still finds the core that the base fixture takes down next.
        m_dialog.reset();
        BusinessRelatedFixture::TearDown();
    }
    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }
    KeloUiForMac::Ui_CBasePlayWndClass& Form() { return *m_dialog->Form(); }
    // The clock moves only while the snapshot waits for its frame: the
    // clip must not run out under a loaded machine before the next one.
    void ClickSnapshot() {
        // The click is the work to be done and the pending flag is the condition for moving the
        // clock, so playback time stands still before the request and after the frame has arrived.
        ASSERT_TRUE(kelotest::AdvanceClockDuring([&]() { Form().m_pBtnSnapshot->click(); },
                                                 [&]() { return m_dialog->GetPlayer().IsSnapshotPending(); }));
        ASSERT_TRUE(kelotest::SettleClock());
    }
    // The name has to be set before the start, because OnStartPlay returns -1 without one. The
    // helper returns void since the ASSERT macros require it.
    void Play(const std::string& name) {
        m_dialog->SetPlayFileName(m_dir.File(name));
        ASSERT_EQ(0, m_dialog->OnStartPlay());
        ASSERT_TRUE(m_dialog->GetPlayer().IsPlaying());
    }
    // Which of play, resume and pause show, and which of stop, fast, slow,
    // frame and snapshot can be pressed.
    std::string Pattern() {
        // isVisibleTo tells whether the button would show if the dialog did. Most tests never show
        // the dialog, and isVisible would then be false for all three buttons.
        const auto shown = [this](QWidget* w) { return w->isVisibleTo(m_dialog.get()) ? '1' : '0'; };
        const auto on = [](QWidget* w) { return w->isEnabled() ? '1' : '0'; };
        // The string has nine characters, three for shown, a space and five for enabled. "001
        // 11111" means that only pause shows and all five others can be pressed, as during normal
        // playback.
        return std::string{
            shown(Form().m_pBtnPlay), shown(Form().m_pBtnNormal), shown(Form().m_pBtnPause), ' ',
            on(Form().m_pBtnStop),    on(Form().m_pBtnFast),      on(Form().m_pBtnSlow),     on(Form().m_pBtnFrame),
            on(Form().m_pBtnSnapshot)};
    }
    // Types alone, in the order of the rows: 1000 is a start of local playback and 1001 a stop.
    std::vector<int> LogTypes() {
        std::vector<int> types;
        for (const kelotest::OperationRow& row : OperationRows()) {
            types.push_back(row.type);
        }
        return types;
    }
    // A drag of these local files onto the dialog.
    QMimeData* Files(const QStringList& names) {
        // The data has no parent and the drag events do not take it over, so the caller has to
        // delete it; the tests put it in a unique_ptr.
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& name : names) {
            urls << QUrl::fromLocalFile(QString::fromStdString(m_dir.File(name.toStdString())));
        }
        data->setUrls(urls);
        return data;
    }

    kelotest::TestDir m_dir;
    std::unique_ptr<CBasePlayWnd> m_dialog;
};

TEST_F(BasePlayWndTest, TheControlsFollowThePlayersStates) {
    // Play is the one button of its three that shows, and stop, fast, slow, frame and snapshot are
    // all disabled.
    const char* const idle = "100 00000";
    EXPECT_EQ(idle, Pattern());
    EXPECT_EQ(-1, m_dialog->OnStartPlay()) << "no file yet";
    EXPECT_EQ(idle, Pattern());
    EXPECT_TRUE(Form().m_pBtnPath->isHidden()) << "not offered";

    Play("gate.mp4");
    EXPECT_EQ("001 11111", Pattern());
    EXPECT_EQ("00:00:00/00:00:10", Form().m_pLabelState->text());
    EXPECT_EQ("X1", Form().m_pLabelSpeed->text());
    EXPECT_TRUE(Form().m_pBtnZoom->isEnabled());
    EXPECT_TRUE(Form().m_pSlider->isEnabled());

    struct Step {
        const char* what;
        QAbstractButton* button;
        const char* pattern;
    };
    // The steps form one path and each starts in the state the previous one left, so they cannot
    // be reordered freely. After a plain pause only stop can be pressed ("010 10000"), while after
    // a single frame the frame button stays usable for the next one ("010 10010").
    const Step steps[] = {
        {"pause", Form().m_pBtnPause, "010 10000"},     {"resume", Form().m_pBtnNormal, "001 11111"},
        {"one frame", Form().m_pBtnFrame, "010 10010"}, {"resume", Form().m_pBtnNormal, "001 11111"},
        {"faster", Form().m_pBtnFast, "001 11111"},     {"stop", Form().m_pBtnStop, idle},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.button->click();
        EXPECT_EQ(step.pattern, Pattern());
    }
    EXPECT_EQ("00:00:00/00:00:00", Form().m_pLabelState->text());
    EXPECT_FALSE(Form().m_pSlider->isEnabled());
    EXPECT_FALSE(Form().m_pBtnZoom->isEnabled());
    const auto rows = OperationRows();
    // Six buttons were pressed after the start but there are two rows: pause, resume, single frame
    // and speed are not logged.
    ASSERT_EQ(2u, rows.size());
    // The time is copied from the row itself, which leaves it out of the comparison while the
    // other fields are still checked.
    EXPECT_EQ((kelotest::OperationRow{3, 4, 5, rows[0].time, 1000, "Start Local Playback", RootKey()}), rows[0]);
    EXPECT_EQ((kelotest::OperationRow{3, 4, 5, rows[1].time, 1001, "Stop Local Playback", RootKey()}), rows[1]);
}

TEST_F(BasePlayWndTest, TheSpeedReadsFromX1Over8ToX8AndGoesNoFurther) {
    Play("gate.mp4");
    const struct {
        QAbstractButton* button;
        // The second run goes on from the speed where the first ended. Four clicks on fast give
        // X2, X4, X8 and again X8, and slow then halves from X8 down to X1/2.
        std::vector<const char*> texts;
    } runs[] = {{Form().m_pBtnFast, {"X2", "X4", "X8", "X8"}}, {Form().m_pBtnSlow, {"X4", "X2", "X1", "X1/2"}}};
    for (const auto& run : runs) {
        for (const char* text : run.texts) {
            run.button->click();
            EXPECT_EQ(text, Form().m_pLabelSpeed->text());
        }
    }
    // Two more halvings, from X1/2 over X1/4 to X1/8.
    Form().m_pBtnSlow->click();
    Form().m_pBtnSlow->click();
    EXPECT_EQ("X1/8", Form().m_pLabelSpeed->text());
    Form().m_pBtnSlow->click();
    EXPECT_EQ("X1/8", Form().m_pLabelSpeed->text()) << "a fourth step is refused";
}

TEST_F(BasePlayWndTest, OnlyOneDraggedMp4FileIsTakenAndItsDropReplacesThePlayingFile) {
    struct Case {
        QStringList names;
        bool accepted;
    };
    // Two files are refused even though both are clips, and the suffix has to be in lower case.
    const Case cases[] = {
        {{"yard.mp4"}, true},
        {{"gate.mp4", "yard.mp4"}, false},
        {{"yard.MP4"}, false},
        {{"yard.avi"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(",").toStdString());
        std::unique_ptr<QMimeData> data(Files(c.names));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // The event starts out refused, so that an acceptance can come only from the dialog's
        // handler.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(m_dialog.get(), &enter);
        EXPECT_EQ(c.accepted, enter.isAccepted());
    }

    Play("gate.mp4");
    std::unique_ptr<QMimeData> data(Files({"yard.mp4"}));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_dialog.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(m_dir.File("yard.mp4"), m_dialog->GetPlayer().GetFilePath());
    // The drop onto a playing dialog logs the stop of gate.mp4 before the start of yard.mp4.
    EXPECT_EQ((std::vector<int>{1000, 1001, 1000}), LogTypes());
}

TEST_F(BasePlayWndTest, AtTheEndOfTheFileTheDialogGoesIdle) {
    Play("gate.mp4");
    // Three clicks reach X8, at which the ten seconds pass in 1.25 seconds of the clock.
    Form().m_pBtnFast->click();
    Form().m_pBtnFast->click();
    Form().m_pBtnFast->click();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() {
        // Events are processed inside the condition, so that what the player queues for the dialog
        // is handled while the clock moves and the controls are up to date when the wait ends.
        QCoreApplication::processEvents();
        return !m_dialog->GetPlayer().IsPlaying();
    }));
    EXPECT_EQ("100 00000", Pattern());
    EXPECT_EQ("00:00:00/00:00:00", Form().m_pLabelState->text());
    // Running out is logged with the same stop row as a press of the stop button.
    EXPECT_EQ((std::vector<int>{1000, 1001}), LogTypes());
}

TEST_F(BasePlayWndTest, ASnapshotIsAnnouncedAndRecordedOnlyInTheMainWindowsProgram) {
    Play("gate.mp4");
    // Waits until playback has moved on, so that the click does not come before there is a picture
    // to take.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return m_dialog->GetPlayer().GetPlayedTime() > 0; }));
    QSignalSpy announced(m_service, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    ClickSnapshot();
    const std::string path = m_dialog->GetPlayer().GetSnapshotPath();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << "taken: " << path;
    EXPECT_EQ(0, announced.count()) << "no main window: no toast";
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT COUNT(*) FROM TInfo_SnapshotFile", rs);
    EXPECT_EQ(0, rs.GetInt(0)) << "and no record";
}

// In the program the main window is there: the picture is announced, and it is
// recorded against its camera only when the player knows the camera's key.
TEST_F(BasePlayWndTest, WithTheMainWindowASnapshotOfAKnownCameraIsAnnouncedAndRecorded) {
    // The program folder is a setting of the whole process. It points into the test's folder
    // before the window is built and is put back in the last line, because later tests read it
    // too.
    Kelo7310::SetCurExeDir(m_dir.Path());
    CUiSingleton<ClientRestoreMgr>::Instance()->LoadXml(QString::fromStdString(m_dir.File("none.xml")));
    auto window = std::make_unique<CMainWindow>(nullptr);
    // Constructing the window is enough to register it, and its destruction further down has to
    // remove it again.
    ASSERT_EQ(window.get(), Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow());
    m_dialog->m_uChannelLSH = m_cameras[1]->GetChannelLSH();
    m_dialog->m_uStreamLSH = m_cameras[1]->GetLSH();
    Play("gate.mp4");
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return m_dialog->GetPlayer().GetPlayedTime() > 0; }));
    QSignalSpy announced(m_service, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);

    // The row counts are totals for the table, not additions, so the order matters: the first
    // snapshot makes one row and the second, without a camera key, has to leave it at one.
    const struct {
        const char* what;
        unsigned int stream;
        int rows;
    } cases[] = {{"a known camera", m_cameras[1]->GetLSH(), 1}, {"no camera key", static_cast<unsigned int>(-1), 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialog->m_uStreamLSH = c.stream;
        const int before = announced.count();
        ClickSnapshot();
        const std::string path = m_dialog->GetPlayer().GetSnapshotPath();
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << "taken: " << path;
        ASSERT_EQ(before + 1, announced.count());
        EXPECT_EQ(QString::fromStdString(path), announced.last().at(0).toString());
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute("SELECT COUNT(*) FROM TInfo_SnapshotFile", rs);
        EXPECT_EQ(c.rows, rs.GetInt(0));
    }
    Kelo7310::CSQLite3Recordset rs;
    // The fields are read by position below: 0 and 1 are the keys, 2 the name, 3 the path and 4
    // the size. No WHERE is needed, since the loop has just shown that there is a single row.
    Kelo7310::CBaseProcess::Execute(
        "SELECT ChannelLSH, StreamLSH, FileName, FilePath, FileSize FROM TInfo_SnapshotFile", rs);
    // The recordset returns signed ints while the keys are unsigned, hence the casts before
    // comparing.
    EXPECT_EQ(m_cameras[1]->GetChannelLSH(), static_cast<unsigned int>(rs.GetInt(0)));
    EXPECT_EQ(m_cameras[1]->GetLSH(), static_cast<unsigned int>(rs.GetInt(1)));
    const QFileInfo recorded(QString::fromStdString(rs.GetString(3)));
    EXPECT_EQ(recorded.fileName().toStdString(), rs.GetString(2));
    EXPECT_EQ(recorded.size(), rs.GetInt64(4)) << "the size read from the file";
    EXPECT_GT(recorded.size(), 0);
    window.reset();
    EXPECT_EQ(nullptr, Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow());
    // The pages the main window made outlive it in the registry; they go with
    // this test's core, not at the program's exit.
    Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
    Kelo7310::SetCurExeDir(kelotest::ProcessFolder());
}

TEST_F(BasePlayWndTest, ClosingStopsForgetsTheFileAndReturnsToTheSmallSize) {
    Play("gate.mp4");
    m_dialog->findChild<QPushButton*>("m_p4CifBtn")->click();
    EXPECT_EQ(QSize(CPlayWndControls::k4CifWidth, CPlayWndControls::k4CifHeight), m_dialog->size());
    // Zoom is disabled while nothing plays, and a click on a disabled button has no effect, so
    // this needs the Play above.
    Form().m_pBtnZoom->click();
    EXPECT_TRUE(m_dialog->IsZoom());
    // Without being shown first, the dialog would be invisible anyway and the check after close
    // would prove nothing.
    m_dialog->show();
    m_dialog->close();
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_FALSE(m_dialog->IsZoom());
    EXPECT_TRUE(m_dialog->GetPlayFileName().empty());
    EXPECT_EQ(QSize(CPlayWndControls::kCifWidth, CPlayWndControls::kCifHeight), m_dialog->size());
    // Closing during playback logs the stop as well.
    EXPECT_EQ((std::vector<int>{1000, 1001}), LogTypes());
}

}  // namespace
