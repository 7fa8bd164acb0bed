#ifndef KELO_TESTS_MODULE_PREVIEWEX_LIVESTREAMTESTHELPERS_H
#define KELO_TESTS_MODULE_PREVIEWEX_LIVESTREAMTESTHELPERS_H

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "PreviewEx/Private/RealStream/CRealStreamImpl.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace kelotest {

// Devices of the live tests: a camera with a PTZ channel, a second camera,
// a camera whose account holds every character a URL must not carry raw,
// and a stream media server.
inline const char* LiveScenario() {
    return R"({
  "devices": [
    { "id": "cam", "address": "192.0.2.21", "password": "Cam12345", "serial": "SN-LIVE-21", "deviceType": 31,
      "analogChannels": 2, "zeroChannels": 1, "channels": [ { "number": 1, "name": "Door", "ptz": true } ] },
    { "id": "cam2", "address": "192.0.2.22", "password": "Cam12345", "serial": "SN-LIVE-22", "deviceType": 31,
      "analogChannels": 1, "channels": [ { "number": 1, "name": "Yard" } ] },
    { "id": "odd", "address": "192.0.2.23", "user": "op@site", "password": "p:a/s@s[1]%?# x", "serial": "SN-LIVE-23",
      "deviceType": 31, "analogChannels": 1 }
  ],
  "mediaServers": [ { "id": "media", "address": "192.0.2.60", "port": 554 } ]
})";
}

// Waits for something another thread does, with a real-time guard so a
// failure ends the test instead of hanging it.
class CEventWaiter {
public:
    void Signal() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wake.notify_all();
    }
    bool WaitFor(const std::function<bool()>& done, int guardMs = 10000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_wake.wait_for(lock, std::chrono::milliseconds(guardMs), done);
    }
    std::mutex& Mutex() { return m_mutex; }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

// A joiner that keeps what reached it: the type and length of each block.
class CRecordingTaker : public Kelo7310::CRealStreamImpl {
public:
    struct SBlock {
        int type;
        unsigned length;
    };
    void InputData(const unsigned char*, unsigned int length, int type) override {
        {
            std::lock_guard<std::mutex> lock(m_waiter.Mutex());
            m_blocks.push_back({type, length});
        }
        m_waiter.Signal();
    }
    std::vector<SBlock> Blocks() {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_blocks;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        m_blocks.clear();
    }
    bool WaitForBlocks(size_t count) {
        return m_waiter.WaitFor([&] { return m_blocks.size() >= count; });
    }

private:
    CEventWaiter m_waiter;
    std::vector<SBlock> m_blocks;
};

// Records the states a subject notifies, read through `read` while told.
template <class Subject>
class CStateLog : public Kelo7310::CObserver {
public:
    using Reader = std::function<std::vector<int>(Subject&)>;
    CStateLog(Subject& subject, Reader read) : m_subject(subject), m_read(std::move(read)) { RegisterWith(&m_subject); }
    ~CStateLog() override { UnregisterWith(&m_subject); }
    void Update() override {
        const std::vector<int> values = m_read(m_subject);
        {
            std::lock_guard<std::mutex> lock(m_waiter.Mutex());
            m_events.push_back(values);
        }
        m_waiter.Signal();
    }
    std::vector<std::vector<int>> Events() {
        std::lock_guard<std::mutex> lock(m_waiter.Mutex());
        return m_events;
    }
    bool WaitForEvents(size_t count, int guardMs = 10000) {
        return m_waiter.WaitFor([&] { return m_events.size() >= count; }, guardMs);
    }

private:
    Subject& m_subject;
    Reader m_read;
    CEventWaiter m_waiter;
    std::vector<std::vector<int>> m_events;
};

inline LONG LoginLive(const char* address, const char* user = "admin", const char* password = "Cam12345") {
    NET_DVR_DEVICEINFO_V30 info{};
    return NET_DVR_Login_V30(address, 8000, user, password, &info);
}

}  // namespace kelotest

#endif
