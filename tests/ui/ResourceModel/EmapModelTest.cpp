/*
 * Checks EmapModel, a tree of groups with their cameras, in which a group that has a map shows the
 * map's node as child row 0 and its cameras after it. Changes come from two sides: through the
 * model's calls, some of which write operation log records, and straight through the core, which
 * notifies the model without logging. Tests prepare the core, build the model with Make(), and
 * then compare rows, icons, core data and the log records added since the last look. Hot spots are
 * cameras placed on a map; hot regions lead from one map to another.
 */
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/FrameCoreFixture.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "ResourceModel/CEmapItem.h"
#include "ResourceModel/EmapModel.h"

namespace {

using Kelo7310::CEmap;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CHotSpot;
using Kelo7310::CHotZone;
using Kelo7310::CStream;

// Groups "hall" (cameras Gate and Yard, their channels enabled) and "yard"
// (camera Dock, its channel disabled) of one recorder, on the core and a fixture database; the model
// is made by each test once the core holds what it should find.
class EmapModelTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        m_recorder = OfflineDevice("gate-dvr", 4);
        m_channels = Channels(m_recorder);
        m_hall = Groups()->CreateGroup("hall");
        m_yard = Groups()->CreateGroup("yard");
        m_gate = m_hall->CreateStream(m_channels[0], 0);
        m_yardCam = m_hall->CreateStream(m_channels[1], 1);
        m_dock = m_yard->CreateStream(m_channels[2], 0);
        ASSERT_TRUE(m_gate->SetName("Gate"));
        ASSERT_TRUE(m_dock->SetName("Dock"));
        // An offline recorder's channels start disabled.
        m_channels[0]->Enable();
        m_channels[1]->Enable();
    }
    void TearDown() override {
        // The tester watches the model, and the model refers to objects of the core, so they go in
        // this order.
        m_tester.reset();
        m_model.reset();
        FrameCoreFixture::TearDown();
    }

    // Groups and maps that exist by now are read while the model is built; later changes have to
    // arrive by notification. From here on the tester aborts at the first inconsistent signal.
    EmapModel* Make() {
        m_model = std::make_unique<EmapModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
        return m_model.get();
    }
    QModelIndex Group(int row) const { return m_model->index(row, 0); }
    QModelIndex Child(int row, int child) const { return m_model->index(child, 0, Group(row)); }
    // The result is null unless the row is a camera's, so the row given must be one: in a group
    // with a map the cameras start at child 1, without a map at 0.
    CStreamItem* CameraItem(int row, int child) const {
        return dynamic_cast<CStreamItem*>(m_model->itemFromIndex(Child(row, child)));
    }
    // Icons can't be compared directly, so their cache keys stand in for them: copies of one icon
    // share a key, while icons made separately differ. This works because the model and the test
    // take the icons from the same place.
    static qint64 IconKey(const QModelIndex& cell) {
        return qvariant_cast<QIcon>(cell.data(Qt::DecorationRole)).cacheKey();
    }
    static qint64 IconKey(CGroupModel::IconKind kind) { return CGroupModel::Icon(kind).cacheKey(); }
    // Asks the core anew on each call, so the handle is empty once the group's map has been
    // deleted.
    static CHandle<CEmap> MapOf(const CHandle<CGroup>& group) { return Emaps()->FindEmap(group); }
    static unsigned int KeyOf(const CHandle<CEmap>& map) { return map->GetEmapData().LSH; }
    static std::vector<CHandle<CHotZone>> Regions(const CHandle<CEmap>& map) {
        std::vector<CHandle<CHotZone>> regions;
        map->GetAllHotZones(regions);
        return regions;
    }
    static CHandle<CHotZone> Region(const CHandle<CEmap>& from, const CHandle<CEmap>& to, const char* name) {
        return from->CreateHotZone(name, 10, 20, 0xFF00FF00u, 1, KeyOf(to));
    }

    // One operation record. The types met below are 1500 for a map added, 1501 changed and 1502
    // deleted, 1503 for a hot spot set up and 1505 deleted, 1506 for a region made and 1508
    // deleted.
    struct MapLog {
        int type;
        unsigned group;
        unsigned camera;
        bool operator==(const MapLog& o) const { return type == o.type && group == o.group && camera == o.camera; }
    };
    // MapLog is a member of the fixture class, so argument-dependent lookup finds this friend, and
    // a failed comparison prints the three numbers instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const MapLog& log) {
        return out << "{" << log.type << ", " << log.group << ", " << log.camera << "}";
    }
    // The e-map records written since the last call.
    std::vector<MapLog> MapLogs() {
        // Log commands still waiting are run first, or the query would miss the newest records.
        Logs()->ExecuteCmd();
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute("SELECT LogType, GroupLSH, StreamLSH FROM TLog_Operation ORDER BY LSH", rs);
        std::vector<MapLog> logs;
        for (; !rs.m_bEOF; rs.Next()) {
            // Keys are unsigned 32-bit numbers: 0xFFFFFFFF is 4294967295, which a signed int can't
            // hold, so they are read as 64-bit values and then narrowed.
            logs.push_back(
                {rs.GetInt(0), static_cast<unsigned>(rs.GetInt64(1)), static_cast<unsigned>(rs.GetInt64(2))});
        }
        // Records seen before are skipped by count, which relies on the query's ascending order.
        // With 3 seen and 5 in the table the last 2 are returned; the minimum keeps the start
        // inside the list should the table have become shorter.
        std::vector<MapLog> fresh(logs.begin() + std::min(m_logsSeen, logs.size()), logs.end());
        m_logsSeen = logs.size();
        return fresh;
    }
    // Records about a whole group have 0xFFFFFFFF in place of a camera key.
    MapLog GroupLog(int type, const CHandle<CGroup>& group) { return {type, group->GetLSH(), 0xFFFFFFFFu}; }
    MapLog CameraLog(int type, const CHandle<CGroup>& group, const CHandle<CStream>& camera) {
        return {type, group->GetLSH(), camera->GetLSH()};
    }

    CHandle<Kelo7310::CDevice> m_recorder;
    std::vector<CHandle<Kelo7310::CChannel>> m_channels;
    CHandle<CGroup> m_hall;
    CHandle<CGroup> m_yard;
    CHandle<CStream> m_gate;
    CHandle<CStream> m_yardCam;
    CHandle<CStream> m_dock;
    std::unique_ptr<EmapModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Size of the whole table at the last MapLogs() call, not the number of records that call
    // returned.
    size_t m_logsSeen = 0;
};

TEST_F(EmapModelTest, AMapNodeLeadsItsGroupAndPlacedCamerasWearTheMark) {
    CHandle<CEmap> map = Emaps()->CreateEmap(m_hall, "/maps/hall.png");
    ASSERT_TRUE(map->SetName("Hall plan"));
    // Map and hot spot exist before the model does, so this case tests what the model reads when
    // it is built, not what it is notified of.
    CHandle<CHotSpot> spot = map->CreateHotSpot(m_yardCam);
    Make();

    EXPECT_EQ(3, m_model->item(0)->rowCount());
    const QModelIndex node = Child(0, 0);
    EXPECT_EQ(QStringLiteral("Hall plan"), node.data().toString());
    EXPECT_EQ(QStringLiteral("Hall plan"), node.data(Qt::ToolTipRole).toString());
    EXPECT_EQ(KeyOf(map), node.data(Qt::UserRole).toUInt());
    EXPECT_EQ(4, node.data(132).toInt());
    EXPECT_FALSE(m_model->flags(node) & Qt::ItemIsEditable);
    EXPECT_TRUE(dynamic_cast<CEmapItem*>(m_model->itemFromIndex(node))->GetEMap() == map);
    EXPECT_EQ(QStringLiteral("Gate"), Child(0, 1).data().toString());
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(Child(0, 1)));
    EXPECT_EQ(IconKey(CGroupModel::IconMark), IconKey(Child(0, 2)));
    EXPECT_TRUE(CameraItem(0, 2)->GetHotSpot() == spot);
    EXPECT_EQ(1, m_model->item(1)->rowCount()) << "yard has no map";

    QModelIndex hallIndex = Group(0);
    QModelIndex yardIndex = Group(1);
    // HasMap asks about the groups other than the given one. Hall has the single map, so the
    // answer is false for hall itself and true for yard, which has none.
    EXPECT_FALSE(m_model->HasMap(hallIndex)) << "the only mapped group";
    EXPECT_TRUE(m_model->HasMap(yardIndex));
    EXPECT_TRUE(m_model->GetMapModelIndex(KeyOf(map)) == node);
    // One map exists, so its key plus 100 belongs to no map.
    EXPECT_FALSE(m_model->GetMapModelIndex(KeyOf(map) + 100).isValid());
    EXPECT_TRUE(m_model->GetGroupByMapLSH(KeyOf(map)) == m_hall);
    EXPECT_TRUE(m_model->GetGroupByMapLSH(KeyOf(map) + 100).Empty());
    QModelIndex nodeIndex = node;
    EXPECT_EQ(KeyOf(map), m_model->GetMapLSHByIndex(nodeIndex));
    QModelIndex camera = Child(0, 1);
    // A camera index leads to no map key, and 0 says so.
    EXPECT_EQ(0u, m_model->GetMapLSHByIndex(camera));

    tagEmapInfo info;
    QList<tagHotSpotInfo> spots;
    ASSERT_TRUE(m_model->GetMapByGroup(hallIndex, &info, spots));
    EXPECT_STREQ("Hall plan", info.szName);
    EXPECT_STREQ("/maps/hall.png", info.szPicPath);
    ASSERT_EQ(1, spots.size());
    // The number is the child row in the tree, map node included: the map is 0, Gate 1, and the
    // placed camera 2.
    EXPECT_EQ(2, spots[0].nRow);
    EXPECT_TRUE(spots[0].hStream == m_yardCam);
    EXPECT_TRUE(spots[0].hHotSpot == spot);
    EXPECT_FALSE(m_model->GetMapByGroup(yardIndex, &info));
}

TEST_F(EmapModelTest, AddingAndDeletingAMapMovesTheCamerasAndResetsTheirIcons) {
    Make();
    QModelIndex yard = Group(1);
    QModelIndex hall = Group(0);
    EXPECT_TRUE(m_model->HasChannel(yard));
    ASSERT_TRUE(m_model->addMap(yard, QStringLiteral("/maps/yard.png"), QString()));
    EXPECT_EQ((std::vector<MapLog>{GroupLog(1500, m_yard)}), MapLogs());
    ASSERT_EQ(2, m_model->item(1)->rowCount());
    EXPECT_EQ(QStringLiteral("yard"), Child(1, 0).data().toString()) << "an empty name keeps the group's";
    EXPECT_EQ(QStringLiteral("Dock"), Child(1, 1).data().toString());
    EXPECT_FALSE(MapOf(m_yard)->GetEmapData().IsLockScale);

    // Yard has its map already. A second one is refused, and the refusal leaves no log record.
    EXPECT_FALSE(m_model->addMap(yard, QStringLiteral("/maps/other.png"), QStringLiteral("other")));
    EXPECT_TRUE(MapLogs().empty());
    ASSERT_TRUE(m_model->addMap(hall, QStringLiteral("/maps/hall.png"), QStringLiteral("Hall plan")));
    EXPECT_EQ(QStringLiteral("Hall plan"), Child(0, 0).data().toString());

    // Placed cameras, one of them on a disabled channel, lose their mark.
    QModelIndex dock = Child(1, 1);
    ASSERT_TRUE(m_model->CreateHotspot(dock, QStringLiteral("Dock"), 5, 6, QColor(Qt::red), 2));
    EXPECT_EQ(IconKey(CGroupModel::IconMark), IconKey(Child(1, 1)));
    // Drops the record of the hot spot just made, so that the next comparison sees the deletion
    // alone.
    MapLogs();
    m_model->delMap(yard);
    // The hot spot that goes with the map gets no record of its own.
    EXPECT_EQ((std::vector<MapLog>{GroupLog(1502, m_yard)}), MapLogs());
    ASSERT_EQ(1, m_model->item(1)->rowCount());
    EXPECT_EQ(QStringLiteral("Dock"), Child(1, 0).data().toString());
    // Dock's channel is disabled, and still the row gets the plain camera icon. Deleting a single
    // hot spot through the core restores the disabled icon instead, as a later test shows.
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(Child(1, 0)));
    EXPECT_TRUE(CameraItem(1, 0)->GetHotSpot().Empty());
    EXPECT_TRUE(MapOf(m_yard).Empty());
    m_model->delMap(yard);
    EXPECT_TRUE(MapLogs().empty()) << "no map, nothing";
}

TEST_F(EmapModelTest, ModifyMapSetsTheToolTipAtOnceAndTheTextThroughTheRename) {
    Make();
    QModelIndex hall = Group(0);
    QModelIndex yard = Group(1);
    // Hall has no map at this point, so there is nothing to modify.
    EXPECT_FALSE(m_model->ModifyMap(hall, QStringLiteral("/maps/x.png"), QStringLiteral("x")));
    ASSERT_TRUE(m_model->addMap(hall, QStringLiteral("/maps/hall.png"), QStringLiteral("Hall plan")));
    MapLogs();
    ASSERT_TRUE(m_model->ModifyMap(hall, QStringLiteral("/maps/hall2.png"), QStringLiteral("Hall v2")));
    EXPECT_EQ(QStringLiteral("Hall v2"), Child(0, 0).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(QStringLiteral("Hall v2"), Child(0, 0).data().toString());
    EXPECT_STREQ("/maps/hall2.png", MapOf(m_hall)->GetEmapData().MapFilePath);
    EXPECT_EQ((std::vector<MapLog>{GroupLog(1501, m_hall)}), MapLogs());

    // A rename through the core reaches the node's text, not its tool tip.
    ASSERT_TRUE(MapOf(m_hall)->SetName("Renamed"));
    EXPECT_EQ(QStringLiteral("Renamed"), Child(0, 0).data().toString());
    EXPECT_EQ(QStringLiteral("Hall v2"), Child(0, 0).data(Qt::ToolTipRole).toString());

    QModelIndex node = Child(0, 0);
    // Position, zoom and lock take the index of a group that has a map: hall qualifies, yard has
    // no map, and the map node is a child row.
    EXPECT_TRUE(m_model->SetEMapPos(hall, 30, 40));
    EXPECT_TRUE(m_model->SetZoomRatio(hall, 1.5));
    EXPECT_TRUE(m_model->SetIsLockScale(hall, true));
    EXPECT_FALSE(m_model->SetEMapPos(yard, 1, 2));
    EXPECT_FALSE(m_model->SetZoomRatio(node, 2.0)) << "a map node is no group index";
    tagEmapInfo info;
    ASSERT_TRUE(m_model->GetMapByGroup(hall, &info));
    EXPECT_EQ(30, info.nViewX);
    EXPECT_EQ(40, info.nViewY);
    EXPECT_DOUBLE_EQ(1.5, info.dScale);
    EXPECT_TRUE(info.bLockScale);
}

TEST_F(EmapModelTest, HotSpotsSetAndRestoreTheCameraIcons) {
    // Disabled before the model is built, so that the icon to restore after the hot spot differs
    // from the plain camera icon.
    m_channels[1]->Disable();
    Make();
    QModelIndex hall = Group(0);
    ASSERT_TRUE(m_model->addMap(hall, QStringLiteral("/maps/hall.png"), QString()));
    MapLogs();

    // Made by the core: the map's notification marks the row.
    CHandle<CHotSpot> spot = MapOf(m_hall)->CreateHotSpot(m_yardCam);
    EXPECT_EQ(IconKey(CGroupModel::IconMark), IconKey(Child(0, 2)));
    QModelIndex yardCam = Child(0, 2);
    EXPECT_TRUE(m_model->HasHotspotByStreamIndex(yardCam));
    MapOf(m_hall)->Delete(spot);
    EXPECT_EQ(IconKey(CGroupModel::IconCameraDisabled), IconKey(Child(0, 2))) << "its channel is disabled";
    EXPECT_FALSE(m_model->HasHotspotByStreamIndex(yardCam));
    EXPECT_TRUE(MapLogs().empty()) << "the core logs nothing";

    // Made by the page: a second call keeps the hot spot and sets it up anew.
    QModelIndex gate = Child(0, 1);
    ASSERT_TRUE(m_model->CreateHotspot(gate, QStringLiteral("Front"), 11, 12, QColor(0x11, 0x22, 0x33), 3));
    const CHandle<CHotSpot> first = CameraItem(0, 1)->GetHotSpot();
    ASSERT_TRUE(m_model->CreateHotspot(gate, QStringLiteral("Front gate"), 21, 22, QColor(0x44, 0x55, 0x66), 4));
    EXPECT_TRUE(CameraItem(0, 1)->GetHotSpot() == first);
    const Kelo7310::tagHotSpotData data = first->GetHotSpotData();
    EXPECT_STREQ("Front gate", data.Name);
    EXPECT_EQ(21, data.XPos);
    EXPECT_EQ(22, data.YPos);
    // The colour is stored as 0xAARRGGBB. A QColor made from three parts is opaque, so 0x44, 0x55,
    // 0x66 become 0xFF445566.
    EXPECT_EQ(0xFF445566u, data.Color);
    EXPECT_EQ(4, data.PicIndex);
    EXPECT_EQ(QStringLiteral("Front gate"), m_model->GetHotspotNameByIndex(gate));
    EXPECT_EQ(m_gate->GetLSH(), m_model->GetCameraLSHByIndex(gate));
    EXPECT_TRUE(m_model->SetHotspotPos(gate, 1, 2));
    EXPECT_FALSE(m_model->SetHotspotPos(yardCam, 1, 2)) << "no hot spot";
    ASSERT_TRUE(m_model->DeleteHotspot(gate));
    EXPECT_FALSE(m_model->DeleteHotspot(gate));
    // Both CreateHotspot calls are logged as 1503, the second one too although it changes an
    // existing hot spot. The successful move and the refused calls leave no record.
    EXPECT_EQ((std::vector<MapLog>{CameraLog(1503, m_hall, m_gate), CameraLog(1503, m_hall, m_gate),
                                   CameraLog(1505, m_hall, m_gate)}),
              MapLogs());
    EXPECT_TRUE(m_model->GetHotspotNameByIndex(gate).isNull());
    // Gate's channel was enabled in SetUp, so here the plain icon comes back.
    EXPECT_EQ(IconKey(CGroupModel::IconCamera), IconKey(gate));
}

TEST_F(EmapModelTest, IndexesOfAnotherShapeAreRefused) {
    CHandle<CGroup> empty = Groups()->CreateGroup("empty");
    Make();
    QModelIndex hall = Group(0);
    ASSERT_TRUE(m_model->addMap(hall, QStringLiteral("/maps/hall.png"), QString()));
    QModelIndex emptyIndex = Group(2);
    ASSERT_TRUE(m_model->addMap(emptyIndex, QStringLiteral("/maps/empty.png"), QString()));
    EXPECT_FALSE(m_model->HasChannel(emptyIndex)) << "only the map node";
    EXPECT_TRUE(m_model->HasChannel(hall));
    MapLogs();

    // A second model of the same shape, a top row with one child. Its indexes have row numbers
    // that are valid in the tested model too, so a check on rows alone would accept them.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("stranger")));
    other.item(0)->appendRow(new QStandardItem(QStringLiteral("child")));
    QModelIndex node = Child(0, 0);
    QModelIndex camera = Child(0, 1);
    QModelIndex foreign = other.index(0, 0);
    QModelIndex foreignChild = other.index(0, 0, foreign);
    QModelIndex none;
    CHandle<CStream> stream;
    // These calls want a group row of this model: a map node, a camera, another model's top row
    // and an invalid index are refused.
    for (QModelIndex* bad : {&node, &camera, &foreign, &none}) {
        EXPECT_FALSE(m_model->addMap(*bad, QStringLiteral("/x.png"), QStringLiteral("x")));
        EXPECT_FALSE(m_model->SetEMapPos(*bad, 1, 1));
    }
    // These want a camera row. The map node is a child row as well, so being a child is not
    // enough, and a refused key lookup answers 0.
    for (QModelIndex* bad : {&hall, &node, &foreignChild, &none}) {
        EXPECT_FALSE(m_model->CreateHotspot(*bad, QStringLiteral("x"), 1, 1, QColor(Qt::red), 0));
        EXPECT_FALSE(m_model->GetStreamByIndex(*bad, stream));
        EXPECT_EQ(0u, m_model->GetCameraLSHByIndex(*bad));
    }
    EXPECT_TRUE(m_model->GetStreamByIndex(camera, stream));
    EXPECT_TRUE(stream == m_gate);

    // A region must lead to a map node of this model whose group has a map.
    QModelIndex yardIndex = Group(1);
    QModelIndex yardCamera = Child(1, 0);
    QModelIndex emptyNode = Child(2, 0);
    // The first is a group and the next two are cameras, all from this model; the last two are a
    // child of another model and an invalid index.
    for (QModelIndex* target : {&yardIndex, &yardCamera, &camera, &foreignChild, &none}) {
        EXPECT_FALSE(m_model->CreateHotRegion(hall, *target, QStringLiteral("r"), 1, 1, QColor(Qt::red), 0));
    }
    // The node's index was taken while the map existed. Once the core has deleted the map, that
    // index must no longer serve as a target.
    Emaps()->Delete(MapOf(empty));
    EXPECT_FALSE(m_model->CreateHotRegion(hall, emptyNode, QStringLiteral("r"), 1, 1, QColor(Qt::red), 0))
        << "its map is gone";
    EXPECT_FALSE(m_model->CreateHotRegion(yardIndex, node, QStringLiteral("r"), 1, 1, QColor(Qt::red), 0))
        << "the own group has no map";
    // None of the refused calls may have left a region or a log record behind.
    EXPECT_TRUE(Regions(MapOf(m_hall)).empty());
    EXPECT_TRUE(MapLogs().empty());
}

TEST_F(EmapModelTest, RegionsFollowTheMapsTheyLeadTo) {
    CHandle<CGroup> cellar = Groups()->CreateGroup("cellar");
    CHandle<CEmap> a = Emaps()->CreateEmap(m_hall, "/maps/a.png");
    CHandle<CEmap> b = Emaps()->CreateEmap(m_yard, "/maps/b.png");
    CHandle<CEmap> c = Emaps()->CreateEmap(cellar, "/maps/c.png");
    Make();
    QModelIndex hall = Group(0);
    QModelIndex yard = Group(1);
    QModelIndex nodeB = Child(1, 0);
    QModelIndex nodeC = Child(2, 0);
    // The two regions form a chain: map a leads to b, and b leads to c.
    ASSERT_TRUE(m_model->CreateHotRegion(hall, nodeB, QStringLiteral("to yard"), 3, 4, QColor(Qt::blue), 1));
    ASSERT_TRUE(m_model->CreateHotRegion(yard, nodeC, QStringLiteral("to cellar"), 5, 6, QColor(Qt::blue), 1));
    EXPECT_EQ((std::vector<MapLog>{GroupLog(1506, m_hall), GroupLog(1506, m_yard)}), MapLogs());

    unsigned int parent = 0;
    // The search covers the maps of other groups too. The region to c lies on map b, not on hall's
    // map, so b's key is handed back in parent.
    EXPECT_TRUE(m_model->HasHotRegion(hall, nodeC, parent));
    EXPECT_EQ(KeyOf(b), parent) << "found in another group";
    // This search stays within the given group's map and answers with that map's key: hall's map a
    // leads to b, but c is reached from b alone, which gives 0.
    EXPECT_EQ(KeyOf(a), m_model->FindHotRegionFromGroup(hall, KeyOf(b)));
    EXPECT_EQ(0u, m_model->FindHotRegionFromGroup(hall, KeyOf(c)));
    QList<tagHotRegionInfo> regions;
    ASSERT_TRUE(m_model->GetHotRegionByGroup(hall, regions));
    ASSERT_EQ(1, regions.size());
    EXPECT_STREQ("to yard", regions[0].szName);
    EXPECT_TRUE(m_model->SetHotRegionPos(hall, regions[0].hHotRegion->GetHotZoneData().LSH, 7, 8));
    // The list was fetched before the move, yet its handle shows the new position, because it
    // refers to the core's region and not to a copy.
    EXPECT_EQ(7, regions[0].hHotRegion->GetHotZoneData().XPos);
    // No region of hall's map has this key, so nothing is moved.
    EXPECT_FALSE(m_model->SetHotRegionPos(hall, 99999, 7, 8));

    // Reordering the groups moves rows only: every region stays.
    ASSERT_TRUE(Groups()->ChangeOrder(cellar, 0));
    ASSERT_TRUE(m_model->GetGroup(0) == cellar);
    EXPECT_EQ(1u, Regions(a).size());
    EXPECT_EQ(1u, Regions(b).size());

    // Deleting a group deletes the region that led to its map.
    Groups()->Delete(cellar);
    // Lets work queued by the deletion run before rows and regions are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(2, m_model->rowCount());
    EXPECT_TRUE(Regions(b).empty());
    // The region from a to b stays, because yard and its map are untouched.
    EXPECT_EQ(1u, Regions(a).size());
    MapLogs();

    // Deleting map B deletes its own regions with a log and the one that
    // led to it without.
    ASSERT_TRUE(m_model->CreateHotRegion(yard = Group(1), nodeB = Child(0, 0), QStringLiteral("back"), 1, 1,
                                         QColor(Qt::blue), 1));
    MapLogs();
    m_model->delMap(yard);
    EXPECT_TRUE(Regions(a).empty());
    // The region's record comes before the map's, and hall, whose region went as well, has none.
    EXPECT_EQ((std::vector<MapLog>{GroupLog(1508, m_yard), GroupLog(1502, m_yard)}), MapLogs());
}

TEST_F(EmapModelTest, OnlyASingleRemovedGroupRowCleansRegions) {
    CHandle<CEmap> a = Emaps()->CreateEmap(m_hall, "/maps/a.png");
    // A region towards a map that no group of the model shows.
    ASSERT_FALSE(a->CreateHotZone("dangling", 1, 1, 0xFFFFFFFFu, 0, 999999).Empty());
    Make();
    // The slot is called directly, with no row really removed, so its arguments alone decide: a
    // cleanup needs an invalid parent and equal first and last rows.
    m_model->OnRowsRemoved(QModelIndex(), 0, 1);
    m_model->OnRowsRemoved(Group(0), 1, 1);
    EXPECT_EQ(1u, Regions(a).size()) << "two rows in one signal, or child rows, leave it";
    // One top-level row starts the cleanup. It goes through the regions of the maps still there
    // and not just those tied to the removed row: row 1 is yard, while the region lies on hall's
    // map.
    m_model->OnRowsRemoved(QModelIndex(), 1, 1);
    EXPECT_TRUE(Regions(a).empty());
    EXPECT_TRUE(MapLogs().empty());
}

}  // namespace
