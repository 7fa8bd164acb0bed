#include "Alarm/Core/CGuardLifetime.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Kelo7310 {

namespace {

struct Guard {
    std::vector<std::thread::id> threads;  // one entry per call in progress
    bool retired = false;
};

struct Registry {
    std::mutex mutex;
    std::condition_variable left;
    std::unordered_map<const void*, Guard> calls;
};

Registry& TheRegistry() {
    // Never destroyed: guards may go during the static destruction.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

void CGuardLifetime::Add(const void* guard) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.calls[guard];
}

bool CGuardLifetime::Enter(const void* guard) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto found = registry.calls.find(guard);
    if (found == registry.calls.end() || found->second.retired) {
        return false;
    }
    found->second.threads.push_back(std::this_thread::get_id());
    return true;
}

void CGuardLifetime::Leave(const void* guard) {
    Registry& registry = TheRegistry();
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        auto found = registry.calls.find(guard);
        if (found != registry.calls.end()) {
            auto& threads = found->second.threads;
            auto mine = std::find(threads.begin(), threads.end(), std::this_thread::get_id());
            if (mine != threads.end()) {
                threads.erase(mine);
            }
        }
    }
    registry.left.notify_all();
}

void CGuardLifetime::Retire(const void* guard) {
    Registry& registry = TheRegistry();
    std::unique_lock<std::mutex> lock(registry.mutex);
    auto found = registry.calls.find(guard);
    if (found == registry.calls.end()) {
        return;
    }
    found->second.retired = true;
    const std::thread::id self = std::this_thread::get_id();
    registry.left.wait(lock, [&] {
        const auto& threads = registry.calls.at(guard).threads;
        return std::all_of(threads.begin(), threads.end(), [&](const std::thread::id& id) { return id == self; });
    });
    registry.calls.erase(guard);
}

}  // namespace Kelo7310
