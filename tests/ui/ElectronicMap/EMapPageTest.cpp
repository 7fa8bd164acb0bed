/*
 * Drives the electronic map page through its own buttons, slider and public calls, then compares
 * what the page shows with what the e-map records hold. Choosing a group in the tree makes the
 * page load that group's map into a reused pool of hot spot and hot region items, so many tests
 * leave a group and return to it to force a fresh load. Dialogs are answered by hooks set up
 * before the click that opens them. Delayed writes fall due when the test clock is advanced, and
 * queued notices arrive when events are processed, so checks belong after those calls. The last
 * test builds a page of its own with no groups.
 */
#include <QGraphicsView>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EMapPageFixture.h"
#include "Alarm/Core/AlarmRecords.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapAddHotspot.h"
#include "ElectronicMap/CEMapAddMap.h"
#include "ElectronicMap/CEMapAlarm.h"
#include "ElectronicMap/CEMapAlarmReceiver.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapRect.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"

namespace {

using Kelo7310::CHandle;

class EMapPageTest : public kelotest::EMapPageFixture {
protected:
    bool OnAddMapPage() const {
        return W<QStackedWidget>("m_pStackedWidget")->currentWidget() == W<QWidget>("m_pPageAddMap");
    }
    // A null node counts as not editable, so an expected false does not show by itself that the
    // hot spot exists. The first test asserts the pointer separately for that reason.
    bool Editable(CCameraNode* node) const { return node != nullptr && node->IsEditable(); }
    void Wheel(QPoint delta) {
        // The delta is passed as the angle delta, in which Qt counts 120 for one notch of an
        // ordinary wheel, and the pixel delta stays empty. The event is sent to the viewport
        // because that is the widget on which a QGraphicsView receives wheel input.
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(W<QGraphicsView>("m_pViewMap")->viewport(), &event);
    }
};

// The body takes no action before its checks, so they describe the page just as the fixture hands
// it over. The other tests start from this same state: hall shown, view mode, two hot spots and
// two regions.
TEST_F(EMapPageTest, TheFirstShowOpensTheFirstGroupInViewMode) {
    EXPECT_EQ(GroupIndex(m_hall), m_page->GetCurGroupIndex());
    EXPECT_FALSE(OnAddMapPage());
    EXPECT_FALSE(m_page->IsEditMode());
    EXPECT_EQ(CElectronicMap::GroupSelected, m_page->GetBottomState());
    EXPECT_TRUE(W<QFrame>("m_pFrameMapEditBtns")->isHidden());
    EXPECT_FALSE(W<QFrame>("m_pFrameAlarm")->isHidden());
    EXPECT_EQ(2, m_page->GetCameraNodeCount());
    EXPECT_EQ(2, m_page->GetHotRegionNodeCount());
    ASSERT_NE(nullptr, Spot(QStringLiteral("gate north")));
    EXPECT_FALSE(Editable(Spot(QStringLiteral("gate north"))));
    EXPECT_EQ(QSize(1600, 1200), m_page->GetMapSize());
    EXPECT_TRUE(m_hallMap->GetEmapData().IsLockScale) << "the map's lock follows view mode";
}

TEST_F(EMapPageTest, AMissingOrUnreadablePictureShowsTheTextAndLeavesModifyAndRemove) {
    // The two paths fail in different ways: notes.png exists but holds plain text under a
    // picture's suffix, while gone.png is never written. Both must lead to the same page state.
    const std::string text = m_dir.File("notes.png");
    ASSERT_TRUE(kelotest::WriteFileBytes(text, "not a picture\n"));
    const std::string paths[] = {m_dir.File("gone.png"), text};
    for (const std::string& path : paths) {
        ASSERT_TRUE(m_hallMap->SetFilePath(path));
        // Leaving the hall and coming back makes the page load the map again, now with the path
        // just set on the record.
        Press(GroupIndex(m_yard));
        Press(GroupIndex(m_hall));
        EXPECT_TRUE(OnAddMapPage()) << path;
        EXPECT_FALSE(W<QLabel>("m_pLabelWarnInfo")->isHidden()) << path;
        EXPECT_TRUE(W<QToolButton>("m_pBtnAddMap")->isHidden()) << path;
        EXPECT_EQ(CElectronicMap::MapFileMissing, m_page->GetBottomState()) << path;
        EXPECT_FALSE(W<QToolButton>("m_pBtnViewMap")->isEnabled());
        EXPECT_FALSE(W<QToolButton>("m_pBtnEditEMap")->isEnabled());
        EXPECT_TRUE(W<QToolButton>("m_pBtnModifyMap")->isEnabled());
        EXPECT_TRUE(W<QToolButton>("m_pBtnRemoveMap")->isEnabled());
        EXPECT_FALSE(W<QToolButton>("m_pBtnAddCamera")->isEnabled());
    }
    // Given a new picture, the map shows again.
    const QString fresh = Picture("hall2.png", 1200, 900);
    {
        // The inner block ends the life of the hooks right after the click, before the Remove Map
        // step further down sets up an answer of its own.
        auto hooks = Answer(1, [&](QDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
            if (name != nullptr) {
                name->setText(QStringLiteral("hall"));
            }
            // The cast is unchecked, so it relies on Modify Map opening a CEMapAddMap. If the
            // button ever opened another kind of dialog, this line would be undefined behaviour
            // rather than a failed check.
            static_cast<CEMapAddMap&>(dialog).SetMapFilePath(fresh);
            return Confirm(dialog);
        });
        W<QToolButton>("m_pBtnModifyMap")->click();
    }
    EXPECT_FALSE(OnAddMapPage());
    EXPECT_EQ(QSize(1200, 900), m_page->GetMapSize());
    // And Remove Map removes it with its hot spots.
    ASSERT_TRUE(m_hallMap->SetFilePath(text));
    // The hall is loaded once more with the text file, so that Remove Map is tried from the state
    // in which the picture cannot be shown.
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    {
        auto hooks = Answer(1);
        W<QToolButton>("m_pBtnRemoveMap")->click();
    }
    EXPECT_TRUE(Emaps()->FindEmap(m_hall).Empty());
    EXPECT_TRUE(OnAddMapPage());
    // Add Map was hidden while the hall had a map whose picture would not load. It appears only
    // now that the map record itself is gone, which keeps the two uses of this stacked page apart.
    EXPECT_FALSE(W<QToolButton>("m_pBtnAddMap")->isHidden()) << "the group can have a new map";
}

TEST_F(EMapPageTest, WithoutTheEMapRightEditingIsRefusedAndViewModeKept) {
    LoginOperator();
    // Reading the toasts also empties the list, so this call throws away whatever came up earlier.
    // The two identical one-entry checks below depend on it: each sees only the message of its own
    // step.
    Toasts();
    W<QToolButton>("m_pBtnEditEMap")->click();
    EXPECT_FALSE(m_page->IsEditMode());
    EXPECT_EQ(std::vector<QString>{QStringLiteral("No Emap config privilege.")}, Toasts());
    EXPECT_FALSE(Editable(Spot(QStringLiteral("door"))));

    // A drop and a moved hot spot change nothing either.
    m_page->DropHotspot(GroupIndex(m_hall).row(), CameraIndex(m_side).row(), 50, 60);
    EXPECT_TRUE(m_hallMap->FindHotSpot(m_side).Empty());
    EXPECT_EQ(std::vector<QString>{QStringLiteral("No Emap config privilege.")}, Toasts());
    CCameraNode* door = Spot(QStringLiteral("door"));
    // The position is written by a direct call, as if the item had been moved to (10, 20). The
    // stored x has to stay at 400.
    m_page->WriteHotspotPosToDB(door->GetHotspotListNO(), 10, 20);
    EXPECT_EQ(400, m_doorSpot->GetHotSpotData().XPos);
    EXPECT_TRUE(Toasts().empty()) << "a position write is refused silently";
}

TEST_F(EMapPageTest, AGroupChangeInEditModeChecksTheRightBeforeTheMapIsEditable) {
    EnterEditMode();
    EXPECT_TRUE(Editable(Spot(QStringLiteral("door"))));
    // The user changes while edit mode is already on, so the right held on entering it no longer
    // counts. The next group change has to ask again before it makes the new map's items editable.
    LoginOperator();
    Toasts();
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    EXPECT_FALSE(m_page->IsEditMode());
    EXPECT_FALSE(Editable(Spot(QStringLiteral("door"))));
    EXPECT_FALSE(W<QFrame>("m_pFrameAlarm")->isHidden());
    EXPECT_FALSE(Toasts().empty());
}

TEST_F(EMapPageTest, OnUpdateEndsEditModeForAUserWithoutTheRightAlsoWithNoGroupShown) {
    EnterEditMode();
    LoginOperator();
    m_page->OnUpdate();
    EXPECT_FALSE(m_page->IsEditMode());
    EXPECT_FALSE(Editable(Spot(QStringLiteral("door"))));

    CElectronicMap hidden;  // never shown: no group, edit mode at first
    ASSERT_FALSE(hidden.GetCurGroupIndex().isValid());
    ASSERT_TRUE(hidden.IsEditMode());
    // The operator is still logged in and this page has no valid group index. Edit mode can
    // therefore end only if the check of the right does not depend on a group being shown.
    hidden.OnUpdate();
    EXPECT_FALSE(hidden.IsEditMode());
}

TEST_F(EMapPageTest, RemovingTheShownGroupShowsTheFirstAndACameraOnlyItsHotSpots) {
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    // The map is moved away from the origin so that a reload, which would place it anew, can be
    // told from an update that only takes away the hot spot. The assertion below makes sure that
    // the pan really happened.
    m_page->SetMapItemPosByProportion(false, 0.25, 0.125);
    const QPointF panned = m_page->GetMapNode()->pos();
    ASSERT_NE(QPointF(), panned);
    m_hall->Delete(m_door);
    // The page catches up with a deletion in the model while events are processed, so they are run
    // before anything on the page is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(1, m_page->GetCameraNodeCount());
    EXPECT_EQ(nullptr, Spot(QStringLiteral("door")));
    EXPECT_EQ(panned, m_page->GetMapNode()->pos()) << "the picture is not reloaded";

    Press(GroupIndex(m_yard));
    // This time the deleted group is the one on display, so the page must choose another. The hall
    // is now first in the tree, and its 1600 x 1200 picture proves that the map was loaded and not
    // just the row selected.
    Groups()->Delete(m_yard);
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringLiteral("hall"), W<CEMapGroupView>("m_pGroupsTree")->currentIndex().data().toString());
    EXPECT_FALSE(OnAddMapPage());
    EXPECT_EQ(QSize(1600, 1200), m_page->GetMapSize());
}

TEST_F(EMapPageTest, LoadingAMapWritesNoPositionBack) {
    m_hallMap->SetViewPos(-100, -50);
    m_gateSpot->SetPosition(5000, 10);  // outside the picture: shown at its edge
    m_toYard->SetPosition(-4000, 20);
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    // Two seconds is well beyond the 500 ms after which the zoom tests find their values stored. A
    // write started by loading the map, such as an edge position replacing 5000 or -4000, would
    // have reached the records by now.
    CTimerFactory::AdvanceClock(2000);
    EXPECT_EQ(-100, m_hallMap->GetEmapData().ViewXPos);
    EXPECT_EQ(-50, m_hallMap->GetEmapData().ViewYPos);
    EXPECT_EQ(5000, m_gateSpot->GetHotSpotData().XPos);
    EXPECT_EQ(-4000, m_toYard->GetHotZoneData().XPos);
    EXPECT_DOUBLE_EQ(-100, m_page->GetMapNode()->pos().x());
}

TEST_F(EMapPageTest, AZoomWritesEveryItemsNewPlaceOnceForItsOwnMap) {
    QSlider* slider = W<QSlider>("m_pSliderMapSize");
    CCameraNode* gate = Spot(QStringLiteral("gate north"));
    CCameraNode* door = Spot(QStringLiteral("door"));
    ASSERT_NE(nullptr, gate);
    ASSERT_NE(nullptr, door);
    ASSERT_EQ(2, m_page->GetHotRegionNodeCount());
    const auto stored = [](const CHandle<Kelo7310::CHotSpot>& spot) {
        const Kelo7310::tagHotSpotData data = spot->GetHotSpotData();
        return QPoint(data.XPos, data.YPos);
    };
    // The casts cut the fraction off toward zero, giving whole numbers that can be compared
    // exactly with the stored ones.
    const auto shown = [](const QGraphicsItem* item) {
        return QPoint(static_cast<int>(item->pos().x()), static_cast<int>(item->pos().y()));
    };

    // The clock shows that the wait counts from the last step. After 70, 300 ms pass; after 80,
    // another 300 ms pass, which makes 600 ms since the first step but only 300 since the second,
    // so nothing is stored. The further 200 ms bring it to 500 since the second step, and the
    // write happens.
    slider->setValue(70);
    CTimerFactory::AdvanceClock(300);
    slider->setValue(80);
    CTimerFactory::AdvanceClock(300);
    EXPECT_EQ(QPoint(100, 100), stored(m_gateSpot)) << "a further step restarts the wait";
    CTimerFactory::AdvanceClock(200);
    EXPECT_NE(QPoint(100, 100), shown(gate));
    EXPECT_EQ(shown(gate), stored(m_gateSpot));
    EXPECT_EQ(shown(door), stored(m_doorSpot));
    for (int i = 0; i < m_page->GetHotRegionNodeCount(); ++i) {
        const CHotRegionNode* node = m_page->GetHotRegionNodes()[i];
        // The order of the region items need not match that of the records, so each item finds its
        // record through its LSH. The hall has just two regions, hence one that is not the yard's
        // is the gate house's.
        const CHandle<Kelo7310::CHotZone>& zone =
            static_cast<unsigned int>(node->GetHotRegionLSH()) == m_toYard->GetHotZoneData().LSH ? m_toYard : m_toHouse;
        EXPECT_EQ(shown(node), QPoint(zone->GetHotZoneData().XPos, zone->GetHotZoneData().YPos)) << i;
    }

    // Another map chosen before the wait is over: the hall's items are
    // written to the hall's rows at once, and nothing later overwrites them.
    slider->setValue(60);
    // The point is read before the group changes, because the items are reused and the yard takes
    // this one off display.
    const QPoint gateAt = shown(gate);
    Press(GroupIndex(m_yard));
    EXPECT_EQ(gateAt, stored(m_gateSpot));
    CTimerFactory::AdvanceClock(1000);
    EXPECT_EQ(gateAt, stored(m_gateSpot));

    // Without the e-map right a zoom stores nothing.
    Press(GroupIndex(m_hall));
    LoginOperator();
    slider->setValue(90);
    CTimerFactory::AdvanceClock(1000);
    // The item moves on screen for the operator as well; only the write of its place is held back.
    // The scale is stored all the same: 90 on the slider gives 90 / 50 = 1.8.
    EXPECT_NE(gateAt, shown(gate));
    EXPECT_EQ(gateAt, stored(m_gateSpot));
    EXPECT_DOUBLE_EQ(1.8, m_hallMap->GetEmapData().Scale) << "the scale is the operator's view, kept without it";
}

TEST_F(EMapPageTest, AZoomStillWaitingIsStoredWhenThePageGoes) {
    CCameraNode* gate = Spot(QStringLiteral("gate north"));
    ASSERT_NE(nullptr, gate);
    W<QSlider>("m_pSliderMapSize")->setValue(70);
    // The item goes away with the page, so its place is copied out first.
    const QPoint at(static_cast<int>(gate->pos().x()), static_cast<int>(gate->pos().y()));
    // No time passes between the slider step and this reset, so the wait cannot have run out. The
    // values found afterwards, among them the scale 70 / 50 = 1.4, must have been written while
    // the page was being destroyed.
    m_page.reset();
    EXPECT_DOUBLE_EQ(1.4, m_hallMap->GetEmapData().Scale);
    const Kelo7310::tagHotSpotData data = m_gateSpot->GetHotSpotData();
    EXPECT_EQ(at, QPoint(data.XPos, data.YPos));
}

TEST_F(EMapPageTest, ZoomingKeepsTheVisiblePartAndASmallPictureStaysCentred) {
    QSlider* slider = W<QSlider>("m_pSliderMapSize");
    EXPECT_EQ(50, slider->value()) << "a new map at scale 1";
    m_page->SetMapItemPosByProportion(true, 0.25, 0.125);
    // A slider value of 70 means a scale of 70 / 50 = 1.4, which makes the picture 1600 * 1.4 =
    // 2240 wide. With a quarter of it off to the left, the map has to stand at x = -560. The
    // proportions stay as they were while the position in pixels changes.
    slider->setValue(70);
    EXPECT_DOUBLE_EQ(1.4, m_page->GetZoomRatio());
    EXPECT_DOUBLE_EQ(0.25, m_page->GetProportionX());
    EXPECT_DOUBLE_EQ(0.125, m_page->GetProportionY());
    EXPECT_DOUBLE_EQ(-1600 * 1.4 * 0.25, m_page->GetMapNode()->pos().x());
    CTimerFactory::AdvanceClock(500);
    EXPECT_DOUBLE_EQ(1.4, m_hallMap->GetEmapData().Scale) << "stored with the items' places";

    Wheel(QPoint(120, 0));
    EXPECT_EQ(70, slider->value()) << "a horizontal wheel is swallowed";
    // Both vertical deltas are positive: 60 takes the slider from 70 down to 60, and 120 takes it
    // back up to 70. The step is 10 each way, the same as for the two buttons tried next.
    Wheel(QPoint(0, 60));
    EXPECT_EQ(60, slider->value());
    Wheel(QPoint(0, 120));
    EXPECT_EQ(70, slider->value());
    W<QPushButton>("m_pBtnMapReduce")->click();
    EXPECT_EQ(60, slider->value());
    W<QPushButton>("m_pBtnMapEnlarge")->click();
    EXPECT_EQ(70, slider->value());

    // One starting point serves both moves, since Right changes only x and Down only y. The map
    // goes by -10 because the view travels over it in the named direction.
    const QPointF before = m_page->GetMapNode()->pos();
    W<QPushButton>("m_pBtnMapRight")->click();
    EXPECT_DOUBLE_EQ(before.x() - 10, m_page->GetMapNode()->pos().x());
    W<QPushButton>("m_pBtnMapDown")->click();
    EXPECT_DOUBLE_EQ(before.y() - 10, m_page->GetMapNode()->pos().y());

    Press(GroupIndex(m_yard));
    const QGraphicsView* view = W<QGraphicsView>("m_pViewMap");
    CEMapNode* map = m_page->GetMapNode();
    const double zoom = m_page->GetZoomRatio();
    // The yard's picture is 300 x 200 and smaller than the view even when zoomed. Half of the
    // space left over on each axis is the centred position, and the checks allow one pixel for
    // rounding.
    const QPointF centred((view->width() - 300 * zoom) * 0.5, (view->height() - 200 * zoom) * 0.5);
    EXPECT_NEAR(centred.x(), map->pos().x(), 1.0);
    EXPECT_NEAR(centred.y(), map->pos().y(), 1.0);
    // The shift is made on the item itself, past the page's buttons, and must already be undone
    // when setPos returns.
    map->setPos(map->pos() + QPointF(-80, 60));
    EXPECT_NEAR(centred.x(), map->pos().x(), 1.0) << "it cannot be panned";
    EXPECT_NEAR(centred.y(), map->pos().y(), 1.0);
    EXPECT_DOUBLE_EQ(206 - 4, m_page->GetNavRect()->rect().width()) << "the navigation rectangle is full";
    EXPECT_DOUBLE_EQ(170 - 4, m_page->GetNavRect()->rect().height());
}

TEST_F(EMapPageTest, TheHotSpotPoolKeepsItsSurplusHiddenAndOffersNoTakenNames) {
    Press(GroupIndex(m_yard));
    // The yard has no hot spots, yet the items made for the hall are still in the list. The length
    // of the list is therefore no measure of what is shown; GetCameraNodeCount is.
    ASSERT_GE(m_page->GetCameraNodes().size(), 2);
    EXPECT_EQ(0, m_page->GetCameraNodeCount());
    for (CCameraNode* node : m_page->GetCameraNodes()) {
        EXPECT_FALSE(node->isVisible());
        // A row of -1 marks an item that stands for no camera. A surplus item that kept its old
        // row or name could still be taken for a hot spot of this map.
        EXPECT_EQ(-1, node->GetCameraRow());
    }
    EnterEditMode();
    // The list starts with a marker entry, so the final check for an empty list can pass only if
    // the dialog really opened and the hook replaced it.
    QStringList taken{QStringLiteral("<not run>")};
    auto hooks = Answer(0, [&](QDialog& dialog) {
        taken = static_cast<CEMapAddHotspot&>(dialog).m_vecHotspotName;
        return 0;
    });
    W<QToolButton>("m_pBtnAddCamera")->click();
    EXPECT_TRUE(taken.isEmpty()) << taken.join(QLatin1Char(',')).toStdString();
}

TEST_F(EMapPageTest, ControlClicksGrowAndShrinkTheSelectionWithTheBar) {
    EnterEditMode();
    const int gate = Spot(QStringLiteral("gate north"))->GetHotspotListNO();
    const int door = Spot(QStringLiteral("door"))->GetHotspotListNO();
    // Each row builds on the selection left by the one before, so the order matters. A plain click
    // on gate selects it alone, Ctrl on door makes two, Ctrl on door again leaves one, and Ctrl on
    // gate leaves none, which turns the bar back to the group's state.
    struct {
        int number;
        bool ctrl;
        size_t selected;
        int state;
    } const spots[] = {
        {gate, false, 1, CElectronicMap::HotspotSelected},
        {door, true, 2, CElectronicMap::HotspotsMultiSelected},
        {door, true, 1, CElectronicMap::HotspotSelected},
        {gate, true, 0, CElectronicMap::GroupSelected},
    };
    for (const auto& row : spots) {
        m_page->HotspotClicked(row.number, row.ctrl);
        EXPECT_EQ(row.selected, m_page->GetSelectedHotspots().size()) << row.number << row.ctrl;
        EXPECT_EQ(row.state, m_page->GetBottomState()) << row.number << row.ctrl;
    }
    m_page->HotspotClicked(gate, true);
    m_page->HotspotClicked(door, true);
    // The number of a hot spot is also its index in the list of items, which is why gate and door
    // can be used as subscripts here.
    EXPECT_TRUE(m_page->GetCameraNodes()[gate]->IsMulti());
    EXPECT_TRUE(m_page->GetCameraNodes()[door]->IsMulti());
    m_page->HotspotClicked(gate, true);
    EXPECT_FALSE(m_page->GetCameraNodes()[door]->IsMulti()) << "one left is single again";

    // The door's hot spot is still selected when the first row runs, so that row also shows a
    // region click dropping it. Unlike with hot spots, taking away the last region does not bring
    // back the group's state.
    struct {
        int number;
        bool ctrl;
        size_t selected;
        int state;
    } const regions[] = {
        {0, false, 1, CElectronicMap::HotRegionSelected},
        {1, true, 2, CElectronicMap::HotRegionsMultiSelected},
        {1, true, 1, CElectronicMap::HotRegionSelected},
        {0, true, 0, CElectronicMap::HotRegionSelected},  // none left: the bar stays
    };
    for (const auto& row : regions) {
        m_page->HotRegionClicked(row.number, row.ctrl);
        EXPECT_EQ(row.selected, m_page->GetSelectedHotRegions().size()) << row.number << row.ctrl;
        EXPECT_EQ(row.state, m_page->GetBottomState()) << row.number << row.ctrl;
        EXPECT_TRUE(m_page->GetSelectedHotspots().empty());
    }
    m_page->HotspotClicked(gate, false);
    m_page->HotRegionClicked(1, false);
    EXPECT_FALSE(m_page->GetCameraNodes()[gate]->IsSelected()) << "a region click gives up the hot spots";
}

TEST_F(EMapPageTest, ADroppedCameraGetsTheDefaultLookAndIsSelectedAlone) {
    EnterEditMode();
    m_page->DropHotspot(GroupIndex(m_hall).row(), CameraIndex(m_side).row(), 321, 123);
    CCameraNode* side = Spot(QStringLiteral("side"));
    ASSERT_NE(nullptr, side);
    const Kelo7310::tagHotSpotData stored = m_hallMap->FindHotSpot(m_side)->GetHotSpotData();
    EXPECT_EQ(321, stored.XPos);
    EXPECT_EQ(123, stored.YPos);
    // Comparing with rgb() includes the alpha byte, which is 255 for an opaque QColor. The stored
    // number is thus 0xFF92BD56 and not just the three colour bytes.
    EXPECT_EQ(QColor(146, 189, 86).rgb(), stored.Color);
    EXPECT_EQ(0, stored.PicIndex);
    EXPECT_TRUE(side->IsSelected());
    EXPECT_EQ(1u, m_page->GetSelectedHotspots().size());
    EXPECT_EQ(side->GetHotspotListNO(), m_page->GetCurCameraNode());
    // The log is run before its table is read, and one drop must leave exactly one row. A second
    // row would mean that the same drop had been recorded twice.
    Logs()->ExecuteCmd();
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = 1503", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(1, rs.GetInt(0)) << "one record of the added hot spot";
}

TEST_F(EMapPageTest, TheAddDialogPlacesAllCamerasAtOnePointAndGoesOnAfterAFailure) {
    Press(GroupIndex(m_yard));
    EnterEditMode();
    m_page->SetMapItemPosByProportion(false, 0, 0);
    auto hooks = Answer(1, [&](QDialog& dialog) {
        Tick(dialog, RowOf(dialog, QString::fromStdString(m_pier->GetName())));
        Tick(dialog, RowOf(dialog, QString::fromStdString(m_gateTwin->GetName())));
        const int result = Confirm(dialog);
        auto& add = static_cast<CEMapAddHotspot&>(dialog);
        EXPECT_EQ(2, add.m_mapHotspot.size());
        // The first camera's creation fails: the crane's group has no map.
        if (!add.m_mapHotspot.isEmpty()) {
            // The entry is changed after Confirm, once the dialog has filled its map, and before
            // the page reads the result. The page thus meets a camera that the dialog itself did
            // not choose, and creating its hot spot fails.
            add.m_mapHotspot.first().miCamera = CameraIndex(m_crane);
        }
        return result;
    });
    W<QToolButton>("m_pBtnAddCamera")->click();
    // The expected point is worked out from the view's size, the map's position and the zoom, so
    // the test holds for whatever size the layout gives the view.
    const QPoint at =
        CElectronicMap::NewItemPoint(W<QGraphicsView>("m_pViewMap")->width(), W<QGraphicsView>("m_pViewMap")->height(),
                                     m_page->GetMapNode()->pos(), m_page->GetZoomRatio());
    // The entry replaced in the hook is the first in the dialog's map, which belongs to the camera
    // with the lower LSH. Which of the two that is depends on the keys given out, so the test
    // works it out instead of assuming that it is the pier.
    const bool pierFirst = m_pier->GetLSH() < m_gateTwin->GetLSH();
    const auto lowest = pierFirst ? m_pier : m_gateTwin;
    const auto highest = pierFirst ? m_gateTwin : m_pier;
    EXPECT_TRUE(m_yardMap->FindHotSpot(lowest).Empty());
    EXPECT_TRUE(Emaps()->FindEmap(m_dock).Empty());
    CHandle<Kelo7310::CHotSpot> spot = m_yardMap->FindHotSpot(highest);
    ASSERT_FALSE(spot.Empty()) << "the rest is created";
    EXPECT_EQ(at.x(), spot->GetHotSpotData().XPos);
    EXPECT_EQ(at.y(), spot->GetHotSpotData().YPos);
    EXPECT_EQ(CameraIndex(highest), W<CEMapGroupView>("m_pGroupsTree")->currentIndex());
    EXPECT_EQ(CElectronicMap::HotspotSelected, m_page->GetBottomState());
}

TEST_F(EMapPageTest, CancellingTheModifyDialogRestoresNameColourAndIcon) {
    EnterEditMode();
    CCameraNode* gate = Spot(QStringLiteral("gate north"));
    m_page->HotspotClicked(gate->GetHotspotListNO(), false);
    // Colour and icon are noted before the dialog opens, because the three calls in the hook
    // change the item at once, while the dialog is still up. Cancelling has to undo changes that
    // are already visible.
    const QColor colour = gate->GetBkColor();
    const int icon = gate->GetHotspotIcon();
    auto hooks = Answer(0, [&](QDialog&) {
        m_page->OnHotspotNameChange(QStringLiteral("tried"));
        m_page->OnHotspotColorChange(QColor(1, 2, 3));
        m_page->OnHotspotIconChange(4);
        EXPECT_EQ(QStringLiteral("tried"), gate->GetCameraText());
        EXPECT_EQ(4, gate->GetHotspotIcon());
        return 0;
    });
    W<QToolButton>("m_pBtnModifyCamera")->click();
    EXPECT_EQ(QStringLiteral("gate north"), gate->GetCameraText());
    EXPECT_EQ(colour, gate->GetBkColor());
    EXPECT_EQ(icon, gate->GetHotspotIcon());
}

TEST_F(EMapPageTest, AnotherCameraKeepsThePositionAndAFailedStepLosesNothing) {
    EnterEditMode();
    // Ticks the chosen camera, confirms, and then, if a substitute is given, swaps it in behind
    // the dialog's back. The hooks live only as long as one call, so each use answers its own
    // dialog.
    auto modifyTo = [&](const CHandle<Kelo7310::CStream>& chosen, const CHandle<Kelo7310::CStream>& substitute) {
        auto hooks = Answer(1, [&](QDialog& dialog) {
            Tick(dialog, RowOf(dialog, QString::fromStdString(chosen->GetName())));
            const int result = Confirm(dialog);
            auto& add = static_cast<CEMapAddHotspot&>(dialog);
            if (!substitute.Empty() && !add.m_mapHotspot.isEmpty()) {
                add.m_mapHotspot.first().miCamera = CameraIndex(substitute);
            }
            return result;
        });
        W<QToolButton>("m_pBtnModifyCamera")->click();
    };
    // A creation that fails (the dock has no map) keeps the old hot spot.
    m_page->HotspotClicked(Spot(QStringLiteral("gate north"))->GetHotspotListNO(), false);
    // Clears earlier messages, so that the check after the change sees exactly one.
    Toasts();
    modifyTo(m_side, m_crane);
    EXPECT_FALSE(m_hallMap->FindHotSpot(m_gate).Empty());
    EXPECT_TRUE(m_hallMap->FindHotSpot(m_side).Empty());
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Modify hotspot failed.")}, Toasts());

    // An old one that cannot be removed (the tree shows the door, which has
    // none, while the gate's item is current) takes the new one back.
    m_page->HotspotClicked(Spot(QStringLiteral("gate north"))->GetHotspotListNO(), false);
    m_hallMap->Delete(m_doorSpot);
    W<CEMapGroupView>("m_pGroupsTree")->setCurrentIndex(CameraIndex(m_door));
    modifyTo(m_side, {});
    EXPECT_TRUE(m_hallMap->FindHotSpot(m_side).Empty());
    EXPECT_FALSE(m_hallMap->FindHotSpot(m_gate).Empty());
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Modify hotspot failed.")}, Toasts());

    // The good road: the side camera takes the gate's place.
    Press(GroupIndex(m_yard));
    // The two failed attempts left a deleted hot spot and a tree selection that does not fit the
    // current item. Loading the hall again gives the last case a clean start.
    Press(GroupIndex(m_hall));
    m_page->HotspotClicked(Spot(QStringLiteral("gate north"))->GetHotspotListNO(), false);
    modifyTo(m_side, {});
    EXPECT_TRUE(m_hallMap->FindHotSpot(m_gate).Empty());
    ASSERT_FALSE(m_hallMap->FindHotSpot(m_side).Empty());
    // (100, 100) is the gate's old place; the side camera had none of its own on this map.
    EXPECT_EQ(100, m_hallMap->FindHotSpot(m_side)->GetHotSpotData().XPos);
    EXPECT_EQ(100, m_hallMap->FindHotSpot(m_side)->GetHotSpotData().YPos);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(EMapPageTest, RemovingSeveralRemovesExactlyTheSelected) {
    EnterEditMode();
    m_page->DropHotspot(GroupIndex(m_hall).row(), CameraIndex(m_side).row(), 10, 10);
    // With the dropped side camera the hall has three hot spots. Two are selected and the tree is
    // set to the third, so a removal that followed the tree would take the door. One item must be
    // left.
    m_page->HotspotClicked(Spot(QStringLiteral("gate north"))->GetHotspotListNO(), false);
    m_page->HotspotClicked(Spot(QStringLiteral("side"))->GetHotspotListNO(), true);
    W<CEMapGroupView>("m_pGroupsTree")->setCurrentIndex(CameraIndex(m_door));
    auto hooks = Answer(1);
    W<QToolButton>("m_pRemoveHotspot")->click();
    EXPECT_TRUE(m_hallMap->FindHotSpot(m_gate).Empty());
    EXPECT_TRUE(m_hallMap->FindHotSpot(m_side).Empty());
    EXPECT_FALSE(m_hallMap->FindHotSpot(m_door).Empty()) << "whatever the tree shows";
    EXPECT_EQ(1, m_page->GetCameraNodeCount());
}

TEST_F(EMapPageTest, HotRegionsAreAddedAtTheViewCentreRetargetedInPlaceAndStoredTruncated) {
    ASSERT_TRUE(m_hallMap->SetFilePath(Picture("hall.png", 1600, 1200).toStdString()));
    m_hallMap->DelHotZone(m_toHouse);
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    EnterEditMode();
    W<QSlider>("m_pSliderMapSize")->setValue(100);
    // The map is put at a known place at scale 100 / 50 = 2, so that the expected point can be
    // worked out by hand further down.
    m_page->GetMapNode()->SetNewPos(false, -100, -100);
    auto hooks = Answer(1, [&](QDialog& dialog) {
        Tick(dialog, RowOf(dialog, QStringLiteral("gate house")));
        return Confirm(dialog);
    });
    W<QToolButton>("m_pBtnAddHotRegion")->click();
    const QPoint at = CElectronicMap::NewItemPoint(W<QGraphicsView>("m_pViewMap")->width(),
                                                   W<QGraphicsView>("m_pViewMap")->height(), QPointF(-100, -100), 2.0);
    // The centre of the view is turned into picture coordinates and then moved left by 45. For a
    // view 1000 wide this gives (500 + 100) / 2 - 45 = 255.
    EXPECT_EQ((W<QGraphicsView>("m_pViewMap")->width() / 2 + 100) / 2 - 45, at.x());
    const unsigned int houseKey = MapKey(m_gateHouseMap);
    QModelIndex hall = GroupIndex(m_hall);
    ASSERT_NE(0u, m_model->FindHotRegionFromGroup(hall, houseKey));
    std::vector<CHandle<Kelo7310::CHotZone>> zones;
    m_hallMap->GetAllHotZones(zones);
    // The region to the gate house was deleted at the start, so the one to the yard and the new
    // one make two, with the new one last.
    ASSERT_EQ(2u, zones.size());
    const Kelo7310::tagHotZoneData added = zones[1]->GetHotZoneData();
    EXPECT_EQ(at.x(), added.XPos);
    EXPECT_EQ(at.y(), added.YPos);
    EXPECT_TRUE(m_page->GetSelectedHotRegions().empty()) << "nothing selected after adding";

    const int number = m_page->GetHotRegionNodeCount() - 1;
    // The fraction is cut off toward zero: 10.9 becomes 10 and -3.2 becomes -3, where rounding
    // down would give -4.
    m_page->WriteHotRegionPosToDB(number, 10.9, -3.2);
    m_hallMap->GetAllHotZones(zones);
    EXPECT_EQ(10, zones[1]->GetHotZoneData().XPos);
    EXPECT_EQ(-3, zones[1]->GetHotZoneData().YPos);
    // The number is one past the last item. The call has to return without reaching beyond the
    // list.
    m_page->WriteHotRegionPosToDB(static_cast<int>(m_page->GetHotRegionNodes().size()), 1, 1);

    // The yard's region retargeted to the gate house, once that is free.
    m_hallMap->DelHotZone(zones[1]);
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    // The region is selected by the key of the map it leads to, not by its number in the list.
    m_page->SelectHotRegion(static_cast<uint>(MapKey(m_yardMap)));
    ASSERT_EQ(1u, m_page->GetSelectedHotRegions().size());
    auto retarget = Answer(1, [&](QDialog& dialog) {
        Tick(dialog, RowOf(dialog, QStringLiteral("gate house")));
        return Confirm(dialog);
    });
    // The place is read before the click so that it can be compared with the record afterwards.
    // Only the target may change: there must still be one region, at the same point, now leading
    // to the gate house.
    const QPointF placed = m_page->GetHotRegionNodes()[m_page->GetCurHotRegionNode()]->pos();
    W<QToolButton>("m_pBtnModifyRegion")->click();
    m_hallMap->GetAllHotZones(zones);
    ASSERT_EQ(1u, zones.size());
    EXPECT_EQ(houseKey, zones[0]->GetHotZoneData().AssociatedEMapLSH);
    EXPECT_EQ(static_cast<int>(placed.x()), zones[0]->GetHotZoneData().XPos);
    EXPECT_EQ(static_cast<int>(placed.y()), zones[0]->GetHotZoneData().YPos);
    EXPECT_TRUE(m_page->GetSelectedHotRegions().empty()) << "no region leads to the yard any more";
}

TEST_F(EMapPageTest, TheSearchStepsThroughMatchesWrapsAndEndsWhereItStarted) {
    // The door's hot spot now has the searched words in the other order, and the side camera's has
    // them with a capital N. The steps below go gate, door, gate and never stop at the side
    // camera.
    m_doorSpot->SetName("north gate 2");
    m_hallMap->CreateHotSpot(m_side)->SetName("North gate");
    Press(GroupIndex(m_yard));
    Press(GroupIndex(m_hall));
    CSearchLineEdit* field = W<CSearchLineEdit>("m_pSearchLineEdit");
    // Typing searches at once; the search button searches again.
    auto search = [&](const char* text) {
        QLineEdit* edit = field->findChild<QLineEdit*>();
        // QLineEdit sends no textChanged signal when the text set equals the old one, so a
        // repeated search has to go through the button's slot.
        if (edit->text() == QString::fromLatin1(text)) {
            m_page->OnClickSearch();
        } else {
            edit->setText(QString::fromLatin1(text));
        }
        return W<CEMapGroupView>("m_pGroupsTree")->currentIndex();
    };
    W<CEMapGroupView>("m_pGroupsTree")->expandAll();
    Press(GroupIndex(m_hall));
    const QModelIndex first = search("gate north");
    EXPECT_EQ(CameraIndex(m_gate), first);
    // The second blank makes the text differ from the one before, so setting it starts a new
    // search. The search goes on from the gate to the door, so neither the extra blank nor the
    // order of the words prevents a match.
    EXPECT_EQ(CameraIndex(m_door), search("gate  north"));
    EXPECT_EQ(CameraIndex(m_gate), search("gate north")) << "wraps";
    EXPECT_TRUE(Spot(QStringLiteral("gate north"))->IsSelected());

    Press(GroupIndex(m_yard));
    // Without a match the search must come to an end and leave both the tree and the shown group
    // where they were.
    EXPECT_EQ(GroupIndex(m_yard), search("no such"));
    EXPECT_EQ(GroupIndex(m_yard), m_page->GetCurGroupIndex());

    // A start row inside a collapsed group ends the search.
    Press(CameraIndex(m_pier));
    W<CEMapGroupView>("m_pGroupsTree")->collapse(GroupIndex(m_yard));
    W<CEMapGroupView>("m_pGroupsTree")->setCurrentIndex(CameraIndex(m_pier));
    search("nothing matches this");
    EXPECT_EQ(GroupIndex(m_yard), m_page->GetCurGroupIndex());
}

TEST_F(EMapPageTest, AnAlarmFromAnotherThreadBlinksTheHotSpotUntilCleared) {
    CCameraNode* gate = Spot(QStringLiteral("gate north"));
    ASSERT_NE(nullptr, gate);
    // The custom deleter gives the alarm back through Destruct, the counterpart of Construct; the
    // default delete of shared_ptr would bypass it.
    std::shared_ptr<Kelo7310::CAlarmInfo> alarm(
        Kelo7310::CMotionDetectionAlarmInfo::Construct(Kelo7310::CAlarmInfo::Device, m_recorder->GetLSH(),
                                                       m_channels[0]->GetLSH(), "d"),
        [](Kelo7310::CAlarmInfo* info) { Kelo7310::CAlarmInfo::Destruct(info); });
    std::thread worker([&] { m_page->GetAlarmReceiver()->Receive(alarm.get()); });
    // After the join, Receive has returned for certain. The item not being in alarm yet then shows
    // that the change waits for this thread's event loop and was not made on the worker thread.
    worker.join();
    EXPECT_FALSE(gate->IsInAlarm()) << "queued to the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_TRUE(gate->IsInAlarm());
    EXPECT_TRUE(gate->IsBlinking());
    W<QToolButton>("m_pBtnClearAlarm")->click();
    EXPECT_FALSE(gate->IsInAlarm());
    EXPECT_FALSE(gate->IsBlinking());
}

class EMapEmptyPageTest : public kelotest::FrameCoreFixture {};

TEST_F(EMapEmptyPageTest, WithoutGroupsThePageOffersNothing) {
    // The old models go and a fresh one without groups is registered before the page is built.
    // Both the Add Map button and the warning text must stay hidden, since there is no group to
    // give a map to and no picture that failed to load.
    ResetModels();
    Models()->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
    CElectronicMap page;
    page.resize(1048, 726);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(kelotest::EMapWidget<QWidget>(page, "m_pPageAddMap"),
              kelotest::EMapWidget<QStackedWidget>(page, "m_pStackedWidget")->currentWidget());
    EXPECT_TRUE(kelotest::EMapWidget<QToolButton>(page, "m_pBtnAddMap")->isHidden());
    EXPECT_TRUE(kelotest::EMapWidget<QLabel>(page, "m_pLabelWarnInfo")->isHidden());
    EXPECT_EQ(CElectronicMap::AllDisabled, page.GetBottomState());
    EXPECT_FALSE(kelotest::EMapWidget<QToolButton>(page, "m_pBtnViewMap")->isEnabled());
    EXPECT_FALSE(kelotest::EMapWidget<QToolButton>(page, "m_pBtnEditEMap")->isEnabled());
}

}  // namespace
