#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/GroupFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CPrevWorkStateProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "PreviewEx/COtherWorkState.h"
#include "PreviewEx/CPreviewWorkState.h"
#include "PreviewEx/CWorkState.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "PreviewEx/CRecordInit.h"
#include "Public/CError.h"

namespace kelo_work_state_test {

using Kelo7310::CBaseProcess;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::COtherWorkState;
using Kelo7310::CPreviewWorkState;
using Kelo7310::CPrevWorkStateProcess;
using Kelo7310::CSingleton;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CStream;
using Kelo7310::CWorkState;
using Kelo7310::CWorkStateMgr;

// Two groups over the recorder's channels and a second device's camera.
class WorkStateTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        m_dvr = AddByIP("dvr", "192.0.2.10");
        ASSERT_TRUE(m_dvr->Login());
        m_other = OfflineDevice("far", 1);
        const std::vector<CHandle<CChannel>> channels = Channels(m_dvr);
        ASSERT_GE(channels.size(), 2u);
        m_hall = Groups()->CreateGroup("Hall");
        m_gate = Groups()->CreateGroup("Gate");
        m_door = m_hall->CreateStream(channels[0], 0);
        m_yard = m_hall->CreateStream(channels[1], 0);
        m_far = m_gate->CreateStream(Channels(m_other)[0], 0);
        m_hallKey = static_cast<unsigned>(m_hall->GetGroupData().LSH);
        m_gateKey = static_cast<unsigned>(m_gate->GetGroupData().LSH);
    }
    void TearDown() override {
        // The registry is the process's: leave no use behind for the next test.
        Registry()->ClearStreamGroupByGroup(m_hallKey);
        Registry()->ClearStreamGroupByGroup(m_gateKey);
        GroupFixture::TearDown();
    }

    static CWorkState* Registry() { return CSingleton<CWorkState>::Instance(); }
    unsigned HallKey() const { return m_hallKey; }
    unsigned GateKey() const { return m_gateKey; }
    unsigned DvrKey() const { return static_cast<unsigned>(m_dvr->GetDeviceData().LSH); }
    unsigned FarKey() const { return static_cast<unsigned>(m_other->GetDeviceData().LSH); }

    static std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        CSQLite3Recordset rs;
        CBaseProcess::Execute(sql, rs);
        for (; !rs.m_bEOF; rs.Next()) {
            std::vector<std::string> row;
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                row.push_back(rs.GetString(i));
            }
            rows.push_back(row);
        }
        return rows;
    }

    CHandle<CDevice> m_dvr;
    CHandle<CDevice> m_other;
    CHandle<CGroup> m_hall;
    CHandle<CGroup> m_gate;
    CHandle<CStream> m_door;
    CHandle<CStream> m_yard;
    CHandle<CStream> m_far;
    unsigned m_hallKey = 0;
    unsigned m_gateKey = 0;
};

TEST_F(WorkStateTest, UsesAreCountedPerModuleAndReleasedOneAtATime) {
    CWorkState registry;
    const unsigned door = m_door->GetLSH();
    ASSERT_TRUE(registry.AddStreamWorkState(m_door, CWorkState::Preview));
    ASSERT_TRUE(registry.AddStreamWorkState(m_door, CWorkState::Preview));
    ASSERT_TRUE(registry.AddStreamWorkState(m_door, CWorkState::Other));
    EXPECT_EQ(registry.Log(), "Stream LSH: " + std::to_string(door) + ", Preview, reference: 2\n" +
                                  "Stream LSH: " + std::to_string(door) + ", Other, reference: 1\n");

    registry.DelStreamWorkState(m_yard->GetLSH(), CWorkState::Preview);  // never added
    registry.DelStreamWorkState(door, CWorkState::EventSearch);          // not of this module
    registry.DelStreamWorkState(door, CWorkState::Preview);
    EXPECT_EQ(registry.Log(), "Stream LSH: " + std::to_string(door) + ", Preview, reference: 1\n" +
                                  "Stream LSH: " + std::to_string(door) + ", Other, reference: 1\n");
    registry.DelStreamWorkState(door, CWorkState::Preview);
    EXPECT_TRUE(registry.IsStreamWork(door));
    EXPECT_TRUE(registry.IsDeviceWork(DvrKey()));
    registry.DelStreamWorkState(door, CWorkState::Other);
    EXPECT_FALSE(registry.IsStreamWork(door));
    EXPECT_FALSE(registry.IsGroupWork(HallKey())) << "emptied index entries go";
    EXPECT_FALSE(registry.IsDeviceWork(DvrKey()));
    EXPECT_EQ(registry.Log(), "");

    EXPECT_FALSE(registry.AddStreamWorkState(CHandle<CStream>(), CWorkState::Preview));
    const CHandle<CStream> gone = m_yard;
    m_hall->Delete(m_yard);
    EXPECT_FALSE(registry.AddStreamWorkState(gone, CWorkState::Preview)) << "a deleted camera";

    const char* names[] = {"Preview", "EventSearch", "Other", "Unknow"};
    for (int module = 0; module < 4; ++module) {
        EXPECT_EQ(CWorkState::ModuleToString(module), names[module]);
    }
}

TEST_F(WorkStateTest, GroupsAndDevicesAreInUseThroughTheirCamerasOrTheirOwnUses) {
    CWorkState registry;
    ASSERT_TRUE(registry.AddStreamWorkState(m_far, CWorkState::Other));
    EXPECT_TRUE(registry.IsGroupWork(GateKey())) << "a camera in use, no group use";
    EXPECT_TRUE(registry.IsDeviceWork(FarKey()));
    EXPECT_FALSE(registry.IsDeviceWork(DvrKey()));

    registry.AddGroupWorkState(HallKey(), CWorkState::Preview);
    registry.AddGroupWorkState(HallKey(), CWorkState::Preview);
    EXPECT_TRUE(registry.IsGroupWork(HallKey())) << "a group use, no camera in use";
    registry.DelGroupWorkState(HallKey(), CWorkState::Preview);
    EXPECT_TRUE(registry.IsGroupWork(HallKey()));
    registry.DelGroupWorkState(HallKey(), CWorkState::Preview);
    EXPECT_FALSE(registry.IsGroupWork(HallKey()));

    // Forgetting a group drops its group uses and every use of its cameras.
    ASSERT_TRUE(registry.AddStreamWorkState(m_door, CWorkState::Preview));
    ASSERT_TRUE(registry.AddStreamWorkState(m_yard, CWorkState::Other));
    registry.AddGroupWorkState(HallKey(), CWorkState::EventSearch);
    registry.ClearStreamGroupByGroup(HallKey());
    EXPECT_FALSE(registry.IsGroupWork(HallKey()));
    EXPECT_FALSE(registry.IsStreamWork(m_door->GetLSH()));
    EXPECT_FALSE(registry.IsDeviceWork(DvrKey()));
    EXPECT_TRUE(registry.IsStreamWork(m_far->GetLSH()));

    ASSERT_TRUE(COtherWorkState::AddStreamWorkState(m_door));
    EXPECT_TRUE(Registry()->IsStreamWork(m_door->GetLSH()));
    COtherWorkState::DelStreamWorkState(m_door->GetLSH());
    EXPECT_FALSE(Registry()->IsStreamWork(m_door->GetLSH()));
}

TEST_F(WorkStateTest, TheManagerSeesDevicesOfCyclingGroupsAndClearsDeletedGroups) {
    CWorkStateMgr mgr;
    CPreviewWorkState& preview = mgr.GetPreviewWorkState();
    EXPECT_FALSE(mgr.IsDeviceWork(DvrKey()));
    preview.AddGroupCycling(HallKey(), {});
    EXPECT_FALSE(preview.IsGroupCycling(HallKey())) << "an empty list is ignored";
    preview.AddGroupCycling(HallKey(), {20, 0, 1});
    EXPECT_TRUE(mgr.IsDeviceWork(DvrKey())) << "no camera of it plays, but its group cycles";
    EXPECT_FALSE(mgr.IsDeviceWork(FarKey()));
    EXPECT_FALSE(mgr.IsSMSWork(CWorkStateMgr::kNoSMS));

    ASSERT_TRUE(preview.AddStreamPreview(m_far, 3));
    EXPECT_EQ(mgr.Log(), "Group cycling: \nGroup LSH: " + std::to_string(HallKey()) +
                             "\nCycline time and windows: 20,0,1\nStream work state: \nStream LSH: " +
                             std::to_string(m_far->GetLSH()) + ", Preview, reference: 1\n");

    // The gate group does not cycle: its previews stay, its uses go.
    mgr.ClearSpecifiedGroup(GateKey());
    ASSERT_EQ(preview.GetStreams().size(), 1u);
    EXPECT_FALSE(mgr.IsStreamWork(m_far->GetLSH()));
    EXPECT_TRUE(preview.IsGroupCycling(HallKey()));

    // The hall cycles: its cycling entry and its cameras' previews go.
    ASSERT_TRUE(preview.AddStreamPreview(m_door, 0));
    mgr.ClearSpecifiedGroup(HallKey());
    EXPECT_FALSE(preview.IsGroupCycling(HallKey()));
    ASSERT_EQ(preview.GetStreams().size(), 1u);
    EXPECT_EQ(preview.GetStreams()[0].streamKey, m_far->GetLSH());
    EXPECT_FALSE(mgr.IsStreamWork(m_door->GetLSH()));
    EXPECT_FALSE(mgr.IsDeviceWork(DvrKey()));
}

TEST_F(WorkStateTest, NoMediaServerIsNeverInUseEvenWhileDirectStreamsRun) {
    CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
    Kelo7310::CRecordInit::Instance().Recreate();
    {
        // A camera without a media server: its shared stream names none.
        Kelo7310::CPreviewStream window;
        window.SetParem(m_door);
        ASSERT_TRUE(window.StartPreview(0));
        ASSERT_TRUE(CSingleton<Kelo7310::CRealStreamMgr>::Instance()->IsSMSWork(CWorkStateMgr::kNoSMS))
            << "the stream manager would say yes";
        CWorkStateMgr mgr;
        EXPECT_FALSE(mgr.IsSMSWork(CWorkStateMgr::kNoSMS));
        window.StopPreview();
    }
    CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
}

TEST_F(WorkStateTest, PreviewEntriesFollowTheirRegistryUses) {
    CPreviewWorkState preview;
    EXPECT_FALSE(preview.AddStreamPreview(CHandle<CStream>(), 0));
    ASSERT_TRUE(preview.AddStreamPreview(m_door, 0));
    ASSERT_TRUE(preview.AddStreamPreview(m_door, 1));
    preview.DelStreamPreview(m_yard->GetLSH());
    preview.DelStreamPreview(m_door->GetLSH());
    EXPECT_TRUE(Registry()->IsStreamWork(m_door->GetLSH())) << "one window still shows it";
    preview.DelPreviewWorkState();
    EXPECT_TRUE(preview.GetStreams().empty());
    EXPECT_FALSE(Registry()->IsStreamWork(m_door->GetLSH()));
}

TEST_F(WorkStateTest, SavedStateLoadsBackWholeAndAMissingModuleRowIsMadeEmpty) {
    CBaseProcess::Execute("DELETE FROM TState_Module;");
    {
        CPreviewWorkState fresh;
        fresh.LoadFromDB();
        EXPECT_EQ(fresh.GetParam(), "");
    }
    EXPECT_EQ(Rows("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
              (std::vector<std::vector<std::string>>{{""}}));

    // Texts the statements once carried inside quotes: stored whole now.
    std::string layout(5000, 'x');
    layout.replace(100, 9, "it's a 'x");
    std::vector<int> numbers{25};
    for (int i = 0; i < 40; ++i) {
        numbers.push_back(i);
    }
    CPreviewWorkState saved;
    saved.SetParam(layout);
    ASSERT_TRUE(saved.AddStreamPreview(m_door, 2));
    ASSERT_TRUE(saved.AddStreamPreview(m_far, 7));
    saved.AddGroupCycling(HallKey(), numbers);
    saved.AddGroupCycling(GateKey(), {30, 1});
    saved.Save();

    CPreviewWorkState loaded;
    loaded.LoadFromDB();
    EXPECT_EQ(loaded.GetParam(), layout);
    const auto streams = loaded.GetStreams();
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].streamKey, m_door->GetLSH());
    EXPECT_EQ(streams[0].window, 2);
    EXPECT_EQ(streams[1].window, 7);
    const auto groups = loaded.GetGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].groupKey, HallKey());
    EXPECT_EQ(groups[0].numbers, numbers);
    EXPECT_EQ(groups[1].numbers, (std::vector<int>{30, 1}));

    // Loading again reads the rows afresh rather than adding them twice.
    loaded.LoadFromDB();
    EXPECT_EQ(loaded.GetStreams().size(), 2u);
    saved.DelPreviewWorkState();

    // A stored group without numbers still cycles, with an empty list.
    ASSERT_TRUE(CPrevWorkStateProcess::InsertGroupState({99}, {""}));
    CWorkStateMgr mgr;
    mgr.InitWorkStateMgr();
    EXPECT_TRUE(mgr.GetPreviewWorkState().IsGroupCycling(99));
    EXPECT_EQ(mgr.Log(), "Group cycling: \nGroup LSH: 99\nCycline time and windows: \nStream work state: \n");
    mgr.GetPreviewWorkState().DelPreviewWorkState();
}

TEST_F(WorkStateTest, ASaveThatFailsKeepsThePreviousRows) {
    CPreviewWorkState state;
    state.LoadFromDB();
    state.SetParam("layout-1");
    ASSERT_TRUE(state.AddStreamPreview(m_door, 1));
    state.AddGroupCycling(HallKey(), {20, 0});
    state.Save();

    CBaseProcess::Execute(
        "CREATE TRIGGER refuse_group AFTER INSERT ON TState_Group BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    state.SetParam("layout-2");
    ASSERT_TRUE(state.AddStreamPreview(m_yard, 2));
    bool failed = false;
    try {
        state.Save();
    } catch (const Kelo7310::CError&) {
        failed = true;
    }
    EXPECT_TRUE(failed);
    CBaseProcess::Execute("DROP TRIGGER refuse_group;");

    EXPECT_EQ(Rows("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
              (std::vector<std::vector<std::string>>{{"layout-1"}}));
    EXPECT_EQ(Rows("SELECT StreamLSH, Param1 FROM TState_Stream WHERE ModuleNo = 1;"),
              (std::vector<std::vector<std::string>>{{std::to_string(m_door->GetLSH()), "1"}}));
    EXPECT_EQ(Rows("SELECT GroupLSH, Param2 FROM TState_Group WHERE ModuleNo = 1;"),
              (std::vector<std::vector<std::string>>{{std::to_string(HallKey()), "20,0"}}));
    // The connection is usable again: the next save goes through.
    state.Save();
    EXPECT_EQ(Rows("SELECT Param2 FROM TState_Module WHERE ModuleNo = 1;"),
              (std::vector<std::vector<std::string>>{{"layout-2"}}));
    state.DelPreviewWorkState();
}

}  // namespace kelo_work_state_test
