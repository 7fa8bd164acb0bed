/*
 * Runs simulated recorders through the device manager and checks what becomes of their channels,
 * alarm inputs and presets. A test adds a device by address and logs in, or sets channel counts
 * while it is logged out. It then compares the handles the device returns, the states its
 * observers receive and the rows in the TInfo tables. Reload tests call UninitDeviceMgr and then
 * InitDeviceMgr, so that the objects are built again from storage. Tests with a second thread hold
 * a device read on a manual clock, which fixes the order of events.
 */
#include <atomic>
#include <thread>

#include "module/DeviceFixture.h"
#include "InfoMgr/DataProcess/CPresetDataProcess.h"
#include "simctl/SimDeviceControl.h"

namespace {

using Kelo7310::CAlarmIn;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CObservableChannel;
using Kelo7310::CObservableDevice;
using kelotest::StateLog;

class DeviceChannelSetTest : public kelotest::DeviceFixture {
protected:
    // The recorder's scenario entry with other channel counts.
    static void ReplaceRecorder(int analog, int ip) {
        std::string text = kelotest::DeviceScenario();
        // This text must match the scenario literally, spaces included: if find returns npos,
        // replace throws std::out_of_range and the test stops there.
        const std::string from = "\"analogChannels\": 4, \"ipChannels\": 2";
        text.replace(text.find(from), from.size(),
                     "\"analogChannels\": " + std::to_string(analog) + ", \"ipChannels\": " + std::to_string(ip));
        const std::string second = ", { \"number\": 34, \"camera\": \"cam2\" }";
        // Camera entries go from the back of the list: with ip 1 the entry for 34 goes, with ip 0
        // both go. The second one takes its leading comma with it, so the list stays well formed.
        // With 2 or more the list is left as it is.
        if (ip < 2) {
            text.replace(text.find(second), second.size(), "");
        }
        const std::string first = "{ \"number\": 33, \"camera\": \"cam1\" }";
        if (ip < 1) {
            text.replace(text.find(first), first.size(), "");
        }
        std::string error;
        // A failed ASSERT leaves this helper but not the calling test, which would go on with the
        // earlier scenario.
        ASSERT_TRUE(simctl::LoadScenarioText(text, &error)) << error;
    }
    // Asks the table and not the device object, so a test can tell stored rows from channels held
    // in memory.
    int ChannelRows(const CHandle<CDevice>& device) {
        return Count("SELECT COUNT(*) FROM TInfo_Channel WHERE DeviceLSH = " + std::to_string(device->GetLSH()));
    }
};

TEST_F(DeviceChannelSetTest, FirstLoginBuildsChannelsAlarmInputsAndOnlineStates) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> all;
    device->GetAllChannels(all);
    // The order is by kind: analog, then IP, then zero channels. The indexes used below rest on
    // it: 0 to 3 analog, 4 and 5 IP, 6 zero.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Camera01", "Camera02", "Camera03", "Camera04", "IPCamera01",
                                                    "IPCamera02", "ZeroCamera01"}));
    // The device's channel number is not the list position: the first IP channel sits at index 4
    // and has number 33.
    EXPECT_EQ(all[4]->GetChannelNo(), 33);
    EXPECT_EQ(all[6]->GetChannelType(), CChannel::Zero);
    std::vector<CHandle<CChannel>> online;
    device->GetEnableChannels(online);
    // 4 analog, 2 IP and 1 zero channel make 7, the zero channel being counted as online too.
    EXPECT_EQ(online.size(), 7u);
    EXPECT_EQ(ChannelRows(device), 7);

    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0]->GetName(), "dvr_A<-1") << "an empty configured name";
    EXPECT_EQ(inputs[1]->GetName(), "Alarm Input 2");
    // The IP table has a gap: record 3 answers as input 35, with its flags.
    EXPECT_EQ(inputs[2]->GetNumber(), 32u);
    EXPECT_EQ(inputs[2]->GetName(), "Door");
    // IP inputs are numbered from 32 by their record, so record 3 gives 32 + 3 = 35 although it is
    // the fourth entry in the list.
    EXPECT_EQ(inputs[3]->GetNumber(), 35u);
    EXPECT_EQ(inputs[3]->GetType(), CAlarmIn::IP);
    EXPECT_EQ(inputs[3]->GetName(), "dvr_D2<-1");
    EXPECT_EQ(inputs[3]->GetChannelNos(), std::vector<unsigned int>{1});

    // An empty name is refused, and so is number 7, which belongs to none of the inputs 0, 1, 32
    // and 35.
    EXPECT_FALSE(device->SetAlarmInName("", 0));
    EXPECT_FALSE(device->SetAlarmInName("x", 7));
    // The argument is the input's number, 35, and not its index, 3.
    EXPECT_TRUE(device->SetAlarmInName("Gate", 35));
    EXPECT_EQ(inputs[3]->GetName(), "Gate");

    device->Logout();
    EXPECT_TRUE(inputs[0].Empty()) << "alarm inputs go with the login";
    // The vector still holds the seven handles from the first call, so the empty result also shows
    // that the call replaces the contents instead of appending.
    device->GetEnableChannels(online);
    EXPECT_TRUE(online.empty());
}

TEST_F(DeviceChannelSetTest, FailedReadsAreSkipped) {
    // The failure is set for input 1 alone. The login must still succeed and the reading must go
    // on, which leaves inputs 0, 32 and 35.
    simctl::FailCommand("dvr", NET_DVR_GET_ALARMINCFG_V30, 1, NET_DVR_NETWORK_RECV_TIMEOUT);
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0]->GetNumber(), 0u);
    EXPECT_EQ(inputs[1]->GetNumber(), 32u);
}

TEST_F(DeviceChannelSetTest, OnlyZeroChannelsGiveNoChannels) {
    // The recorder still has its zero channel. Without an analog or IP channel beside it, no
    // channel is created and no row is stored.
    ReplaceRecorder(0, 0);
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> all;
    device->GetAllChannels(all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(ChannelRows(device), 0);
}

TEST_F(DeviceChannelSetTest, CountChanges) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> before;
    device->GetAllChannels(before);
    // The logout is needed because a login on a device that is already in returns at once and
    // would not read the new counts.
    device->Logout();

    // One analog fewer, one IP more: the last analog channel opens the IP range.
    ReplaceRecorder(3, 3);
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> after;
    device->GetAllChannels(after);
    // 4 + 2 + 1 and 3 + 3 + 1 both make 7, so no channel is created or deleted. The one at index 3
    // changes from analog to IP in place and keeps its name and row.
    EXPECT_EQ(after, before) << "the same objects in the same places";
    EXPECT_EQ(after[3]->GetChannelType(), CChannel::IP);
    EXPECT_EQ(after[3]->GetName(), "Camera04");
    EXPECT_EQ(ChannelRows(device), 7);
    device->Logout();

    // Two IP fewer: the last two go, with their rows and presets.
    ASSERT_TRUE(after[5]->SetPresetName("Home", 1));
    ReplaceRecorder(3, 1);
    // Both logs are attached before the login, since the channel is deleted during it and its last
    // state would otherwise be missed.
    StateLog<CChannel> dropped(after[5]);
    StateLog<CDevice> states(device);
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(dropped.states, std::vector<int>{CObservableChannel::StatePreDelete});
    // With 3 analog and 3 IP channels the IP range is index 3 to 5. Going down to 1 IP channel
    // keeps index 3 and drops 4 and 5, and 3 + 1 + 1 = 5 rows remain.
    EXPECT_TRUE(after[4].Empty());
    EXPECT_TRUE(after[5].Empty());
    EXPECT_FALSE(after[3].Empty());
    // Observers hear of the removal before any other state of this login.
    EXPECT_EQ(states.states.front(), CObservableDevice::StateChannelsRemoved);
    EXPECT_EQ(ChannelRows(device), 5);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Preset"), 0);
}

TEST_F(DeviceChannelSetTest, StoredRowsThatDoNotMatchTheCountsAreDropped) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    const unsigned int lsh = device->GetLSH();
    // Written straight to the table, behind the live object: the row now claims 9 analog channels
    // while 4 are stored. The mismatch is noticed when the manager loads the device again.
    Kelo7310::CBaseProcess::Execute("UPDATE TInfo_Device SET RealChanNum = 9 WHERE LSH = " + std::to_string(lsh));
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    CHandle<CDevice> reloaded = Mgr()->FindDevice(lsh);
    std::vector<CHandle<CChannel>> all;
    reloaded->GetAllChannels(all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(ChannelRows(reloaded), 0);
    const Kelo7310::tagDeviceData data = reloaded->GetDeviceData();
    // The reset clears the alarm input counts along with the channel counts, not just the one that
    // was wrong.
    EXPECT_EQ(data.RealChanNum + data.RealIpChanNum + data.ZeroChanNum + data.InputChanNum + data.InputIpChanNum, 0);
    ASSERT_TRUE(reloaded->Login());
    reloaded->GetAllChannels(all);
    EXPECT_EQ(all.size(), 7u) << "the next login creates them afresh";
}

TEST_F(DeviceChannelSetTest, LoadedChannelsKeepKindOrder) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    // The arguments are the analog and the IP count. The rows are stored in the order Camera01,
    // IPCamera01, Camera02, so a load that kept table order would put the IP channel between the
    // analog ones.
    ASSERT_TRUE(device->SetOfflineChannels(1, 1));
    ASSERT_TRUE(device->SetOfflineChannels(2, 1)) << "the added analog row is stored after the IP row";
    const unsigned int lsh = device->GetLSH();
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    std::vector<CHandle<CChannel>> all;
    Mgr()->FindDevice(lsh)->GetAllChannels(all);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Camera01", "Camera02", "IPCamera01"}));
}

// Loading reads the channel and preset tables once for all devices: each
// device gets only its own rows, in its own order, with its own presets, and
// a device whose rows do not match its counts is reset alone.
TEST_F(DeviceChannelSetTest, ReloadGivesEachDeviceItsOwnRowsAndPresets) {
    CHandle<CDevice> first = AddByIP("first", "192.0.2.10");
    CHandle<CDevice> second = AddByIP("second", "192.0.2.11");
    CHandle<CDevice> broken = AddByIP("broken", "192.0.2.12");
    // Rows of the three devices interleave in the table.
    ASSERT_TRUE(first->SetOfflineChannels(1, 1));
    ASSERT_TRUE(second->SetOfflineChannels(2, 0));
    ASSERT_TRUE(broken->SetOfflineChannels(1, 0));
    ASSERT_TRUE(first->SetOfflineChannels(2, 1));
    std::vector<CHandle<CChannel>> channels;
    first->GetAllChannels(channels);
    // Index 2 is the first device's IP channel, after its two analog ones. The two devices name
    // different preset numbers, 3 and 5, so a mix-up on loading would show.
    ASSERT_TRUE(channels[2]->SetPresetName("Gate", 3));
    second->GetAllChannels(channels);
    ASSERT_TRUE(channels[1]->SetPresetName("Door", 5));
    const unsigned int keys[] = {first->GetLSH(), second->GetLSH(), broken->GetLSH()};
    // One channel row is stored for this device but its record now claims 4, so it is the one to
    // be reset.
    Kelo7310::CBaseProcess::Execute("UPDATE TInfo_Device SET RealChanNum = 4, InputChanNum = 4 WHERE LSH = " +
                                    std::to_string(keys[2]));

    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();

    Mgr()->FindDevice(keys[0])->GetAllChannels(channels);
    EXPECT_EQ(Names(channels), (std::vector<std::string>{"Camera01", "Camera02", "IPCamera01"}));
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[2]->GetPresetName(3), "Gate");
    // The preset belongs to one channel: its neighbour on the same device must not receive it.
    EXPECT_EQ(channels[0]->GetPresetName(3), "");
    Mgr()->FindDevice(keys[1])->GetAllChannels(channels);
    EXPECT_EQ(Names(channels), (std::vector<std::string>{"Camera01", "Camera02"}));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1]->GetPresetName(5), "Door");
    EXPECT_EQ(channels[1]->GetPresetName(3), "");
    Mgr()->FindDevice(keys[2])->GetAllChannels(channels);
    EXPECT_TRUE(channels.empty());
    EXPECT_EQ(ChannelRows(Mgr()->FindDevice(keys[2])), 0);
    EXPECT_EQ(ChannelRows(Mgr()->FindDevice(keys[0])), 3);
    // The first name given to a channel stores its whole preset set, and two channels were named,
    // hence two sets.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Preset"), 2 * CChannel::kPresetCount);
}

TEST_F(DeviceChannelSetTest, Refresh) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    simctl::ClearCallLog();
    EXPECT_FALSE(device->RefreshDevice());
    EXPECT_EQ(simctl::CallLog().size(), 0u) << "logged out: no SDK call";

    ASSERT_TRUE(device->Login());
    StateLog<CDevice> states(device);
    EXPECT_TRUE(device->RefreshDevice());
    // A refresh that finds the same states succeeds without telling observers.
    EXPECT_TRUE(states.states.empty()) << "nothing changed";
    simctl::DropConnection("cam2");
    EXPECT_TRUE(device->RefreshDevice());
    // Losing cam2 takes one channel offline and gives one state. The next refresh compares with
    // the updated list, finds no difference and adds none, and 7 - 1 = 6 channels stay online.
    EXPECT_EQ(states.states, std::vector<int>{CObservableDevice::StateRefreshed});
    EXPECT_TRUE(device->RefreshDevice());
    EXPECT_EQ(states.states.size(), 1u);
    std::vector<CHandle<CChannel>> online;
    device->GetEnableChannels(online);
    EXPECT_EQ(online.size(), 6u);
}

TEST_F(DeviceChannelSetTest, RefreshGivesUpWhenLoggedOutDuringItsRead) {
    // On a manual clock the delayed read cannot finish by itself. It stays pending until the test
    // advances the clock, however fast the threads run.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    simctl::SetCommandDelay("dvr", NET_DVR_GET_IPPARACFG_V40, 1000);
    // The value -1 means that the refresh has not returned yet, which keeps this apart from a
    // returned false.
    std::atomic<int> result{-1};
    std::thread refresh([&] { result = device->RefreshDevice() ? 1 : 0; });
    // Waits until the refresh is inside its device read, so that the logout surely falls in the
    // middle of it.
    while (simctl::DelayedCommandsWaiting() == 0) {
        std::this_thread::yield();
    }
    // Logout has to return while the read is still pending: the clock is advanced only afterwards,
    // so a logout that waited for the read would hang here.
    device->Logout();
    ZUL_Clock_Advance(1000);
    refresh.join();
    // The read itself ends normally, but its result belongs to a login that is gone, so the
    // refresh reports failure.
    EXPECT_EQ(result, 0);
    ZUL_Clock_UseReal();
}

TEST_F(DeviceChannelSetTest, DeletionWaitsForARunningRefresh) {
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    simctl::SetCommandDelay("dvr", NET_DVR_GET_IPPARACFG_V40, 1000);
    std::atomic<bool> refreshed{false};
    std::atomic<bool> deleted{false};
    std::thread refresh([&] {
        device->RefreshDevice();
        refreshed = true;
    });
    while (simctl::DelayedCommandsWaiting() == 0) {
        std::this_thread::yield();
    }
    std::thread remove([&] {
        Mgr()->Delete(CHandle<CDevice>(device));
        deleted = true;
    });
    // The login count drops to 0 once the deletion has logged the device out. From there on, what
    // holds the deletion back is the pending refresh.
    while (simctl::LoginCount("dvr") != 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(deleted) << "the destructor waits while the refresh reads";
    // Lets the read finish. The refresh must end first, as the deletion can complete only after
    // it.
    ZUL_Clock_Advance(1000);
    refresh.join();
    remove.join();
    EXPECT_TRUE(refreshed);
    // A copy of the handle was given to Delete, yet this one is empty too: handles to one object
    // become empty together.
    EXPECT_TRUE(device.Empty());
    ZUL_Clock_UseReal();
}

TEST_F(DeviceChannelSetTest, ChannelOperations) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> all;
    device->GetAllChannels(all);
    CHandle<CChannel> camera = all[0];

    // Presets: 256 rows at the first name, one update at the second.
    EXPECT_FALSE(camera->SetPresetName("x", 0));
    EXPECT_FALSE(camera->SetPresetName("x", 257));
    EXPECT_TRUE(camera->SetPresetName("Door", 5));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Preset"), 256);
    EXPECT_TRUE(camera->SetPresetName("Yard", 6));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Preset"), 256);
    std::vector<std::string> names;
    camera->GetPresetName(names);
    EXPECT_EQ(names.size(), 256u);
    // The list starts at index 0 and the numbers at 1, so preset 5 is names[4].
    EXPECT_EQ(names[4], "Door");
    EXPECT_EQ(camera->GetPresetName(6), "Yard");

    // Names from the device, zero-channel zoom, work state.
    std::vector<uint8_t> picture;
    ASSERT_TRUE(simctl::ReadDeviceConfig("dvr", NET_DVR_GET_PICCFG_V30, 33, &picture));
    // The name begins four bytes into the picture configuration. Reading it from the simulator
    // spares the test a fixed name.
    const std::string deviceName(reinterpret_cast<const char*>(picture.data() + 4));
    ASSERT_FALSE(deviceName.empty());
    EXPECT_TRUE(all[4]->RefreshChannelName());
    EXPECT_EQ(all[4]->GetName(), deviceName);
    float x = 0;
    float y = 0;
    bool full = false;
    // Zoom state exists on zero channels only, so the analog camera refuses the call.
    EXPECT_FALSE(camera->GetZeroState(x, y, full));
    EXPECT_TRUE(all[6]->SetZeroState(0.25f, 0.5f, true));
    EXPECT_TRUE(all[6]->GetZeroState(x, y, full));
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_TRUE(full);
    NET_DVR_CHANNELSTATE_V30 state{};
    EXPECT_TRUE(device->GetWorkState(state, camera));
    EXPECT_FALSE(device->GetWorkState(state, all[6])) << "a zero channel";
    // Offline counts are refused while the device is logged in, and the refusal is reported as
    // ErrorNotLogin.
    ASSERT_TRUE(device->SetOfflineChannels(4, 2) == false);
    EXPECT_EQ(device->GetLastErrorCode(), kelotest::DeviceError(CDevice::ErrorNotLogin));
}

TEST_F(DeviceChannelSetTest, WorkStateBeyondSixtyFourChannels) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> all;
    device->GetAllChannels(all);
    // 65 is the first number refused and 64 the last accepted: counted from 1, the work state has
    // 64 entries, at offsets 0 to 63.
    all[5]->SetChannelNo(1 + 64);
    NET_DVR_CHANNELSTATE_V30 state{};
    EXPECT_FALSE(device->GetWorkState(state, all[5]));
    all[5]->SetChannelNo(1 + 63);
    EXPECT_TRUE(device->GetWorkState(state, all[5]));
}

TEST_F(DeviceChannelSetTest, StorageServerAssignment) {
    Kelo7310::CNVRMgr* servers = Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance();
    CHandle<Kelo7310::CNVR> first = servers->CreateNVRByIP("s1", "192.0.2.50", 8000, "admin", "x");
    CHandle<Kelo7310::CNVR> second = servers->CreateNVRByIP("s2", "192.0.2.51", 8000, "admin", "x");
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->SetOfflineChannels(2, 0));
    std::vector<CHandle<CChannel>> all;
    device->GetAllChannels(all);
    StateLog<CChannel> states0(all[0]);
    StateLog<CChannel> states1(all[1]);
    all[0]->SetNVR(first);
    all[1]->SetNVR(first);
    // Assigning the same server again must stay silent. Changing to another one reports the
    // removal first and then the assignment, which makes three states in total.
    all[0]->SetNVR(first);
    all[0]->SetNVR(second);
    EXPECT_EQ(states0.states,
              (std::vector<int>{CObservableChannel::StateNVRAssigned, CObservableChannel::StateNVRRemoved,
                                CObservableChannel::StateNVRAssigned}));
    servers->Delete(CHandle<Kelo7310::CNVR>(first));
    EXPECT_EQ(states1.states.back(), CObservableChannel::StateNVRRemoved);
    // Deleting a server releases the channels that use it: -1 stands for no server, in the object
    // and in the NVRLSH column.
    EXPECT_EQ(all[1]->GetNVRLSH(), -1);
    servers->Delete(CHandle<Kelo7310::CNVR>(second));
    EXPECT_EQ(states0.states.back(), CObservableChannel::StateNVRRemoved);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Channel WHERE NVRLSH != -1"), 0);
}

}  // namespace
