/*
 * Drives the playback page built by the fixture through its slots and its private data, then reads
 * the result back from the widgets and from maps keyed by window id. Ids run from 0 while the
 * names shown run from 01. A test that needs a playback gives a window one with Install and, where
 * it has to run, starts it with Play afterwards. Questions and menus are taken by the hooks from
 * Answer, which work as long as the returned object lives. Cameras deleted from their group reach
 * the page through the event loop, so events are processed before the checks.
 */
#include "PlaybackPageFixture.h"

#include "playback/CInterfaceSplitManager.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/Slider/CSlider.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/Volume/CVolumeButton.h"
#include "playback/CPlaybackTagToolBar.h"
#include "sim/AdvanceClock.h"

#include <QItemSelectionModel>
#include <QStandardItem>

namespace {

using kelotest::PlaybackPageFixture;
using Split = CInterfaceSplitManager::SplitType;

class PlaybackPageTest : public PlaybackPageFixture {
protected:
    Split Division() const { return Data()->m_pSplitManager->GetSplitType(); }
    // The index belongs to the page's group model, which is also the model behind the tree's
    // selection, so it serves both for check states and for selecting. It is looked up anew at
    // each use because a plain QModelIndex must not be kept across the removal of rows.
    QModelIndex CameraRow(const Kelo7310::CHandle<Kelo7310::CStream>& camera) const {
        return m_page->GroupModel()->GetStreamIndex(camera);
    }
};

TEST_F(PlaybackPageTest, TheRegistryBuildsAnIdlePageOfSixteenWindowsInTwoByTwo) {
    EXPECT_EQ(5, m_page->GetType());
    EXPECT_EQ(m_page, Registry()->GetViewByType(5));
    QStringList rows;
    for (int id = 0; id < 16; ++id) {
        CPlaybackWnd* window = m_page->findChild<CPlaybackWnd*>(QString("pPlaybackWnd%1").arg(id));
        ASSERT_NE(nullptr, window) << id;
        EXPECT_EQ(Window(id), window);
        EXPECT_EQ(static_cast<unsigned>(id), window->GetId());
        // The number is padded to two digits and starts at one: id 0 gives "Window01" and id 15
        // gives "Window16".
        rows << QString("Window%1").arg(id + 1, 2, 10, QChar('0'));
    }
    EXPECT_EQ(rows, Form()->m_pMultiTimeSlider->GetChartNames());
    EXPECT_EQ(Split::Split2x2_4, Division());
    EXPECT_EQ(0, Data()->m_iSelectWnd);
    EXPECT_TRUE(Window(0)->IsSelected());
    for (QWidget* control : std::initializer_list<QWidget*>{
             Form()->m_pBtnStartPlay, Form()->m_pBtnStopPlay, Form()->m_pBtnSlowPlay, Form()->m_pBtnFastPlay,
             Form()->m_pBtnFramePlay, Form()->m_pVolumeBtn, Form()->m_pCardCkBox, Form()->m_pCardLEdit}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    // Children of a page that is not shown report isVisible() as false whatever their own state,
    // so the checks below prove something only once the page is up.
    m_page->show();
    EXPECT_FALSE(Form()->m_pSyncBtn->isVisible());
    EXPECT_FALSE(Form()->m_pFullScreenBtn->isVisible());
    EXPECT_FALSE(Data()->m_pDynamicFrame->isVisible());
    EXPECT_FALSE(Data()->m_pTagToolBar->isVisible());
    EXPECT_TRUE(m_page->IsEnableSwitch());
}

TEST_F(PlaybackPageTest, TheCardEditTakesOneToThirtyTwoDigitsWhileItsBoxIsChecked) {
    // The idle page has this box disabled, so it is enabled by hand to get at the link between the
    // box and the edit.
    Form()->m_pCardCkBox->setEnabled(true);
    Form()->m_pCardCkBox->setChecked(true);
    EXPECT_TRUE(Form()->m_pCardLEdit->isEnabled());
    const QValidator* validator = Form()->m_pCardLEdit->validator();
    ASSERT_NE(nullptr, validator);
    // Invalid means a keystroke is refused, as with a letter or a 33rd digit. Intermediate means
    // the text may stay while typing but is not a finished entry, which is the case for the empty
    // edit.
    struct Case {
        QString text;
        QValidator::State state;
    } cases[] = {{"1", QValidator::Acceptable},
                 {QString(32, '7'), QValidator::Acceptable},
                 {QString(33, '7'), QValidator::Invalid},
                 {"12a", QValidator::Invalid},
                 {"", QValidator::Intermediate}};
    // The loop variable is not const because validate() takes both the text and the cursor
    // position by non-const reference.
    for (Case& c : cases) {
        int position = 0;
        EXPECT_EQ(c.state, validator->validate(c.text, position)) << c.text.toStdString();
    }
    Form()->m_pCardCkBox->setChecked(false);
    EXPECT_FALSE(Form()->m_pCardLEdit->isEnabled());
}

// A division shows the windows from 0 up to its count minus one. With nine windows, selection 8 is
// therefore kept while 9 falls back to 0; with four, 2 is kept and 5 falls back.
TEST_F(PlaybackPageTest, DivisionsMoveAnUnshownSelectionToWindowZeroAndUseTheSynchronousBoxOnlyInTwoByTwo) {
    struct Case {
        int selected;
        void (*division)(CPlayBackWidget*);
        Split split;
        int selectedAfter;
        bool syncEnabled;
    } cases[] = {
        {5, [](CPlayBackWidget* p) { p->OnFourCut(); }, Split::Split2x2_4, 0, true},
        {2, [](CPlayBackWidget* p) { p->OnFourCut(); }, Split::Split2x2_4, 2, true},
        {3, [](CPlayBackWidget* p) { p->OnOneCut(); }, Split::Split1x1_1, 0, false},
        {0, [](CPlayBackWidget* p) { p->OnOneCut(); }, Split::Split1x1_1, 0, false},
        {8, [](CPlayBackWidget* p) { p->OnNineCut(); }, Split::Split3x3_9, 8, false},
        {9, [](CPlayBackWidget* p) { p->OnNineCut(); }, Split::Split3x3_9, 0, false},
        {15, [](CPlayBackWidget* p) { p->OnMoreCut(); }, Split::Split4x4_16, 15, false},
    };
    // setChecked() emits toggled only on a change. Checking first makes the unchecking a real
    // change, so its signal goes out even if the box started unchecked.
    Form()->m_pSynchronousChkBox->setChecked(true);
    Form()->m_pSynchronousChkBox->setChecked(false);
    for (const Case& c : cases) {
        // The selection is set before the division changes and may name a window the current
        // division does not show, such as 8 while a single window is displayed.
        Data()->SetSelectWnd(c.selected);
        c.division(m_page);
        EXPECT_EQ(c.split, Division()) << c.selected;
        EXPECT_EQ(c.selectedAfter, Data()->m_iSelectWnd) << c.selected;
        EXPECT_EQ(c.syncEnabled, Form()->m_pSynchronousChkBox->isEnabled()) << c.selected;
    }
    // A disabled box keeps its check.
    m_page->OnFourCut();
    // With its signals blocked the box takes the check without running anything connected to it,
    // so what follows depends on the division change alone.
    Form()->m_pSynchronousChkBox->blockSignals(true);
    Form()->m_pSynchronousChkBox->setChecked(true);
    Form()->m_pSynchronousChkBox->blockSignals(false);
    m_page->OnMoreCut();
    EXPECT_FALSE(Form()->m_pSynchronousChkBox->isEnabled());
    EXPECT_TRUE(Form()->m_pSynchronousChkBox->isChecked());
}

// A declined question must leave playback, remotes, division and checked cameras as they were; a
// confirmed one must undo each of them.
TEST_F(PlaybackPageTest, ClosingTheTabAsksOnlyWhileAWindowPlaysAndAConfirmationResetsThePage) {
    {
        auto hooks = Answer(true);
        EXPECT_TRUE(m_page->IsClose());
        EXPECT_TRUE(m_questions.empty()) << "nothing plays: no question";
    }
    Install(0, m_recorded[0]);
    Install(1, m_recorded[1]);
    ASSERT_TRUE(Play(0));
    EXPECT_FALSE(m_page->IsEnableSwitch());
    // A checked camera, nine windows and selection 7 all differ from the reset state, so a reset
    // that skipped one of them would show. Window 7 is also outside the two by two division, which
    // forces the selection back to 0.
    m_page->GroupModel()->setData(CameraRow(m_recorded[2]), Qt::Checked, Qt::CheckStateRole);
    m_page->OnNineCut();
    Data()->SetSelectWnd(7);
    {
        auto hooks = Answer(false);
        EXPECT_FALSE(m_page->IsClose());
        ASSERT_EQ(1u, m_questions.size());
        EXPECT_EQ("Information|Do you want to stop playback?", m_questions[0].toStdString());
    }
    EXPECT_TRUE(Data()->IsPlaying(0)) << "declined: everything stays";
    EXPECT_EQ(2, Data()->m_mapPlaybackRemote.size());
    EXPECT_EQ(Split::Split3x3_9, Division());
    EXPECT_EQ(Qt::Checked, CameraRow(m_recorded[2]).data(Qt::CheckStateRole).toInt());

    {
        auto hooks = Answer(true);
        EXPECT_TRUE(m_page->IsClose());
    }
    // The questions add up over the whole test, so the second one brings the count to two.
    EXPECT_EQ(2u, m_questions.size());
    EXPECT_TRUE(Data()->m_mapPlaybackRemote.isEmpty());
    EXPECT_TRUE(Data()->m_mapRecordFiles.isEmpty());
    EXPECT_EQ(Qt::Unchecked, CameraRow(m_recorded[2]).data(Qt::CheckStateRole).toInt());
    EXPECT_EQ(Split::Split2x2_4, Division());
    EXPECT_EQ(0, Data()->m_iSelectWnd);
    EXPECT_FALSE(Form()->m_pSynchronousChkBox->isChecked());
    EXPECT_TRUE(Form()->m_pSynchronousChkBox->isEnabled());
    EXPECT_TRUE(m_page->IsEnableSwitch());
    // The stop arrives after the window was emptied: nothing to play again.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&]() { return !Window(0)->StopAction()->isEnabled(); }));
    EXPECT_FALSE(Window(0)->PlayAction()->isEnabled());
    EXPECT_EQ(" Window01: ", Window(0)->TitleText().toStdString());
    const std::vector<kelotest::OperationRow> rows = OperationRows();
    // Window 1 had a playback but was not started, so both rows come from window 0, with the stop
    // as the later one.
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(801, rows[1].type);
    EXPECT_EQ(m_recorded[0]->GetLSH(), rows[1].camera) << "the stop is logged for the camera that played";
}

// Both windows are visible among sixteen. After the reset to two by two, 3 is still shown and
// stays selected, while 7 is not and gives way to 0.
TEST_F(PlaybackPageTest, AResetKeepsAShownSelectionAndMovesAnUnshownOneToWindowZero) {
    for (const auto& c : {std::make_pair(3, 3), std::make_pair(7, 0)}) {
        m_page->OnMoreCut();
        Data()->SetSelectWnd(c.first);
        m_page->Reset();
        EXPECT_EQ(c.second, Data()->m_iSelectWnd) << c.first;
        EXPECT_EQ(Split::Split2x2_4, Division());
    }
}

TEST_F(PlaybackPageTest, ClosingTwiceIsSafeAndDownloadsAloneDoNotHoldAUserSwitch) {
    // The window gets its remote playback and files but is not started, so the page has a remote
    // and still allows the switch.
    Install(0, m_recorded[0]);
    EXPECT_TRUE(m_page->IsEnableSwitch());
    m_page->OnClose();
    EXPECT_EQ(nullptr, Data()->m_pSynPlayback);
    EXPECT_TRUE(Data()->m_mapPlaybackRemote.isEmpty());
    // The synchronous playback is already null and the remotes are gone, so these calls check that
    // the page copes with being used after its close.
    m_page->OnClose();
    m_page->StopWorking();
    m_page->OnUpdate();
    EXPECT_TRUE(m_page->IsEnableSwitch());
}

TEST_F(PlaybackPageTest, ACameraDeletedByTheCoreResetsOnlyItsWindowAndDropsItsResults) {
    Install(0, m_recorded[0]);
    Install(3, m_recorded[3]);
    // The entries are empty on purpose: the checks below ask whether the key is present, not what
    // is stored under it. Window 0 gets the same entries to show that another window's results
    // survive.
    for (unsigned id : {0u, 3u}) {
        Data()->m_mapTagTimes.insert(id, {});
        Data()->m_mapSmartFiles.insert(id, {});
    }
    Kelo7310::CPlaybackRemote* kept = Remote(3);
    m_hallGroup->Delete(m_recorded[3]);
    QCoreApplication::processEvents();
    EXPECT_EQ(kept, Remote(3)) << "the window keeps its remote playback";
    EXPECT_FALSE(Data()->m_mapRecordFiles.contains(3));
    EXPECT_FALSE(Data()->m_mapTagTimes.contains(3));
    EXPECT_FALSE(Data()->m_mapSmartFiles.contains(3));
    EXPECT_FALSE(Window(3)->PlayAction()->isEnabled());
    EXPECT_EQ(" Window04: ", Window(3)->TitleText().toStdString());
    EXPECT_TRUE(Data()->m_mapRecordFiles.contains(0));
    EXPECT_TRUE(Data()->m_mapTagTimes.contains(0));
    EXPECT_TRUE(Window(0)->PlayAction()->isEnabled());
    EXPECT_EQ(" Window01:Hall Lobby", Window(0)->TitleText().toStdString());
}

TEST_F(PlaybackPageTest, RowsLeavingWithoutASelectedRowClearTheSelectionAndTheDayMarks) {
    CCalendarWidget* calendar = Form()->m_pCalendarWidget;
    const QDate day(2016, 10, 25);
    calendar->SetDayTick(day, CCalendarWidget::DayTickRecord);
    QItemSelectionModel* selection = Form()->m_pPlayBackTreeView->selectionModel();
    // NoUpdate makes the row current without selecting it. The row deleted next is a different
    // one, so the loss of the current index is the page's doing and not a side effect of removing
    // that very row.
    selection->setCurrentIndex(CameraRow(m_recorded[1]), QItemSelectionModel::NoUpdate);
    m_hallGroup->Delete(m_recorded[2]);
    QCoreApplication::processEvents();
    EXPECT_FALSE(calendar->IsHasDayTick(day));
    EXPECT_FALSE(selection->currentIndex().isValid());

    // With a selected row the marks stay. Selecting a camera asks for its
    // recorded days first; their answer is let through before the mark.
    selection->select(CameraRow(m_recorded[1]), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    kelotest::AdvanceClock(1000);
    calendar->SetDayTick(day, CCalendarWidget::DayTickRecord);
    m_hallGroup->Delete(m_recorded[3]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(calendar->IsHasDayTick(day));

    // A selection that only loses rows drops the marks.
    selection->clearSelection();
    EXPECT_FALSE(calendar->IsHasDayTick(day));
}

TEST_F(PlaybackPageTest, AGroupRowOpensTheExpandMenuWithTicksOfTheTreeStateACameraRowNone) {
    auto hooks = Answer(false);
    QModelIndex camera = CameraRow(m_recorded[0]);
    m_page->OnItemRightClicked(camera);
    EXPECT_TRUE(m_menuEntries.empty());

    QModelIndex group = camera.parent();
    // Starting fully collapsed fixes the expected ticks: the shrink entry on, the expand entry
    // off.
    Form()->m_pPlayBackTreeView->collapseAll();
    m_page->OnItemRightClicked(group);
    ASSERT_EQ(1u, m_menuEntries.size());
    EXPECT_EQ((QStringList{"All Expand", "All Shrink"}), m_menuEntries[0]);
    // QIcon has no equality operator, so the icons are compared as images rendered at the same
    // size.
    const QImage on = QIcon(":/images/public/CheckBox/checkbox.png").pixmap(16, 16).toImage();
    const QImage off = QIcon(":/images/public/CheckBox/uncheckbox.png").pixmap(16, 16).toImage();
    auto shows = [](QAction* action) { return action->icon().pixmap(16, 16).toImage(); };
    EXPECT_EQ(off, shows(m_page->ExpandAllAction()));
    EXPECT_EQ(on, shows(m_page->ShrinkAllAction()));
    // The hook leaves the menu without a choice, so the action is triggered directly. Both ticks
    // must change over without the menu being opened again.
    m_page->ExpandAllAction()->trigger();
    EXPECT_EQ(on, shows(m_page->ExpandAllAction()));
    EXPECT_EQ(off, shows(m_page->ShrinkAllAction()));
}

TEST_F(PlaybackPageTest, AWindowWithoutARecordedBarHidesBothBarsAndRecordsNone) {
    Install(2, m_recorded[2]);
    Data()->m_pDynamicFrame->show();
    Data()->m_pTagToolBar->show();
    m_page->OnShowToolBar(2);
    // value() also returns 0 for a missing key, so contains() is needed to prove that the "no bar"
    // state was really recorded.
    EXPECT_TRUE(Data()->m_mapToolBarType.contains(2));
    EXPECT_EQ(0, Data()->m_mapToolBarType.value(2));
    EXPECT_FALSE(Data()->m_pDynamicFrame->isVisible());
    EXPECT_FALSE(Data()->m_pTagToolBar->isVisible());

    // A recorded bar stays in the window's menu: the page does not show it.
    Data()->SetSelectWnd(2);
    // The call toggles: the first one records bar type 2 for the window, the second one takes it
    // back to 0.
    Window(2)->OnOpenTag();
    EXPECT_EQ(2, Data()->ToolBarType(2));
    EXPECT_FALSE(Data()->m_pTagToolBar->isVisible());
    Window(2)->OnOpenTag();
    EXPECT_EQ(0, Data()->ToolBarType(2));
    // The page has to be visible first, since hide() on a hidden page changes nothing and would
    // not reach the code that takes the bars down.
    m_page->show();
    Data()->m_pDynamicFrame->show();
    Data()->m_pTagToolBar->show();
    m_page->hide();
    EXPECT_FALSE(Data()->m_pDynamicFrame->isVisible());
    EXPECT_FALSE(Data()->m_pTagToolBar->isVisible());
}

TEST_F(PlaybackPageTest, TheSmartBarStaysInsideTheScreenNearItsEdges) {
    // QRect::right() and bottom() are the last pixel inside, here 1279 and 999. An anchor at x
    // 1100 with a bar 300 wide would run into the neighbouring screen, so it is pulled to 1279 -
    // 300 = 979. The banner's 28 is subtracted only for a bar that had to be pulled in: y 500
    // stays 500 in the first case and becomes 472 in the second.
    const QRect left(0, 0, 1280, 1000);  // a dock below, 24 rows
    const QRect right(1280, 0, 1024, 768);
    const QVector<QRect> screens{left, right};
    const QSize bar(300, 26);
    struct Case {
        QPoint anchor;
        QRect page;
        int banner;
        QPoint placed;
    } cases[] = {
        // In the middle of the page's screen: right under the window.
        {{400, 500}, left, 28, {400, 500}},
        // At the right edge: pulled left, lifted above the banner.
        {{1100, 500}, left, 28, {left.right() - 300, 500 - 28}},
        // At the bottom edge: pulled up, lifted above the banner.
        {{400, 990}, left, 28, {400, left.bottom() - 26 - 28}},
        // Below every screen: into the nearest, then inside the page's.
        {{1500, 900}, right, 0, {1500, right.bottom() - 26}},
        // No banner shown: only pulled in.
        {{1100, 980}, left, 0, {left.right() - 300, left.bottom() - 26}},
    };
    for (const Case& c : cases) {
        const QPoint placed = CPlayBackWidget::PlaceDynamicFrame(c.anchor, bar, screens, c.page, c.banner);
        EXPECT_EQ(c.placed, placed) << c.anchor.x() << "," << c.anchor.y();
        // Checked apart from the exact position: the whole bar must lie in the page's own screen,
        // not merely somewhere on the joined desktop.
        EXPECT_TRUE(c.page.contains(QRect(placed, bar))) << c.anchor.x() << "," << c.anchor.y();
    }
}

TEST_F(PlaybackPageTest, TheSensitivitySliderGivesOneToThree) {
    // Slider levels count from 0 and the stored sensitivity from 1. Each level differs from the
    // one before, so a value left over from the previous step would fail.
    for (int level : {2, 0, 1}) {
        Data()->m_pSensitivitySlider->OnSetLevel(level);
        EXPECT_EQ(level + 1, Data()->m_iSensitivity);
    }
}

TEST_F(PlaybackPageTest, ADisplayScaleChangeReachesEveryWindow) {
    m_page->show();
    for (CPlaybackWnd* window : Data()->m_vecPlaybackWnd) {
        // A known size for each window makes the expected picture size computable: 338 x 218
        // leaves 336 x 198 for the video.
        window->resize(338, 218);
    }
    Options()->SetDisplayScale(Kelo7310::tagSystemParamData::Scale16To9);
    m_page->OnDisplayScaleChanged();
    for (CPlaybackWnd* window : Data()->m_vecPlaybackWnd) {
        // 336 x 198 fitted to 16:9.
        EXPECT_EQ(QSize(336, 189), window->GetVideoWidget()->size());
    }
}

}  // namespace
