/*
 * Checks a combo box that picks one camera from a tree of groups: where its popup is placed, which
 * rows can be chosen, what it signals and how the choice holds when the tree changes. The box
 * takes its tree from a registry shared by the whole process, so a model has to be registered
 * before a box is built, and a test that empties the registry refills it at the end. The fixture
 * builds groups of two cameras each; its tests act on the box or change the core objects behind
 * the tree, then compare the box with the model.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "BuiltSiteFixture.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "ResourceModel/CFilterViewContainer.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CGroupTreeView.h"
#include "ResourceModel/DeviceModel.h"
#include "ResourceModel/CLocationViewWidget.h"

namespace {

using Kelo7310::CGroup;
using Kelo7310::CGroupMgr;
using Kelo7310::CHandle;
using Kelo7310::CSingleton;
using Kelo7310::CStream;

// One shared object, so what a test leaves in it is what the next test starts with.
CModelManager* Models() { return CSingleton<CModelManager>::Instance(); }

// The registry as the other tests expect to find it: the device and event
// lists over what the core holds now.
void RestoreModels() {
    Models()->Clear();
    Models()->AddModel(CModelManager::kDeviceModel, new DeviceModel(nullptr));
    Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
}

// The side is chosen by the content height alone: below if it fits under the anchor, otherwise
// wherever there is more room, cut to that room if needed. A fixed height is put in afterwards and
// changes neither the side nor the top edge.
TEST(PopupGeometryTest, BelowWhenTheContentFitsElseOnTheRoomierSide) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRect screen;
        QPoint anchor;
        // Room above is counted from the top of the box, not from the anchor. The anchor lies 22
        // below it in these cases, so a popup placed above ends where the box begins.
        int boxTop;
        int boxWidth;
        int content;
        // -1 means not fixed: the width then comes from the box and the height from the content.
        int fixedWidth;
        int fixedHeight;
        QRect placed;
    };
    // With the anchor at 900 only 124 pixels remain below for a content of 206, while 878 are free
    // above, so the top is 878 - 206 = 672. With a content of 2000 at 500 the popup stays below
    // and is cut to 523, because the bottom of a QRect of height 1024 is 1023. Sideways it is
    // pushed back onto the screen: 1280 - 200 = 1080 at the right edge, and from 1250 to 1280 at
    // the left edge of the second screen.
    const Case cases[] = {
        {"fits below", screen, {100, 300}, 278, 200, 206, -1, -1, {100, 300, 200, 206}},
        {"a fixed height does not move it", screen, {100, 800}, 778, 200, 206, -1, 500, {100, 800, 200, 500}},
        {"more room above", screen, {100, 900}, 878, 200, 206, -1, -1, {100, 672, 200, 206}},
        {"above, then the fixed height", screen, {100, 900}, 878, 200, 206, -1, 500, {100, 672, 200, 500}},
        {"too tall for either side, more below", screen, {100, 500}, 478, 200, 2000, -1, -1, {100, 500, 200, 523}},
        {"too tall, more above", screen, {100, 700}, 678, 200, 2000, -1, -1, {100, 0, 200, 678}},
        {"kept off the right edge", screen, {1200, 300}, 278, 200, 206, -1, -1, {1080, 300, 200, 206}},
        {"wider than the screen", screen, {100, 300}, 278, 2000, 206, -1, -1, {0, 300, 1280, 206}},
        {"fixed width", screen, {100, 300}, 278, 200, 206, 350, -1, {100, 300, 350, 206}},
        {"second screen", QRect(1280, 0, 1024, 768), {1250, 100}, 78, 200, 206, -1, -1, {1280, 100, 200, 206}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.placed, CLocationComboBox::PopupGeometry(c.screen, c.anchor, c.boxTop, c.boxWidth, c.content,
                                                             c.fixedWidth, c.fixedHeight))
            << c.what;
    }
}

TEST(GroupComboBoxEmptyTest, AnEmptyTreeOpensNothingAndChoosesNothing) {
    Models()->Clear();
    Models()->AddModel(CModelManager::kGroupModel, new QStandardItemModel);
    {
        // The inner scope destroys the box before RestoreModels clears the registry that its model
        // was registered in.
        CGroupComboBox combo;
        EXPECT_FALSE(combo.GetCurrentIndex().isValid());
        EXPECT_EQ(0, combo.count());
        combo.showPopup();
        EXPECT_FALSE(combo.ViewContainer()->isVisible());
    }
    RestoreModels();
}

// An installation of 25 recorders with two cameras each, one group per
// recorder, and the shared group tree (registry number 1) over it.
class GroupComboBoxTest : public kelotest::BuiltSiteFixture {
protected:
    static constexpr int kGroups = 25;

    // The group model must be in the registry before the box is built, since the constructor is
    // given a parent widget and no model. A failed site setup ends SetUp at once, so the later
    // lines can count on the groups being there.
    void SetUp() override {
        BuiltSiteFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartOnBuiltSite(kGroups, 2));
        Models()->Clear();
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        m_groups = dynamic_cast<CGroupModel*>(Models()->GetModel(CModelManager::kGroupModel));
        m_window = std::make_unique<QWidget>();
        m_window->setGeometry(100, 100, 400, 200);
        m_combo = new CGroupComboBox(m_window.get());
        m_combo->setGeometry(10, 10, 240, 24);
        m_window->show();
    }
    // Reverse order of SetUp: the window takes the box with it as its child, and only then are the
    // model and the site under it removed.
    void TearDown() override {
        m_window.reset();
        Models()->Clear();
        StopBuiltSite();
        RestoreModels();
        BuiltSiteFixture::TearDown();
    }

    // A camera is a row below its group's row, so both numbers are needed. The index is built from
    // the model's current state and has to be fetched again after rows have moved.
    QModelIndex Camera(int group, int row) const { return m_groups->index(row, 0, m_groups->index(group, 0)); }
    QString Name(int group, int row) const { return Camera(group, row).data().toString(); }
    CHandle<CStream> StreamAt(int group, int row) const { return m_groups->GetStream(group, row); }
    CHandle<CGroup> GroupAt(int row) const { return m_groups->GetGroup(row); }
    CFilterViewContainer* Popup() const { return m_combo->ViewContainer(); }
    // A press on a row of the open tree, as the operator makes it.
    void PressInTree(const QModelIndex& index) {
        QAbstractItemView* tree = m_combo->view();
        // Scrolling comes first because visualRect gives viewport coordinates, and a row out of
        // sight would put the press outside the viewport. QTreeView also opens the parents of the
        // row it scrolls to.
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).topLeft() + QPoint(5, 3);
        QMouseEvent down(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Item views take mouse input through their viewport, so the events go there and not to
        // the tree itself.
        QApplication::sendEvent(tree->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree->viewport(), &up);
    }
    // Delivers posted events, so that anything put off until the event loop runs has happened
    // before the checks.
    static void Settle() { QCoreApplication::processEvents(); }

    // Not owned by the fixture: the registry was handed this model, and m_combo below belongs to
    // m_window.
    CGroupModel* m_groups = nullptr;
    std::unique_ptr<QWidget> m_window;
    CGroupComboBox* m_combo = nullptr;
};

TEST_F(GroupComboBoxTest, StartsOnTheFirstCameraAndOpensItsTreeBelow) {
    ASSERT_EQ(kGroups, m_groups->rowCount());
    EXPECT_EQ(Camera(0, 0), m_combo->GetCurrentIndex());
    // The box counts its one chosen camera, not the 25 groups of the tree it opens.
    EXPECT_EQ(1, m_combo->count());
    EXPECT_EQ(Name(0, 0), m_combo->currentText());
    EXPECT_FALSE(m_combo->isEditable());

    m_combo->showPopup();
    ASSERT_TRUE(Popup()->isVisible());
    const QRect placed = Popup()->geometry();
    // The popup overlaps the box by two pixels: with a height of 24 it starts 22 below the top of
    // the box.
    EXPECT_EQ(m_combo->mapToGlobal(QPoint(0, m_combo->height() - 2)), placed.topLeft());
    EXPECT_EQ(500, placed.height());
    EXPECT_EQ(m_combo->width(), placed.width());
    EXPECT_TRUE(Popup()->SearchField()->isVisible());
    EXPECT_EQ(Popup(), m_combo->view()->parentWidget());
    EXPECT_EQ(m_groups, m_combo->model());
    m_combo->hidePopup();
    EXPECT_FALSE(Popup()->isVisible());
}

TEST_F(GroupComboBoxTest, PressingACameraChoosesItOnceAndClosesTheTree) {
    QSignalSpy pressed(m_combo, &CGroupComboBox::SignalPressed);
    QSignalSpy changed(m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    m_combo->showPopup();
    m_combo->TreeView()->expand(m_groups->index(3, 0));

    PressInTree(m_groups->index(3, 0));
    EXPECT_TRUE(Popup()->isVisible()) << "a group only opens or closes";
    // Works even if the press on the group has just closed it, because scrolling to the camera
    // opens the group again.
    PressInTree(Camera(3, 1));
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Name(3, 1), m_combo->currentText());
    EXPECT_EQ(1, pressed.count());
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(Camera(3, 1), changed[0][0].value<QModelIndex>());
    EXPECT_EQ(Camera(3, 1), m_combo->GetCurrentIndex());

    m_combo->showPopup();
    PressInTree(Camera(3, 1));
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(1, changed.count()) << "the chosen camera again";
    EXPECT_EQ(1, pressed.count());

    // Requests that name no camera are ignored.
    m_combo->SetCurrentIndex(m_groups->index(5, 0));
    // Group rows run from 0 to 24, so 25 is one past the end; the next request names row 7 in a
    // group of two cameras.
    m_combo->SetCurrentIndex(kGroups, 0);
    m_combo->SetCurrentIndex(5, 7);
    EXPECT_EQ(Camera(3, 1), m_combo->GetCurrentIndex());
    m_combo->SetCurrentIndex(5, 1);
    EXPECT_EQ(Camera(5, 1), m_combo->GetCurrentIndex());
    // One signal for the press on camera (3, 1) and one for (5, 1). The repeated press and the
    // three ignored requests add none.
    EXPECT_EQ(2, changed.count());
}

TEST_F(GroupComboBoxTest, TheChoiceFollowsTheTree) {
    QSignalSpy changed(m_combo, &CGroupComboBox::SignalCurrentIndexChanged);
    m_combo->SetCurrentIndex(2, 1);
    const CHandle<CStream> chosen = StreamAt(2, 1);
    // Drops the signal of the choice just made, so the counts below belong to changes of the tree.
    changed.clear();

    // A group put before the chosen one moves it down a row.
    CHandle<CGroup> added = CGroupMgr::Instance()->CreateGroup("added");
    ASSERT_FALSE(added.Empty());
    // Creating a group in the manager does not put it in the tree. addGroup appends it as row 25,
    // behind the chosen group.
    ASSERT_TRUE(m_groups->addGroup(added));
    EXPECT_EQ(2, m_combo->GetGroupRow()) << "a group after the chosen one";
    ASSERT_TRUE(CGroupMgr::Instance()->ChangeOrder(added, 2));
    Settle();
    ASSERT_EQ(added, GroupAt(2));
    EXPECT_EQ(3, m_combo->GetGroupRow());
    EXPECT_TRUE(m_groups->GetHStreamByIndex(m_combo->GetCurrentIndex()) == chosen);
    // The row went from 2 to 3 but the camera is the same one, so listeners are told nothing.
    EXPECT_EQ(0, changed.count());

    // Renames: of the chosen camera only.
    ASSERT_TRUE(StreamAt(3, 0)->SetName("other name"));
    Settle();
    EXPECT_EQ(Name(3, 1), m_combo->currentText());
    const QString before = m_combo->currentText();
    ASSERT_TRUE(chosen->SetName("renamed"));
    Settle();
    // Shows that the model itself took the new name; otherwise the next check could pass with both
    // texts still the old one.
    EXPECT_NE(before, Name(3, 1));
    EXPECT_EQ(Name(3, 1), m_combo->currentText());

    // Deleting the chosen last camera chooses the new last one; deleting the
    // only one left clears the choice.
    const CHandle<CStream> first = StreamAt(3, 0);
    GroupAt(3)->Delete(chosen);
    Settle();
    EXPECT_TRUE(m_groups->GetHStreamByIndex(m_combo->GetCurrentIndex()) == first);
    ASSERT_EQ(1, changed.count());
    GroupAt(3)->Delete(first);
    Settle();
    EXPECT_FALSE(m_combo->GetCurrentIndex().isValid());
    EXPECT_EQ(0, m_combo->count());
    ASSERT_EQ(2, changed.count());
    // Clearing the choice is signalled too, with an invalid index, so a listener has to expect
    // one.
    EXPECT_FALSE(changed[1][0].value<QModelIndex>().isValid());

    // Deleting a chosen camera that has a successor chooses the successor.
    m_combo->SetCurrentIndex(0, 0);
    const CHandle<CStream> successor = StreamAt(0, 1);
    GroupAt(0)->Delete(StreamAt(0, 0));
    Settle();
    EXPECT_TRUE(m_groups->GetHStreamByIndex(m_combo->GetCurrentIndex()) == successor);
    // The successor has moved up into row 0, so the index looks unchanged although the camera is
    // another one. The handle compared above is what tells them apart.
    EXPECT_EQ(Camera(0, 0), m_combo->GetCurrentIndex());
}

TEST_F(GroupComboBoxTest, EscapeEndsAtTheBox) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* picker = new CGroupComboBox(&dialog);
    auto* plain = new CComboBox(&dialog);
    layout->addWidget(picker);
    layout->addWidget(plain);
    dialog.show();
    picker->showPopup();

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // An ignored key event travels on to the parent widget, and QDialog closes on Escape. The box
    // must therefore accept the key while its popup is open.
    QApplication::sendEvent(picker, &escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(picker->ViewContainer()->isVisible());

    // A plain box lets it through to the dialog, which closes.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(plain, &again);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(GroupComboBoxTest, TheGroupMenuExpandsOrCollapsesEveryGroupAndTicksTheState) {
    // QIcon has no comparison, so both icons are drawn at the same size and in the same pixel
    // format and compared as images.
    const auto picture = [](const QIcon& icon) {
        return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage ticked = picture(QIcon(QStringLiteral(":/images/public/CheckBox/checkbox.png")));
    std::vector<std::pair<bool, bool>> ticks;  // (All Expand, All Shrink) as each menu showed them
    QString choose;
    int menus = 0;
    // The hook answers in place of the operator: it gets the menu about to be shown and returns
    // the chosen action, or null for none. It holds the locals by reference, so the text put in
    // choose before a right click decides that click.
    CModalSeam::ScopedHooks hooks(nullptr, nullptr, [&](QMenu& menu, const QPoint&) -> QAction* {
        ++menus;
        QAction* chosen = nullptr;
        const QList<QAction*> actions = menu.actions();
        // Recorded before the chosen action takes effect, so each pair shows the state that the
        // previous step left behind.
        ticks.emplace_back(picture(actions[0]->icon()) == ticked, picture(actions[1]->icon()) == ticked);
        for (QAction* action : actions) {
            chosen = action->text() == choose ? action : chosen;
        }
        return chosen;
    });
    QModelIndex group = m_groups->index(4, 0);
    QModelIndex camera = Camera(4, 0);
    m_combo->OnItemRightClicked(camera);
    EXPECT_EQ(0, menus) << "no menu on a camera";

    m_combo->TreeView()->collapseAll();
    choose = QStringLiteral("All Expand");
    m_combo->OnItemRightClicked(group);
    EXPECT_EQ(2, m_combo->TreeView()->GetExpandState());
    // One closed group among open ones is a mixed state, in which neither entry is ticked.
    m_combo->TreeView()->collapse(group);
    choose = QStringLiteral("All Shrink");
    m_combo->OnItemRightClicked(group);
    EXPECT_EQ(0, m_combo->TreeView()->GetExpandState());
    choose.clear();
    m_combo->OnItemRightClicked(group);
    // First all closed, then mixed, then all closed again after All Shrink. The right click on the
    // camera left no entry.
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{false, true}, {false, false}, {false, true}}), ticks);
}

}  // namespace
