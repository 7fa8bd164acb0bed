/*
 * Gives a test a simulated set of devices with the recorder and device managers running, plus two
 * observers that follow what a subject publishes. SetUp loads the JSON scenario before it starts
 * the managers, and a test can then add devices through the device manager singleton. StateLog and
 * OnState both attach to a handle's observable for their own lifetime: one records the states, the
 * other acts on a chosen one. The helpers at the end build full error codes from a bare number.
 */
#ifndef KELO_TESTS_MODULE_INFOMGR_DEVICEMGR_DEVICEFIXTURE_H
#define KELO_TESTS_MODULE_INFOMGR_DEVICEMGR_DEVICEFIXTURE_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "module/SimDBFixture.h"

namespace kelotest {

// A recorder with 4 analog and 2 IP channels (the cameras "cam1" and
// "cam2"), a zero channel, 2 local alarm inputs, IP alarm inputs at table
// records 0 and 3, a network disk in slot 2; a second recorder reached
// through the address server by name only, a decoder, a matrix encoder and
// a camera without audio.
inline const char* DeviceScenario() {
    // Ids tie the entries together: a recorder's channel names its camera's id and the address
    // server names its device's id, so an id is renamed in both places. The raw string ends at the
    // first closing parenthesis followed by a quote, so no value may hold that pair.
    return R"({
  "devices": [
    { "id": "dvr", "address": "192.0.2.10", "password": "Pass1234", "serial": "SN-DVR-1", "deviceType": 2201,
      "analogChannels": 4, "ipChannels": 2, "zeroChannels": 1, "alarmInputs": 2,
      "channels": [ { "number": 33, "camera": "cam1" }, { "number": 34, "camera": "cam2" } ],
      "ipAlarmInputs": [ { "index": 0, "ipDevice": 1, "input": 1, "name": "Door" },
                         { "index": 3, "ipDevice": 2, "input": 1 } ],
      "config": [ { "command": 1024, "channel": 35, "offset": 364, "u8": 1 },
                  { "command": 1024, "channel": 0, "offset": 4, "hex": "00" } ],
      "netDisks": [ { "index": 2, "address": "192.0.2.90", "directory": "/share" } ] },
    { "id": "cam1", "address": "192.0.2.21", "password": "Pass1234", "deviceType": 31, "analogChannels": 1 },
    { "id": "cam2", "address": "192.0.2.22", "password": "Pass1234", "deviceType": 31, "analogChannels": 1 },
    { "id": "remote", "address": "192.0.2.11", "port": 8010, "password": "Pass1234", "serial": "SN-REMOTE",
      "deviceType": 2201, "analogChannels": 2 },
    { "id": "decoder", "address": "192.0.2.30", "password": "Pass1234", "deviceType": 102 },
    { "id": "matrix", "address": "192.0.2.31", "password": "Pass1234", "deviceType": 101, "analogChannels": 1 },
    { "id": "mute", "address": "192.0.2.32", "password": "Pass1234", "deviceType": 31, "analogChannels": 1,
      "audioChannels": 0 }
  ],
  "addressServers": [
    { "id": "names", "address": "192.0.2.70", "port": 7071,
      "devices": [ { "device": "remote", "name": "site-b", "serial": false } ] }
  ]
})";
}

// The states a subject published to the observers of a handle, in order.
template <class T>
class StateLog : public Kelo7310::CObserver {
public:
    explicit StateLog(const Kelo7310::CHandle<T>& handle) : m_handle(handle), m_object(handle.CurrentLink()) {
        RegisterWith(m_handle.GetObservable());
    }
    // Members outlive the destructor's body, so the log is detached while the vector that Update
    // writes to still exists.
    ~StateLog() override { UnregisterWith(m_handle.GetObservable()); }
    void Update() override {
        // Each notification adds an entry, even for an unchanged state: updates at states 1, 1 and
        // 2, then one with the handle empty, leave states {1, 1, 2} and emptied 1. The pointer
        // taken at construction is not followed once the handle is empty.
        if (!m_handle.Empty()) {
            states.push_back(m_object->GetState());
        } else {
            ++emptied;
        }
    }
    std::vector<int> states;
    int emptied = 0;

private:
    Kelo7310::CHandle<T> m_handle;
    const T* m_object;
};

// Runs an action, once, on the thread that publishes a state to the
// observers of a handle, while the state is published.
template <class T>
class OnState : public Kelo7310::CObserver {
public:
    OnState(const Kelo7310::CHandle<T>& handle, int state, std::function<void()> action)
        : m_handle(handle), m_object(handle.CurrentLink()), m_state(state), m_action(std::move(action)) {
        RegisterWith(m_handle.GetObservable());
    }
    ~OnState() override { UnregisterWith(m_handle.GetObservable()); }
    void Update() override {
        if (!m_done && !m_handle.Empty() && m_object->GetState() == m_state) {
            // Set before the action runs: if the action makes the subject publish the same state
            // again, the nested Update finds it set and does not start the action a second time.
            m_done = true;
            m_action();
        }
    }
    bool Done() const { return m_done; }

private:
    Kelo7310::CHandle<T> m_handle;
    const T* m_object;
    int m_state;
    std::function<void()> m_action;
    bool m_done = false;
};

class DeviceFixture : public SimDBFixture {
protected:
    void SetUp() override {
        SimDBFixture::SetUp();
        LoadWorld(DeviceScenario());
        Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
        Mgr()->InitDeviceMgr();
    }
    void TearDown() override {
        // Stops the managers in the reverse of their start order, before the base fixture is torn
        // down.
        Mgr()->UninitDeviceMgr();
        Kelo7310::CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
        SimDBFixture::TearDown();
    }
    static Kelo7310::CDeviceMgr* Mgr() { return Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance(); }

    // The defaults fit the scenario's devices except "remote", which sets port 8010 and so needs
    // the port passed.
    static Kelo7310::CHandle<Kelo7310::CDevice> AddByIP(const char* name, const char* address,
                                                        unsigned short port = 8000, const char* password = "Pass1234") {
        return Mgr()->CreateDeviceByIP(name, address, port, "admin", password, "");
    }

    // One number of the database.
    static int Count(const std::string& sql) {
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute(sql, rs);
        // Reads the first column of the first row. No row gives -1, which keeps an empty result
        // apart from a count of 0.
        return rs.m_bEOF ? -1 : rs.GetInt(0);
    }

    static std::vector<std::string> Names(const std::vector<Kelo7310::CHandle<Kelo7310::CChannel>>& channels) {
        std::vector<std::string> names;
        for (const auto& channel : channels) {
            names.push_back(channel->GetName());
        }
        return names;
    }
};

// Marks the number as the client's own error; DeviceSdkError differs just in naming the network
// SDK as the source.
inline uint64_t DeviceError(unsigned int code) {
    return Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT,
                                                code);
}

inline uint64_t DeviceSdkError(unsigned int code) {
    return Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_NETSDK,
                                                code);
}

}  // namespace kelotest

#endif
