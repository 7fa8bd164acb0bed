/*
 * Checks the import group panel on two levels. The first tests feed tables of cases to its static
 * rule functions, with no window or fixture. The others work a live panel through its buttons and
 * slots and compare the group manager, the tree models, the operation log and the messages shown.
 * Rows are addressed by position, so each test depends on "hall" being group row 0 and on groups
 * added later following it. Expected log rows are checked through NewRows(), which also consumes
 * them.
 */
#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ImportGroupFixture.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::kBusinessTestNow;
using kelotest::kNoKey;
using kelotest::OperationRow;
using Place = CImportGroupWidget::ItemPlace;

// The pure rules first: where dropped items land, what becomes current
// after a deletion, and the expand state.

TEST(ImportGroupRulesTest, DroppedItemsLandTogetherJustBeforeTheAnchorInTheirOrder) {
    // One drop: the order before, the items moved, the item they are dropped before, and the order
    // wanted. Letters stand for items so that a failure reads easily.
    struct Case {
        const char* what;
        std::string before;
        std::string moved;
        char anchor;  // 0: past the last item
        std::string after;
    };
    // The result can be worked out by taking the moved items out and putting them back as one
    // block. For "AC" before 'E' in "ABCDE", "BDE" is left and the block goes before E, giving
    // "BDACE". If the anchor is itself moved, the next item that stays takes its role: "AC" before
    // 'C' in "ABCD" leaves "BD", and the block goes before D, giving "BACD".
    const Case cases[] = {
        {"one item down before another", "ABCD", "A", 'C', "BACD"},
        {"one item up before another", "ABCD", "D", 'B', "ADBC"},
        {"onto its own upper half", "ABCD", "B", 'B', "ABCD"},
        {"two items to the end", "ABCD", "AB", 0, "CDAB"},
        {"spread items before a later one, order kept", "ABCDE", "AC", 'E', "BDACE"},
        {"spread items before an earlier one, order kept", "ABCDE", "CE", 'B', "ACEBD"},
        {"the anchor among the moved ones", "ABCD", "AC", 'C', "BACD"},
        {"the last item to the end", "ABC", "C", 0, "ABC"},
    };
    for (const Case& c : cases) {
        std::vector<char> order(c.before.begin(), c.before.end());
        const std::vector<char> moved(c.moved.begin(), c.moved.end());
        // The function knows the list through two callbacks alone: one reads the present order,
        // the other moves a single item. That lets the same rule serve letters here, with no
        // manager or tree behind it.
        const bool done = CImportGroupWidget::MoveBeforeAnchor<char>(
            [&order] { return order; },
            [&order](const char& item, int place) {
                order.erase(std::find(order.begin(), order.end(), item));
                // The item is already out when its place is applied, so the place counts in the
                // shortened list. The clamp covers a place past the end: with "ABC" and C taken
                // out, a place of 3 becomes 2 and C goes back last.
                order.insert(order.begin() + std::min<int>(place, static_cast<int>(order.size())), item);
            },
            moved, c.anchor == 0 ? nullptr : &c.anchor);
        EXPECT_TRUE(done) << c.what;
        EXPECT_EQ(c.after, std::string(order.begin(), order.end())) << c.what;
    }
    std::vector<char> order{'A', 'B'};
    // X isn't in the order. A is moved, X ends the run and B is never reached, which makes one
    // call of the mover.
    const std::vector<char> gone{'A', 'X', 'B'};
    int moves = 0;
    EXPECT_FALSE(CImportGroupWidget::MoveBeforeAnchor<char>([&order] { return order; },
                                                            [&moves](const char&, int) { ++moves; }, gone, nullptr))
        << "an item no longer there ends the drop";
    EXPECT_EQ(1, moves);
}

TEST(ImportGroupRulesTest, TheNextCurrentItemIsTheNearestRowThatStays) {
    // A Place with cameraRow -1 means the group row itself, and {-1, -1} means nothing at all. The
    // siblings value counts the rows beside the selected ones before the deletion.
    struct Case {
        const char* what;
        QList<Place> sorted;
        int siblings;
        int groups;
        Place expected;
    };
    // Rows are numbered as they stood before the deletion. With cameras 1 and 2 of 4 selected, row
    // 3 follows and is taken. With 2 and 3 selected there is no row 4, so the one before the
    // first, row 1, is taken. With both groups of two selected neither neighbour exists, and the
    // answer is still row 1, although that row is among the selected.
    const Case cases[] = {
        {"the camera after the last one", {{0, 1}, {0, 2}}, 4, 2, {0, 3}},
        {"else the camera before the first", {{0, 2}, {0, 3}}, 4, 2, {0, 1}},
        {"the only camera of a group: the group", {{2, 0}}, 1, 3, {2, -1}},
        {"all cameras of a group: the group", {{1, 0}, {1, 1}, {1, 2}}, 3, 3, {1, -1}},
        {"the group after the last", {{0, -1}}, 3, 3, {1, -1}},
        {"the last group: the one before", {{2, -1}}, 3, 3, {1, -1}},
        {"first and last of three groups: the survivor", {{0, -1}, {2, -1}}, 3, 3, {1, -1}},
        {"every group: row 1 while it still stands", {{0, -1}, {1, -1}}, 2, 2, {1, -1}},
        {"the only group: none", {{0, -1}}, 1, 1, {-1, -1}},
        {"nothing selected: none", {}, 3, 3, {-1, -1}},
    };
    for (const Case& c : cases) {
        const Place got = CImportGroupWidget::NextCurrentItem(c.sorted, c.siblings, c.groups);
        EXPECT_EQ(c.expected.groupRow, got.groupRow) << c.what;
        EXPECT_EQ(c.expected.cameraRow, got.cameraRow) << c.what;
    }
}

TEST(ImportGroupRulesTest, TheExpandStateSaysWhetherAllGroupsAreOpenOrAllClosed) {
    struct Case {
        QList<bool> expanded;
        bool allExpanded;
        bool allCollapsed;
    };
    // An empty list counts as all open and all closed at once, since no group speaks against
    // either. One open and one closed group make both answers false.
    const Case cases[] = {
        {{}, true, true}, {{true, true}, true, false}, {{false, false}, false, true}, {{true, false}, false, false}};
    for (const Case& c : cases) {
        // Both start as false, so a true in the result must have been written by the function.
        bool all = false;
        bool none = false;
        CImportGroupWidget::ExpandState(c.expanded, all, none);
        EXPECT_EQ(c.allExpanded, all) << c.expanded.size();
        EXPECT_EQ(c.allCollapsed, none) << c.expanded.size();
    }
}

// The panel over the group "hall" (cameras Gate, Yard, Dock of a recorder
// that is never logged in) and whatever a test adds.
class ImportGroupWidgetTest : public kelotest::ImportGroupFixture {
protected:
    void SetUp() override {
        ImportGroupFixture::SetUp();
        // Built after the base SetUp, when the dialog and menu hooks are in place and "hall"
        // exists.
        m_panel = std::make_unique<CImportGroupWidget>();
        m_panel->OnUpdate(true);
    }
    void TearDown() override {
        // The panel goes first, while the models and hooks it was working with are still there.
        m_panel.reset();
        ImportGroupFixture::TearDown();
    }
    // A group of `count` cameras of a device never logged in.
    CHandle<CGroup> FilledGroup(const std::string& name, int count) {
        const CHandle<CGroup> group = Groups()->CreateGroup(name);
        EXPECT_FALSE(group.Empty());
        // The group is made directly in the manager, past the panel, so it has to be put into the
        // four group models by hand. Without this the tree would have no row for it and GroupRow
        // would give an invalid index.
        for (int number : {CModelManager::kGroupModel, CModelManager::kMainviewGroupModel, CModelManager::kEmapModel,
                           CModelManager::kPlaybackGroupModel}) {
            GroupModel(number)->addGroup(group);
        }
        // With a count of 0 no device is registered, and the group stays empty.
        if (count > 0) {
            for (const auto& channel : Channels(OfflineDevice(name + "-dev", count))) {
                EXPECT_FALSE(group->CreateStream(channel, static_cast<unsigned long>(-1)).Empty());
            }
        }
        return group;
    }
    std::vector<std::string> CameraNames(const CHandle<CGroup>& group) { return StreamNames(group); }

    std::unique_ptr<CImportGroupWidget> m_panel;
};

TEST_F(ImportGroupWidgetTest, ANewGroupIsTheLastRowCurrentExpandedAndShownByEveryGroupModel) {
    // A second group makes "last row" mean something: the new one has to come after both "hall"
    // and "lobby", at row 2.
    FilledGroup("lobby", 1);
    m_name = QStringLiteral("yard");
    PanelButton(*m_panel, "m_pAddGroupBtn")->click();

    // The part after the colon is empty because a new group's dialog opens with no name filled in.
    EXPECT_EQ(std::vector<QString>{"Add Group: "}, m_asked);
    const CHandle<CGroup> yard = Groups()->FindGroup("yard");
    ASSERT_FALSE(yard.Empty());
    CGroupModel* tree = GroupModel(CModelManager::kGroupModel);
    EXPECT_EQ(tree->rowCount() - 1, tree->GetGroupRowIndex(yard));
    EXPECT_EQ(tree->GetGroupIndex(yard), m_panel->CurrentGroupViewIndex());
    EXPECT_TRUE(View(*m_panel)->isExpanded(tree->GetGroupIndex(yard)));
    // The tree's own model was checked above; these are the other three, which the panel has to
    // fill as well.
    for (int number :
         {CModelManager::kMainviewGroupModel, CModelManager::kEmapModel, CModelManager::kPlaybackGroupModel}) {
        EXPECT_TRUE(GroupModel(number)->GetGroupIndex(yard).isValid()) << number;
    }
    EXPECT_EQ(
        (std::vector<OperationRow>{{kNoKey, yard->GetLSH(), kNoKey, kBusinessTestNow, 100, "Add Group", RootKey()}}),
        NewRows());

    // A name the manager refuses gets past no dialog check here.
    EXPECT_TRUE(m_panel->CreatDeviceGroup(QStringLiteral("yard")).Empty());
    EXPECT_EQ(std::vector<QString>{"Create group failed!"}, Notices());
}

TEST_F(ImportGroupWidgetTest, AtTwoHundredFiftySixGroupsNoGroupIsAddedAndNoDialogOpens) {
    // Starts at 1 because "hall" already takes one place, so the loop ends with exactly kMaxGroups
    // groups.
    for (int i = 1; i < CImportGroupWidget::kMaxGroups; ++i) {
        FilledGroup("g" + std::to_string(i), 0);
    }
    PanelButton(*m_panel, "m_pAddGroupBtn")->click();
    // A dialog would have left an entry here even though m_name is empty, so an empty list proves
    // that the limit is checked before asking.
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(m_panel->CreatDeviceGroup(QStringLiteral("one more")).Empty());
    // One message comes from the button and one from the direct call: both ways in check the
    // limit.
    EXPECT_EQ(
        (std::vector<QString>{"Group number already achieved maximum.", "Group number already achieved maximum."}),
        m_toasts);
    m_toasts.clear();
    EXPECT_TRUE(NewRows().empty());
}

TEST_F(ImportGroupWidgetTest, CamerasAreDeletedLastToFirstEachAfterItsLogRow) {
    const std::vector<OperationRow> expected{CameraRow(2, 105, "Remove Camera", RootKey()),
                                             CameraRow(1, 105, "Remove Camera", RootKey()),
                                             CameraRow(0, 105, "Remove Camera", RootKey())};
    // Selected out of order, as rows 2, 0, 1, so that the 2, 1, 0 in the log must come from the
    // panel's own sorting. Going from the last row up keeps the numbers of the rows still to be
    // deleted valid.
    SelectRows(*m_panel, {CameraIndex(0, 2), CameraIndex(0, 0), CameraIndex(0, 1)});
    PanelButton(*m_panel, "m_pRemoveGroupBtn")->click();

    EXPECT_TRUE(m_asked.empty()) << "no camera in use: no question";
    EXPECT_TRUE(CameraNames(m_hall).empty());
    EXPECT_EQ(expected, NewRows());
    // With no camera left beside the deleted ones the current row falls back to the group, as in
    // the NextCurrentItem cases.
    EXPECT_EQ(GroupRow(0), m_panel->CurrentGroupViewIndex()) << "the emptied group";
}

TEST_F(ImportGroupWidgetTest, CamerasInUseAreAskedAboutOnceAndACancelKeepsThemAll) {
    // Two of the three are in use, yet a single question is expected for the whole selection.
    MarkInUse(m_cameras[0]);
    MarkInUse(m_cameras[2]);
    SelectRows(*m_panel, {CameraIndex(0, 0), CameraIndex(0, 1), CameraIndex(0, 2)});
    // An answer of 0 declines the question; 1, used further down, accepts it.
    m_questionAnswer = 0;
    m_panel->OnDelSelectedRows();
    EXPECT_EQ(std::vector<QString>{"This camera is at preview or playback. Are you sure want to delete?"}, m_asked);
    // Yard stays too, although it isn't in use: declining stops the whole deletion, not just the
    // part asked about.
    EXPECT_EQ((std::vector<std::string>{"Gate", "Yard", "Dock"}), CameraNames(m_hall));
    EXPECT_TRUE(NewRows().empty());

    m_asked.clear();
    m_questionAnswer = 1;
    // Dock is still marked, so the question comes again. Rows 1 and 2 are the last of three, so
    // the current row moves up to row 0.
    SelectRows(*m_panel, {CameraIndex(0, 1), CameraIndex(0, 2)});
    m_panel->OnDelSelectedRows();
    EXPECT_EQ(1u, m_asked.size());
    EXPECT_EQ(std::vector<std::string>{"Gate"}, CameraNames(m_hall));
    EXPECT_EQ(CameraIndex(0, 0), m_panel->CurrentGroupViewIndex()) << "the camera before the first deleted";
}

TEST_F(ImportGroupWidgetTest, GroupsAreDeletedAfterOneQuestionByTheLastSelectedGroup) {
    const CHandle<CGroup> lobby = FilledGroup("lobby", 1);
    const CHandle<CGroup> dock = FilledGroup("dock", 0);
    // Both keys are read while the groups still exist, for the log rows compared after the
    // deletion.
    const unsigned hallKey = m_hall->GetLSH();
    const unsigned dockKey = dock->GetLSH();
    // The groups now stand as hall in use, lobby in use and dock empty. m_inUse holds Yard's key
    // first and the lobby camera's second, an order the end of the test relies on.
    MarkInUse(m_cameras[1]);
    std::vector<CHandle<CStream>> lobbyCameras;
    lobby->GetAllStreams(lobbyCameras);
    MarkInUse(lobbyCameras.at(0));

    // The first selected group is in use, the last is not: the plain question.
    m_questionAnswer = 0;
    SelectRows(*m_panel, {GroupRow(0), GroupRow(2)});
    m_panel->OnDelSelectedRows();
    // With a busy one last, the question names the use.
    SelectRows(*m_panel, {GroupRow(0), GroupRow(1)});
    m_panel->OnDelSelectedRows();
    EXPECT_EQ((std::vector<QString>{"Are you sure want to delete?",
                                    "There is some camera at preview or playback in this group. Are you sure want "
                                    "to delete?"}),
              m_asked);
    // Both questions were declined, so the three groups are still there.
    EXPECT_EQ((std::vector<std::string>{"hall", "lobby", "dock"}), GroupNames());

    m_questionAnswer = 1;
    SelectRows(*m_panel, {GroupRow(0), GroupRow(2)});
    m_panel->OnDelSelectedRows();
    EXPECT_EQ(std::vector<std::string>{"lobby"}, GroupNames());
    // Lobby was row 1 when the choice was made; with hall gone from above it, the same group is
    // now row 0.
    EXPECT_EQ(GroupRow(0), m_panel->CurrentGroupViewIndex()) << "the survivor";
    // The deletion has to reach the other models too, not just the panel's tree.
    EXPECT_EQ(1, GroupModel(CModelManager::kMainviewGroupModel)->rowCount());
    EXPECT_FALSE(Kelo7310::CSingleton<Kelo7310::CWorkState>::Instance()->IsStreamWork(m_inUse[0]))
        << "the deleted group's uses are forgotten";
    // The panel has already dropped this mark together with the group, so the key is taken out and
    // TearDown is left with the lobby camera's alone.
    m_inUse.erase(m_inUse.begin());
    // Dock, the lower row, is logged before hall: groups too are deleted from the last one up.
    EXPECT_EQ((std::vector<OperationRow>{{kNoKey, dockKey, kNoKey, kBusinessTestNow, 102, "Remove Group", RootKey()},
                                         {kNoKey, hallKey, kNoKey, kBusinessTestNow, 102, "Remove Group", RootKey()}}),
              NewRows());
    EXPECT_FALSE(lobby.Empty());
}

TEST_F(ImportGroupWidgetTest, DroppedGroupsLandBeforeTheRowUnderThePointOrAtTheEnd) {
    FilledGroup("B", 0);
    FilledGroup("C", 0);
    FilledGroup("D", 0);
    // hall and C onto D's upper half.
    SelectRows(*m_panel, {GroupRow(0), GroupRow(2)});
    // The first number is the row to land before, the second the group dropped into, with -1 for a
    // drop among the groups themselves. From hall, B, C, D, taking out hall and C leaves B and D,
    // and the pair goes in before D.
    m_panel->OnDrop(3, -1);
    EXPECT_EQ((std::vector<std::string>{"B", "hall", "C", "D"}), GroupNames());
    // Current is the first of the moved rows, here hall at row 1.
    EXPECT_EQ(GroupRow(1), m_panel->CurrentGroupViewIndex());
    EXPECT_EQ(QStringLiteral("hall"), GroupRow(1).data().toString()) << "the tree follows the manager";

    // B and hall onto the lower half of the last group: to the end.
    SelectRows(*m_panel, {GroupRow(0), GroupRow(1)});
    // Four groups fill rows 0 to 3, so row 4 is past the last one and means the end.
    m_panel->OnDrop(4, -1);
    EXPECT_EQ((std::vector<std::string>{"C", "D", "B", "hall"}), GroupNames());
    EXPECT_TRUE(NewRows().empty()) << "drops are not logged";
}

TEST_F(ImportGroupWidgetTest, CamerasAreReorderedWithinTheirGroup) {
    SelectRows(*m_panel, {CameraIndex(0, 0)});
    // Row 3 is past the last of hall's three cameras, so Gate goes to the end and is then found at
    // row 2.
    m_panel->OnDrop(3, 0);
    EXPECT_EQ((std::vector<std::string>{"Yard", "Dock", "Gate"}), CameraNames(m_hall));
    EXPECT_EQ(CameraIndex(0, 2), m_panel->CurrentGroupViewIndex());

    SelectRows(*m_panel, {CameraIndex(0, 1), CameraIndex(0, 2)});
    // The order is now Yard, Dock, Gate. Rows 1 and 2 go before row 0 and keep their own order,
    // giving Dock, Gate, Yard.
    m_panel->OnDrop(0, 0);
    EXPECT_EQ((std::vector<std::string>{"Dock", "Gate", "Yard"}), CameraNames(m_hall));
    EXPECT_EQ(CameraIndex(0, 0), m_panel->CurrentGroupViewIndex());
}

TEST_F(ImportGroupWidgetTest, CamerasMovedIntoAFullingGroupStopAtSixtyFourAndTheRestAreListed) {
    // With 62 cameras there is room for two more: Gate and Yard fit, and Dock would be the 65th.
    const CHandle<CGroup> full = FilledGroup("full", 62);
    SelectRows(*m_panel, {CameraIndex(0, 0), CameraIndex(0, 1), CameraIndex(0, 2)});
    m_panel->OnDrop(0, 1);

    const std::vector<std::string> names = CameraNames(full);
    ASSERT_EQ(64u, names.size());
    const std::vector<CHandle<CChannel>> channels = Channels(m_recorder);
    // A camera moved to another group loses its old name: Gate arrives under its device's name, an
    // underscore and its channel's name. The two that fit take rows 0 and 1, before the row
    // dropped on and in their old order.
    EXPECT_EQ("gate-dvr_" + channels[0]->GetName(), names[0]) << "named after device and channel";
    EXPECT_EQ("gate-dvr_" + channels[1]->GetName(), names[1]);
    // Cameras that didn't fit stay in their old group, so a partly failed move loses none.
    EXPECT_EQ(std::vector<std::string>{"Dock"}, CameraNames(m_hall));
    EXPECT_EQ(std::vector<QString>{"Move cameras failed!This group has maximum cameras. The failed cameras(s) "
                                   "are:\nDock"},
              Notices());
}

TEST_F(ImportGroupWidgetTest, ACameraWhoseChannelTheTargetHoldsLeavesItsGroupAndRenamesTheTargets) {
    const CHandle<CGroup> other = FilledGroup("other", 0);
    // Channel 1 is the one behind Yard, so the target holds the same channel before the drop. The
    // hand-given name makes it visible whether the target's camera is renamed.
    const CHandle<CStream> held = other->CreateStream(Channels(m_recorder)[1], 0);
    ASSERT_TRUE(held->SetName("renamed by hand"));
    SelectRows(*m_panel, {CameraIndex(0, 1)});
    m_panel->OnDrop(1, 1);

    EXPECT_EQ((std::vector<std::string>{"Gate", "Dock"}), CameraNames(m_hall));
    // The target ends with one camera, not two: the one it held stays and takes the device and
    // channel name, while Yard is removed from hall.
    EXPECT_EQ(std::vector<std::string>{"gate-dvr_" + Channels(m_recorder)[1]->GetName()}, CameraNames(other));
    EXPECT_TRUE(m_toasts.empty());
}

TEST_F(ImportGroupWidgetTest, AGroupInUseTakesNoDrop) {
    const CHandle<CGroup> other = FilledGroup("other", 1);
    MarkInUse(m_cameras[0]);
    // First a drop into the busy hall, then one out of it. The second moves Yard, which isn't in
    // use itself; Gate's mark is enough to block the whole group as a source.
    SelectRows(*m_panel, {CameraIndex(1, 0)});
    m_panel->OnDrop(0, 0);
    SelectRows(*m_panel, {CameraIndex(0, 1)});
    m_panel->OnDrop(0, 1);
    EXPECT_EQ(std::vector<QString>(2, "There is some camera at preview or playback in this group."), m_toasts);
    m_toasts.clear();
    EXPECT_EQ(1u, CameraNames(other).size());
    EXPECT_EQ(3u, CameraNames(m_hall).size());
}

TEST_F(ImportGroupWidgetTest, RenamesGoThroughTheDialogAndAreLogged) {
    // AnswerName reads m_name when the dialog opens, so it has to be set before each rename.
    m_name = QStringLiteral("Front gate");
    SelectRows(*m_panel, {CameraIndex(0, 0)});
    PanelButton(*m_panel, "m_pModifyGroupBtn")->click();
    m_name = QStringLiteral("main hall");
    QModelIndex hallRow = GroupRow(0);
    SelectRows(*m_panel, {hallRow});
    m_panel->GroupDoubleClicked(hallRow);
    // Two rows selected: a double click does nothing.
    SelectRows(*m_panel, {CameraIndex(0, 0), CameraIndex(0, 1)});
    QModelIndex camera = CameraIndex(0, 1);
    m_panel->GroupDoubleClicked(camera);

    // A dialog for the double click with two rows selected would show up as a third entry here.
    EXPECT_EQ((std::vector<QString>{"Modify Camera: Gate", "Modify Group: hall"}), m_asked);
    EXPECT_EQ("main hall", m_hall->GetName());
    EXPECT_EQ("Front gate", m_cameras[0]->GetName());
    // The camera's rename is logged with code 104 and the group's with 101, in the order they were
    // made.
    EXPECT_EQ((std::vector<OperationRow>{
                  CameraRow(0, 104, "Modify Camera", RootKey()),
                  {kNoKey, m_hall->GetLSH(), kNoKey, kBusinessTestNow, 101, "Modify Group", RootKey()}}),
              NewRows());
}

TEST_F(ImportGroupWidgetTest, WithoutTheGroupRightEveryChangeIsRefusedAndOnlyExpandingWorks) {
    LoginOperator();
    // Called after the change of user, so that the panel sets its buttons by the new user's
    // rights.
    m_panel->OnUpdate(false);
    SelectRows(*m_panel, {CameraIndex(0, 0)});
    EXPECT_FALSE(PanelButton(*m_panel, "m_pModifyGroupBtn")->isEnabled()) << "selection changes keep them off";
    EXPECT_FALSE(PanelButton(*m_panel, "m_pAddGroupBtn")->isEnabled());

    // The buttons are off, so the slots are called directly: each has to check the right by itself
    // and not lean on a disabled button.
    m_panel->OnAddGroupBtnClicked();
    m_panel->OnDelSelectedRows();
    m_panel->OnSlotModifyGroup();
    m_panel->OnDrop(0, 0);
    QModelIndex camera = CameraIndex(0, 0);
    m_menuChoice = QStringLiteral("Update Camera Name");
    // The chosen entry is disabled, so AnswerMenu returns null. The panel treats that as no
    // choice, and this call adds no message to the list below.
    m_panel->ItemRightClicked(camera);
    SelectRows(*m_panel, {GroupRow(0)});
    m_panel->OnDelSelectedRows();
    m_panel->OnSlotModifyGroup();
    // One message for each refused call, in call order. What is selected decides the wording: the
    // same delete and modify slots speak of a stream for a camera row and of a group for a group
    // row.
    EXPECT_EQ((std::vector<QString>{"No add group privilege.", "No remove stream privilege.",
                                    "No modify stream privilege.", "No operate stream privilege.",
                                    "No remove group privilege.", "No modify group privilege."}),
              m_toasts);
    m_toasts.clear();

    m_menuChoice = QStringLiteral("All Expand");
    QModelIndex group = GroupRow(0);
    m_panel->ItemRightClicked(group);
    EXPECT_TRUE(View(*m_panel)->isExpanded(group));
    // A camera's menu lacks the two expand entries, while a group's menu keeps them enabled
    // without the right, since they change the view and not the groups.
    EXPECT_EQ((std::vector<std::vector<QString>>{
                  {"Modify (off)", "Delete (off)", "Update Camera Name (off)"},
                  {"All Expand", "All Shrink", "Modify (off)", "Delete (off)", "Update Camera Name (off)"}}),
              m_menus);
    EXPECT_TRUE(m_asked.empty());
    EXPECT_TRUE(NewRows().empty());
    EXPECT_EQ((std::vector<std::string>{"Gate", "Yard", "Dock"}), CameraNames(m_hall));
}

TEST_F(ImportGroupWidgetTest, UpdatingCameraNamesGoesOnAfterADeviceThatCannotBeReached) {
    const CHandle<Kelo7310::CDevice> nvr = Register("nvr8", "192.0.2.40");
    ASSERT_TRUE(nvr->IsLogin());
    // Hall now holds four cameras: three of the recorder that is never logged in and this one,
    // whose device is.
    const CHandle<CStream> reachable = m_hall->CreateStream(Channels(nvr)[0], static_cast<unsigned long>(-1));
    // Set apart from the device and channel name, so that the update has something to change.
    ASSERT_TRUE(reachable->SetName("old name"));
    m_menuChoice = QStringLiteral("Update Camera Name");
    QModelIndex group = GroupRow(0);
    SelectRows(*m_panel, {group});
    // Right-clicking the group runs the update over its cameras, not just over one.
    m_panel->ItemRightClicked(group);

    EXPECT_EQ("nvr8_" + Channels(nvr)[0]->GetName(), reachable->GetName());
    EXPECT_EQ("Gate", m_cameras[0]->GetName()) << "unreachable: kept";
    const std::vector<QString> reported = Notices();
    ASSERT_EQ(3u, reported.size()) << "one report per camera that could not be read";
    // Just the start is compared, with the camera's name and the fixed text; what follows it is
    // left open.
    EXPECT_TRUE(reported[0].startsWith("Gate Update camera name failed! ")) << reported[0].toStdString();
    EXPECT_TRUE(reported[2].startsWith("Dock Update camera name failed! ")) << reported[2].toStdString();
    // One row for the single camera whose name changed; the three failures leave nothing in the
    // log.
    EXPECT_EQ((std::vector<OperationRow>{
                  {kNoKey, m_hall->GetLSH(), reachable->GetLSH(), kBusinessTestNow, 104, "Modify Camera", RootKey()}}),
              NewRows());
}

}  // namespace
