#include "XmlFileRecoder.h"

#include "AbilityPath.h"
#include "Zul.h"

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace YKConfig {

namespace {

constexpr const char* kRecoderMarkExtension = ".mark";
constexpr const char* kRecoderPartialSuffix = ".partial";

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
    RemoveDir(m_path);
    m_path.clear();
    return true;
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
