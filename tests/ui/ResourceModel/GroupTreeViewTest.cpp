/*
 * Checks how the tree view turns mouse, key and drop events into selections, drags and signals. A
 * model of six groups is shown in a derived view that records each drag instead of running it, and
 * helpers aim synthetic events at points taken from the rows' own rectangles. The tests then read
 * the selection model, the recorded payloads or the emitted signals. Since the points come from
 * laid-out rows, the view has to be filled, sized and shown before a helper is used.
 */
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceModel/CGroupTreeView.h"

namespace {

// The view with its drags caught instead of run, and the source of a drop
// given by the test.
class TestTreeView : public CGroupTreeView {
public:
    using CGroupTreeView::dragMoveEvent;
    using CGroupTreeView::dropEvent;

    // Formats and data are copied out first because the QDrag owns its mime data, so the delete
    // ends both. The data is looked up under the view's current type, which lets a test change
    // that type between drags.
    void ExecDrag(QDrag* drag) override {
        formats.push_back(drag->mimeData()->formats());
        payloads.push_back(drag->mimeData()->data(GetMimeType()));
        delete drag;
    }
    // An event built by hand belongs to no running drag, so its own source would be null; the
    // field replaces it.
    QObject* DropSource(const QDropEvent*) const override { return source; }

    std::vector<QStringList> formats;
    std::vector<QByteArray> payloads;
    QObject* source = nullptr;
};

// Six groups with 2, 3, 2, 3, 6 and 1 cameras, all expanded but group 4.
class GroupTreeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const int cameras[] = {2, 3, 2, 3, 6, 1};
        for (int group = 0; group < 6; ++group) {
            auto* item = new QStandardItem(QStringLiteral("group %1").arg(group));
            for (int camera = 0; camera < cameras[group]; ++camera) {
                item->appendRow(new QStandardItem(QStringLiteral("camera %1.%2").arg(group).arg(camera)));
            }
            m_model.appendRow(item);
        }
        m_view = std::make_unique<TestTreeView>();
        m_view->setModel(&m_model);
        m_view->SetMultiSelectEnabled(true);
        m_view->resize(300, 900);
        m_view->expandAll();
        // Has to follow expandAll, which would open the group again.
        m_view->collapse(Group(4));
        m_view->show();
        // With the view as its own source, a drop counts as a move inside the tree unless a test
        // says otherwise.
        m_view->source = m_view.get();
    }

    QModelIndex Group(int row) const { return m_model.index(row, 0); }
    QModelIndex Camera(int group, int row) const { return m_model.index(row, 0, Group(group)); }
    // A point in the left or right half of the row.
    QPoint At(const QModelIndex& index, bool right = false) const {
        const QRect rect = m_view->visualRect(index);
        return QPoint(right ? rect.right() - 5 : rect.left() + 5, rect.center().y());
    }
    void Press(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent down(QEvent::MouseButtonPress, at, button, button, modifiers);
        QApplication::sendEvent(m_view->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
        QApplication::sendEvent(m_view->viewport(), &up);
    }
    void Press(const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(At(index), modifiers);
    }
    // Pressed at the row, then moved far enough with the left button down.
    void Drag(const QModelIndex& index) {
        const QPoint from = At(index);
        QMouseEvent down(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &down);
        // Two pixels more than the threshold, so the move counts whether a view tests for reaching
        // the distance or for exceeding it.
        const QPoint to = from + QPoint(QApplication::startDragDistance() + 2, 0);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &move);
    }
    using Drop = std::pair<int, int>;
    // The signals of one drop of the item pressed at `from`.
    std::vector<Drop> DropOf(const QModelIndex& from, const QPoint& at) {
        // The press tells the view which item is being moved: the mime data below has an empty
        // payload and names no row.
        QMouseEvent down(QEvent::MouseButtonPress, At(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &down);
        QSignalSpy spy(m_view.get(), &CGroupTreeView::SignalDrop);
        QMimeData data;
        data.setData(QStringLiteral("Group/Stream"), QByteArray());
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        m_view->dropEvent(&drop);
        std::vector<Drop> drops;
        for (const QList<QVariant>& args : spy) {
            // First the place, then the group's row, or -1 when a group itself is moved among the
            // groups.
            drops.emplace_back(args[0].toInt(), args[1].toInt());
        }
        return drops;
    }
    QModelIndexList Selected() const {
        QModelIndexList rows = m_view->selectionModel()->selectedRows();
        // The selection model promises no order, so the rows are sorted by position to compare
        // with plain lists.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    QStandardItemModel m_model;
    std::unique_ptr<TestTreeView> m_view;
};

// The current item decides what a modified press may add: cameras of its own group if it is a
// camera, other groups if it is a group. A press elsewhere leaves the selection as it was.
TEST_F(GroupTreeViewTest, CtrlAndShiftKeepASelectionInsideOneGroupOrAmongGroups) {
    // Ctrl toggles cameras of the current camera's group only.
    Press(Camera(1, 0));
    Press(Camera(1, 2), Qt::ControlModifier);
    EXPECT_EQ((QModelIndexList{Camera(1, 0), Camera(1, 2)}), Selected());
    EXPECT_EQ(Camera(1, 2), m_view->currentIndex());
    Press(Camera(1, 2), Qt::ControlModifier);
    EXPECT_EQ((QModelIndexList{Camera(1, 0)}), Selected());
    for (const QModelIndex& other : {Camera(2, 0), Group(3)}) {
        Press(other, Qt::ControlModifier);
        EXPECT_EQ((QModelIndexList{Camera(1, 0)}), Selected());
    }
    // Shift extends within the group as usual and ignores another group.
    Press(Camera(1, 2), Qt::ShiftModifier);
    EXPECT_EQ((QModelIndexList{Camera(1, 0), Camera(1, 1), Camera(1, 2)}), Selected());
    Press(Camera(0, 1), Qt::ShiftModifier);
    EXPECT_EQ(3, Selected().size());
    // A modifier with another button is no press at all.
    Press(At(Group(0)), Qt::ControlModifier, Qt::RightButton);
    EXPECT_EQ(3, Selected().size());

    // Shift on groups adds every group row between, the current one stays.
    Press(Group(2));
    Press(Group(5), Qt::ShiftModifier);
    // Groups 2 and 3 are expanded, so their five cameras lie between the two pressed rows on
    // screen and must not be picked up.
    EXPECT_EQ((QModelIndexList{Group(2), Group(3), Group(4), Group(5)}), Selected());
    EXPECT_EQ(Group(2), m_view->currentIndex());
}

// With no current row there is no start for a range, so the pressed camera becomes both current
// and the whole selection.
TEST_F(GroupTreeViewTest, ShiftWithoutACurrentRowIsAPlainPress) {
    ASSERT_FALSE(m_view->currentIndex().isValid());
    Press(Camera(3, 1), Qt::ShiftModifier);
    EXPECT_EQ(Camera(3, 1), m_view->currentIndex());
    EXPECT_EQ((QModelIndexList{Camera(3, 1)}), Selected());
}

TEST_F(GroupTreeViewTest, DropsNameThePlaceAmongCamerasOrGroups) {
    struct Case {
        const char* what;
        QModelIndex from;
        QPoint at;
        std::vector<Drop> drops;
    };
    const QPoint below(5, m_view->viewport()->height() - 2);
    ASSERT_FALSE(m_view->indexAt(below).isValid());
    // The half of the row picks before or after: Camera(3, 1) gives place 2 on its right half, 1
    // on its left. The left half of group 2 means the end of group 1, whose three cameras make the
    // place 3; group 0 has no group above it, so nothing is sent. On the right half, expanded
    // group 2 takes the camera at 0, collapsed group 4 after its six, at 6.
    const Case cases[] = {
        {"right half of group 3's second camera", Camera(0, 0), At(Camera(3, 1), true), {{2, 3}}},
        {"left half of it", Camera(0, 0), At(Camera(3, 1)), {{1, 3}}},
        {"left half of group 0", Camera(2, 0), At(Group(0)), {}},
        {"left half of group 2: last in group 1", Camera(3, 0), At(Group(2)), {{3, 1}}},
        {"right half of expanded group 2: first in it", Camera(0, 0), At(Group(2), true), {{0, 2}}},
        {"right half of collapsed group 4", Camera(0, 0), At(Group(4), true), {{6, 4}}},
        {"camera on empty space", Camera(0, 0), below, {}},
        {"group on the right half of group 2", Group(5), At(Group(2), true), {{3, -1}}},
        {"group on the left half of a camera", Group(5), At(Camera(1, 1)), {{1, -1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.drops, DropOf(c.from, c.at)) << c.what;
    }

    // Another source's drop needs the view's format.
    QSignalSpy spy(m_view.get(), &CGroupTreeView::SignalDrop);
    m_view->source = nullptr;
    QMimeData strange;
    strange.setData(QStringLiteral("text/plain"), "x");
    // The point would be a valid place for a drop, so the silence comes from the format.
    QDropEvent drop(At(Group(2), true), Qt::MoveAction, &strange, Qt::LeftButton, Qt::NoModifier);
    m_view->dropEvent(&drop);
    EXPECT_EQ(0, spy.count());
    EXPECT_FALSE(drop.isAccepted());
}

TEST_F(GroupTreeViewTest, DragsCarryRowsUnlessTheModelListsTheFormat) {
    m_view->SetViewDragEnable(true);
    Drag(Camera(1, 2));
    ASSERT_EQ(1u, m_view->payloads.size());
    // Two 32-bit numbers, low byte first: group row 1, then camera row 2.
    EXPECT_EQ(QByteArray::fromHex("0100000002000000"), m_view->payloads[0]);
    EXPECT_EQ((QStringList{"Group/Stream"}), m_view->formats[0]);

    // Groups: refused without the root flag, else the tree collapses first.
    m_view->SetDragRootItemEnable(false);
    Drag(Group(3));
    EXPECT_EQ(1u, m_view->payloads.size());
    EXPECT_TRUE(m_view->isExpanded(Group(3)));
    m_view->SetDragRootItemEnable(true);
    Drag(Group(3));
    ASSERT_EQ(2u, m_view->payloads.size());
    // A group is a single number, its row 3; four bytes instead of eight set it apart from a
    // camera.
    EXPECT_EQ(QByteArray::fromHex("03000000"), m_view->payloads[1]);
    EXPECT_FALSE(m_view->isExpanded(Group(3)));
    // Group 0 was not dragged, yet it closes as well: the collapse takes in the whole tree.
    EXPECT_FALSE(m_view->isExpanded(Group(0)));

    // The model's own list format: the owner reorders on SignalDrop, the
    // drag carries nothing.
    m_view->SetMimeType(QStringLiteral("application/x-qstandarditemmodeldatalist"));
    Drag(Group(1));
    ASSERT_EQ(3u, m_view->payloads.size());
    EXPECT_TRUE(m_view->payloads[2].isEmpty());
    EXPECT_EQ((QStringList{"application/x-qstandarditemmodeldatalist"}), m_view->formats[2]);

    // No drag while dragging is off or a modifier is held.
    m_view->SetViewDragEnable(false);
    Drag(Group(1));
    EXPECT_EQ(3u, m_view->payloads.size());
}

TEST_F(GroupTreeViewTest, RightAndDoubleClicksOnRowsBecomeSignals) {
    QModelIndexList right;
    QModelIndexList twice;
    QObject::connect(m_view.get(), &CGroupTreeView::ItemRightClicked, [&](QModelIndex& index) { right << index; });
    QObject::connect(m_view.get(), &CGroupTreeView::ItemDoubleClicked, [&](QModelIndex& index) { twice << index; });
    // Watches Qt's own signal, which must stay silent while the view sends its own in its place.
    QSignalSpy standard(m_view.get(), &QAbstractItemView::doubleClicked);
    const QPoint below(5, m_view->viewport()->height() - 2);
    // Both events are sent at a camera and at empty space; one entry in each list shows that the
    // second point sent nothing.
    for (const QPoint& at : {At(Camera(0, 1)), below}) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at);
        QApplication::sendEvent(m_view->viewport(), &menu);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &dbl);
    }
    EXPECT_EQ((QModelIndexList{Camera(0, 1)}), right);
    EXPECT_EQ((QModelIndexList{Camera(0, 1)}), twice);
    EXPECT_EQ(0, standard.count());

    // Keys with Shift are left to the parent.
    m_view->setCurrentIndex(Camera(1, 0));
    QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
    // Keys go to the view itself, not to the viewport. An event starts out accepted, so finding it
    // not accepted means the view refused it, which lets Qt offer it to a parent.
    QApplication::sendEvent(m_view.get(), &shiftDown);
    EXPECT_EQ(Camera(1, 0), m_view->currentIndex());
    EXPECT_FALSE(shiftDown.isAccepted());
}

}  // namespace
