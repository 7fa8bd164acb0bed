#include "Public/KeloUtility.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

namespace {

// The executable's folder as handed out by GetCurExeDir. Callers keep the
// reference they get, so a text once handed out is never changed or freed:
// a new folder is appended to the list and becomes the current one. The
// state itself is never destroyed, because worker threads and other
// singletons may still ask for the folder while statics are torn down.
struct KeloUtilityExeDirState {
    ZUL_Mutex mutex;
    std::atomic<const std::string*> current{nullptr};
    std::deque<std::string> texts;  // grows only; references into it stay valid
    bool homeConsulted = false;
    const std::string empty;
};

KeloUtilityExeDirState& KeloUtilityExeDir() {
    static KeloUtilityExeDirState* state = new KeloUtilityExeDirState;
    return *state;
}

bool KeloUtilityIsSeparator(char c) { return c == '/' || c == '\\'; }

std::string KeloUtilityWithSeparator(const std::string& dir) {
    if (!dir.empty() && !KeloUtilityIsSeparator(dir.back())) {
        return dir + "/";
    }
    return dir;
}

// The running executable's path cut after its last separator; empty when
// the runtime cannot report it or the path has no separator.
std::string KeloUtilityExecutableFolder() {
    char buffer[260] = {0};
    if (ZUL_GetCurExePath(buffer, sizeof(buffer)) != 0) {
        return std::string();
    }
    buffer[sizeof(buffer) - 1] = '\0';
    std::string path(buffer);
    std::string::size_type last = path.find_last_of("/\\");
    if (last == std::string::npos) {
        return std::string();
    }
    return path.substr(0, last + 1);
}

const std::string& KeloUtilityPublish(KeloUtilityExeDirState& state, const std::string& folder) {
    state.texts.push_back(folder);
    const std::string* published = &state.texts.back();
    state.current.store(published, std::memory_order_release);
    return *published;
}

}  // namespace

const std::string& GetCurExeDir() {
    KeloUtilityExeDirState& state = KeloUtilityExeDir();
    if (const std::string* current = state.current.load(std::memory_order_acquire)) {
        return *current;
    }
    ZUL_AutoLock lock(state.mutex);
    if (const std::string* current = state.current.load(std::memory_order_acquire)) {
        return *current;
    }
    std::string folder;
    if (!state.homeConsulted) {
        state.homeConsulted = true;
        const char* home = std::getenv("KELO7310_HOME");
        if (home && *home) {
            folder = KeloUtilityWithSeparator(home);
        }
    }
    if (folder.empty()) {
        folder = KeloUtilityExecutableFolder();
    }
    if (folder.empty()) {
        return state.empty;
    }
    return KeloUtilityPublish(state, folder);
}

void SetCurExeDir(const std::string& dir) {
    KeloUtilityExeDirState& state = KeloUtilityExeDir();
    ZUL_AutoLock lock(state.mutex);
    // An explicit choice outranks the environment from now on, also when it
    // asks for the real executable's folder.
    state.homeConsulted = true;
    if (dir.empty()) {
        state.current.store(nullptr, std::memory_order_release);
        return;
    }
    KeloUtilityPublish(state, KeloUtilityWithSeparator(dir));
}

std::vector<std::string> GetAddressByName(const std::string& host) {
    std::vector<std::string> addresses;
    if (host.empty()) {
        return addresses;
    }
    ZUL_ADDRINFO* list = nullptr;
    if (ZUL_GetAddressInfo(host.c_str(), &list) != 0) {
        if (list) {
            ZUL_FreeAddressInfo(list);
        }
        return addresses;
    }
    for (const ZUL_ADDRINFO* entry = list; entry; entry = entry->next) {
        const unsigned char* a = entry->address;
        if (entry->family == ZUL_AF_INET) {
            char text[16];
            std::snprintf(text, sizeof(text), "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
            addresses.emplace_back(text);
        } else if (entry->family == ZUL_AF_INET6) {
            char text[40];
            std::snprintf(text, sizeof(text), "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x",
                          a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                          a[15]);
            addresses.emplace_back(text);
        }
    }
    ZUL_FreeAddressInfo(list);
    return addresses;
}

uint64_t GetProcessPagefileUsage() { return 0; }

}  // namespace Kelo7310
