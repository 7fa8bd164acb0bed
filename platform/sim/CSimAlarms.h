#ifndef KELOSIM_CSIMALARMS_H
#define KELOSIM_CSIMALARMS_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "CSimScenario.h"
#include "xrnetsdk/NetSdkAlarm.h"

namespace kelosim {

// The alarm side of the network device SDK: the one message callback, the
// alarm channels opened on logins, and the messages devices push through
// them. A device pushes only while it is connected and one of its logins
// holds an open channel; each message arrives on an SDK thread, one
// device's messages in the order they were sent.
class CSimAlarms {
public:
    struct SMessage {
        std::string device;
        int32_t command = 0;
        std::vector<uint8_t> body;
    };

    static CSimAlarms& Instance();

    // Removing the callback waits for a delivery in flight, except on the
    // delivering thread itself.
    void SetCallback(NET_DVR_MESSAGE_CALLBACK callback, void* user);
    // A channel handle (0 or more), or -1 with *error set.
    int32_t OpenChannel(int32_t login, uint32_t* error);
    uint32_t CloseChannel(int32_t handle);
    // Channels of the device whose login is still connected.
    int OpenChannels(const std::string& device);

    // Delivers each message whose device may push now, on `threads` SDK
    // threads at once (each device on one of them); returns when every
    // callback has returned, with the number of callbacks made.
    std::size_t Deliver(const std::vector<SMessage>& messages, int threads);

    // A thread that sends the message every `intervalMs` of the program's
    // clock while the device may push; 0 or more, the id for Stop.
    int StartPeriodic(const SMessage& message, int intervalMs);
    void StopPeriodic();
    // Replaces every periodic alarm with those the devices describe.
    void StartScenario(const std::vector<SDeviceDesc>& devices);

    void Reset();

private:
    struct SChannel {
        int32_t login;
        std::string device;
    };
    struct SPeriodic;

    CSimAlarms() = default;
    // The sender record of the device when it may push now.
    bool SenderOf(const std::string& device, NET_DVR_ALARMER* sender);
    // False when no callback is set.
    bool Call(int32_t command, NET_DVR_ALARMER sender, std::vector<uint8_t> body);

    std::mutex m_mutex;
    std::map<int32_t, SChannel> m_channels;
    int32_t m_nextChannel = 0;

    std::mutex m_callbackMutex;
    NET_DVR_MESSAGE_CALLBACK m_callback = nullptr;
    void* m_user = nullptr;
    // Held shared by each delivery while the callback runs.
    std::shared_mutex m_inFlight;

    std::mutex m_periodicMutex;
    std::vector<std::unique_ptr<SPeriodic>> m_periodic;
};

}  // namespace kelosim

#endif
