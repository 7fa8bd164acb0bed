#ifndef KELOSIM_CSIMLANSEARCH_H
#define KELOSIM_CSIMLANSEARCH_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CSimScenario.h"
#include "Orbis.h"

namespace kelomedia {
class IWorkerActivity;
}

namespace kelosim {

// The device search library's side of the world: its search thread, which
// reports the devices of the local network to the program's callback, and
// the changes it makes to devices without a login. Operations return 0 or
// the library's error number (ORBIS_ERR_*); the activation at an address
// returns the network device SDK's.
class CSimLanSearch {
public:
    using Callback = ORBIS_DEVICE_FIND_CALLBACK;

    // A search runs every kSearchPeriodMs on the program's clock.
    static constexpr uint64_t kSearchPeriodMs = 15000;

    static CSimLanSearch& Instance();

    uint32_t Start(Callback callback, void* user);
    // Joins the search thread: no callback runs after it returned.
    uint32_t Stop();
    uint32_t Inquiry();
    bool Running();

    uint32_t ModifyNetParam(const std::string& mac, const std::string& password, const ORBIS_NET_PARAM& param);
    uint32_t Activate(const std::string& serial, const std::string& password);
    // NET_DVR_ActivateDevice: the same activation, by address and port.
    uint32_t ActivateAt(const std::string& address, uint16_t port, const std::string& password);
    uint32_t ResetFile(const std::string& serial, ORBIS_RESET_FILE* answer);
    uint32_t ResetPassword(const std::string& serial, const std::string& keyPath, const std::string& newPassword);
    uint32_t ResetDefaultPassword(const std::string& serial, const std::string& securityCode);

    // The key file that proves the holder of this reset file.
    static std::string KeyFor(const std::string& resetFile);
    // A report of the device as the search sees it now.
    static void FillReport(const SDeviceDesc& device, int32_t kind, ORBIS_DEVICE_INFO* report);

    // Delivered on the search thread at its next turn; empty: a null report.
    void Inject(std::vector<uint8_t> bytes);
    void SetNextResetFileLength(uint32_t length);
    // The record a call was handed last, byte for byte, for tests that check
    // what a caller sends; kept in memory only.
    void Capture(const std::string& function, const void* record, size_t size);
    std::vector<uint8_t> Captured(const std::string& function);
    // Calls of the library waiting out a latency now, so that a test knows
    // its program thread is inside one before it steps the clock.
    void CallWaiting(bool waiting) { m_callsWaiting += waiting ? 1 : -1; }
    int CallsWaiting() const { return m_callsWaiting.load(); }
    void Reset();

private:
    CSimLanSearch() = default;

    void Run(std::shared_ptr<kelomedia::IWorkerActivity> activity);
    // Compares the world with what was reported and reports the difference.
    void Search();
    // A device changed: the next search tells, at once while one runs.
    void Changed();
    std::string ResetFileText(const std::string& serial);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_running = false;
    bool m_searchDue = false;
    Callback m_callback = nullptr;
    void* m_user = nullptr;
    std::deque<std::vector<uint8_t>> m_injected;
    std::thread m_thread;
    std::thread::id m_threadId;
    std::shared_ptr<kelomedia::IWorkerActivity> m_activity;
    // Serial number -> the last report's bytes (kind left out); the search
    // thread's own while it runs.
    std::map<std::string, std::vector<uint8_t>> m_reported;
    // Serial number -> how many reset files the device issued since its last
    // reset, so that an old key file stops working.
    std::map<std::string, uint32_t> m_resetRound;
    std::map<std::string, std::vector<uint8_t>> m_captured;
    std::atomic<int> m_callsWaiting{0};
    bool m_nextLengthSet = false;
    uint32_t m_nextLength = 0;
};

}  // namespace kelosim

#endif
