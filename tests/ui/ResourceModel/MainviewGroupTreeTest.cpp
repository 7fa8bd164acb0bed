/*
 * Checks the live-view tree, model and view together, against groups made from the channels of a
 * logged-in recorder. A test creates its groups first, then builds the model over them and, where
 * needed, a view on top; a group made later is handed to the model by addGroup. Drags, drops and
 * menus are intercepted, so nothing blocks: drags are recorded, the drop source is set by the
 * test, and a hook picks the menu entry. Results are read from the model's rows, the streams, the
 * notices and, in one case, the database.
 */
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCoreApplication>
#include <QDrag>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ui/FrameCoreFixture.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "ResourceModel/ClipsItem.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/SnapShotsItem.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagStreamData;

// Pictures compared by their pixels, whatever format they were read in.
QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }
QImage Picture(const char* path) { return Pixels(QPixmap(QString::fromLatin1(path))); }
// The icon is drawn at 16 by 16 at most, while Picture keeps the file's own size, so comparing the
// two, as Checked does, needs a file that is no larger than that.
QImage IconPicture(const QIcon& icon) { return Pixels(icon.pixmap(16, 16)); }

// The tree with its drags caught instead of run, and the source of a drop
// given by the test.
class TestGroupView : public CMainviewGroupView {
public:
    using CMainviewGroupView::dragEnterEvent;
    using CMainviewGroupView::dropEvent;

    // The payload and picture are taken before the delete, which ends the drag and the mime data
    // it owns.
    void ExecDrag(QDrag* drag) override {
        payloads.push_back(drag->mimeData()->data(QStringLiteral("Group/Stream")));
        pixmaps.push_back(Pixels(drag->pixmap()));
        delete drag;
    }
    QObject* DropSource(const QDropEvent*) const override { return source; }

    std::vector<QByteArray> payloads;
    std::vector<QImage> pixmaps;
    QObject* source = nullptr;
};

// The recorder of the device scenario logged in: 4 analog channels, then
// the IP channels, then the zero channel (index 6).
class LiveTreeTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        m_dvr = LoggedInDevice("dvr", "192.0.2.10");
        m_channels = Channels(m_dvr);
        // Tests pick the zero channel by index 6, so a different channel order has to stop them
        // here.
        ASSERT_EQ(CChannel::Zero, m_channels[6]->GetChannelType());
    }
    void TearDown() override {
        // The view and the tester both point at the model, so they go first; the model in turn
        // goes before the fixture's own teardown, instead of living on as a member until after it.
        m_view.reset();
        m_tester.reset();
        m_model.reset();
        FrameCoreFixture::TearDown();
    }

    CMainviewGroupModel* Make() {
        // Reads the groups that exist at this point, so a test creates them beforehand. From here
        // on the tester follows the model's changes and aborts on an inconsistent one.
        m_model = std::make_unique<CMainviewGroupModel>(nullptr);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        return m_model.get();
    }
    TestGroupView* View() {
        m_view = std::make_unique<TestGroupView>();
        m_view->setModel(m_model.get());
        m_view->resize(240, 400);
        m_view->show();
        return m_view.get();
    }
    CHandle<CGroup> GroupOf(const char* name, const std::vector<int>& channels) {
        CHandle<CGroup> group = Groups()->CreateGroup(name);
        for (int channel : channels) {
            group->CreateStream(m_channels[channel], 1000);  // appended
        }
        return group;
    }
    struct Row {
        std::string text;
        int type;
        bool operator==(const Row& o) const { return text == o.text && type == o.type; }
    };
    // Found by argument-dependent lookup, as Row is nested in this class; without it a failed
    // comparison would print raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.text << ", " << row.type << "}";
    }
    std::vector<Row> Children(int groupRow) const {
        std::vector<Row> rows;
        const QModelIndex group = m_model->index(groupRow, 0);
        for (int row = 0; row < m_model->rowCount(group); ++row) {
            const QModelIndex child = m_model->index(row, 0, group);
            rows.push_back({child.data().toString().toStdString(), child.data(qKelo7310::kItemTypeRole).toInt()});
        }
        return rows;
    }
    QModelIndex Cell(int groupRow, int childRow = -1) const {
        const QModelIndex group = m_model->index(groupRow, 0);
        return childRow < 0 ? group : m_model->index(childRow, 0, group);
    }
    void Select(const QModelIndex& index) { m_view->setCurrentIndex(index); }

    // Runs the view's menu for the selection; the hook sees the menu and
    // picks the action of that text (none for an empty text).
    int OpenMenu(const std::function<void(QMenu&)>& look = nullptr, const QString& choose = QString()) {
        int shown = 0;
        // The hook takes the place of a menu on screen and is in force until this function
        // returns. The count tells whether the view opened a menu at all, so 0 stands for a
        // selection without one.
        CModalSeam::ScopedHooks hooks(nullptr, nullptr, [&](QMenu& menu, const QPoint&) -> QAction* {
            ++shown;
            if (look) {
                // Called before the choice, so the checks see the menu's state from before its
                // action runs.
                look(menu);
            }
            for (QAction* action : menu.actions()) {
                if (!choose.isEmpty() && action->text() == choose) {
                    return action;
                }
            }
            return nullptr;
        });
        m_view->OnShowMenu(QPoint());
        return shown;
    }
    static QAction* ActionOf(QMenu& menu, const char* text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == QLatin1String(text)) {
                return action;
            }
        }
        return nullptr;
    }
    static bool Checked(QMenu& menu, const char* text) {
        // The menu shows a state by its icon, so the mark is read from the pixels and not from the
        // action's own checked flag.
        return IconPicture(ActionOf(menu, text)->icon()) == Picture(":/images/public/CheckBox/checkbox.png");
    }
    static int Type(const CHandle<CStream>& stream) { return stream->GetStreamData().StreamType; }

    CHandle<CDevice> m_dvr;
    std::vector<CHandle<CChannel>> m_channels;
    std::unique_ptr<CMainviewGroupModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<TestGroupView> m_view;
};

TEST_F(LiveTreeTest, EveryGroupEndsWithItsClipsAndSnapshotsNodes) {
    GroupOf("empty", {});
    // This is row 1, as the empty group came first; its three cameras fill rows 0 to 2 and the
    // nodes rows 3 and 4.
    CHandle<CGroup> hall = GroupOf("hall", {0, 1, 2});
    Make();

    EXPECT_EQ((std::vector<Row>{{"Local Clips", 2}, {"SnapShots", 3}}), Children(0));
    const std::vector<Row> hallRows = Children(1);
    ASSERT_EQ(5u, hallRows.size());
    EXPECT_EQ(1, hallRows[2].type);
    EXPECT_EQ((Row{"Local Clips", 2}), hallRows[3]);
    EXPECT_EQ((Row{"SnapShots", 3}), hallRows[4]);
    EXPECT_NE(nullptr, dynamic_cast<ClipsItem*>(m_model->itemFromIndex(Cell(1, 3))));
    EXPECT_NE(nullptr, dynamic_cast<SnapShotsItem*>(m_model->itemFromIndex(Cell(1, 4))));
    EXPECT_FALSE(m_model->itemFromIndex(Cell(1, 3))->isEditable());
    EXPECT_EQ(IconPicture(QIcon(QStringLiteral(":/images/public/TreeView/localClip.png"))),
              IconPicture(m_model->itemFromIndex(Cell(1, 3))->icon()));

    // The nodes carry no camera.
    EXPECT_TRUE(m_model->GetHStreamByIndex(Cell(1, 3)).Empty());
    EXPECT_TRUE(m_model->GetStream(1, 4).Empty());
    EXPECT_TRUE(m_model->GetStream(1, 2) == hall->GetStream(2));
    EXPECT_EQ(3, m_model->GetStreamCount(1));

    EXPECT_FALSE(m_model->GetIndexFromItem(nullptr).isValid());
    EXPECT_EQ(Cell(1, 4), m_model->GetIndexFromItem(m_model->itemFromIndex(Cell(1, 4))));
}

TEST_F(LiveTreeTest, CamerasAddedLaterLandBeforeTheNodes) {
    CHandle<CGroup> hall = GroupOf("hall", {0, 1, 2});
    Make();
    // The camera is added at place 1 from another thread. The join makes sure that the worker has
    // finished, and processEvents then runs whatever it posted to this thread, so the rows are
    // read after the change.
    std::thread worker([&] { hall->CreateStream(m_channels[3], 1); });
    worker.join();
    QCoreApplication::processEvents();

    const std::vector<Row> rows = Children(0);
    // Three cameras plus one fill rows 0 to 3, which moves the nodes from 3 and 4 to 4 and 5.
    ASSERT_EQ(6u, rows.size());
    EXPECT_EQ(StreamNames(hall)[1], rows[1].text) << "at its place among the cameras";
    EXPECT_EQ((Row{"Local Clips", 2}), rows[4]);
    EXPECT_EQ((Row{"SnapShots", 3}), rows[5]);
}

TEST_F(LiveTreeTest, GroupsAddedAtRunTimeGetTheirNodesAtOnceAndRefusedOnesNone) {
    // The test needs its own model under each number, and a taken number refuses a new one, so the
    // old set is cleared first.
    Models()->Clear();
    Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    Models()->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
    auto* registered = new CMainviewGroupModel(nullptr);
    Models()->AddModel(CModelManager::kMainviewGroupModel, registered);
    EXPECT_EQ(registered, dynamic_cast<CMainviewGroupModel*>(Models()->GetModel(2)));
    // A local object, so the manager must not hold on to it after the refusal.
    CMainviewGroupModel offered(nullptr);
    Models()->AddModel(2, &offered);
    EXPECT_EQ(registered, Models()->GetModel(2)) << "a taken number keeps its model";

    // As the pages that create a group do.
    CHandle<CGroup> lobby = GroupOf("lobby", {});
    for (int number : {1, 3, 2}) {
        // The call goes through a CGroupModel pointer, yet the live-view model has to add its two
        // nodes, so its own version must be the one that runs.
        EXPECT_TRUE(dynamic_cast<CGroupModel*>(Models()->GetModel(number))->addGroup(lobby)) << number;
    }
    QAbstractItemModelTester tester(registered, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex row = registered->index(registered->rowCount() - 1, 0);
    ASSERT_EQ(2, registered->rowCount(row));
    EXPECT_EQ(QStringLiteral("Local Clips"), registered->index(0, 0, row).data().toString());
    EXPECT_EQ(QStringLiteral("SnapShots"), registered->index(1, 0, row).data().toString());

    // A refused group, be it a duplicate or an empty handle, must leave nothing behind: no further
    // nodes and no further group row.
    EXPECT_FALSE(registered->addGroup(lobby));
    EXPECT_FALSE(registered->addGroup(CHandle<CGroup>()));
    EXPECT_EQ(2, registered->rowCount(row)) << "no second pair of nodes";
    EXPECT_EQ(1, registered->rowCount());
}

TEST_F(LiveTreeTest, DragsCarryTheGroupOrCameraRowsAndTheirPicture) {
    GroupOf("a", {});
    GroupOf("b", {});
    GroupOf("c", {0, 1});
    Make();
    TestGroupView* view = View();
    view->expandAll();

    // A payload is the group's row and, for a camera, its row too, each 32 bits with the low byte
    // first: group 2, camera 1 is 02 00 00 00 01 00 00 00. The lengths are given because a zero
    // byte would otherwise end the literal. A null picture marks an index that must give no data,
    // such as the nodes in rows 2 and 3.
    struct {
        QModelIndex index;
        QByteArray payload;
        const char* picture;
    } const cases[] = {
        {Cell(2), QByteArray("\x02\x00\x00\x00", 4), ":/images/Import/GroupList/group.png"},
        {Cell(2, 0), QByteArray("\x02\x00\x00\x00\x00\x00\x00\x00", 8), ":/images/public/TreeView/camera.png"},
        {Cell(2, 1), QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8), ":/images/public/TreeView/camera.png"},
        {Cell(2, 2), QByteArray(), nullptr},
        {Cell(2, 3), QByteArray(), nullptr},
        {QModelIndex(), QByteArray(), nullptr},
    };
    for (const auto& c : cases) {
        QPixmap pixmap;
        std::unique_ptr<QMimeData> data(view->CreateDragData(c.index, pixmap));
        if (c.picture == nullptr) {
            EXPECT_EQ(nullptr, data.get()) << c.index.row();
            continue;
        }
        ASSERT_NE(nullptr, data.get());
        // Compared as hex text so that a failure prints readable bytes.
        EXPECT_EQ(c.payload.toHex().toStdString(), data->data(QStringLiteral("Group/Stream")).toHex().toStdString());
        EXPECT_EQ(Picture(c.picture), Pixels(pixmap));
    }

    // Pressed and moved by the pointer: the camera row goes, a node does not.
    auto press = [&](const QModelIndex& index) {
        const QPoint at = view->visualRect(index).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &down);
        // Forty pixels exceed Qt's default drag distance of 10, and the release at the end clears
        // the pressed state for the next call.
        const QPoint away = at + QPoint(0, 40);
        QMouseEvent move(QEvent::MouseMove, away, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QMouseEvent up(QEvent::MouseButtonRelease, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &up);
    };
    QSignalSpy pressed(view, &CMainviewGroupView::PressedSig);
    press(Cell(2, 1));
    press(Cell(2, 3));
    ASSERT_EQ(1u, view->payloads.size());
    EXPECT_EQ(QByteArray("\x02\x00\x00\x00\x01\x00\x00\x00", 8), view->payloads[0]);
    EXPECT_EQ(Picture(":/images/public/TreeView/camera.png"), view->pixmaps[0]);
    // Both presses are signalled and make their row current, while the single payload shows that
    // the node started no drag.
    EXPECT_EQ(2, pressed.count());
    EXPECT_EQ(Cell(2, 3), view->currentIndex());
}

TEST_F(LiveTreeTest, DropsFromOutsideAreTakenAndChangeNothing) {
    GroupOf("hall", {0});
    Make();
    TestGroupView* view = View();
    QSignalSpy dropped(view, &CMainviewGroupView::DropSig);
    QMimeData data;
    data.setData(QStringLiteral("PreviewWndIndex/0"), QByteArray(8, '\0'));
    const QPoint at = view->visualRect(Cell(0)).center();

    // A drop with no source and one from the tree itself are both refused; the event starts out
    // not accepted, and the view leaves it so.
    for (QObject* source : {static_cast<QObject*>(nullptr), static_cast<QObject*>(view)}) {
        view->source = source;
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        view->dropEvent(&drop);
        EXPECT_FALSE(drop.isAccepted());
    }
    TestGroupView other;
    view->source = &other;
    QDragEnterEvent enter(at, Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted event proves the view's doing.
    enter.ignore();
    view->dragEnterEvent(&enter);
    EXPECT_TRUE(enter.isAccepted()) << "another live-view tree";
    EXPECT_EQ(Qt::MoveAction, enter.dropAction());
    QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view->dropEvent(&drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(0, dropped.count());
    EXPECT_EQ(1, m_model->rowCount());
    // One camera and two nodes, as before the accepted drop: no row was added and DropSig stayed
    // silent.
    EXPECT_EQ(3, m_model->rowCount(Cell(0)));

    QObject stranger;
    view->source = &stranger;
    QDragEnterEvent strange(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    strange.ignore();
    view->dragEnterEvent(&strange);
    EXPECT_FALSE(strange.isAccepted()) << "left as it came";
}

TEST_F(LiveTreeTest, CameraMenuFollowsTheCameraAndNodesHaveNone) {
    // The rows are the analog camera at 0, the zero channel at 1, Local Clips at 2 and SnapShots
    // at 3.
    CHandle<CGroup> hall = GroupOf("hall", {0, 6});
    hall->GetStream(0)->SetStreamType(tagStreamData::SubStream);
    Make();
    View()->expandAll();

    Select(Cell(0, 3));
    EXPECT_EQ(0, OpenMenu()) << "SnapShots";
    Select(Cell(0, 2));
    EXPECT_EQ(0, OpenMenu()) << "Local Clips";
    m_view->clearSelection();
    EXPECT_EQ(0, OpenMenu()) << "nothing selected";

    Select(Cell(0, 1));
    QSignalSpy config(m_view.get(), &CMainviewGroupView::SignalMenuShowConfig);
    EXPECT_EQ(1, OpenMenu(
                     [](QMenu& menu) {
                         EXPECT_FALSE(ActionOf(menu, "Camera State")->isEnabled());
                         EXPECT_FALSE(ActionOf(menu, "Main Stream")->isEnabled());
                         EXPECT_FALSE(ActionOf(menu, "Sub Stream")->isEnabled());
                         EXPECT_TRUE(ActionOf(menu, "Camera Configure")->isEnabled());
                         EXPECT_TRUE(ActionOf(menu, "Synchronize Time")->isEnabled());
                     },
                     QStringLiteral("Camera Configure")));
    ASSERT_EQ(1, config.count());
    // Row 1 among the cameras is also stream 1, so the signal must carry that stream's number.
    EXPECT_EQ(hall->GetStream(1)->GetLSH(), config[0][0].toUInt());

    // Sub stream already: nothing saved, no notice.
    Select(Cell(0, 0));
    // Reading the notices also empties them, so what the next call returns came from the action in
    // between.
    Toasts();
    OpenMenu(
        [](QMenu& menu) {
            EXPECT_TRUE(ActionOf(menu, "Camera State")->isEnabled());
            EXPECT_TRUE(Checked(menu, "Sub Stream"));
            EXPECT_FALSE(Checked(menu, "Main Stream"));
        },
        QStringLiteral("Sub Stream"));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(tagStreamData::SubStream, Type(hall->GetStream(0)));

    OpenMenu(nullptr, QStringLiteral("Main Stream"));
    EXPECT_EQ(tagStreamData::MainStream, Type(hall->GetStream(0)));
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Save successful. It will take effect after reconnecting.")},
              Toasts());
    int saved = -1;
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute(
        "SELECT StreamType FROM TInfo_Stream WHERE LSH = " + std::to_string(hall->GetStream(0)->GetLSH()), rs);
    // A missing row gives -1, which cannot be taken for the expected 0.
    saved = rs.m_bEOF ? -1 : rs.GetInt(0);
    EXPECT_EQ(0, saved) << "the row is saved";
}

TEST_F(LiveTreeTest, GroupMenuShowsTheGroupsStateAndSwitchesItsCameras) {
    CHandle<CGroup> mixed = GroupOf("mixed", {0, 1, 6});
    CHandle<CGroup> quiet = GroupOf("quiet", {2});
    // Streams 1 and 2 are put on sub while stream 0 is left as created, so neither All Main Stream
    // nor All Sub Stream is true of the group.
    mixed->GetStream(1)->SetStreamType(tagStreamData::SubStream);
    mixed->GetStream(2)->SetStreamType(tagStreamData::SubStream);
    Make();
    View()->collapseAll();
    m_view->expand(Cell(0));

    Select(Cell(0));
    Toasts();
    EXPECT_EQ(1, OpenMenu(
                     [](QMenu& menu) {
                         EXPECT_FALSE(Checked(menu, "All Expand")) << "one of two groups is expanded";
                         EXPECT_FALSE(Checked(menu, "All Shrink"));
                         EXPECT_FALSE(Checked(menu, "All Main Stream"));
                         EXPECT_FALSE(Checked(menu, "All Sub Stream"));
                     },
                     QStringLiteral("All Main Stream")));
    EXPECT_EQ(tagStreamData::MainStream, Type(mixed->GetStream(1)));
    EXPECT_EQ(tagStreamData::SubStream, Type(mixed->GetStream(2))) << "the zero channel keeps its type";
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Setting succeed, it will take effect after reconnecting.")},
              Toasts());

    // Entirely main now: checked, and choosing it again does nothing.
    OpenMenu([](QMenu& menu) { EXPECT_TRUE(Checked(menu, "All Main Stream")); }, QStringLiteral("All Main Stream"));
    EXPECT_TRUE(Toasts().empty());

    OpenMenu(nullptr, QStringLiteral("All Expand"));
    // Group 1 opens although group 0 is selected: expanding and shrinking work on the whole tree.
    EXPECT_TRUE(m_view->isExpanded(Cell(1)));
    OpenMenu(
        [](QMenu& menu) {
            EXPECT_TRUE(Checked(menu, "All Expand"));
            EXPECT_FALSE(Checked(menu, "All Shrink"));
        },
        QStringLiteral("All Shrink"));
    EXPECT_FALSE(m_view->isExpanded(Cell(0)));
    EXPECT_FALSE(m_view->isExpanded(Cell(1)));
    Select(Cell(1));
    OpenMenu([](QMenu& menu) { EXPECT_TRUE(Checked(menu, "All Shrink")); });

    // Zero channels only: counted as all main; no camera to set.
    CHandle<CGroup> wall = GroupOf("wall", {6});
    // The model already exists, so the new group has to be handed to it; it becomes row 2.
    m_model->addGroup(wall);
    Select(Cell(2));
    // With no ordinary camera in the group, "all main" is true of an empty set, and All Sub Stream
    // finds nothing to switch, so no notice appears.
    OpenMenu([](QMenu& menu) { EXPECT_TRUE(Checked(menu, "All Main Stream")); }, QStringLiteral("All Sub Stream"));
    EXPECT_TRUE(Toasts().empty());
}

}  // namespace
