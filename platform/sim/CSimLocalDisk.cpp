#include "CSimLocalDisk.h"

namespace kelosim {

namespace {

std::string LocalDiskTrimmed(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

CSimLocalDisk& CSimLocalDisk::Instance() {
    static CSimLocalDisk disk;
    return disk;
}

void CSimLocalDisk::SetFreeSpace(const std::string& folder, int64_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string key = LocalDiskTrimmed(folder);
    if (bytes < 0) {
        m_freeSpace.erase(key);
    } else {
        m_freeSpace[key] = static_cast<uint64_t>(bytes);
    }
}

bool CSimLocalDisk::FreeSpaceOf(const std::string& path, uint64_t* bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string at = LocalDiskTrimmed(path);
    for (;;) {
        const auto found = m_freeSpace.find(at);
        if (found != m_freeSpace.end()) {
            *bytes = found->second;
            return true;
        }
        const size_t slash = at.find_last_of('/');
        if (slash == std::string::npos || at.size() <= 1) {
            return false;
        }
        at = slash == 0 ? std::string("/") : at.substr(0, slash);
    }
}

void CSimLocalDisk::SetRecordFileBytes(uint64_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordFileBytes = bytes;
}

uint64_t CSimLocalDisk::RecordFileBytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recordFileBytes;
}

void CSimLocalDisk::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_freeSpace.clear();
    m_recordFileBytes = 0;
}

}  // namespace kelosim
