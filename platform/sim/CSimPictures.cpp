/*
 * Answers picture searches from lists set per channel or, where none was set, from seeded pictures
 * made out of the device description. Open gathers the full result list at once and files it under
 * a handle; Finding then counts down the waiting answers, Next hands out one picture a call, and
 * Close drops the search. Get looks a picture up by name without a search. One mutex guards the
 * maps, and it is released before CSimWorld is asked.
 */
#include "CSimPictures.h"

#include <set>

#include "CSimScenario.h"
#include "CSimWorld.h"
#include "SimSeededPictures.h"
#include "XRNetSDK.h"

namespace kelosim {

CSimPictures& CSimPictures::Instance() {
    static CSimPictures pictures;
    return pictures;
}

// An empty list still counts as a list: the channel then has no pictures instead of its seeded
// ones. Searches already open keep the results they copied.
void CSimPictures::Set(const std::string& device, int32_t channel, const std::vector<simctl::DevicePicture>& pictures) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures[{device, channel}] = pictures;
}

// Open reads this count, so a change reaches only searches opened later.
void CSimPictures::SetFinding(const std::string& device, int32_t channel, int answers) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_finding[{device, channel}] = answers;
}

int32_t CSimPictures::Open(const std::string& device, int32_t channel, time_t from, time_t to,
                           const std::string& cardNo, uint8_t type) {
    // Shared ownership lets Next go on using a search after unlocking, even if Close or Clear
    // drops it from the map meanwhile.
    auto search = std::make_shared<SSearch>();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto finding = m_finding.find({device, channel});
        search->finding = finding != m_finding.end() ? finding->second : 1;
    }
    // Both ends of the time span are included. The result is false once the pass is full, which
    // tells the loops below to stop.
    auto keep = [&](const simctl::DevicePicture& picture) {
        if (picture.time >= from && picture.time <= to && (cardNo.empty() || picture.cardNo == cardNo) &&
            (type == 255 || picture.type == type)) {
            search->results.push_back(picture);
        }
        return search->results.size() < NET_DVR_FIND_PASS_LIMIT;
    };
    bool listed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_pictures.find({device, channel});
        if (it != m_pictures.end()) {
            listed = true;
            for (const simctl::DevicePicture& picture : it->second) {
                if (!keep(picture)) {
                    break;
                }
            }
        }
    }
    // A device the world does not know still gets a handle, with an empty result list.
    if (!listed) {
        // The world is asked without this store's lock held.
        auto desc = std::make_shared<SDeviceDesc>();
        bool online = false;
        int64_t clock = 0;
        if (CSimWorld::Instance().DescribeDevice(device, desc.get(), &online, &clock)) {
            search->seeded = true;
            // The description and the clock time of the opening are kept, so Next paints from the
            // same data the list was made from.
            search->device = desc;
            search->channel = channel;
            search->now = static_cast<time_t>(clock / 1000);
            // A card or type filter leaves fewer: list the whole span, then
            // filter.
            const bool filtered = !cardNo.empty() || type != 255;
            for (const simctl::DevicePicture& picture :
                 SimSeededPictures(*desc, channel, from, to, search->now,
                                   filtered ? static_cast<size_t>(-1) : NET_DVR_FIND_PASS_LIMIT)) {
                if (!keep(picture)) {
                    break;
                }
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    const int32_t handle = m_nextHandle++;
    m_searches[handle] = search;
    return handle;
}

bool CSimPictures::Finding(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_searches.find(handle);
    if (it == m_searches.end() || it->second->finding <= 0) {
        return false;
    }
    // A count of 2 answers true, true, then false from there on.
    --it->second->finding;
    return true;
}

int CSimPictures::Next(int32_t handle, simctl::DevicePicture* picture) {
    std::shared_ptr<SSearch> search;
    size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(handle);
        if (it == m_searches.end()) {
            return -1;
        }
        search = it->second;
        if (search->next >= search->results.size()) {
            return NET_DVR_NOMOREFILE;
        }
        // The index is taken and advanced under the lock, so no two calls get the same result.
        index = search->next++;
    }
    // Only the search's own caller reads its results: no lock while painting.
    *picture = search->results[index];
    // Pictures from a set list are handed out as they are, even when their bytes are empty.
    if (search->seeded && picture->data.empty()) {
        SimSeededPicture(*search->device, {search->channel}, picture->name, search->now, picture);
    }
    return NET_DVR_FILE_SUCCESS;
}

bool CSimPictures::Close(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0;
}

// Set lists are searched first, and their channels are noted in `listed`. The seeded lookup then
// covers just the other channels, so a name absent from a channel's set list is not found among
// that channel's seeded pictures.
bool CSimPictures::Get(const std::string& device, const std::string& name, std::vector<uint8_t>* data) {
    std::set<int32_t> listed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& channel : m_pictures) {
            if (channel.first.first != device) {
                continue;
            }
            listed.insert(channel.first.second);
            for (const simctl::DevicePicture& picture : channel.second) {
                if (picture.name == name) {
                    *data = picture.data;
                    return true;
                }
            }
        }
    }
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!CSimWorld::Instance().DescribeDevice(device, &desc, &online, &clock)) {
        return false;
    }
    std::vector<int> seeded;
    for (const SChannelDesc& channel : desc.channels) {
        if (listed.count(channel.number) == 0) {
            seeded.push_back(channel.number);
        }
    }
    simctl::DevicePicture picture;
    if (!SimSeededPicture(desc, seeded, name, static_cast<time_t>(clock / 1000), &picture)) {
        return false;
    }
    *data = std::move(picture.data);
    return true;
}

// The handle counter runs on, so a handle from before the clearing stays unknown and cannot reach
// a newer search.
void CSimPictures::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pictures.clear();
    m_searches.clear();
    m_finding.clear();
}

}  // namespace kelosim
