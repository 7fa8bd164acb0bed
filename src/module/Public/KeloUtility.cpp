#include "Public/KeloUtility.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <sys/stat.h>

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

bool KeloUtilityIsDigit(char c) { return c >= '0' && c <= '9'; }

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

void MakeFullPathDir(const char* path) {
    if (!path) {
        return;
    }
    // Prefixes are built as strings, so a path of any length is handed to
    // the runtime whole; one the system refuses as too long just fails.
    const std::string text(path);
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (KeloUtilityIsSeparator(text[i])) {
            ZUL_MakeDir(text.substr(0, i).c_str());
        }
    }
}

bool DeleteDir(const char* path) {
    if (!path) {
        return false;
    }
    struct stat status;
    if (::lstat(path, &status) == 0 && S_ISLNK(status.st_mode)) {
        // Opening a link to a folder would walk the folder it points to and
        // empty a tree outside the one we were given: drop the link only.
        return ZUL_DeleteFile(path) == 0;
    }
    ZUL_DIR dir = ZUL_OpenDir(path);
    if (!dir) {
        return ZUL_DeleteFile(path) == 0;
    }
    ZUL_FILEINFO info;
    std::memset(&info, 0, sizeof(info));
    while (ZUL_FindFileInDir(dir, &info) == 0) {
        info.name[sizeof(info.name) - 1] = '\0';
        if (std::strcmp(info.name, ".") == 0 || std::strcmp(info.name, "..") == 0) {
            continue;
        }
        const std::string child = std::string(path) + "/" + info.name;
        const bool removed = info.isLink ? ZUL_DeleteFile(child.c_str()) == 0 : DeleteDir(child.c_str());
        if (!removed) {
            ZUL_CloseDir(dir);
            return false;
        }
    }
    ZUL_CloseDir(dir);
    return ZUL_RemoveDir(path) == 0;
}

bool IsStrTimeValid(const char* text) {
    if (!text || !*text) {
        return false;
    }
    int colons = 0;
    int value = 0;
    int digits = 0;
    for (const char* p = text; *p; ++p) {
        if (KeloUtilityIsDigit(*p)) {
            // A third digit already refuses the field; stop adding so a long
            // run of digits cannot overflow.
            if (digits < 3) {
                value = value * 10 + (*p - '0');
            }
            ++digits;
        } else if (*p == ':') {
            if (colons == 2 || digits < 1 || digits > 2) {
                return false;
            }
            if ((colons == 0 && value > 23) || (colons == 1 && value > 59)) {
                return false;
            }
            ++colons;
            value = 0;
            digits = 0;
        } else {
            return false;
        }
    }
    return colons == 2 && digits >= 1 && digits <= 2 && value < 60;
}

bool checkIPStr(const char* text, unsigned long* value) {
    if (value) {
        *value = 0;
    }
    if (!text) {
        return false;
    }
    if (!*text) {
        return true;
    }
    int dots = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '.') {
            ++dots;
        } else if (!KeloUtilityIsDigit(*p) && *p != ' ') {
            return false;
        }
    }
    if (dots != 3) {
        return false;
    }
    // Reads the four numbers as "%d.%d.%d.%d" does (blanks before a number
    // are skipped, a dot must follow a number at once, anything after the
    // fourth number is left), without the undefined result that %d gives a
    // number too long for an int.
    unsigned long parts[4] = {0, 0, 0, 0};
    const char* p = text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (*p != '.') {
                return false;
            }
            ++p;
        }
        while (*p == ' ') {
            ++p;
        }
        if (!KeloUtilityIsDigit(*p)) {
            return false;
        }
        unsigned long number = 0;
        for (; KeloUtilityIsDigit(*p); ++p) {
            if (number < 256) {
                number = number * 10 + static_cast<unsigned long>(*p - '0');
            }
        }
        if (number > 255) {
            return false;
        }
        parts[i] = number;
    }
    if (value) {
        *value = (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
    }
    return true;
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
