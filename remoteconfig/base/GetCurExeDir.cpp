#include "GetCurExeDir.h"

#include "Zul.h"

#include <atomic>
#include <deque>

namespace YKConfig {

namespace {

// Handed-out texts are never changed or freed (callers keep references), so
// a new folder is appended and published. Never destroyed: threads may still
// ask while the library unloads.
struct SExeDirState {
    ZUL_Mutex mutex;
    std::atomic<const std::string*> current{nullptr};
    std::deque<std::string> texts;
    const std::string none;
};

SExeDirState& ExeDirState() {
    static SExeDirState* state = new SExeDirState;
    return *state;
}

const std::string& Publish(SExeDirState& state, std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') {
        folder += '/';
    }
    state.texts.push_back(std::move(folder));
    state.current.store(&state.texts.back(), std::memory_order_release);
    return state.texts.back();
}

}  // namespace

const std::string& GetCurExeDir() {
    SExeDirState& state = ExeDirState();
    if (const std::string* current = state.current.load(std::memory_order_acquire)) {
        return *current;
    }
    ZUL_AutoLock lock(state.mutex);
    if (const std::string* current = state.current.load(std::memory_order_acquire)) {
        return *current;
    }
    char path[260] = {0};
    if (ZUL_GetCurExePath(path, sizeof(path)) != 0) {
        return state.none;
    }
    path[sizeof(path) - 1] = '\0';
    const std::string full(path);
    const std::string::size_type last = full.find_last_of("/\\");
    if (last == std::string::npos) {
        return state.none;
    }
    return Publish(state, full.substr(0, last + 1));
}

void SetCurExeDir(const std::string& dir) {
    SExeDirState& state = ExeDirState();
    ZUL_AutoLock lock(state.mutex);
    if (dir.empty()) {
        state.current.store(nullptr, std::memory_order_release);
        return;
    }
    Publish(state, dir);
}

}  // namespace YKConfig
