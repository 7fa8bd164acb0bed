#include "CSimBinaryAbilities.h"

#include <algorithm>
#include <cstring>

#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

CSimBinaryAbilities& CSimBinaryAbilities::Instance() {
    // Never destroyed, like the world: SDK threads may ask while the process ends.
    static CSimBinaryAbilities* abilities = new CSimBinaryAbilities();
    return *abilities;
}

void CSimBinaryAbilities::Set(const std::string& device, uint32_t type, uint32_t size, uint32_t offset,
                              const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<uint8_t>& record = m_records[std::make_pair(device, type)];
    if (record.size() != size) {
        record.assign(size, 0);
        if (size >= sizeof(uint32_t)) {
            std::memcpy(record.data(), &size, sizeof(size));
        }
    }
    for (std::size_t i = 0; i < bytes.size() && offset + i < record.size(); ++i) {
        record[offset + i] = bytes[i];
    }
}

void CSimBinaryAbilities::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.clear();
}

bool CSimBinaryAbilities::Answer(const std::string& device, uint32_t type, char* out, uint32_t size, uint32_t* error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_records.find(std::make_pair(device, type));
    if (found == m_records.end()) {
        return false;
    }
    const std::vector<uint8_t>& record = found->second;
    if (size < record.size()) {
        *error = NET_DVR_NOENOUGH_BUF;
        return true;
    }
    std::copy(record.begin(), record.end(), out);
    *error = 0;
    return true;
}

}  // namespace kelosim
