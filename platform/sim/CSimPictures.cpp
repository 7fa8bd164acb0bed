#include "CSimPictures.h"

#include "XRNetSDK.h"

namespace kelosim {

CSimPictures& CSimPictures::Instance() {
    static CSimPictures pictures;
    return pictures;
}

void CSimPictures::Set(const std::string& device, int32_t channel, const std::vector<simctl::DevicePicture>& pictures) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures[{device, channel}] = pictures;
}

int32_t CSimPictures::Open(const std::string& device, int32_t channel, time_t from, time_t to,
                           const std::string& cardNo) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto search = std::make_shared<SSearch>();
    auto it = m_pictures.find({device, channel});
    if (it != m_pictures.end()) {
        for (const simctl::DevicePicture& picture : it->second) {
            if (picture.time >= from && picture.time <= to && (cardNo.empty() || picture.cardNo == cardNo)) {
                search->results.push_back(picture);
                if (search->results.size() == NET_DVR_FIND_PASS_LIMIT) {
                    break;
                }
            }
        }
    }
    const int32_t handle = m_nextHandle++;
    m_searches[handle] = search;
    return handle;
}

int CSimPictures::Next(int32_t handle, simctl::DevicePicture* picture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_searches.find(handle);
    if (it == m_searches.end()) {
        return -1;
    }
    SSearch& search = *it->second;
    if (search.next >= search.results.size()) {
        return NET_DVR_NOMOREFILE;
    }
    *picture = search.results[search.next++];
    return NET_DVR_FILE_SUCCESS;
}

bool CSimPictures::Close(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0;
}

bool CSimPictures::Get(const std::string& device, const std::string& name, std::vector<uint8_t>* data) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& channel : m_pictures) {
        if (channel.first.first != device) {
            continue;
        }
        for (const simctl::DevicePicture& picture : channel.second) {
            if (picture.name == name) {
                *data = picture.data;
                return true;
            }
        }
    }
    return false;
}

void CSimPictures::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures.clear();
    m_searches.clear();
}

}  // namespace kelosim
