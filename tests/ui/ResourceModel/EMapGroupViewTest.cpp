/*
 * Checks which rows of the e-map tree can be dragged and what mouse presses report, by sending
 * synthetic events to the view's viewport. The view subclass records the payload of a drag instead
 * of running it, so drags are counted by the growth of that list. Groups, cameras and the map are
 * made in the core first; the model and the view are built on top of them.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ui/FrameCoreFixture.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/EmapModel.h"

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;

// The tree with its drags caught instead of run.
class TestEMapView : public CEMapGroupView {
public:
    // Running the drag would block in its own event loop. The payload is copied out first, because
    // deleting the drag destroys its mime data too.
    void ExecDrag(QDrag* drag) override {
        payloads.push_back(drag->mimeData()->data(QStringLiteral("Group/StreamMap")));
        delete drag;
    }
    std::vector<QByteArray> payloads;
};

// Group "lobby" (one camera, no map) at row 0 and group "hall" with a map
// and three cameras at row 1: its map node is child row 0, so its cameras
// are child rows 1 to 3.
class EMapGroupViewTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        const auto channels = Channels(OfflineDevice("map-dvr", 4));
        CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
        CHandle<CGroup> hall = Groups()->CreateGroup("hall");
        lobby->CreateStream(channels[0], 0);
        for (int i = 1; i < 4; ++i) {
            hall->CreateStream(channels[i], 1000);
        }
        ASSERT_FALSE(Emaps()->CreateEmap(hall, "/maps/hall.png").Empty());
        m_model = std::make_unique<EmapModel>();
        m_view = std::make_unique<TestEMapView>();
        m_view->setModel(m_model.get());
        m_view->resize(300, 500);
        // Children of a collapsed group have an empty visual rectangle, and At() would then aim at
        // the wrong place.
        m_view->expandAll();
        m_view->show();
    }
    void TearDown() override {
        // The view goes first, since it still refers to the model.
        m_view.reset();
        m_model.reset();
        FrameCoreFixture::TearDown();
    }

    // Without a child this is the group's own row; Row(1, 3) is the last camera of hall.
    QModelIndex Row(int group, int child = -1) const {
        const QModelIndex top = m_model->index(group, 0);
        return child < 0 ? top : m_model->index(child, 0, top);
    }
    QPoint At(const QModelIndex& index) const { return m_view->visualRect(index).topLeft() + QPoint(5, 3); }
    // Pressed at the row, then moved far enough with the left button down;
    // the payloads of the drags it started.
    size_t Drag(const QModelIndex& index) {
        const size_t before = m_view->payloads.size();
        QMouseEvent down(QEvent::MouseButtonPress, At(index), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &down);
        // A move counts as a drag once it exceeds startDragDistance(), hence the 2 extra pixels. A
        // move has no button of its own; the left one is passed as held.
        QMouseEvent move(QEvent::MouseMove, At(index) + QPoint(QApplication::startDragDistance() + 2, 0), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &move);
        // The release ends the press, so the next call starts from a clean state.
        QMouseEvent up(QEvent::MouseButtonRelease, At(index), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &up);
        return m_view->payloads.size() - before;
    }

    std::unique_ptr<EmapModel> m_model;
    std::unique_ptr<TestEMapView> m_view;
};

TEST_F(EMapGroupViewTest, OnlyCamerasNotYetOnAnUnlockedMapAreDragged) {
    ASSERT_EQ(4, m_model->rowCount(Row(1)));
    EXPECT_EQ(0u, Drag(Row(1))) << "a group";
    EXPECT_EQ(0u, Drag(Row(0, 0))) << "a camera of a group without map";

    ASSERT_EQ(1u, Drag(Row(1, 3)));
    // The map node takes child row 0, so hall's third camera is child 3, whereas counted among the
    // cameras alone it would be 2.
    EXPECT_EQ(QByteArray::fromHex("0100000003000000"), m_view->payloads.back()) << "the child row, not the camera's";

    QModelIndex placed = Row(1, 2);
    ASSERT_TRUE(m_model->CreateHotspot(placed, QStringLiteral("spot"), 10, 10, Qt::red, 0));
    EXPECT_EQ(0u, Drag(Row(1, 2))) << "already on the map";
    ASSERT_TRUE(m_model->DeleteHotspot(placed));
    EXPECT_EQ(1u, Drag(Row(1, 2))) << "free again once its hot spot is gone";

    QModelIndex hall = Row(1);
    ASSERT_TRUE(m_model->SetIsLockScale(hall, true));
    EXPECT_EQ(0u, Drag(Row(1, 3))) << "the map's scale is locked";
}

TEST_F(EMapGroupViewTest, PressesPickRowsAndRightClicksOnRowsOnly) {
    QSignalSpy pressed(m_view.get(), &CEMapGroupView::PressedSig);
    QModelIndexList right;
    QObject::connect(m_view.get(), &CEMapGroupView::ItemRightClicked, [&](QModelIndex& index) { right << index; });

    QMouseEvent down(QEvent::MouseButtonPress, At(Row(1, 1)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &down);
    ASSERT_EQ(1, pressed.count());
    EXPECT_EQ(Row(1, 1), pressed[0][0].value<QModelIndex>());
    EXPECT_EQ(Row(1, 1), m_view->currentIndex());

    // The seven expanded rows leave the bottom of the 500 pixel high view free, and the assertion
    // makes sure of it.
    const QPoint empty(5, m_view->viewport()->height() - 2);
    ASSERT_FALSE(m_view->indexAt(empty).isValid());
    // The empty place comes first: a signal for it would put an extra index ahead of Row(0) in the
    // list.
    for (const QPoint& at : {empty, At(Row(0))}) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at);
        QApplication::sendEvent(m_view->viewport(), &menu);
    }
    EXPECT_EQ((QModelIndexList{Row(0)}), right);
}

}  // namespace
