#include "EMapPreviewFixture.h"

#include "BusinessRelated/CameraLookup.h"
#include "PTZ/CPTZControlWnd.h"
#include "playback/CSoundTalkMgr.h"
#include "StreamConfig/CStreamConfig.h"
#include "CViewStoregeManager.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ui_CStreamConfigClass.h"
#include "ElectronicMap/CEMapPreviewBottom.h"
#include "ElectronicMap/CEMapPreviewPlayDlg.h"
#include "PreviewEx/CRecordInit.h"
#include "playback/CPreviewPlayFrame.h"
#include "simctl/SimPlayerControl.h"
#include "Public/struFrameTypeData.h"
#include "sim/AdvanceClock.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;
using EMapButton = CEMapPreviewBottom::ButtonId;

QImage EMapPicture(const QString& path) { return QIcon(path).pixmap(16, 16).toImage(); }
QImage EMapIconOf(const QToolButton* button) { return button->icon().pixmap(16, 16).toImage(); }

// One pop-up, shown, over the demo cameras.
class EMapPreviewPlayDlgTest : public kelotest::EMapPreviewFixture {
protected:
    void SetUp() override {
        EMapPreviewFixture::SetUp();
        CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        m_window = std::make_unique<CEMapPreviewPlayDlg>(nullptr);
        m_window->ShowWnd();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        m_window.reset();
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
        Kelo7310::CSingleton<CModelManager>::Instance()->Clear();
        Kelo7310::CSingleton<CModelManager>::Instance()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        EMapPreviewFixture::TearDown();
    }

    // Started, and its start delivered.
    void Preview(CHandle<CStream> camera) {
        ASSERT_TRUE(m_window->StartPreview(camera));
        ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(Preview()->getPort()) > 0; }));
        QCoreApplication::processEvents();
    }
    CPreviewStream* Preview() const { return m_window->GetStreamPreview(); }
    QToolButton* ButtonOf(EMapButton id) const { return m_window->GetBottom()->Button(id); }
    QWidget* Video() const { return m_window->GetVideoWidget(); }
    int W() const { return Video()->width(); }
    int H() const { return Video()->height(); }
    Kelo7310::CChannel* PtzChannel() { return m_ptz->GetChannelHandle().operator->(); }
    // The PTZ camera previewed with its panel shown and mouse PTZ on.
    void SteerPtz() {
        Preview(m_ptz);
        m_window->ShowPTZ();
        ASSERT_TRUE(m_window->GetPTZControlWnd()->isVisible());
        ASSERT_TRUE(m_window->IsPTZOpen());
        simctl::ClearCallLog();
    }
    static std::string FrameOf(const std::string& detail) {
        static const std::regex pattern("frame=(\\d+,\\d+,\\d+,\\d+)");
        std::smatch match;
        return std::regex_search(detail, match, pattern) ? match[1].str() : detail;
    }
    // The picture rectangle a region call asks for; empty for the whole
    // picture.
    static std::vector<int> RegionRect(const std::string& detail) {
        static const std::regex pattern("enable=1 rect=(-?\\d+),(-?\\d+),(-?\\d+),(-?\\d+)");
        std::smatch match;
        std::vector<int> rect;
        if (std::regex_search(detail, match, pattern)) {
            for (int i = 1; i <= 4; ++i) {
                rect.push_back(std::stoi(match[i].str()));
            }
        }
        return rect;
    }
    static std::string Frame(int sx, int sy, int ex, int ey) {
        return std::to_string(sx) + "," + std::to_string(sy) + "," + std::to_string(ex) + "," + std::to_string(ey);
    }

    std::unique_ptr<CEMapPreviewPlayDlg> m_window;
};

TEST_F(EMapPreviewPlayDlgTest, TheBarHoldsTheSevenButtonsInOrderAndStaysHidden) {
    struct Row {
        EMapButton id;
        const char* icon;
        const char* tip;
    };
    const Row rows[] = {
        {EMapButton::Snapshot, ":/images/MainView/Preview/snapshot.png", "Snapshot"},
        {EMapButton::Record, ":/images/MainView/Preview/record.png", "Record"},
        {EMapButton::VoiceTalk, ":/images/MainView/Preview/speech.png", "Voice Talk"},
        {EMapButton::DigitalZoom, ":/images/MainView/Preview/eZoom.png", "Digital Zoom"},
        {EMapButton::PTZ, ":/images/MainView/Preview/PTZ.png", "PTZ"},
        {EMapButton::CameraConfigure, ":/images/MainView/Preview/stream_configure.png", "Camera Configure"},
        {EMapButton::Voice, ":/images/public/Volume/CloseSound.png", "Voice"},
    };
    CEMapPreviewBottom* bar = m_window->GetBottom();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(CPlayWndBottom::kBarHeight, bar->height());
    EXPECT_EQ(QRect(Video()->x(), Video()->y() + H() - 28, W(), 28), bar->geometry()) << "the video's bottom strip";
    // Wide enough for all of them, laid out as shown.
    bar->show();
    bar->resize(400, 28);
    QCoreApplication::processEvents();
    int lastX = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tip);
        QToolButton* button = ButtonOf(row.id);
        EXPECT_FALSE(EMapPicture(QString::fromLatin1(row.icon)).isNull());
        EXPECT_EQ(EMapPicture(QString::fromLatin1(row.icon)), EMapIconOf(button));
        EXPECT_EQ(QString::fromLatin1(row.tip), button->toolTip());
        EXPECT_EQ(QSize(25, 25), button->size());
        EXPECT_GT(button->x(), lastX) << "right-aligned in the table's order";
        lastX = button->x();
    }
    EXPECT_GT(lastX, 300);

    // The client's switch keeps the bar away from the pointer.
    bar->hide();
    ASSERT_FALSE(IsShowPlayWndToolsBar());
    m_window->MouseEnter();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(EMapPreviewPlayDlgTest, StatesSetTheIconsAndTalkStatesOfOtherCamerasChangeNothing) {
    Preview(m_fixed);
    const unsigned key = m_fixed->GetLSH();
    struct Row {
        const char* what;
        std::function<void()> state;
        EMapButton id;
        const char* icon;
    };
    const auto preview = [&](CPreviewStream::StateType s) { return [&, s] { m_window->UpdatePreviewState(s, key); }; };
    const auto talk = [&](int s, unsigned k) {
        return [&, s, k] { m_window->VoidTalkChanged(static_cast<Kelo7310::CStreamVoiceIntercom::StateType>(s), k); };
    };
    const Row rows[] = {
        {"recording", preview(CPreviewStream::StateRecordStarted), EMapButton::Record,
         ":/images/MainView/Preview/Recording.png"},
        {"recording stopped", preview(CPreviewStream::StateRecordStopped), EMapButton::Record,
         ":/images/MainView/Preview/record.png"},
        {"sound", preview(CPreviewStream::StateSoundOpened), EMapButton::Voice, ":/images/public/Volume/OpenSound.png"},
        {"sound closed", preview(CPreviewStream::StateSoundClosed), EMapButton::Voice,
         ":/images/public/Volume/CloseSound.png"},
        {"talking", talk(1, key), EMapButton::VoiceTalk, ":/images/MainView/Preview/Talking.png"},
        {"another camera stops", talk(2, m_ptz->GetLSH()), EMapButton::VoiceTalk,
         ":/images/MainView/Preview/Talking.png"},
        {"no camera stops", talk(2, 0xFFFFFFFFu), EMapButton::VoiceTalk, ":/images/MainView/Preview/Talking.png"},
        {"talk stopped", talk(2, key), EMapButton::VoiceTalk, ":/images/MainView/Preview/speech.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.state();
        EXPECT_EQ(EMapPicture(QString::fromLatin1(row.icon)), EMapIconOf(ButtonOf(row.id)));
    }
    EXPECT_TRUE(Reported().empty());
    talk(3, m_ptz->GetLSH())();
    EXPECT_TRUE(Reported().empty());
    talk(3, key)();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<QString>{"Voice talk exception."}, m_toasts);
    m_toasts.clear();
}

TEST_F(EMapPreviewPlayDlgTest, AZeroChannelDisablesFiveButtonsUntilAnotherCameraPlays) {
    const EMapButton filtered[] = {EMapButton::Snapshot, EMapButton::VoiceTalk, EMapButton::DigitalZoom,
                                   EMapButton::PTZ, EMapButton::CameraConfigure};
    Preview(m_zero);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !ButtonOf(EMapButton::Snapshot)->isEnabled(); }));
    for (EMapButton id : filtered) {
        EXPECT_FALSE(ButtonOf(id)->isEnabled()) << ButtonOf(id)->toolTip().toStdString();
    }
    EXPECT_TRUE(ButtonOf(EMapButton::Record)->isEnabled());
    EXPECT_TRUE(ButtonOf(EMapButton::Voice)->isEnabled());

    Preview(m_fixed);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return ButtonOf(EMapButton::Snapshot)->isEnabled(); }));
    for (EMapButton id : filtered) {
        EXPECT_TRUE(ButtonOf(id)->isEnabled()) << ButtonOf(id)->toolTip().toStdString();
    }
}

TEST_F(EMapPreviewPlayDlgTest, ARefusedRightIsShownAndNothingElseHappens) {
    LoginOperator();
    Grant(tagPermissionData::Preview, m_ptz);
    Preview(m_ptz);
    Reported();
    const size_t rowsBefore = OperationRows().size();
    struct Row {
        void (CEMapPreviewPlayDlg::*click)();
        const char* refusal;
    };
    const Row rows[] = {
        {&CEMapPreviewPlayDlg::PreviewRecord, "Gate PTZ No record privilege."},
        {&CEMapPreviewPlayDlg::VoiceTalk, "Gate PTZ No voice talk privilege."},
        {&CEMapPreviewPlayDlg::ShowStreamConfig, "Gate PTZ No camera configure privilege."},
        {&CEMapPreviewPlayDlg::ShowPTZ, "Gate PTZ No PTZ control privilege."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.refusal);
        (m_window.get()->*row.click)();
        EXPECT_EQ(std::vector<QString>{QString::fromLatin1(row.refusal)}, Reported());
    }
    EXPECT_FALSE(Preview()->IsRecording());
    EXPECT_FALSE(m_window->GetPreviewFrame()->GetSoundTalkMgr()->IsVoiceTalk(m_ptz));
    EXPECT_EQ(nullptr, Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
                           qKelo7310::struFrameTypeData::CameraConfiguration));
    EXPECT_FALSE(m_window->GetPTZControlWnd()->isVisible());
    EXPECT_FALSE(m_window->IsPTZOpen());
    EXPECT_EQ(rowsBefore, OperationRows().size());
}

TEST_F(EMapPreviewPlayDlgTest, RecordTogglesAClipThatIsLoggedWhenItEnds) {
    Kelo7310::CRecordInit::Instance().Recreate();
    Preview(m_fixed);
    simctl::SetRecordFileBytes(1u << 30);
    m_window->PreviewRecord();
    ASSERT_TRUE(Preview()->IsRecording());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        return EMapIconOf(ButtonOf(EMapButton::Record)) == EMapPicture(":/images/MainView/Preview/Recording.png");
    }));
    kelotest::StepClockBy(25, 40);
    m_window->PreviewRecord();
    EXPECT_FALSE(Preview()->IsRecording());
    std::vector<int> types;
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        types.clear();
        for (const auto& row : OperationRows()) {
            types.push_back(row.type);
        }
        return std::find(types.begin(), types.end(), 206) != types.end();
    }));
    EXPECT_NE(types.end(), std::find(types.begin(), types.end(), 205));
    EXPECT_EQ(EMapPicture(":/images/MainView/Preview/record.png"), EMapIconOf(ButtonOf(EMapButton::Record)));
}

TEST_F(EMapPreviewPlayDlgTest, VoiceTalkIsLoggedAfterEachRequestAndSoundToggles) {
    Preview(m_fixed);
    CSoundTalkMgr* talk = m_window->GetPreviewFrame()->GetSoundTalkMgr();
    m_window->VoiceTalk();
    EXPECT_TRUE(talk->IsVoiceTalk(m_fixed));
    m_window->VoiceTalk();
    EXPECT_FALSE(talk->IsVoiceTalk(m_fixed));
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& row : OperationRows()) {
        if (row.type == 400 || row.type == 401) {
            rows.emplace_back(row.type, row.content);
            EXPECT_EQ(m_fixed->GetLSH(), row.camera);
        }
    }
    EXPECT_EQ((std::vector<std::pair<int, std::string>>{{400, "Start Voice Talk"}, {401, "Stop Voice Talk"}}), rows);

    m_window->VoiceCtrl();
    EXPECT_TRUE(Preview()->m_playStream.IsSoundOpened());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        return EMapIconOf(ButtonOf(EMapButton::Voice)) == EMapPicture(":/images/public/Volume/OpenSound.png");
    }));
    m_window->VoiceCtrl();
    EXPECT_FALSE(Preview()->m_playStream.IsSoundOpened());
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] {
        return EMapIconOf(ButtonOf(EMapButton::Voice)) == EMapPicture(":/images/public/Volume/CloseSound.png");
    }));
}

TEST_F(EMapPreviewPlayDlgTest, ASnapshotIsAnnouncedWithItsFileAndCameraSettingsGetTheCamera) {
    QSignalSpy shots(m_window.get(), &CEMapPreviewPlayDlg::SnapshotSig);
    m_window->Snapshot();
    EXPECT_EQ(0, shots.count()) << "nothing previewed";
    Preview(m_fixed);
    m_window->Snapshot();
    ASSERT_EQ(1, shots.count());
    const QString path = shots.at(0).at(0).toString();
    EXPECT_TRUE(path.startsWith(QString::fromStdString(m_dir.File("shots/")))) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path));

    m_window->ShowStreamConfig();
    auto* settings = qobject_cast<CStreamConfig*>(Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
        qKelo7310::struFrameTypeData::CameraConfiguration));
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ(13, settings->GetType());
    // The view lands on the camera through its chooser.
    auto* model = qobject_cast<CGroupModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(m_fixed, model->GetHStreamByIndex(settings->Form()->m_pGroupStreamCmb->GetCurrentIndex()));
    EXPECT_EQ(m_fixed, settings->GetCurrentStream());
}

// --- the mouse over the video ------------------------------------------------

TEST_F(EMapPreviewPlayDlgTest, EachRegionOfTheVideoStartsItsPtzCommand) {
    SteerPtz();
    const int w = W();
    const int h = H();
    ASSERT_GT(h, 3 * 28) << "a bottom row taller than the bar";
    struct Row {
        QPoint pos;
        unsigned command;
    };
    const Row rows[] = {
        {{0, 0}, 25},
        {{w / 3, h / 2}, 23},
        {{w / 3 + 1, h / 2}, 29},
        {{2 * (w / 3) - 1, h / 2}, 29},
        {{2 * (w / 3), h / 2}, 24},
        {{w / 2, h / 3}, 21},
        {{w / 2, h / 3 + 1}, 29},
        {{w - 1, 0}, 26},
        {{0, 2 * (h / 3)}, 27},
        {{w / 2, h - 29}, 22},
        {{w - 1, h - 29}, 28},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pos.x());
        SCOPED_TRACE(row.pos.y());
        EXPECT_EQ(row.command, CEMapPreviewPlayDlg::RegionCommand(row.pos, Video()->size()));
        if (row.command == 29) {
            continue;
        }
        Press(Video(), row.pos);
        EXPECT_EQ(std::vector<std::string>{std::to_string(row.command) + "+"}, PtzSent());
        Release(Video(), row.pos);
        EXPECT_EQ(std::vector<std::string>{"28-"}, PtzSent()) << "every release but the centre's stops";
    }
    // The strip under the bar: the bottom row sends nothing there.
    for (QPoint pos : {QPoint(0, h - 28), QPoint(w / 2, h - 1), QPoint(w - 1, h - 10)}) {
        Press(Video(), pos);
        EXPECT_TRUE(PtzSent().empty()) << pos.x() << "," << pos.y();
        Release(Video(), pos);
        PtzSent();
    }
    // The centre toggles auto pan; its release stops nothing.
    const QPoint centre(w / 2, h / 2);
    Press(Video(), centre);
    EXPECT_EQ(std::vector<std::string>{"29+"}, PtzSent());
    EXPECT_TRUE(PTZ_IsAutoTurn(Preview()));
    Release(Video(), centre);
    EXPECT_TRUE(PtzSent().empty());
    Press(Video(), centre);
    EXPECT_EQ(std::vector<std::string>{"29-"}, PtzSent());
    EXPECT_FALSE(PTZ_IsAutoTurn(Preview()));
}

TEST_F(EMapPreviewPlayDlgTest, PtzClickedTwiceKeepsThePanelAndTheCursorsButPressesSendNothing) {
    SteerPtz();
    m_window->ShowPTZ();
    EXPECT_TRUE(m_window->GetPTZControlWnd()->isVisible());
    EXPECT_FALSE(m_window->IsPTZOpen());
    const QPoint topLeft(5, 5);
    Hover(Video(), topLeft);
    EXPECT_EQ(QPixmap(":/images/cursor/Ptz_UpLeft.png").toImage(), m_window->cursor().pixmap().toImage());
    Hover(Video(), QPoint(W() / 2, H() / 2));
    EXPECT_EQ(QPixmap(":/images/cursor/Ptz_Auto.png").toImage(), m_window->cursor().pixmap().toImage());
    EXPECT_EQ(QPoint(12, 12), m_window->cursor().hotSpot());
    Press(Video(), topLeft);
    EXPECT_TRUE(PtzSent().empty());
    Release(Video(), topLeft);
    EXPECT_EQ(std::vector<std::string>{"28-"}, PtzSent());
    // The panel beside the window, top edges aligned.
    EXPECT_EQ(m_window->mapToGlobal(QPoint(0, 0)) + QPoint(m_window->width() + 2, 0),
              m_window->GetPTZControlWnd()->pos());
    EXPECT_EQ(QSize(205, 390), m_window->GetPTZControlWnd()->size());
}

TEST_F(EMapPreviewPlayDlgTest, ThePanelsButtonsAndZoomSwitchTheOtherModesOff) {
    SteerPtz();
    CPTZControlWnd* panel = m_window->GetPTZControlWnd();
    emit panel->ClickedCloseBtnSig();
    EXPECT_FALSE(m_window->IsPTZOpen());
    EXPECT_FALSE(panel->isVisible());

    m_window->ShowPTZ();
    m_window->OnEZoom();
    EXPECT_TRUE(m_window->IsZoomOpen());
    EXPECT_FALSE(m_window->IsPTZOpen()) << "zoom takes the mouse";
    m_window->ShowPTZ();
    emit panel->SignalOpen3DPos();
    EXPECT_FALSE(m_window->IsZoomOpen());
    EXPECT_FALSE(m_window->IsPTZOpen());
    EXPECT_EQ(CEMapPreviewBottom::ButtonStyle(), ButtonOf(EMapButton::DigitalZoom)->styleSheet());
}

TEST_F(EMapPreviewPlayDlgTest, ZoomDragsShowTheirRegionAndAClickTheWholePicture) {
    Preview(m_fixed);
    m_window->OnEZoom();
    ASSERT_TRUE(m_window->IsZoomOpen());
    EXPECT_EQ(CEMapPreviewBottom::ZoomOnStyle(), ButtonOf(EMapButton::DigitalZoom)->styleSheet());
    EXPECT_EQ(QPoint(11, 11), m_window->cursor().hotSpot());
    simctl::ClearCallLog();
    const int w = W();
    const int h = H();
    Press(Video(), QPoint(w / 4, h / 4));
    Drag(Video(), QPoint(3 * w / 4, 3 * h / 4));
    Release(Video(), QPoint(3 * w / 4, 3 * h / 4));
    std::vector<std::string> regions = Calls("Movra4_SetDisplayRegion");
    ASSERT_EQ(1u, regions.size());
    // A quarter to three quarters of the 160 x 96 picture.
    const std::vector<int> rect = RegionRect(regions[0]);
    ASSERT_EQ(4u, rect.size()) << regions[0];
    EXPECT_NEAR(40, rect[0], 1);
    EXPECT_NEAR(24, rect[1], 1);
    EXPECT_NEAR(120, rect[2], 1);
    EXPECT_NEAR(72, rect[3], 1);
    EXPECT_EQ(QPoint(w / 4, h / 4), m_window->GetRectStart());
    EXPECT_EQ(QPoint(3 * w / 4, 3 * h / 4), m_window->GetRectEnd());

    // A drag past the video's edge ends at the edge.
    Press(Video(), QPoint(w / 2, h / 2));
    Drag(Video(), QPoint(w + 300, h + 200));
    EXPECT_EQ(QPoint(w, h), m_window->GetRectEnd());
    Release(Video(), QPoint(w + 300, h + 200));

    // A click, and a drag from right to left: the whole picture.
    for (QPoint end : {QPoint(w / 2, h / 2), QPoint(w / 4, h / 4)}) {
        simctl::ClearCallLog();
        Press(Video(), QPoint(w / 2, h / 2));
        Drag(Video(), end);
        Release(Video(), end);
        regions = Calls("Movra4_SetDisplayRegion");
        ASSERT_EQ(1u, regions.size());
        EXPECT_TRUE(RegionRect(regions[0]).empty()) << regions[0];
    }
    m_window->OnEZoom();
    EXPECT_FALSE(m_window->IsZoomOpen());
    EXPECT_EQ(CEMapPreviewBottom::ButtonStyle(), ButtonOf(EMapButton::DigitalZoom)->styleSheet());
}

TEST_F(EMapPreviewPlayDlgTest, A3DDragSendsItsFrameAndTheCallbackLivesOnlyDuringTheDrag) {
    SteerPtz();
    PtzChannel()->m_b3DPosition = true;
    const int w = W();
    const int h = H();
    Press(Video(), QPoint(w / 4, h / 4));
    std::vector<std::string> draws = Calls("Movra4_RegisterDrawFun");
    ASSERT_EQ(1u, draws.size());
    EXPECT_EQ(0u, draws[0].find("callback")) << draws[0];
    EXPECT_TRUE(m_window->IsDrawRegistered());
    Drag(Video(), QPoint(3 * w / 4, 3 * h / 4));
    Release(Video(), QPoint(3 * w / 4, 3 * h / 4));
    draws = Calls("Movra4_RegisterDrawFun");
    ASSERT_EQ(2u, draws.size());
    EXPECT_EQ(0u, draws[1].find("none")) << draws[1];
    EXPECT_FALSE(m_window->IsDrawRegistered());
    std::vector<std::string> zooms = Calls("NET_DVR_PTZSelZoomIn_EX");
    ASSERT_EQ(1u, zooms.size());
    EXPECT_EQ(Frame(w / 4 * 255 / w, h / 4 * 255 / h, 3 * w / 4 * 255 / w, 3 * h / 4 * 255 / h), FrameOf(zooms[0]));
    EXPECT_EQ(std::vector<std::string>{"28-"}, PtzSent()) << "no press command, the release's stop";

    // Released outside after moving there: within 0..255.
    Press(Video(), QPoint(w / 2, h / 2));
    Drag(Video(), QPoint(w + 400, h + 300));
    Release(Video(), QPoint(w + 400, h + 300));
    zooms = Calls("NET_DVR_PTZSelZoomIn_EX");
    ASSERT_EQ(1u, zooms.size());
    EXPECT_EQ(Frame(w / 2 * 255 / w, h / 2 * 255 / h, 255, 255), FrameOf(zooms[0]));
    PtzSent();

    // A vertical drag: no frame.
    Press(Video(), QPoint(w / 2, 10));
    Drag(Video(), QPoint(w / 2, h - 40));
    Release(Video(), QPoint(w / 2, h - 40));
    EXPECT_TRUE(Calls("NET_DVR_PTZSelZoomIn_EX").empty());
    PtzSent();

    // Hidden mid-drag: the callback goes with the window.
    Press(Video(), QPoint(10, 10));
    Drag(Video(), QPoint(60, 60));
    m_window->hide();
    draws = Calls("Movra4_RegisterDrawFun");
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(0u, draws.back().find("none")) << draws.back();
    EXPECT_FALSE(m_window->IsDrawRegistered());
    EXPECT_EQ(m_window->GetRectStart(), m_window->GetRectEnd()) << "nothing left to draw";
    EXPECT_EQ(0, m_window->DrawRectWithOpenGL());

    // Stopped mid-drag: given up as well.
    m_window->ShowWnd();
    Press(Video(), QPoint(10, 10));
    Drag(Video(), QPoint(60, 60));
    ASSERT_TRUE(m_window->IsDrawRegistered());
    m_window->StopPreview();
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !m_window->IsDrawRegistered(); }));
    EXPECT_EQ(0, m_window->DrawRectWithOpenGL());
}

TEST_F(EMapPreviewPlayDlgTest, AStopOfAnUnknownCameraHidesTheBarAndStopsRecordingWithoutALog) {
    Kelo7310::CRecordInit::Instance().Recreate();
    Preview(m_fixed);
    simctl::SetRecordFileBytes(1u << 30);
    ASSERT_TRUE(Preview()->StartRecord());
    m_window->GetBottom()->show();
    m_window->UpdatePreviewState(CPreviewStream::StatePreviewStopped, 0xFFFFFFF0u);
    EXPECT_FALSE(m_window->GetBottom()->isVisible());
    EXPECT_FALSE(Preview()->IsRecording());
    for (const auto& row : OperationRows()) {
        EXPECT_NE(201, row.type);
    }
    Reported();

    // The other states' texts.
    m_window->UpdatePreviewState(CPreviewStream::StateRecordException, m_fixed->GetLSH());
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<QString>{"The disk free space is not enough for recording."}, m_toasts);
    m_toasts.clear();
    m_window->UpdatePreviewState(CPreviewStream::StateStreamConnected, 0xFFFFFFF0u);
    EXPECT_TRUE(Reported().empty()) << "no camera has the key";
    m_window->UpdatePreviewState(CPreviewStream::StateStreamConnected, m_fixed->GetLSH());
    EXPECT_EQ(std::vector<QString>{"Lobby Reconnect successful."}, Reported());
    m_window->UpdatePreviewState(CPreviewStream::StateStreamConnectFailed, m_fixed->GetLSH());
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("Lobby Get stream failed, begin reconnect.")) << shown[0].toStdString();
}

TEST_F(EMapPreviewPlayDlgTest, HidingTheWindowHidesThePanelWhichStaysHiddenWhenItComesBack) {
    SteerPtz();
    m_window->hide();
    EXPECT_FALSE(m_window->GetPTZControlWnd()->isVisible());
    m_window->ShowWnd();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(m_window->GetPTZControlWnd()->isVisible());
}

}  // namespace
