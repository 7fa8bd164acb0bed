#ifndef KELO_TESTS_SUPPORT_SIM_SESSIONREPORTS_H
#define KELO_TESTS_SUPPORT_SIM_SESSIONREPORTS_H

#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "XRNetSDK.h"

namespace simtest {

// What a long remote-configuration session's callback received, in order:
// each report's state and bytes (none for a null buffer), and the thread it
// came on. Pass `&SessionReports::Callback` with the object as user data.
struct SessionReports {
    std::mutex mutex;
    std::vector<std::pair<DWORD, std::vector<uint8_t>>> states;
    std::vector<std::thread::id> threads;

    static void Callback(DWORD state, void* buffer, DWORD length, void* user) {
        auto* self = static_cast<SessionReports*>(user);
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->states.emplace_back(
            state, bytes != nullptr ? std::vector<uint8_t>(bytes, bytes + length) : std::vector<uint8_t>());
        self->threads.push_back(std::this_thread::get_id());
    }
    std::vector<DWORD> States() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<DWORD> only;
        for (const auto& state : states) {
            only.push_back(state.first);
        }
        return only;
    }
    size_t Count() {
        std::lock_guard<std::mutex> lock(mutex);
        return states.size();
    }
};

}  // namespace simtest

#endif
