#ifndef KELO_TESTS_SUPPORT_ALARMSITE_H
#define KELO_TESTS_SUPPORT_ALARMSITE_H

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CSingleton.h"
#include "simctl/SimAlarmControl.h"

namespace kelotest {

// A whole site that reports at once: recorders with 16 cameras each and a
// few storage servers, all logged in and armed, the first camera of every
// recorder shown in one group.
class AlarmSite {
public:
    static constexpr int kCameras = 16;

    // The scenario of the site's simulated devices.
    static std::string Scenario(int recorders, int servers) {
        std::string json = "{ \"devices\": [";
        for (int i = 0; i < recorders + servers; ++i) {
            const bool recorder = i < recorders;
            json += i ? ",\n" : "\n";
            json += "{ \"id\": \"" + Id(i, recorders) + "\", \"address\": \"" + Address(i) +
                    "\", \"password\": \"Pass1234\", \"serial\": \"SITE-" + std::to_string(i) +
                    "\", \"deviceType\": " + (recorder ? "2201, \"analogChannels\": 16" : "202") + " }";
        }
        return json + "\n] }";
    }

    // Adds, logs in and arms every device of Scenario(); the managers and
    // the SDK run. False when a login failed.
    bool Build(int recorders, int servers) {
        m_recorders = recorders;
        for (int i = 0; i < recorders; ++i) {
            devices.push_back(Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->CreateDeviceByIP(
                Id(i, recorders), Address(i), 8000, "admin", "Pass1234", ""));
        }
        for (int i = recorders; i < recorders + servers; ++i) {
            nvrs.push_back(Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->CreateNVRByIP(
                Id(i, recorders), Address(i), 8000, "admin", "Pass1234"));
        }
        std::atomic<bool> failed{false};
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < 8; ++w) {
            workers.emplace_back([&] {
                for (std::size_t n = next++; n < devices.size() + nvrs.size(); n = next++) {
                    const bool ok = n < devices.size() ? devices[n]->Login() : nvrs[n - devices.size()]->Login();
                    if (!ok) {
                        failed = true;
                    }
                }
            });
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
        Kelo7310::CAlarmMgr* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
        group = Kelo7310::CGroupMgr::Instance()->CreateGroup("site");
        for (const auto& device : devices) {
            alarms->OnGuard(device);
            std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> channels;
            device->GetAllChannels(channels);
            if (channels.empty()) {
                return false;
            }
            group->CreateStream(channels.front(), 99);
        }
        for (const auto& server : nvrs) {
            alarms->OnGuard(server);
        }
        return !failed;
    }

    // `total` messages from the first `senders` devices (recorders first),
    // round robin, each sender's messages in order: at most `perSender`
    // distinct alarms each (a motion of the first camera, then disk alarms),
    // repeated from the start once they are used up. *distinct receives the
    // number of distinct alarms.
    std::vector<simctl::AlarmMessage> Storm(int senders, int total, int perSender, std::size_t* distinct) const {
        const int all = static_cast<int>(devices.size() + nvrs.size());
        senders = std::min(senders, all);
        std::vector<simctl::AlarmMessage> messages;
        std::vector<int> sent(static_cast<std::size_t>(senders), 0);
        for (int n = 0; n < total; ++n) {
            const int sender = n % senders;
            const int index = sent[sender]++ % perSender;
            messages.push_back({Id(sender, m_recorders), COMM_ALARM_V30, Body(sender < m_recorders, index)});
        }
        *distinct = 0;
        for (int count : sent) {
            *distinct += static_cast<std::size_t>(std::min(count, perSender));
        }
        return messages;
    }

    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> devices;
    std::vector<Kelo7310::CHandle<Kelo7310::CNVR>> nvrs;
    Kelo7310::CHandle<Kelo7310::CGroup> group;

private:
    static std::string Id(int i, int recorders) { return (i < recorders ? "rec" : "srv") + std::to_string(i); }
    static std::string Address(int i) { return "10.7." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1); }

    // Distinct alarm number `index` (0 to 99) of a sender.
    static std::vector<uint8_t> Body(bool recorder, int index) {
        simctl::AlarmFields fields;
        if (recorder && index == 0) {
            fields.type = 3;
            fields.channels = {0};
            return simctl::AlarmBodyV30(fields);
        }
        const int disk = recorder ? index - 1 : index;
        static const unsigned kDiskTypes[] = {1, 4, 5};
        fields.type = kDiskTypes[(disk / 33) % 3];
        fields.disks = {disk % 33};
        return simctl::AlarmBodyV30(fields);
    }

    int m_recorders = 0;
};

}  // namespace kelotest

#endif
