#include <map>

#include "module/GroupFixture.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "Public/CError.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CGroupMgr;
using Kelo7310::CHandle;
using Kelo7310::CObserableGroup;
using Kelo7310::CObservableStream;
using Kelo7310::CSMS;
using Kelo7310::CStream;
using kelotest::StateLog;

class ManagerStates : public Kelo7310::CObserver {
public:
    ManagerStates() { RegisterWith(CGroupMgr::Instance()); }
    ~ManagerStates() override { UnregisterWith(CGroupMgr::Instance()); }
    void Update() override {
        states.push_back(CGroupMgr::Instance()->GetNotifyState());
        threadSeen = CGroupMgr::Instance()->GetNotifyThreadId() != 0;
    }
    std::vector<int> states;
    bool threadSeen = false;
};

class GroupMgrTest : public kelotest::GroupFixture {};

TEST_F(GroupMgrTest, CamerasOfChannels) {
    CHandle<CDevice> device = OfflineDevice("front", 3);
    const auto channels = Channels(device);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    StateLog<CGroup> hallStates(hall);

    CHandle<CStream> first = hall->CreateStream(channels[0], 0);
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(hall->CreateStream(channels[0], 0).Empty()) << "one camera per channel per group";
    EXPECT_FALSE(yard->CreateStream(channels[0]->GetLSH(), 0).Empty()) << "another group may show it";
    hall->CreateStream(channels[1], 99);
    hall->CreateStream(channels[2], 0);
    EXPECT_EQ(StreamNames(hall),
              (std::vector<std::string>{"front_" + channels[2]->GetName(), "front_" + channels[0]->GetName(),
                                        "front_" + channels[1]->GetName()}))
        << "past the end appends, 0 inserts first";
    EXPECT_EQ(hallStates.states, (std::vector<int>(3, CObserableGroup::StateStreamsAdded)));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream"), 4);
    EXPECT_TRUE(hall->CreateStream(CHandle<CChannel>(), 0).Empty());
    EXPECT_TRUE(hall->CreateStream(123456u, 0).Empty()) << "unknown channel";

    hallStates.states.clear();
    EXPECT_TRUE(hall->ChangeOrder(first, 1)) << "its own index";
    EXPECT_TRUE(hallStates.states.empty());
    EXPECT_TRUE(hall->ChangeOrder(first, 99));
    EXPECT_EQ(hall->FindStreamIndex(first), 2);
    EXPECT_EQ(hallStates.states, (std::vector<int>{CObserableGroup::StateOrderChanged}));
    EXPECT_FALSE(hall->ChangeOrder(yard->GetStream(0), 0)) << "not in the group";

    CHandle<CDevice> longName = OfflineDevice(std::string(64, 'd'), 1);
    ASSERT_TRUE(Channels(longName)[0]->SetChannelName(std::string(64, 'c')));
    CHandle<CStream> cut = hall->CreateStream(Channels(longName)[0], 0);
    EXPECT_EQ(cut->GetName(), std::string(64, 'd') + "_" + std::string(63, 'c')) << "cut to 128 bytes";
}

TEST_F(GroupMgrTest, GroupsByNameAndOrder) {
    CHandle<CGroup> a = Groups()->CreateGroup("Alpha");
    EXPECT_TRUE(Groups()->CreateGroup("Alpha").Empty());
    CHandle<CGroup> b = Groups()->CreateGroup("alpha");
    EXPECT_FALSE(b.Empty()) << "names differ in case";
    CHandle<CGroup> c = Groups()->CreateGroup("Gamma");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Group"), 3);
    EXPECT_EQ(Groups()->FindGroup("alpha"), b);

    ManagerStates states;
    EXPECT_TRUE(Groups()->ChangeOrder(b, 1));
    EXPECT_TRUE(states.states.empty()) << "its own index";
    EXPECT_TRUE(Groups()->ChangeOrder(c, 0));
    EXPECT_EQ(states.states, (std::vector<int>{CGroupMgr::StateOrderChanged}));
    EXPECT_TRUE(states.threadSeen);
    EXPECT_EQ(CGroupMgr::Instance()->GetNotifyState(), CGroupMgr::StateNone);
    EXPECT_FALSE(Groups()->ChangeOrder(CHandle<CGroup>(), 0));

    CHandle<CDevice> device = OfflineDevice("front", 3);
    const auto channels = Channels(device);
    CHandle<CStream> s0 = a->CreateStream(channels[0], 9);
    CHandle<CStream> s1 = a->CreateStream(channels[1], 9);
    CHandle<CStream> s2 = a->CreateStream(channels[2], 9);
    ASSERT_TRUE(a->ChangeOrder(s2, 0));
    const std::vector<std::string> order = StreamNames(a);

    Restart();
    std::vector<CHandle<CGroup>> groups;
    Groups()->GetAllGroups(groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->GetName(), "Gamma");
    EXPECT_EQ(groups[1]->GetName(), "Alpha");
    EXPECT_EQ(groups[2]->GetName(), "alpha");
    EXPECT_EQ(StreamNames(groups[1]), order) << "camera order survives the restart";
    EXPECT_TRUE(a.Empty()) << "the old handles were emptied at shut-down";
}

TEST_F(GroupMgrTest, DeviceLosingChannels) {
    CHandle<CDevice> device = OfflineDevice("front", 4);
    const auto channels = Channels(device);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    for (const auto& channel : channels) {
        hall->CreateStream(channel, 99);
    }
    CHandle<CStream> lost = hall->GetStream(3);
    StateLog<CGroup> states(hall);
    StateLog<CStream> lostStates(lost);

    ASSERT_TRUE(device->SetOfflineChannels(2, 0));
    EXPECT_EQ(states.states, (std::vector<int>{CObserableGroup::StateStreamsRemoved})) << "state 2 once";
    EXPECT_TRUE(lost.Empty());
    EXPECT_EQ(lostStates.states.front(), CObservableStream::StatePreDelete);
    EXPECT_EQ(StreamNames(hall),
              (std::vector<std::string>{"front_" + channels[0]->GetName(), "front_" + channels[1]->GetName()}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream"), 2);
    const unsigned int deviceLSH = device->GetLSH();
    EXPECT_TRUE(hall->IsDeviceIn(deviceLSH));
    std::map<unsigned int, std::vector<unsigned int>> map;
    hall->GetDevicesAndChannels(map);
    EXPECT_EQ(map, (std::map<unsigned int, std::vector<unsigned int>>{
                       {deviceLSH, {channels[0]->GetLSH(), channels[1]->GetLSH()}}}));

    // The device's notices still reach the group once, and its deletion
    // still finds the remaining cameras.
    ASSERT_TRUE(device->SetOfflineChannels(1, 0));
    EXPECT_EQ(StreamNames(hall).size(), 1u);
    states.states.clear();
    Groups()->DelDevice(device);
    EXPECT_EQ(states.states, (std::vector<int>{CObserableGroup::StateStreamsRemoved}));
    EXPECT_FALSE(hall->IsDeviceIn(deviceLSH));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream"), 0);

    // The group keeps following a device whose entry it dropped and made anew.
    hall->CreateStream(Channels(device)[0], 0);
    ASSERT_TRUE(device->SetOfflineChannels(0, 0));
    EXPECT_EQ(StreamNames(hall).size(), 0u);
}

TEST_F(GroupMgrTest, DeletingADeviceWithCamerasInThreeGroups) {
    CHandle<CDevice> device = OfflineDevice("front", 2);
    CHandle<CDevice> other = OfflineDevice("back", 1);
    std::vector<std::unique_ptr<StateLog<CGroup>>> logs;
    std::vector<CHandle<CGroup>> groups;
    for (const char* name : {"a", "b", "c"}) {
        groups.push_back(Groups()->CreateGroup(name));
        for (const auto& channel : Channels(device)) {
            groups.back()->CreateStream(channel, 99);
        }
        logs.emplace_back(new StateLog<CGroup>(groups.back()));
    }
    groups[1]->CreateStream(Channels(other)[0], 99);
    logs[1]->states.clear();
    const unsigned int deviceLSH = device->GetLSH();
    EXPECT_EQ(Groups()->FindGroupsByDeviceLSH(deviceLSH).size(), 3u);

    Groups()->DelDevice(device);
    Mgr()->Delete(device);
    for (const auto& log : logs) {
        EXPECT_EQ(log->states, (std::vector<int>{CObserableGroup::StateStreamsRemoved}));
    }
    EXPECT_TRUE(Groups()->FindGroupsByDeviceLSH(deviceLSH).empty());
    EXPECT_EQ(StreamNames(groups[1]), (std::vector<std::string>{"back_" + Channels(other)[0]->GetName()}));
    Restart();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream"), 1);
}

TEST_F(GroupMgrTest, StreamMediaServerBinding) {
    CHandle<CDevice> device = OfflineDevice("front", 1);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CStream> camera = hall->CreateStream(Channels(device)[0], 0);
    CHandle<CSMS> relay = Sms()->CreateSMS("relay", "192.0.2.60", 554);
    CHandle<CSMS> other = Sms()->CreateSMS("other", "192.0.2.61", 554);
    StateLog<CStream> states(camera);
    const std::string key = std::to_string(camera->GetLSH());

    camera->SetSMS(CHandle<CSMS>());
    EXPECT_TRUE(states.states.empty()) << "unbound stays unbound";
    camera->SetSMS(relay);
    camera->SetSMS(relay);
    EXPECT_EQ(states.states, (std::vector<int>{CObservableStream::StateSMSBound}));
    camera->SetSMS(other);
    EXPECT_EQ(states.states, (std::vector<int>{CObservableStream::StateSMSBound, CObservableStream::StateSMSUnbound,
                                               CObservableStream::StateSMSBound}))
        << "replacing notifies 9, then 8";
    EXPECT_EQ(Count("SELECT SMSLSH FROM TInfo_Stream WHERE LSH = " + key), static_cast<int>(other->GetLSH()));

    Restart();
    camera = Groups()->GetGroup(0)->GetStream(0);
    ASSERT_FALSE(camera->GetSMSHandle().Empty()) << "the binding is loaded";
    StateLog<CStream> after(camera);
    Sms()->Delete(camera->GetSMSHandle());
    EXPECT_EQ(after.states, (std::vector<int>{CObservableStream::StateSMSUnbound}));
    EXPECT_EQ(Count("SELECT SMSLSH FROM TInfo_Stream WHERE LSH = " + key), -1);
    EXPECT_EQ(camera->GetStreamData().SMSLSH, -1);
}

TEST_F(GroupMgrTest, LoaderRefusesMissingReferences) {
    CHandle<CDevice> device = OfflineDevice("front", 1);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CStream> camera = hall->CreateStream(Channels(device)[0], 0);
    Kelo7310::CBaseProcess::Execute("UPDATE TInfo_Stream SET SMSLSH = 4242;");
    try {
        Restart();
        FAIL() << "a missing server stops the start";
    } catch (const Kelo7310::CError& error) {
        EXPECT_EQ(error.GetFirstLevelCode(), 4);
    }
    Kelo7310::CBaseProcess::Execute("UPDATE TInfo_Stream SET SMSLSH = -1, ChannelLSH = 4242;");
    Emaps()->UninitEmapMgr();
    Groups()->UninitGroupMgr();
    EXPECT_THROW(Groups()->InitGroupMgr(), Kelo7310::CError) << "a missing channel stops the start";
}

TEST_F(GroupMgrTest, FindersAndDeletion) {
    CHandle<CDevice> device = OfflineDevice("front", 2);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    CHandle<CStream> h0 = hall->CreateStream(Channels(device)[0], 0);
    CHandle<CStream> y0 = yard->CreateStream(Channels(device)[0], 0);

    CHandle<CGroup> group;
    CHandle<CStream> stream;
    EXPECT_TRUE(Groups()->FindGroupAndStreamByChannelLSH(group, stream, Channels(device)[0]->GetLSH()));
    EXPECT_EQ(group, hall) << "the first group in display order";
    EXPECT_TRUE(Groups()->FindGroupAndStream(group, stream, y0->GetLSH()));
    EXPECT_EQ(group, yard);
    EXPECT_EQ(stream, y0);
    EXPECT_EQ(Groups()->FindGroup(y0), yard);
    EXPECT_THROW(Groups()->FindGroup(CHandle<CStream>()), Kelo7310::CHandleException);

    CHandle<CGroup> keptGroup = group;
    CHandle<CStream> keptStream = stream;
    EXPECT_FALSE(Groups()->FindGroupAndStream(group, stream, 4242));
    EXPECT_TRUE(group.Empty());
    EXPECT_TRUE(stream.Empty());
    EXPECT_NE(group, keptGroup) << "a fresh handle, the old link released";
    EXPECT_FALSE(keptGroup.Empty()) << "other copies untouched";
    EXPECT_FALSE(keptStream.Empty());

    const unsigned int hallLSH = hall->GetLSH();
    CHandle<CStream> copy = h0;
    Groups()->Delete(hall);
    EXPECT_TRUE(hall.Empty());
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(Groups()->FindGroup(hallLSH).Empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream"), 1);
    Groups()->Delete(CHandle<CGroup>());
    Groups()->Delete(99ul);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Group"), 1);
}

}  // namespace
