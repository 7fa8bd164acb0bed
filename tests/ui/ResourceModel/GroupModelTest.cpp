/*
 * Checks the tree model that shows groups with their cameras and follows changes in the core. A
 * change made on the GUI thread reaches the tree at once, while one made on a worker waits until
 * the GUI thread runs its events, so those tests join the worker, call processEvents and only then
 * look. Many checks compare item pointers and not just texts, because listeners may hold items and
 * rows have to be kept or moved, not rebuilt. A model tester watches the tree in each test for
 * signals that do not match its contents.
 */
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "ResourceModel/CGroupModel.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

class GroupModelTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        m_device = AddByIP("dvr", "192.0.2.10");
        // Logging in brings the channels online, which the normal camera icon depends on.
        ASSERT_TRUE(m_device->Login());
        m_channels = Channels(m_device);
        // The tests index channels 0 to 3 without further checks.
        ASSERT_GE(m_channels.size(), 4u);
    }
    // The tester refers to the model and goes first; the model goes before the groups and the
    // device it shows.
    void TearDown() override {
        m_tester.reset();
        m_model.reset();
        GroupFixture::TearDown();
    }

    // Builds the model under test and has to run before the helpers below, which all use m_model.
    // The typed pointer is returned because m_model only knows the base class.
    template <class Model = CGroupModel>
    Model* Make() {
        auto* model = new Model();
        m_model.reset(model);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        return model;
    }
    // For groups made after the model: the core creates them, but they appear in the tree only
    // through addGroup. Groups that exist before Make are found by the constructor.
    CHandle<CGroup> NewGroup(const char* name) {
        CHandle<CGroup> group = Groups()->CreateGroup(name);
        EXPECT_TRUE(m_model->addGroup(group));
        return group;
    }
    // Without a child row this gives the text of the group itself.
    QString Text(int groupRow, int childRow = -1) const {
        const QModelIndex group = m_model->index(groupRow, 0);
        return (childRow < 0 ? group : m_model->index(childRow, 0, group)).data().toString();
    }
    QStandardItem* Child(int groupRow, int childRow) const { return m_model->item(groupRow)->child(childRow); }
    std::vector<std::string> RowNames(int groupRow) const {
        std::vector<std::string> names;
        QStandardItem* group = m_model->item(groupRow);
        for (int row = 0; row < group->rowCount(); ++row) {
            names.push_back(group->child(row)->text().toStdString());
        }
        return names;
    }
    // Copies of a QIcon share one cache key, so equal keys mean the item holds the very icon that
    // Icon() hands out for that kind.
    static qint64 IconKey(const QStandardItem* item) { return item->icon().cacheKey(); }
    static qint64 IconKey(CGroupModel::IconKind kind) { return CGroupModel::Icon(kind).cacheKey(); }

    CHandle<CDevice> m_device;
    std::vector<CHandle<CChannel>> m_channels;
    std::unique_ptr<CGroupModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(GroupModelTest, BuildsTheTreeOfTheManagersGroupsAndCameras) {
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    hall->CreateStream(m_channels[0], 0);
    hall->CreateStream(m_channels[1], 1);
    Make();

    ASSERT_EQ(2, m_model->rowCount());
    EXPECT_EQ(QStringLiteral("All"), m_model->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ(QStringLiteral("hall"), Text(0));
    EXPECT_EQ(QStringLiteral("hall"), m_model->index(0, 0).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(2, m_model->item(0)->rowCount());
    EXPECT_EQ(0, m_model->item(1)->rowCount());
    EXPECT_EQ(0, m_model->GetStreamCount(1));
    EXPECT_TRUE(m_model->GetStreams(1).empty());
    EXPECT_EQ(IconKey(CGroupModel::IconGroup), IconKey(m_model->item(0)));
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(Child(0, 0))) << "its channel is online";

    // Starts with the wrong answer, so the first check passes only if the call really writes the
    // type.
    qKelo7310::ItemType type = qKelo7310::ItemStream;
    ASSERT_TRUE(m_model->GetItemType(m_model->index(0, 0), type));
    EXPECT_EQ(qKelo7310::ItemGroup, type);
    ASSERT_TRUE(m_model->GetItemType(m_model->index(1, 0, m_model->index(0, 0)), type));
    EXPECT_EQ(qKelo7310::ItemStream, type);
    EXPECT_FALSE(m_model->GetItemType(QModelIndex(), type));

    EXPECT_TRUE(m_model->GetGroup(1) == yard);
    EXPECT_TRUE(m_model->GetHGroupByIndex(m_model->index(1, 0)) == yard);
    // Asked with a camera's index, the model answers with the group above it.
    EXPECT_EQ(m_model->index(0, 0), m_model->GetGroupIndex(m_model->index(1, 0, m_model->index(0, 0))));
    const std::vector<CHandle<CStream>> cameras = m_model->GetStreams(0);
    ASSERT_EQ(2u, cameras.size());
    EXPECT_EQ(m_model->index(1, 0, m_model->index(0, 0)), m_model->GetStreamIndex(cameras[1]));
    EXPECT_TRUE(m_model->GetHStreamByIndex(m_model->index(1, 0, m_model->index(0, 0))) == cameras[1]);
    EXPECT_EQ((std::vector<unsigned int>{cameras[0]->GetLSH(), cameras[1]->GetLSH()}), m_model->GetAllStreamsLsh());
}

TEST_F(GroupModelTest, OutsideRowsAndUnknownObjectsGiveEmptyAnswers) {
    Make();
    CHandle<CGroup> hall = NewGroup("hall");
    EXPECT_FALSE(m_model->addGroup(hall)) << "a group is added once";
    EXPECT_FALSE(m_model->addGroup(CHandle<CGroup>()));
    EXPECT_EQ(1, m_model->rowCount());

    // With one group only row 0 exists, so -1 and 1 are the nearest rows outside on either side.
    for (int row : {-1, 1}) {
        EXPECT_EQ(0, m_model->GetStreamCount(row)) << row;
        EXPECT_TRUE(m_model->GetStreams(row).empty()) << row;
        EXPECT_TRUE(m_model->GetGroup(row).Empty()) << row;
        EXPECT_TRUE(m_model->GetStream(row, 0).Empty()) << row;
    }
    EXPECT_TRUE(m_model->GetStream(0, 0).Empty()) << "a group without cameras";
    EXPECT_FALSE(m_model->GetGroupIndex(CHandle<CGroup>()).isValid());
    EXPECT_FALSE(m_model->GetStreamIndex(CHandle<CStream>()).isValid());
    EXPECT_FALSE(m_model->IsGroupWorking(CHandle<CGroup>()));
    EXPECT_FALSE(m_model->IsStreamWorking(CHandle<CStream>()));
    EXPECT_FALSE(m_model->IsGroupWorking(hall));

    // Created in the core but never added to the tree, so deleting it from the tree finds no row.
    CHandle<CGroup> other = Groups()->CreateGroup("other");
    m_model->DeleteGroup(other);
    EXPECT_EQ(1, m_model->rowCount()) << "a group not in the model changes nothing";
}

TEST_F(GroupModelTest, CamerasAddedOnAWorkerAppearAtTheirPlacesOnce) {
    Make();
    CHandle<CGroup> hall = NewGroup("hall");
    // Starts with the middle channel, so the worker has to insert one camera before it and one
    // after it.
    hall->CreateStream(m_channels[1], 0);
    ASSERT_EQ(1, m_model->item(0)->rowCount()) << "a notification on the GUI thread applies at once";

    std::thread worker([&] {
        hall->CreateStream(m_channels[0], 0);
        hall->CreateStream(m_channels[2], 2);
    });
    // After the join the core holds all three cameras while the tree still shows one; this is the
    // gap checked next.
    worker.join();
    EXPECT_EQ(1, m_model->item(0)->rowCount()) << "nothing changes before the GUI thread runs its events";
    QCoreApplication::processEvents();

    EXPECT_EQ(StreamNames(hall), RowNames(0));
    EXPECT_EQ(3, m_model->GetStreamCount(0));

    // The same notification again adds nothing.
    CGroupEvent again(hall);
    again.m_nState = Kelo7310::CObserableGroup::StateStreamsAdded;
    m_model->OnGroupEvent(again);
    EXPECT_EQ(3, m_model->item(0)->rowCount());
}

TEST_F(GroupModelTest, DeletingTheMiddleCameraRemovesExactlyItsRow) {
    Make();
    CHandle<CGroup> hall = NewGroup("hall");
    for (int i = 0; i < 3; ++i) {
        hall->CreateStream(m_channels[i], i);
    }
    const std::vector<CHandle<CStream>> cameras = m_model->GetStreams(0);
    QStandardItem* first = Child(0, 0);
    QStandardItem* last = Child(0, 2);
    // The e-map model gives placed cameras their mark; it must survive.
    last->setIcon(CGroupModel::Icon(CGroupModel::IconMark));

    QSignalSpy aboutToGo(m_model.get(), &CGroupModel::StreamsAboutToBeRemoved);
    std::vector<bool> presentBefore;
    std::vector<int> countAfter;
    // Listeners depend on this order: before the removal the row still leads to its camera,
    // afterwards the count is already the smaller one.
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, [&](const QModelIndex&, int row, int) {
        presentBefore.push_back(m_model->GetStream(0, row) == cameras[1]);
    });
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int, int) { countAfter.push_back(m_model->GetStreamCount(0)); });
    std::thread worker([&] { hall->Delete(cameras[1]); });
    worker.join();
    QCoreApplication::processEvents();

    ASSERT_EQ(1, aboutToGo.count());
    // The second argument of the signal is the row, here the middle one.
    EXPECT_EQ(1, aboutToGo.at(0).at(1).toInt());
    EXPECT_EQ((std::vector<bool>{true}), presentBefore);
    EXPECT_EQ((std::vector<int>{2}), countAfter);
    ASSERT_EQ(2, m_model->item(0)->rowCount());
    // Same pointers as before: the neighbours were kept and the last one only moved up from row 2
    // to row 1, its mark intact.
    EXPECT_EQ(first, Child(0, 0));
    EXPECT_EQ(last, Child(0, 1));
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(first));
    EXPECT_EQ(IconKey(CGroupModel::IconMark), IconKey(last));
    EXPECT_TRUE(m_model->GetStream(0, 1) == cameras[2]);
    EXPECT_FALSE(m_model->GetStreamIndex(cameras[1]).isValid());
}

TEST_F(GroupModelTest, AReorderMovesTheExistingItemsAndSaysSo) {
    Make();
    CHandle<CGroup> hall = NewGroup("hall");
    for (int i = 0; i < 3; ++i) {
        hall->CreateStream(m_channels[i], i);
    }
    const std::vector<CHandle<CStream>> cameras = m_model->GetStreams(0);
    QStandardItem* third = Child(0, 2);
    // A move reaches listeners as a removal followed by an insertion. IsMovingRows is true during
    // both, which lets them tell it from a real deletion.
    std::vector<bool> moving;
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int, int) { moving.push_back(m_model->IsMovingRows()); });
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int, int) { moving.push_back(m_model->IsMovingRows()); });

    ASSERT_TRUE(hall->ChangeOrder(cameras[2], 0));
    EXPECT_EQ(third, Child(0, 0)) << "the same item, not a new one";
    EXPECT_TRUE(m_model->GetStream(0, 0) == cameras[2]);
    EXPECT_EQ(StreamNames(hall), RowNames(0));
    EXPECT_EQ((std::vector<bool>{true, true}), moving);
    // The flag has to be down again afterwards, or the next real removal would look like a move.
    EXPECT_FALSE(m_model->IsMovingRows());
}

TEST_F(GroupModelTest, GroupsFollowRenameReorderAndDeletion) {
    CHandle<CGroup> a = Groups()->CreateGroup("a");
    CHandle<CGroup> b = Groups()->CreateGroup("b");
    CHandle<CGroup> c = Groups()->CreateGroup("c");
    c->CreateStream(m_channels[0], 0);
    Make();
    // Kept to show that the reorder moves this item, cameras included, and does not build a new
    // one.
    QStandardItem* itemC = m_model->item(2);

    ASSERT_TRUE(b->SetGroupName("bee"));
    EXPECT_EQ(QStringLiteral("bee"), Text(1));
    EXPECT_EQ(QStringLiteral("bee"), m_model->index(1, 0).data(Qt::ToolTipRole).toString());

    ASSERT_TRUE(Groups()->ChangeOrder(c, 0));
    EXPECT_EQ(itemC, m_model->item(0));
    EXPECT_TRUE(m_model->GetGroup(0) == c);
    EXPECT_EQ(1, m_model->GetStreamCount(0)) << "its cameras move with it";
    EXPECT_EQ((std::vector<std::string>{"c", "a", "bee"}),
              (std::vector<std::string>{Text(0).toStdString(), Text(1).toStdString(), Text(2).toStdString()}));

    // Deleted by the core from a worker, and by the page before the core.
    std::vector<bool> presentBefore;
    std::vector<int> countAfter;
    CHandle<CGroup> expected;
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex& parent, int row, int) {
                         // Rows without a valid parent are groups. Camera rows have their group as
                         // parent and are left out of the records.
                         if (!parent.isValid()) {
                             presentBefore.push_back(m_model->GetGroup(row) == expected);
                         }
                     });
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsRemoved, [&](const QModelIndex& parent, int, int) {
        if (!parent.isValid()) {
            countAfter.push_back(m_model->GroupCount());
        }
    });
    // The lambda reads this variable when the signal arrives, so it has to be set before each
    // deletion.
    expected = a;
    std::thread worker([&] { Groups()->Delete(a); });
    worker.join();
    QCoreApplication::processEvents();
    expected = c;
    m_model->DeleteGroup(c);
    // The tree has already dropped the group, so the core's own deletion may not remove a second
    // row. The recorded counts 2 and 1 show exactly two group removals.
    Groups()->Delete(c);
    QCoreApplication::processEvents();

    EXPECT_EQ((std::vector<bool>{true, true}), presentBefore);
    EXPECT_EQ((std::vector<int>{2, 1}), countAfter);
    ASSERT_EQ(1, m_model->rowCount());
    EXPECT_TRUE(m_model->GetGroup(0) == b);
    EXPECT_TRUE(m_model->GetAllStreamsLsh().empty());
}

TEST_F(GroupModelTest, ChannelStateSetsTheCameraIcon) {
    Make();
    CHandle<CGroup> hall = NewGroup("hall");
    hall->CreateStream(m_channels[0], 0);
    hall->CreateStream(m_channels[1], 1);
    auto* placed = dynamic_cast<CStreamItem*>(Child(0, 1));
    ASSERT_NE(nullptr, placed);
    // A stand-in for the e-map model's hot spot: any non-empty handle.
    Kelo7310::tagHotSpotData spot;
    Kelo7310::CHotSpot hotSpot(spot, placed->GetStream());
    // The hot spot is a local object, so the handle is taken off the item again at the end, before
    // the object goes out of scope.
    placed->SetHotSpot(CHandle<Kelo7310::CHotSpot>(&hotSpot, false));

    std::thread([&] { m_device->Logout(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(IconKey(CGroupModel::IconCameraDisabled), IconKey(Child(0, 0)));
    EXPECT_EQ(IconKey(CGroupModel::IconCameraDisabled), IconKey(Child(0, 1)));

    std::vector<QStandardItem*> restored;
    // Connected only after the logout, so the record holds nothing but what the login restores.
    QObject::connect(m_model.get(), &CGroupModel::SignalUpdateStreamIcon,
                     [&](QStandardItem* item) { restored.push_back(item); });
    std::thread([&] { ASSERT_TRUE(m_device->Login()); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(Child(0, 0)));
    // A camera with a hot spot comes back with the mark instead of the plain camera icon, and no
    // signal asks for its icon to be updated.
    EXPECT_EQ(IconKey(CGroupModel::IconMark), IconKey(Child(0, 1)));
    EXPECT_EQ((std::vector<QStandardItem*>{Child(0, 0)}), restored) << "only the camera without a hot spot";
    placed->SetHotSpot(CHandle<Kelo7310::CHotSpot>());

    // Made on the GUI thread, so the new text is there without running events.
    ASSERT_TRUE(hall->GetStream(0)->SetName("front door"));
    EXPECT_EQ(QStringLiteral("front door"), Text(0, 0));
}

// A device that logs out and in again on a worker changes every camera twice;
// the model hears it as one queued call and applies the states in order.
TEST_F(GroupModelTest, CameraStatesFromAWorkerArriveAsOneBatchInOrder) {
    Make();
    CHandle<CGroup> hall = NewGroup("hall");
    for (size_t i = 0; i < 4; ++i) {
        hall->CreateStream(m_channels[i], static_cast<unsigned>(i));
    }
    // Empties the queue first, so the counter sees only calls caused by the logout and login.
    QCoreApplication::processEvents();
    struct CallCounter : QObject {
        int calls = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Qt delivers a queued call to an object as a MetaCall event, so counting these counts
            // the calls. Returning false lets each one through to the model.
            calls += event->type() == QEvent::MetaCall ? 1 : 0;
            return false;
        }
    } counter;
    m_model->installEventFilter(&counter);
    std::vector<int> states;
    QObject::connect(m_model.get(), &CGroupModel::SignalStreamEvent,
                     [&](CStreamEvent& event) { states.push_back(event.m_nState); });

    std::thread([&] {
        m_device->Logout();
        ASSERT_TRUE(m_device->Login());
    }).join();
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(Child(0, 0))) << "nothing applied on the worker";
    QCoreApplication::processEvents();

    EXPECT_EQ(1, counter.calls);
    // Four cameras with two states each make 8, all four disabled before the first is enabled. In
    // another order a camera could end up with the disabled icon although it is online.
    ASSERT_EQ(8u, states.size());
    EXPECT_EQ(std::vector<int>(4, Kelo7310::CObservableStream::StateDisable),
              std::vector<int>(states.begin(), states.begin() + 4));
    EXPECT_EQ(std::vector<int>(4, Kelo7310::CObservableStream::StateEnable),
              std::vector<int>(states.begin() + 4, states.end()));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(Child(0, row))) << row;
    }
    // The counter ends with this test, while the model lives on until TearDown.
    m_model->removeEventFilter(&counter);
}

// A derived tree with a node of its own before each group's cameras, as the
// e-map model places its map node.
class LeadingNodeModel : public CGroupModel {
public:
    // The base class refuses an empty or repeated group, and then nothing may be inserted, as the
    // last row would belong to another group. A group must be added after construction to get its
    // node, since a base constructor cannot reach this override.
    bool addGroup(const CHandle<CGroup>& group) override {
        if (!CGroupModel::addGroup(group)) {
            return false;
        }
        // The base class appends, so the new group is the last row.
        auto* groupItem = dynamic_cast<CGroupItem*>(item(rowCount() - 1));
        groupItem->insertRow(0, new QStandardItem(QStringLiteral("map")));
        // Tells the model how many rows come before the cameras: with 1, camera 0 of the core sits
        // at row 1 of the tree.
        groupItem->SetLeadingCount(1);
        return true;
    }
};

TEST_F(GroupModelTest, CamerasComeAfterTheLeadingNodesOfADerivedModel) {
    LeadingNodeModel* model = Make<LeadingNodeModel>();
    CHandle<CGroup> hall = NewGroup("hall");
    hall->CreateStream(m_channels[0], 0);
    hall->CreateStream(m_channels[1], 1);
    hall->CreateStream(m_channels[2], 2);
    const std::vector<CHandle<CStream>> cameras = model->GetStreams(0);

    EXPECT_EQ(QStringLiteral("map"), Text(0, 0));
    EXPECT_TRUE(model->GetStream(0, 0).Empty()) << "the leading node is no camera";
    EXPECT_TRUE(model->GetStream(0, 1) == cameras[0]);
    EXPECT_EQ(1, model->GetStreamIndex(cameras[0]).row());

    hall->Delete(cameras[1]);
    // Place 0 in the core is row 1 here. After the deletion the rows are map, camera 0, camera 2;
    // the move makes them map, camera 2, camera 0.
    ASSERT_TRUE(hall->ChangeOrder(cameras[2], 0));
    EXPECT_EQ(QStringLiteral("map"), Text(0, 0));
    EXPECT_EQ(2, model->GetStreamIndex(cameras[0]).row());
    EXPECT_EQ(1, model->GetStreamIndex(cameras[2]).row());
    EXPECT_EQ(3, model->item(0)->rowCount());
}

}  // namespace
