/*
 * Injects failures, delays and short answers into configuration commands, keyed by device, command
 * and, except for delays, channel. Before runs ahead of a command, waits out its delay and then
 * takes one queued error, while AnswerBytes and LeaveMarker shape what a read hands back. One
 * mutex guards the whole state and is released while a call sleeps, so tests can go on changing or
 * querying it.
 */
#include "CSimCommandFaults.h"

#include <algorithm>
#include <cstring>

#include "CSimActivity.h"
#include "Zul.h"

namespace kelosim {

CSimCommandFaults& CSimCommandFaults::Instance() {
    // Never destroyed, like the world: SDK threads may ask while the process ends.
    static CSimCommandFaults* faults = new CSimCommandFaults();
    return *faults;
}

// Errors queue behind those already set for the key: with times 2 and error 7, two calls get 7 and
// the third gets 0. A count of zero or less adds nothing.
void CSimCommandFaults::Fail(const std::string& device, uint32_t command, int32_t channel, uint32_t error, int times) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& queue = m_failures[std::make_tuple(device, command, channel)];
    for (int i = 0; i < times; ++i) {
        queue.push_back(error);
    }
}

void CSimCommandFaults::SetDelay(const std::string& device, uint32_t command, int milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (milliseconds <= 0) {
        m_delays.erase(std::make_pair(device, command));
    } else {
        m_delays[std::make_pair(device, command)] = milliseconds;
    }
}

uint32_t CSimCommandFaults::Before(const std::string& device, uint32_t command, int32_t channel) {
    int delay = 0;
    uint64_t due = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto add = [&](const std::string& key) {
            const auto found = m_delays.find(std::make_pair(key, command));
            delay += found != m_delays.end() ? found->second : 0;
        };
        add(std::string());
        // An empty name is the key for every device, so adding it again here would count that
        // delay twice. With 200 ms for every device and 300 ms for this one, the call waits 500
        // ms.
        if (!device.empty()) {
            add(device);
        }
        if (delay > 0) {
            // Fixed before the call is counted as waiting: a test that sees
            // it waiting and steps the clock past the delay ends it.
            due = ZUL_GetTimeTick64() + static_cast<uint64_t>(delay);
            ++m_waiting;
        }
    }
    if (delay > 0) {
        // Seen by an idle wait: a test that steps past the delay and waits
        // for idle finds the call answered.
        CSimActivity::Instance().Sleep(static_cast<unsigned int>(delay), [due] { return ZUL_GetTimeTick64() >= due; });
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_waiting;
    }
    if (device.empty()) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Errors for the exact channel go first, and those for any channel wait until that queue is
    // empty. A call takes one error at most.
    for (const int32_t key : {channel, kAnyChannel}) {
        const auto found = m_failures.find(std::make_tuple(device, command, key));
        if (found != m_failures.end() && !found->second.empty()) {
            const uint32_t error = found->second.front();
            found->second.pop_front();
            return error;
        }
    }
    return 0;
}

int CSimCommandFaults::Waiting() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

// m_waiting stays as it is, because calls still asleep lower it themselves when they wake; zeroing
// it here would drive it negative.
void CSimCommandFaults::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failures.clear();
    m_delays.clear();
    m_short.clear();
    m_leaveMarker = false;
}

void CSimCommandFaults::SetLeaveMarker(bool leave) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_leaveMarker = leave;
}

void CSimCommandFaults::LeaveMarker(void* buffer, uint32_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_leaveMarker && buffer != nullptr) {
        std::memset(buffer, kSimFailedReadMarker, size);
    }
}

void CSimCommandFaults::AnswerShort(const std::string& device, uint32_t command, int32_t channel, int bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto key = std::make_tuple(device, command, channel);
    if (bytes < 0) {
        m_short.erase(key);
    } else {
        m_short[key] = static_cast<uint32_t>(bytes);
    }
}

uint32_t CSimCommandFaults::AnswerBytes(const std::string& device, uint32_t command, int32_t channel, uint32_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const int32_t key : {channel, kAnyChannel}) {
        const auto found = m_short.find(std::make_tuple(device, command, key));
        if (found != m_short.end()) {
            // The cut stays in force for later reads, unlike an injected error. The smaller value
            // wins, so a cut of 100 on a 40-byte read still gives 40.
            return std::min(found->second, size);
        }
    }
    return size;
}

}  // namespace kelosim
