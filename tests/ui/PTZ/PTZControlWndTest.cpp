#include "PtzPanelFixture.h"

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "BusinessRelated/CameraLookup.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/CInputInfoDlg.h"
#include "Public/ToolTip/CToolTip.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

using kelotest::PtzPanelFixture;

class PTZControlWndTest : public PtzPanelFixture {
protected:
    static void Key(QWidget* panel, QEvent::Type type, int key, bool repeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(panel, &event);
    }
};

TEST_F(PTZControlWndTest, ThePadSendsTheLeftButtonsStartAndStopAtTheSlidersSpeed) {
    CPTZControlWnd* panel = Panel(kMain);
    EXPECT_EQ(1, Ui(panel).m_pSliderSpeed->minimum());
    EXPECT_EQ(7, Ui(panel).m_pSliderSpeed->maximum());
    EXPECT_EQ(4, panel->GetSpeed());
    Ui(panel).m_pSliderSpeed->setValue(6);
    Press(Ui(panel).m_pBtnLeft, Qt::RightButton);
    Release(Ui(panel).m_pBtnLeft, Qt::RightButton);
    EXPECT_TRUE(Calls().empty());
    Press(Ui(panel).m_pBtnLeft, Qt::LeftButton);
    Release(Ui(panel).m_pBtnLeft, Qt::LeftButton);
    Press(Ui(panel).m_pBtnFocusPointSub, Qt::LeftButton);
    EXPECT_EQ((std::vector<std::string>{"command=23 stop=0 speed=6", "command=23 stop=1 speed=6",
                                        "command=14 stop=0 speed=6"}),
              Calls());

    // Every pad and lens button with its code; the row marks and the middle
    // have none, nor has a disabled button.
    auto& ui = Ui(panel);
    // clang-format off
    const std::pair<QWidget*, unsigned> codes[] = {
        {ui.m_pBtnLeftUp, UP_LEFT},          {ui.m_pBtnUp, TILT_UP},
        {ui.m_pBtnRightUp, UP_RIGHT},        {ui.m_pBtnLeft, PAN_LEFT},
        {ui.m_pBtnRight, PAN_RIGHT},         {ui.m_pBtnLeftDown, DOWN_LEFT},
        {ui.m_pBtnDown, TILT_DOWN},          {ui.m_pBtnRightDown, DOWN_RIGHT},
        {ui.m_pBtnFocusDistanceAdd, ZOOM_IN}, {ui.m_pBtnFocusDistanceSub, ZOOM_OUT},
        {ui.m_pBtnFocusPointAdd, FOCUS_NEAR}, {ui.m_pBtnFocusPointSub, FOCUS_FAR},
        {ui.m_pBtnApertureAdd, IRIS_OPEN},   {ui.m_pBtnApertureSub, IRIS_CLOSE},
        {ui.m_pBtnMiddle, 0xFFFFFFFFu},      {ui.m_pBtnApertureSub_2, 0xFFFFFFFFu},
        {ui.m_pBtnApertureSub_3, 0xFFFFFFFFu}, {ui.m_pBtnApertureSub_4, 0xFFFFFFFFu},
    };
    // clang-format on
    for (const auto& c : codes) {
        EXPECT_EQ(c.second, panel->GetPTZCommand(c.first)) << c.first->objectName().toStdString();
    }
    panel->SetEnableControl(false);
    EXPECT_EQ(0xFFFFFFFFu, panel->GetPTZCommand(ui.m_pBtnUp));
}

// Auto pan ends on every panel of the camera when a direction is accepted;
// the camera stops by itself, so no stop of auto pan goes out.
TEST_F(PTZControlWndTest, AnAcceptedDirectionEndsAutoPanOnEveryPanelOfTheChannel) {
    CPTZControlWnd* first = Panel(kMain);
    CPTZControlWnd* second = Panel(kSub);
    ASSERT_TRUE(first->PTZControl(PAN_AUTO, 0, 0));
    EXPECT_TRUE(PTZ_IsAutoTurn(Preview(kSub)));
    EXPECT_EQ(Ui(second).m_pBtnMiddle->styleSheet(), Ui(first).m_pBtnMiddle->styleSheet());
    const QString active = Ui(second).m_pBtnMiddle->styleSheet();
    simctl::ClearCallLog();

    Press(Ui(second).m_pBtnDown, Qt::LeftButton);
    EXPECT_FALSE(PTZ_IsAutoTurn(Preview(kMain)));
    EXPECT_NE(active, Ui(first).m_pBtnMiddle->styleSheet());
    EXPECT_EQ((std::vector<std::string>{"command=22 stop=0 speed=4"}), Calls());
}

TEST_F(PTZControlWndTest, AHeldArrowKeySendsOneStartAndOneStop) {
    CPTZControlWnd* panel = Panel(kMain);
    Key(panel, QEvent::KeyPress, Qt::Key_Right);
    for (int i = 0; i < 3; ++i) {
        Key(panel, QEvent::KeyRelease, Qt::Key_Right, true);
        Key(panel, QEvent::KeyPress, Qt::Key_Right, true);
    }
    Key(panel, QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_EQ((std::vector<std::string>{"command=24 stop=0 speed=4", "command=24 stop=1 speed=4"}), Calls());
}

// The light blinks in every panel of the camera on the widget clock;
// switching it off anywhere stops all of them.
TEST_F(PTZControlWndTest, TheLightBlinksInEveryPanelOfTheChannel) {
    CPTZControlWnd* first = Panel(kMain);
    CPTZControlWnd* second = Panel(kAgain);
    CPTZControlWnd* other = Panel(kOther);
    ASSERT_TRUE(first->ChangeLightState());
    for (const char* shown : {kLightOff, kLightOn, kLightOff}) {
        CTimerFactory::AdvanceClock(500);
        EXPECT_TRUE(IconIs(Ui(first).m_pBtnLight, shown));
        EXPECT_TRUE(IconIs(Ui(second).m_pBtnLight, shown));
        EXPECT_TRUE(IconIs(Ui(other).m_pBtnLight, kLightOff));
    }
    ASSERT_TRUE(second->PTZControl(LIGHT_PWRON, 0, 0));
    EXPECT_EQ((std::vector<std::string>{"command=2 stop=0 speed=4", "command=2 stop=1 speed=4"}), Calls());
    for (int i = 0; i < 3; ++i) {
        CTimerFactory::AdvanceClock(500);
        EXPECT_TRUE(IconIs(Ui(first).m_pBtnLight, kLightOff));
        EXPECT_TRUE(IconIs(Ui(second).m_pBtnLight, kLightOff));
    }
}

TEST_F(PTZControlWndTest, LeavingOrClosingSwitchesThreeDPositioningOff) {
    CPTZControlWnd* panel = Panel(kMain);
    int opened = 0;
    QObject::connect(panel, &CPTZControlWnd::SignalOpen3DPos, [&] { ++opened; });
    panel->OnClickBtn3D();
    EXPECT_EQ(1, opened);
    EXPECT_TRUE(PTZ_Is3DPosition(Preview(kSub)));
    panel->SetControlHandle(Preview(kOther));
    EXPECT_FALSE(PTZ_Is3DPosition(Preview(kMain))) << "the channel left behind";

    // Escape: 3D off, hidden, unbound.
    panel->show();
    panel->OnClickBtn3D();
    ASSERT_TRUE(PTZ_Is3DPosition(Preview(kOther)));
    Key(panel, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(PTZ_Is3DPosition(Preview(kOther)));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(nullptr, panel->GetControlHandle());
    EXPECT_FALSE(Kelo7310::CSingleton<CPTZMgr>::Instance()->ContainWnd(panel));

    // Return: hidden, still bound.
    panel->SetControlHandle(Preview(kOther));
    panel->show();
    Key(panel, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Preview(kOther), panel->GetControlHandle());
    EXPECT_TRUE(panel->GetStream() == m_streams[kOther]);
}

// Without the PTZ right the panel is bound but sends nothing, whichever
// road a command takes; nothing is said.
TEST_F(PTZControlWndTest, WithoutTheRightNothingIsSent) {
    LoginOperator();
    CPTZControlWnd* panel = Panel(kMain);
    Ui(panel).m_pTabWidget->setCurrentIndex(2);
    panel->SetControlHandle(Preview(kSub));
    simctl::ClearCallLog();
    EXPECT_FALSE(panel->IsEnableControl());
    EXPECT_EQ(0, Ui(panel).m_pTabWidget->currentIndex());
    Key(panel, QEvent::KeyPress, Qt::Key_Left);
    Key(panel, QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_FALSE(panel->PTZControl(PAN_LEFT, 0, 4));
    EXPECT_FALSE(panel->CallPtzBasicFunc(PAN_LEFT, 0, 4));
    EXPECT_FALSE(panel->CallPreset(1));
    EXPECT_FALSE(panel->ChangeLightState());
    EXPECT_FALSE(panel->ChangeAutoTurnState());
    NET_DVR_POINT_FRAME frame{10, 10, 100, 100, 0};
    EXPECT_FALSE(panel->PTZSelZoomIn(&frame));
    EXPECT_EQ(0u, PtzCallCount());
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(Kelo7310::CSingleton<CPTZMgr>::Instance()->ContainWnd(panel)) << "its displays still follow";

    Kelo7310::CPermissionDataProcess::InsertPermisWithStreamLSH(OperatorKey(), Kelo7310::tagPermissionData::PTZControl,
                                                                m_streams[kMain]->GetLSH());
    LoginOperator();
    panel->SetControlHandle(Preview(kMain));
    EXPECT_TRUE(panel->IsEnableControl());
    EXPECT_TRUE(panel->PTZControl(PAN_LEFT, 0, 0));
}

TEST_F(PTZControlWndTest, ARefusedOneTouchFocusIsToastedWithoutAnEventRow) {
    CPTZControlWnd* panel = Panel(kMain);
    EXPECT_FALSE(Ui(panel).m_pBtnKeyFocus->isVisibleTo(panel));
    EXPECT_FALSE(Ui(panel).m_pBtnResetPos->isVisibleTo(panel));
    panel->ClickBtnOneKeyFocus();
    panel->ClickBtnResetPosition();
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_FocusOnePush"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_ResetLens"));
    simctl::FailNextCall("NET_DVR_FocusOnePush", NET_DVR_NETWORK_FAIL_CONNECT, 1);
    const int rows = Events()->rowCount();
    panel->ClickBtnOneKeyFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, m_toasts.size());
    EXPECT_TRUE(m_toasts[0].startsWith(QStringLiteral("Onekey focus failed. "))) << m_toasts[0].toStdString();
    EXPECT_GT(m_toasts[0].size(), QStringLiteral("Onekey focus failed. ").size());
    EXPECT_EQ(rows, Events()->rowCount());
    m_toasts.clear();

    // A fixed camera refuses like any PTZ call.
    CPTZControlWnd* fixed = Panel(kFixed);
    fixed->ClickBtnResetPosition();
    QCoreApplication::processEvents();
    ASSERT_EQ(1u, m_toasts.size());
    EXPECT_TRUE(m_toasts[0].startsWith(QStringLiteral("Reset length failed. ")));
    m_toasts.clear();
}

// --- presets and pattern ---------------------------------------------------------

TEST_F(PTZControlWndTest, ThePresetTableShowsDefaultsAndStoredNames) {
    ASSERT_TRUE(ChannelOf(kMain)->SetPresetName("Door", 4));
    auto fresh = std::make_unique<CPTZControlWnd>(nullptr, PTZTYPE_STREAM);
    CTableView* table = fresh->Form()->m_pTreeViewPreset;
    ASSERT_EQ(255, table->GetRowCount());
    EXPECT_EQ(QStringLiteral("01"), table->GetText(0, 0));
    EXPECT_EQ(QStringLiteral("255"), table->GetText(254, 0));
    EXPECT_EQ(QStringLiteral("Preset 4"), table->GetText(3, 1));
    fresh->SetControlHandle(Preview(kSub));
    EXPECT_EQ(QStringLiteral("Door"), table->GetText(3, 1));
    EXPECT_EQ(QStringLiteral("Preset 3"), table->GetText(2, 1));
    EXPECT_EQ(QStringLiteral("Preset 5"), table->GetText(4, 1));
    fresh->SetControlHandle(nullptr);
    EXPECT_EQ(QStringLiteral("Preset 4"), table->GetText(3, 1));
}

// The name dialog: a name another row shows is refused with a tooltip and
// nothing sent; the row's own name and another case are accepted; a save
// reaches every panel of the channel.
TEST_F(PTZControlWndTest, SavingAPresetNamesItInEveryPanelOfTheChannel) {
    CPTZControlWnd* panel = Panel(kMain);
    CPTZControlWnd* second = Panel(kAgain);
    CPTZControlWnd* other = Panel(kOther);
    CTableView* table = Ui(panel).m_pTreeViewPreset;
    std::vector<QString> names;
    QString title;
    CModalSeam::ScopedHooks hooks(nullptr, [&](QDialog& dialog) {
        auto& input = dynamic_cast<CInputInfoDlg&>(dialog);
        title = input.GetTitle();
        for (const QString& name : names) {
            emit input.ClickedOKSig(name, QPoint(10, 10));
            if (dialog.result() == QDialog::Accepted) {
                return QDialog::Accepted;
            }
        }
        return QDialog::Rejected;
    });

    table->setCurrentIndex(table->SetIndex(4, 0));
    names = {QStringLiteral("Preset 3")};
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(QStringLiteral("Add Preset"), title);
    EXPECT_EQ(QStringLiteral("This preset name already exist."), CToolTip::text());
    EXPECT_TRUE(Calls("NET_DVR_PTZPreset_Other").empty());
    names = {QStringLiteral("Preset 3"), QStringLiteral("preset 3")};
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(QStringLiteral("preset 3"), table->GetText(4, 1));
    names = {QStringLiteral("preset 3")};
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(QStringLiteral("Modify Preset"), title);

    table->setCurrentIndex(table->SetIndex(6, 0));
    names = {QStringLiteral("Gate")};
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(std::string("command=8 preset=7"), Calls("NET_DVR_PTZPreset_Other").back());
    EXPECT_EQ("Gate", ChannelOf(kMain)->GetPresetName(7));
    EXPECT_EQ(QStringLiteral("Gate"), Ui(second).m_pTreeViewPreset->GetText(6, 1));
    EXPECT_EQ(QStringLiteral("Preset 7"), Ui(other).m_pTreeViewPreset->GetText(6, 1));

    // Refused: the dialog closes, the name stays; the log row was written first.
    simctl::FailNextCall("NET_DVR_PTZPreset_Other", NET_DVR_PARAMETER_ERROR, 1);
    names = {QStringLiteral("Yard")};
    const size_t logged = OperationRows().size();
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ("Gate", ChannelOf(kMain)->GetPresetName(7));
    EXPECT_EQ(QStringLiteral("Gate"), table->GetText(6, 1));
    EXPECT_EQ(logged + 1, OperationRows().size());
    EXPECT_EQ("PTZ Control", OperationRows().back().content);
    EXPECT_EQ(1u, Reported().size());
}

// The channel keeps 64 bytes of a name: the field stops there, counting the
// bytes of the local code page, so no name is cut inside a character.
TEST_F(PTZControlWndTest, ThePresetNameFieldTakesSixtyFourBytes) {
    CPTZControlWnd* panel = Panel(kMain);
    QString kept;
    CModalSeam::ScopedHooks hooks(nullptr, [&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
        if (edit != nullptr) {
            edit->insert(QString(70, QLatin1Char('a')));
            kept = edit->text();
        }
        return QDialog::Rejected;
    });
    panel->OnClickBtnPresetEdit();
    EXPECT_EQ(64, kept.size());
}

TEST_F(PTZControlWndTest, ARefusedRemovalNamesThePreset) {
    CPTZControlWnd* panel = Panel(kMain);
    CTableView* table = Ui(panel).m_pTreeViewPreset;
    table->setCurrentIndex(table->SetIndex(6, 0));
    QString question;
    CModalSeam::ScopedHooks hooks(nullptr, [&](QDialog& dialog) {
        question = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel")) != nullptr
                       ? dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->text()
                       : QString();
        return 1;
    });
    simctl::FailNextCall("NET_DVR_PTZPreset_Other", NET_DVR_PARAMETER_ERROR, 1);
    panel->OnClickBtnPresetRemove();
    EXPECT_EQ(QStringLiteral("Are you sure want to delete?"), question);
    EXPECT_EQ((std::vector<std::string>{"command=9 preset=7"}), Calls("NET_DVR_PTZPreset_Other"));
    const std::vector<QString> rows = Reported();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(QStringLiteral("Delete preset failed: Preset 7"), rows[1]);

    ASSERT_TRUE(ChannelOf(kMain)->SetPresetName("Gate", 7));
    panel->OnClickBtnPresetRemove();
    EXPECT_EQ("", ChannelOf(kMain)->GetPresetName(7));
    EXPECT_EQ(QStringLiteral("Preset 7"), table->GetText(6, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{QStringLiteral("Delete preset success.")}), m_toasts);
    m_toasts.clear();
}

TEST_F(PTZControlWndTest, ThePatternButtonsFollowTheChannelsPatternModes) {
    CPTZControlWnd* panel = Panel(kMain);
    CPTZControlWnd* second = Panel(kSub);
    auto states = [&](CPTZControlWnd* p) {
        return std::vector<bool>{Ui(p).m_pBtnPatternRun->isEnabled(), Ui(p).m_pBtnPatternStop->isEnabled(),
                                 Ui(p).m_pBtnPatternStart->isEnabled(), Ui(p).m_pBtnPatternEnd->isEnabled()};
    };
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), states(panel));
    panel->OnClickBtnPatternStart();
    EXPECT_EQ((std::vector<bool>{false, false, false, true}), states(panel));

    // The second panel's buttons were not refreshed: its run is refused.
    int boxes = 0;
    {
        CModalSeam::ScopedHooks hooks(nullptr, [&](QDialog&) {
            ++boxes;
            return 0;
        });
        second->OnClickBtnPatternRun();
    }
    EXPECT_EQ(1, boxes);
    EXPECT_EQ((std::vector<std::string>{"command=34"}), Calls("NET_DVR_PTZTrack_Other"));

    panel->OnClickBtnPatternEnd();
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), states(panel));
    panel->OnClickBtnPatternRun();
    EXPECT_EQ((std::vector<bool>{false, true, false, false}), states(panel));
    panel->OnStopRunPattern();
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), states(panel));
    EXPECT_EQ((std::vector<std::string>{"command=34", "command=35", "command=36", "command=44"}),
              Calls("NET_DVR_PTZTrack_Other"));
}

}  // namespace
