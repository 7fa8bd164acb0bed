#include "XmlFileRecoder.h"

#include "AbilityPath.h"
#include "Zul.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace YKConfig {

namespace {

constexpr const char* kRecoderMarkExtension = ".mark";
constexpr const char* kRecoderPartialSuffix = ".partial";
// A whole folder is written in ".<serial>.<pid>.<n>.writing" and the one it
// replaces is set aside as ".<serial>.<pid>.<n>.replaced" before it goes:
// the process id tells whether its writer still runs.
constexpr const char* kRecoderWritingSuffix = ".writing";
constexpr const char* kRecoderReplacedSuffix = ".replaced";

std::string RecoderWorkFolderName(const std::string& serial, const char* suffix) {
    static std::atomic<unsigned> written{0};
    return "." + serial + "." + std::to_string(::getpid()) + "." + std::to_string(++written) + suffix;
}

// Whether the process that named a work folder has ended (or is this one,
// which holds the serial's lock and so writes none of them now; one that
// this process's index is emptying on another thread meanwhile is emptied
// by both, and goes all the same).
bool RecoderOwnerGone(const std::string& digits) {
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    if (pid <= 0) {
        return false;
    }
    return pid == static_cast<long>(::getpid()) || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

// One lock per serial, so that two ability threads writing the same
// device's folder do not interleave its files; recursive, so that a holder
// of the whole folder's write can still call the single writes. Never
// freed: few devices.
std::recursive_mutex& RecoderSerialLock(const std::string& serial) {
    static std::mutex* guard = new std::mutex;
    static auto* locks = new std::map<std::string, std::unique_ptr<std::recursive_mutex>>;
    std::lock_guard<std::mutex> lock(*guard);
    std::unique_ptr<std::recursive_mutex>& entry = (*locks)[serial];
    if (!entry) {
        entry = std::make_unique<std::recursive_mutex>();
    }
    return *entry;
}

// Moves whatever stands at root + serial aside, in one rename, under the
// writer's naming; the path it went to, or empty when nothing moved.
std::string RecoderSetAside(const std::string& root, const std::string& serial) {
    const std::string aside = root + RecoderWorkFolderName(serial, kRecoderReplacedSuffix);
    return std::rename((root + serial).c_str(), aside.c_str()) == 0 ? aside : std::string();
}

void RecoderRemoveAside(const std::string& aside) {
    if (aside.empty()) {
        return;
    }
    // What took the path's place in a race may have been a link or a file:
    // it goes itself, never what it points to.
    if (IsRealFolder(aside)) {
        RemoveDir(aside);
    } else {
        ZUL_DeleteFile(aside.c_str());
    }
}

}  // namespace

std::unique_lock<std::recursive_mutex> XmlFileRecoder::HoldSerial(const std::string& serial) {
    return std::unique_lock<std::recursive_mutex>(RecoderSerialLock(serial));
}

XmlFileRecoder::XmlFileRecoder(const std::string& serial, const std::string& key) : m_serial(serial), m_key(key) {}

bool XmlFileRecoder::CreateFolder() {
    if (!IsCacheSerial(m_serial)) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(RecoderSerialLock(m_serial));
    return CreateFolderLocked();
}

bool XmlFileRecoder::CreateFolderLocked() {
    if (!IsCacheSerial(m_serial) || m_key.empty()) {
        return false;
    }
    std::string root = GetAbilityPath();
    if (root.empty()) {
        return false;
    }
    if (!ExistFolder(root) && ZUL_MakeDir(root.c_str()) != 0) {
        return false;
    }
    m_path = root + m_serial;
    if (ExistFolder(m_path) && !IsRealFolder(m_path)) {
        // A link where the device's folder belongs: writing through it
        // would put files wherever it points.
        m_path.clear();
        return false;
    }
    if (ExistFolder(m_path)) {
        if (ExitFile(m_path)) {
            return true;
        }
        RemoveFolderLocked();
        m_path = root + m_serial;
    }
    if (ZUL_MakeDir(m_path.c_str()) != 0) {
        m_path.clear();
        return false;
    }
    if (!CreateMarkFileLocked()) {
        RemoveFolderLocked();
        return false;
    }
    return true;
}

bool XmlFileRecoder::CreateMarkFile() const {
    if (!IsCacheSerial(m_serial)) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(RecoderSerialLock(m_serial));
    return CreateMarkFileLocked();
}

bool XmlFileRecoder::CreateMarkFileLocked() const {
    if (m_path.empty() || m_key.empty()) {
        return false;
    }
    return Replace(m_path + "/" + m_key + kRecoderMarkExtension, m_key + "\n");
}

bool XmlFileRecoder::CreateFile(AbilityType type, const std::string& text) {
    const std::string name = GetFileNameByType(type);
    if (!IsCacheSerial(m_serial) || text.empty() || name.empty()) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(RecoderSerialLock(m_serial));
    if (!CreateFolderLocked() || m_path.empty()) {
        return false;
    }
    return Replace(m_path + "/" + name, text);
}

bool XmlFileRecoder::RemoveFolder() {
    if (!IsCacheSerial(m_serial)) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(RecoderSerialLock(m_serial));
    return RemoveFolderLocked();
}

bool XmlFileRecoder::RemoveFolderLocked() {
    if (m_path.empty()) {
        return false;
    }
    RemoveDeviceFolder(m_path);
    m_path.clear();
    return true;
}

bool XmlFileRecoder::RemoveDeviceFolder(const std::string& path) {
    const std::string root = GetAbilityPath();
    if (root.empty() || path.size() <= root.size() || path.compare(0, root.size(), root) != 0) {
        return false;
    }
    const std::string serial = path.substr(root.size());
    if (!IsCacheSerial(serial) || !IsRealFolder(path)) {
        return false;
    }
    const std::string aside = RecoderSetAside(root, serial);
    RecoderRemoveAside(aside);
    return !aside.empty();
}

bool XmlFileRecoder::CreateWholeFolder(const std::vector<std::pair<AbilityType, std::string>>& documents) {
    if (!IsCacheSerial(m_serial) || m_key.empty()) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(RecoderSerialLock(m_serial));
    const std::string root = GetAbilityPath();
    if (root.empty()) {
        return false;
    }
    // Another process may make the root at the same moment.
    if (!ExistFolder(root) && ZUL_MakeDir(root.c_str()) != 0 && !ExistFolder(root)) {
        return false;
    }
    const std::string target = root + m_serial;
    if (ExistFolder(target) && !IsRealFolder(target)) {
        // A link where the device's folder belongs is left alone.
        return false;
    }
    RemoveAbandonedWorkFolders(root);
    const std::string work = root + RecoderWorkFolderName(m_serial, kRecoderWritingSuffix);
    if (ZUL_MakeDir(work.c_str()) != 0) {
        return false;
    }
    bool any = false;
    bool written = true;
    for (const auto& document : documents) {
        const std::string name = GetFileNameByType(document.first);
        if (document.second.empty() || name.empty()) {
            continue;
        }
        any = true;
        if (!WriteWhole(work + "/" + name, document.second)) {
            written = false;
            break;
        }
    }
    if (!any || !written || !WriteWhole(work + "/" + m_key + kRecoderMarkExtension, m_key + "\n")) {
        RemoveDir(work);
        return false;
    }
    // A folder cannot be renamed onto one that holds files, so the old one
    // steps aside first; a reader between the two renames finds none.
    const std::string aside = RecoderSetAside(root, m_serial);
    const bool placed = std::rename(work.c_str(), target.c_str()) == 0;
    if (!placed) {
        // Another writer's folder took the place in between; it is as whole
        // as this one.
        RemoveDir(work);
    }
    RecoderRemoveAside(aside);
    m_path = target;
    return placed || ExitFile(target);
}

void XmlFileRecoder::RemoveAbandonedWorkFolders(const std::string& root) const {
    ZUL_DIR dir = ZUL_OpenDir(root.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = "." + m_serial + ".";
    std::vector<std::string> abandoned;
    ZUL_FILEINFO entry;
    while (ZUL_FindFileInDir(dir, &entry) == 0) {
        const std::string name = entry.name;
        if (entry.isDirectory == 0 || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // Exactly "<pid>.<n>" and a suffix after the prefix: a serial that
        // only begins like this one names folders of its own.
        const std::string rest = name.substr(prefix.size());
        const std::string::size_type pidEnd = rest.find('.');
        const std::string::size_type countEnd = pidEnd == std::string::npos ? pidEnd : rest.find('.', pidEnd + 1);
        if (countEnd == std::string::npos) {
            continue;
        }
        const std::string count = rest.substr(pidEnd + 1, countEnd - pidEnd - 1);
        const std::string suffix = rest.substr(countEnd);
        if (!count.empty() && count.find_first_not_of("0123456789") == std::string::npos &&
            (suffix == kRecoderWritingSuffix || suffix == kRecoderReplacedSuffix) &&
            RecoderOwnerGone(rest.substr(0, pidEnd))) {
            abandoned.push_back(root + name);
        }
    }
    ZUL_CloseDir(dir);
    for (const std::string& path : abandoned) {
        RemoveDir(path);
    }
}

bool XmlFileRecoder::ExitFile(const std::string& folder) const {
    if (folder.empty()) {
        return false;
    }
    ZUL_DIR dir = ZUL_OpenDir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    const std::string mark = m_key + kRecoderMarkExtension;
    bool found = false;
    ZUL_FILEINFO entry;
    while (!found && ZUL_FindFileInDir(dir, &entry) == 0) {
        found = entry.isDirectory == 0 && entry.isLink == 0 && mark == entry.name;
    }
    ZUL_CloseDir(dir);
    return found;
}

bool XmlFileRecoder::ExistFolder(const std::string& folder) const {
    if (folder.empty()) {
        return false;
    }
    ZUL_DIR dir = ZUL_OpenDir(folder.c_str());
    if (dir == nullptr) {
        return false;
    }
    ZUL_CloseDir(dir);
    return true;
}

bool XmlFileRecoder::WriteWhole(const std::string& path, const std::string& text) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

bool XmlFileRecoder::Replace(const std::string& path, const std::string& text) const {
    const std::string partial = path + kRecoderPartialSuffix;
    if (!WriteWhole(partial, text)) {
        ZUL_DeleteFile(partial.c_str());
        return false;
    }
    // The rename replaces a link of that name too, never what it points to.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        ZUL_DeleteFile(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace YKConfig
