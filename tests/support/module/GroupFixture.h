/*
 * Extends the device fixture with the SMS, group and e-map managers, so a test can work on groups
 * and their streams over the same scenario and database. Each set-up step has its counterpart in
 * TearDown, in reverse order, and Restart runs the same two sequences in the middle of a test.
 */
#ifndef KELO_TESTS_MODULE_INFOMGR_GROUPMGR_GROUPFIXTURE_H
#define KELO_TESTS_MODULE_INFOMGR_GROUPMGR_GROUPFIXTURE_H

#include <string>
#include <vector>

#include "module/DeviceFixture.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/SMSMgr/CSMSMgr.h"

namespace kelotest {

// The managers up to the e-maps, started in the module's order on the
// fixture's database; Restart() stops and starts them all again.
class GroupFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        Sms()->InitSMSMgr();
        Groups()->InitGroupMgr();
        Emaps()->InitEmapMgr();
    }
    void TearDown() override {
        Emaps()->UninitEmapMgr();
        Groups()->UninitGroupMgr();
        Sms()->UninitSMSMgr();
        DeviceFixture::TearDown();
    }

    static Kelo7310::CGroupMgr* Groups() { return Kelo7310::CGroupMgr::Instance(); }
    static Kelo7310::CEmapMgr* Emaps() { return Kelo7310::CEmapMgr::Instance(); }
    static Kelo7310::CSMSMgr* Sms() { return Kelo7310::CSingleton<Kelo7310::CSMSMgr>::Instance(); }
    static Kelo7310::CNVRMgr* Nvrs() { return Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance(); }

    // Shut-down and start-up of every manager from the same database.
    static void Restart() {
        // Goes down from the e-maps to the recorders and comes up the other way. The base fixture
        // and the loaded scenario are left as they are, and every manager is running again on
        // return, as TearDown expects.
        Emaps()->UninitEmapMgr();
        Groups()->UninitGroupMgr();
        Sms()->UninitSMSMgr();
        Mgr()->UninitDeviceMgr();
        Nvrs()->UninitNVRMgr();
        Nvrs()->InitNVRMgr();
        Mgr()->InitDeviceMgr();
        Sms()->InitSMSMgr();
        Groups()->InitGroupMgr();
        Emaps()->InitEmapMgr();
    }

    // A device that is not logged in, with `channels` analog channels.
    static Kelo7310::CHandle<Kelo7310::CDevice> OfflineDevice(const std::string& name, int channels) {
        // Shared by all tests of the process, so no two calls use the same address: the first
        // device ends in 100, the second in 101. The last octet stays in range up to 255, which is
        // 156 calls.
        static int next = 100;
        Kelo7310::CHandle<Kelo7310::CDevice> device =
            Mgr()->CreateDeviceByIP(name, "198.51.100." + std::to_string(next++), 8000, "admin", "Pass1234", "");
        // A failure here is recorded but does not stop the test, and the device is still returned.
        EXPECT_TRUE(device->SetOfflineChannels(channels, 0));
        return device;
    }

    static std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> Channels(
        const Kelo7310::CHandle<Kelo7310::CDevice>& device) {
        std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
        device->GetAllChannels(channels);
        return channels;
    }

    // Keeps the order and any repeated names that GetAllStreams gives, so comparing the result
    // with a list checks both.
    static std::vector<std::string> StreamNames(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> streams;
        group->GetAllStreams(streams);
        std::vector<std::string> names;
        for (const auto& stream : streams) {
            names.push_back(stream->GetName());
        }
        return names;
    }
};

}  // namespace kelotest

#endif
