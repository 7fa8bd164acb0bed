#include <atomic>
#include <functional>
#include <thread>

#include "module/GroupFixture.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "Public/CError.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CEmap;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CHotSpot;
using Kelo7310::CHotZone;
using Kelo7310::CObservableEmap;
using Kelo7310::CStream;

// What a map published, in order.
class EmapStates : public Kelo7310::CObserver {
public:
    explicit EmapStates(const CHandle<CEmap>& emap) : m_emap(emap), m_object(emap.CurrentLink()) {
        RegisterWith(m_emap.GetObservable());
    }
    ~EmapStates() override { UnregisterWith(m_emap.GetObservable()); }
    void Update() override {
        if (!m_emap.Empty()) {
            states.push_back(m_object->GetNotifyState());
            if (m_object->GetNotifyState() == CObservableEmap::StateHotSpotAdded) {
                spots.push_back(m_object->GetNotifyHotSpot());
            }
        }
    }
    std::vector<int> states;
    std::vector<CHandle<CHotSpot>> spots;

private:
    CHandle<CEmap> m_emap;
    const CEmap* m_object;
};

class EmapMgrTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        // Every insert and update of the map tables counts one write.
        Kelo7310::CBaseProcess::Execute("CREATE TEMP TABLE Writes (n INTEGER);");
        Kelo7310::CBaseProcess::Execute("INSERT INTO Writes VALUES (0);");
        for (const char* table : {"TInfo_Emap", "TInfo_HotSpot"}) {
            for (const char* what : {"INSERT", "UPDATE"}) {
                Kelo7310::CBaseProcess::Execute(std::string("CREATE TEMP TRIGGER count_") + what + "_" + table +
                                                " AFTER " + what + " ON main." + table +
                                                " BEGIN UPDATE Writes SET n = n + 1; END;");
            }
        }
        front = OfflineDevice("front", 3);
        hall = Groups()->CreateGroup("hall");
        yard = Groups()->CreateGroup("yard");
        for (const auto& channel : Channels(front)) {
            hall->CreateStream(channel, 99);
        }
        yard->CreateStream(Channels(front)[0], 0);
    }
    void TearDown() override {
        front = CHandle<CDevice>();
        hall = yard = CHandle<CGroup>();
        GroupFixture::TearDown();
    }
    static int Writes() { return Count("SELECT n FROM Writes"); }

    CHandle<CDevice> front;
    CHandle<CGroup> hall;
    CHandle<CGroup> yard;
};

TEST_F(EmapMgrTest, MapsAndHotSpots) {
    CHandle<CEmap> map = Emaps()->CreateEmap(hall, "/maps/hall.png");
    ASSERT_FALSE(map.Empty());
    EXPECT_EQ(std::string(map->GetEmapData().Name), "hall");
    EXPECT_EQ(map->GetEmapData().Scale, 1.0);
    int writes = Writes();
    EXPECT_EQ(Emaps()->CreateEmap(hall, "/maps/other.png"), map) << "the group's map, unchanged";
    EXPECT_EQ(Writes(), writes);
    EXPECT_TRUE(Emaps()->CreateEmap(CHandle<CGroup>(), "x").Empty());

    EmapStates states(map);
    CHandle<CStream> camera = hall->GetStream(0);
    ASSERT_TRUE(camera->SetName(std::string(100, 'n')));
    CHandle<CHotSpot> spot = map->CreateHotSpot(camera);
    EXPECT_EQ(std::string(spot->GetHotSpotData().Name), std::string(64, 'n')) << "label cut to 64 bytes";
    EXPECT_EQ(states.spots, (std::vector<CHandle<CHotSpot>>{spot}));
    writes = Writes();
    EXPECT_EQ(map->CreateHotSpot(camera), spot) << "the camera's hot spot";
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(states.states, (std::vector<int>{CObservableEmap::StateHotSpotAdded}));

    map->SetScale(1.0 + 1e-11);
    EXPECT_EQ(Writes(), writes);
    map->SetScale(1.0 + 1e-9);
    EXPECT_EQ(Writes(), writes + 1);
    EXPECT_TRUE(map->SetName("hall"));
    EXPECT_FALSE(map->SetName(""));
    EXPECT_EQ(Writes(), writes + 1);

    CHandle<CHotZone> zone = map->CreateHotZone("to yard", 5, 6, 0xFF00FF00u, 2, 4242);
    EXPECT_EQ(map->FindHotZoneIndex(zone), 0);
    map->DelHotZone(zone);
    EXPECT_TRUE(zone.Empty());
    map->Delete(spot);
    EXPECT_TRUE(spot.Empty());
    EXPECT_EQ(states.states,
              (std::vector<int>{CObservableEmap::StateHotSpotAdded, CObservableEmap::StateHotZoneAdded,
                                CObservableEmap::StateHotZoneRemoved, CObservableEmap::StateHotSpotRemoved}));

    // A deleted camera takes its hot spot along; a deleted group its map.
    spot = map->CreateHotSpot(hall->GetStream(1));
    states.states.clear();
    hall->Delete(hall->GetStream(1));
    EXPECT_TRUE(spot.Empty());
    EXPECT_EQ(states.states, (std::vector<int>{CObservableEmap::StateHotSpotRemoved}));
    const unsigned int mapLSH = map->GetEmapData().LSH;
    Groups()->Delete(hall);
    EXPECT_TRUE(map.Empty());
    EXPECT_TRUE(Emaps()->FindEmap(mapLSH).Empty());
}

// Removing an owner leaves no row behind that stops the next start or
// passes to a reused key.
struct RestartCase {
    const char* name;
    std::function<void(EmapMgrTest&, const CHandle<CDevice>&, const CHandle<CGroup>&, const CHandle<CEmap>&)> act;
};

class EmapRestartTest : public EmapMgrTest {};

TEST_F(EmapRestartTest, DeletionsLeaveNothingThatStopsTheStart) {
    const RestartCase cases[] = {
        {"camera on a map", [](EmapMgrTest&, const CHandle<CDevice>&, const CHandle<CGroup>& group,
                               const CHandle<CEmap>&) { group->Delete(0ul); }},
        {"group with cameras and a map", [](EmapMgrTest&, const CHandle<CDevice>&, const CHandle<CGroup>& group,
                                            const CHandle<CEmap>&) { Kelo7310::CGroupMgr::Instance()->Delete(group); }},
        {"map with hot spots and regions",
         [](EmapMgrTest&, const CHandle<CDevice>&, const CHandle<CGroup>&, const CHandle<CEmap>& map) {
             Kelo7310::CEmapMgr::Instance()->Delete(map);
         }},
        {"device with cameras in groups and on maps",
         [](EmapMgrTest&, const CHandle<CDevice>& device, const CHandle<CGroup>&, const CHandle<CEmap>&) {
             Kelo7310::CGroupMgr::Instance()->DelDevice(device);
             Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->Delete(device);
         }},
    };
    for (const RestartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh owners for every case: both groups carry a map with hot
        // spots, regions on each map link to the other, every camera has a
        // right.
        CHandle<CDevice> device = OfflineDevice(std::string("dev-") + c.name, 2);
        CHandle<CGroup> a = Groups()->CreateGroup(std::string("a-") + c.name);
        CHandle<CGroup> b = Groups()->CreateGroup(std::string("b-") + c.name);
        for (const auto& channel : Channels(device)) {
            a->CreateStream(channel, 99);
            b->CreateStream(channel, 99);
        }
        CHandle<CEmap> mapA = Emaps()->CreateEmap(a, "a.png");
        CHandle<CEmap> mapB = Emaps()->CreateEmap(b, "b.png");
        std::vector<CHandle<CStream>> streams;
        a->GetAllStreams(streams);
        for (const auto& stream : streams) {
            mapA->CreateHotSpot(stream);
            Kelo7310::CPermissionDataProcess::InsertPermisWithStreamLSH(1, Kelo7310::tagPermissionData::Preview,
                                                                        stream->GetLSH());
        }
        b->GetAllStreams(streams);
        mapB->CreateHotSpot(streams[0]);
        mapA->CreateHotZone("to b", 1, 1, 0, 0, mapB->GetEmapData().LSH);
        mapB->CreateHotZone("to a", 1, 1, 0, 0, mapA->GetEmapData().LSH);

        c.act(*this, device, a, mapA);
        ASSERT_NO_THROW(Restart());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot WHERE StreamLSH NOT IN (SELECT LSH FROM TInfo_Stream) OR "
                        "EmapLSH NOT IN (SELECT LSH FROM TInfo_Emap)"),
                  0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotZone WHERE LocationEMapLSH NOT IN (SELECT LSH FROM "
                        "TInfo_Emap)"),
                  0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream WHERE GroupLSH NOT IN (SELECT LSH FROM TInfo_Group)"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Emap WHERE GroupLSH NOT IN (SELECT LSH FROM TInfo_Group)"), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH <> -1 AND StreamLSH NOT IN "
                        "(SELECT LSH FROM TInfo_Stream)"),
                  0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH <> -1"),
                  Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE StreamLSH IN (SELECT LSH FROM TInfo_Stream "
                        "WHERE GroupLSH IN (SELECT LSH FROM TInfo_Group WHERE Name LIKE 'a-%'))"));
    }
    std::vector<CHandle<CEmap>> maps;
    Emaps()->GetAllEmaps(maps);
    EXPECT_EQ(maps.size(), 6u) << "the group and map deletions took one map each";
}

// The device drops channels on a worker thread while the GUI thread walks
// the map's hot spots: clean under ThreadSanitizer.
TEST_F(EmapMgrTest, CameraDeletedOnAWorkerThreadWhileTheMapIsRead) {
    CHandle<CEmap> map = Emaps()->CreateEmap(hall, "hall.png");
    std::vector<CHandle<CStream>> streams;
    hall->GetAllStreams(streams);
    for (const auto& stream : streams) {
        map->CreateHotSpot(stream);
    }
    std::atomic<bool> done{false};
    std::thread worker([this, &done] {
        front->SetOfflineChannels(1, 0);
        done.store(true);
    });
    std::vector<CHandle<CHotSpot>> spots;
    do {
        map->GetAllHotSpots(spots);
        for (const auto& spot : spots) {
            map->FindHotSpotIndex(spot);
        }
        for (const auto& stream : streams) {
            map->FindHotSpot(stream);
        }
    } while (!done.load());
    worker.join();
    map->GetAllHotSpots(spots);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0]->GetStreamHandle(), streams[0]);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_HotSpot"), 1);
}

}  // namespace
