/*
 * Checks the manager's work on its set of devices: which ones it lets in, how it finds them, what
 * it removes with them, and the calls that go over all of them. Results are read from the returned
 * handle, from the manager's last error and, for deletion, from the tables. The manager keeps the
 * devices itself, so one stays known after the handle from its creation is gone. The last test
 * runs lookups and refreshes on another thread while devices log in, log out and are deleted.
 */
#include <atomic>
#include <thread>

#include "module/DeviceFixture.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::LoginType;
using Kelo7310::tagDeviceData;
using kelotest::DeviceError;

class DeviceMgrTest : public kelotest::DeviceFixture {};

TEST_F(DeviceMgrTest, CreationRules) {
    // The first device, against which the cases below are checked. Devices created by a case stay,
    // so later cases depend on earlier ones and on their order.
    ASSERT_FALSE(AddByIP("Door", "192.0.2.10").Empty());
    struct SCase {
        const char* what;
        std::function<CHandle<CDevice>()> create;
        unsigned int error;  // 0: created
    } const cases[] = {
        {"same name", [] { return AddByIP("Door", "192.0.2.40"); }, CDevice::ErrorAddressRepeated},
        {"name in another case", [] { return AddByIP("door", "192.0.2.41"); }, 0},
        {"same address and port", [] { return AddByIP("Gate", "192.0.2.10"); }, CDevice::ErrorAddressRepeated},
        {"same address, other port", [] { return AddByIP("Gate", "192.0.2.10", 8001); }, 0},
        {"no user", [] { return Mgr()->CreateDeviceByIP("x", "192.0.2.42", 8000, "", "p", ""); },
         CDevice::ErrorInvalidParam},
        {"domain, no address", [] { return Mgr()->CreateDeviceByCommonDomain("x", "", 8000, "admin", "p", ""); },
         CDevice::ErrorInvalidParam},
        {"private, type 1",
         [] {
             // Only the login type is wrong here: the same values with PrivateDomain are accepted
             // in the next case.
             return Mgr()->CreateDeviceByPrivateDomain("p", "admin", "p", "192.0.2.70", 7071, "id",
                                                       LoginType::CommonDomain, "");
         },
         CDevice::ErrorInvalidParam},
        {"private",
         [] {
             return Mgr()->CreateDeviceByPrivateDomain("p", "admin", "p", "192.0.2.70", 7071, "id",
                                                       LoginType::PrivateDomain, "");
         },
         0},
        {"private, same identifier",
         [] {
             // The same server and identifier as device p are accepted under a new name. This case
             // also creates the name q that the next one collides with.
             return Mgr()->CreateDeviceByPrivateDomain("q", "admin", "p", "192.0.2.70", 7071, "id",
                                                       LoginType::DynamicDomain, "");
         },
         0},
        {"private, same name",
         [] {
             // Server and identifier are new, so the refusal is due to the name. In this mode it
             // is reported as ErrorIdentifierRepeated, where creation by address gives
             // ErrorAddressRepeated.
             return Mgr()->CreateDeviceByPrivateDomain("q", "admin", "p", "192.0.2.71", 7071, "other",
                                                       LoginType::PrivateDomain, "");
         },
         CDevice::ErrorIdentifierRepeated},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The handle goes at the end of the pass but the device does not, so its name and address
        // remain taken.
        CHandle<CDevice> device = c.create();
        EXPECT_EQ(device.Empty(), c.error != 0);
        if (c.error != 0) {
            EXPECT_EQ(Mgr()->GetLastErrorCode(), DeviceError(c.error));
        }
    }
    // The name server devices were created without an address, and an empty address must not find
    // one of them.
    EXPECT_TRUE(Mgr()->FindDevice("", 8000).Empty());
    // Door and Gate share the address, so the port decides which one is found.
    EXPECT_EQ(Mgr()->FindDevice("192.0.2.10", 8001)->GetName(), "Gate");
}

TEST_F(DeviceMgrTest, DeleteEmptiesEveryHandleAndTakesTheRowsOfItsKey) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    ASSERT_TRUE(channels[0]->SetPresetName("Door", 1));
    const unsigned int lsh = device->GetLSH();
    // Plants a permission row for this device's key, which the deletion has to remove as well.
    Kelo7310::CPermissionDataProcess::InsertPermisWithDeviceLSH(1, Kelo7310::tagPermissionData::Broadcast, lsh);

    // With a single device, its index + 1 is just past the end. The call must set the error and
    // delete nothing.
    Mgr()->Delete(Mgr()->FindDeviceIndex(device) + 1);
    EXPECT_EQ(Mgr()->GetLastErrorCode(), DeviceError(CDevice::ErrorDeviceIndex));
    EXPECT_FALSE(device.Empty());

    // The device is still logged in: the deletion must log it out itself, as the login count of 0
    // shows below.
    Mgr()->Delete(device);
    EXPECT_TRUE(device.Empty());
    for (const CHandle<CChannel>& channel : channels) {
        EXPECT_TRUE(channel.Empty());
    }
    EXPECT_EQ(simctl::LoginCount("dvr"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Channel"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Preset"), 0);
    // A later device given the same key starts with nothing of this one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_UserPermission WHERE DeviceLSH = " + std::to_string(lsh)), 0);
}

TEST_F(DeviceMgrTest, CheckTimeAll) {
    // Both clocks, the program's and the simulator's, are fixed to the same time, so that elapsed
    // test time does not blur the comparison.
    ZUL_Clock_SetManual(ZUL_GetWallTime());
    simctl::SetTime(ZUL_GetWallTime());
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDevice> matrix = AddByIP("matrix", "192.0.2.31");
    CHandle<CDevice> out = AddByIP("out", "192.0.2.22");
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(matrix->Login());
    // Sets the recorder's clock far off, so that a correction can be told from a clock that was
    // right already.
    simctl::SetDeviceClock("dvr", 0);
    std::vector<tagDeviceData> succeeded;
    std::vector<tagDeviceData> failed;
    // One failure makes the whole call return false. The device that is not logged in counts as
    // failed, while the matrix, although logged in, appears in neither list.
    EXPECT_FALSE(Mgr()->CheckTimeAll(succeeded, failed));
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_STREQ(succeeded[0].Name, "dvr");
    EXPECT_STREQ(succeeded[0].UserPwd, "") << "the lists carry no password";
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_STREQ(failed[0].Name, "out");
    EXPECT_LT(std::llabs(simctl::DeviceClock("dvr") - ZUL_GetWallTime()), 1000);
    // Both clocks are global and would stay fixed for later tests if they were not put back.
    ZUL_Clock_UseReal();
    simctl::UseRealTime();
}

TEST_F(DeviceMgrTest, LookupsAndLoginAll) {
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    CHandle<CDevice> cam = AddByIP("cam", "192.0.2.21");
    EXPECT_TRUE(Mgr()->LoginAll());
    std::vector<CHandle<CChannel>> channels;
    dvr->GetAllChannels(channels);
    CHandle<CDevice> found;
    CHandle<CChannel> channel;
    // The key of a channel is enough: the search goes over the devices and fills in both the owner
    // and the channel.
    EXPECT_TRUE(Mgr()->FindDeviceAndChannel(found, channel, channels[2]->GetLSH()));
    EXPECT_EQ(found, dvr);
    EXPECT_EQ(channel, channels[2]);
    EXPECT_EQ(Mgr()->FindDevice(channels[2]), dvr);
    EXPECT_EQ(Mgr()->FindDeviceBySN("SN-DVR-1"), dvr);
    EXPECT_EQ(Mgr()->FindDeviceByUserID(cam->GetUserID()), cam);
    EXPECT_TRUE(Mgr()->IsNameExist("cam"));
    // found still holds the recorder from the lookup above, so this also shows that a failed
    // search empties it.
    EXPECT_FALSE(Mgr()->FindDeviceAndChannel(found, channel, 999999));
    EXPECT_TRUE(found.Empty());
    Mgr()->LogoutAll();
    EXPECT_FALSE(dvr->IsLogin());
    // One device with a wrong password makes LoginAll return false. The manager then reports the
    // general ErrorLoginFailed, not that device's SDK error.
    AddByIP("bad", "192.0.2.22", 8000, "nope");
    EXPECT_FALSE(Mgr()->LoginAll());
    EXPECT_EQ(Mgr()->GetLastErrorCode(), DeviceError(CDevice::ErrorLoginFailed));
}

}  // namespace

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;

class DeviceMgrThreadTest : public kelotest::DeviceFixture {};

// Finders and a refresh on other threads while devices log in, out and are
// deleted: every lookup gives a handle that is live or reads as empty.
TEST_F(DeviceMgrThreadTest, FindersAndRefreshWhileLoggingInAndDeleting) {
    // The delay makes the device calls last longer, so that the two threads overlap more often.
    simctl::SetDeviceLatency("dvr", 1);
    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::thread finder([&] {
        while (!stop.load()) {
            // The finder does not know which user ID the current login has, so it tries 0 to 7.
            // Most of these lookups give an empty handle.
            for (LONG id = 0; id < 8; ++id) {
                CHandle<CDevice> device = Mgr()->FindDeviceByUserID(id);
                // The device can be deleted between any two of these calls. Using an empty handle
                // throws CHandleException, so a lookup without result and a deletion in between
                // end up in the same place.
                try {
                    std::vector<CHandle<CChannel>> channels;
                    device->GetAllChannels(channels);
                    for (const CHandle<CChannel>& channel : channels) {
                        // The results are not needed: the calls are there to read channel data
                        // while the other thread logs out or deletes.
                        channel->GetHostDeviceNetDiskInfo();
                        channel->GetName();
                    }
                    device->RefreshDevice();
                    ++found;
                } catch (const Kelo7310::CHandleException&) {
                    // Not found, or deleted meanwhile.
                }
            }
            Mgr()->FindDevice("dvr");
            Mgr()->FindDeviceBySN("SN-DVR-1");
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 4; ++round) {
        // Each round uses the same name and address, so the creation also depends on the deletion
        // before it having taken the old device out.
        CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
        ASSERT_TRUE(device->Login());
        device->Logout();
        ASSERT_TRUE(device->Login());
        // Deletes the device while it is logged in and possibly in the middle of a refresh on the
        // finder's thread.
        Mgr()->Delete(device);
        EXPECT_TRUE(device.Empty());
    }
    stop = true;
    finder.join();
    // Checked after the join, when no refresh can be running any more: no login may be left open
    // on the recorder.
    EXPECT_EQ(simctl::LoginCount("dvr"), 0);
}

}  // namespace
