/*
 * Keeps per-channel test data under a device id and channel number, and runs searches over it. An
 * Open call checks the login, gathers matching items into a list of its own and returns a handle;
 * Next walks that list and Close drops it, so later changes to recordings, tags or hits don't
 * reach an open search. One non-recursive mutex guards all the maps, so methods that call other
 * locking methods must do so without holding it. Playbacks share the picture holds through atomic
 * flags.
 */
#include "CSimSearchExtras.h"

#include <algorithm>
#include <ctime>

#include "CSimMedia.h"
#include "CSimScenario.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "SimSearchPaging.h"
#include "SimStorageServer.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

CSimSearchExtras& CSimSearchExtras::Instance() {
    // Never destroyed, like the media it serves.
    static CSimSearchExtras* extras = new CSimSearchExtras();
    return *extras;
}

// The handle and tag counters are not reset, so a handle from before the call is answered with
// NET_DVR_ORDER_ERROR instead of reaching a newer search.
void CSimSearchExtras::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordings.clear();
    m_tags.clear();
    m_hits.clear();
    m_failAt.clear();
    m_held.clear();
    m_picturesHeld.clear();
    // A playback may still own a copy of the flag, so it has to be set to false before the map
    // lets go of it; dropping the entry alone would leave that playback waiting.
    for (auto& hold : m_laterHeld) {
        hold.second->store(false);
    }
    m_laterHeld.clear();
    m_picturesSent.clear();
    m_searches.clear();
}

bool CSimSearchExtras::SetRecordings(const std::string& deviceId, int channel,
                                     const std::vector<simctl::SearchRecord>& records) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty list removes the entry, which sends the channel back to its seeded recordings.
    if (records.empty()) {
        m_recordings.erase(Key(deviceId, channel));
    } else {
        m_recordings[Key(deviceId, channel)] = records;
    }
    return true;
}

bool CSimSearchExtras::ExactRecordings(const std::string& deviceId, int channel,
                                       std::vector<simctl::SearchRecord>* out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_recordings.find(Key(deviceId, channel));
    if (it == m_recordings.end()) {
        return false;
    }
    *out = it->second;
    return true;
}

// Unlike SetRecordings, an empty list is stored as such: the key then exists, so SeedTags adds
// nothing and the channel stays without tags.
bool CSimSearchExtras::SetTags(const std::string& deviceId, int channel, const std::vector<simctl::RecordTag>& tags) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tags[Key(deviceId, channel)] = tags;
    return true;
}

void CSimSearchExtras::SeedTags(const SDeviceDesc& device, int channel, time_t now) {
    std::vector<simctl::RecordTag> seeded;
    for (const SRecordingTagDesc& desc : device.recordingTags) {
        if (desc.channel != channel) {
            continue;
        }
        // Runs from the oldest day to today: with recordingDays at 3, day is 2, 1 and then 0.
        for (int day = device.recordingDays - 1; day >= 0; --day) {
            struct tm local {};
            localtime_r(&now, &local);
            local.tm_hour = 0;
            local.tm_min = 0;
            // The whole second of the day goes into tm_sec and mktime carries it over, so 36000
            // becomes 10:00:00. It also turns a day of the month of zero or less into a date in
            // the month before, and tm_isdst at -1 lets it work out daylight saving for that date.
            local.tm_sec = desc.secondOfDay;
            local.tm_mday -= day;
            local.tm_isdst = -1;
            simctl::RecordTag tag;
            tag.time = mktime(&local);
            // A tag still ahead of the simulated clock is left out. If others were seeded in the
            // same call, it isn't added later either, as seeding happens once per channel.
            if (tag.time > now) {
                continue;
            }
            tag.name = desc.name;
            tag.identifier = "seeded-" + std::to_string(channel) + "-" + std::to_string(tag.time);
            seeded.push_back(tag);
        }
    }
    // Storing nothing here leaves the channel without a key, so a later search can still seed it
    // when the clock has moved on.
    if (seeded.empty()) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Once: renames and deletions of the seeded tags stay.
    m_tags.emplace(Key(device.id, channel), std::move(seeded));
}

std::vector<simctl::RecordTag> CSimSearchExtras::Tags(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_tags.find(Key(deviceId, channel));
    return it == m_tags.end() ? std::vector<simctl::RecordTag>() : it->second;
}

bool CSimSearchExtras::SetSmartHits(const std::string& deviceId, int channel,
                                    const std::vector<simctl::SmartHit>& hits) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hits[Key(deviceId, channel)] = hits;
    return true;
}

// Counts from 1: with n at 3 the next two calls pass and the third fails. A new value replaces a
// count still running.
bool CSimSearchExtras::FailNext(const std::string& deviceId, int channel, int n) {
    if (n < 1) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failAt[Key(deviceId, channel)] = n;
    return true;
}

// The count belongs to the channel, so all searches open on it use it up together. Reaching zero
// erases the entry, which makes the failure happen once.
bool CSimSearchExtras::CountNext(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_failAt.find(Key(deviceId, channel));
    if (it == m_failAt.end()) {
        return false;
    }
    if (--it->second > 0) {
        return false;
    }
    m_failAt.erase(it);
    return true;
}

// Takes the lock itself, so callers pass the member set by reference without holding the mutex.
// Setting or releasing a hold twice changes nothing.
bool CSimSearchExtras::Hold(std::set<Key>& holds, const std::string& deviceId, int channel, bool held) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (held) {
        holds.insert(Key(deviceId, channel));
    } else {
        holds.erase(Key(deviceId, channel));
    }
    return true;
}

bool CSimSearchExtras::HoldHeader(const std::string& deviceId, int channel, bool held) {
    return Hold(m_held, deviceId, channel, held);
}

bool CSimSearchExtras::HeaderHeld(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held.count(Key(deviceId, channel)) != 0;
}

bool CSimSearchExtras::HoldPictures(const std::string& deviceId, int channel, bool held) {
    return Hold(m_picturesHeld, deviceId, channel, held);
}

bool CSimSearchExtras::PicturesHeld(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_picturesHeld.count(Key(deviceId, channel)) != 0;
}

// Each hold gets a flag of its own. An earlier one is released first, so playbacks watching it go
// on, and just those that fetch the new flag afterwards wait for its release.
bool CSimSearchExtras::HoldLaterPictures(const std::string& deviceId, int channel, bool held) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_laterHeld.find(Key(deviceId, channel));
    if (found != m_laterHeld.end()) {
        found->second->store(false);
        m_laterHeld.erase(found);
    }
    if (held) {
        m_laterHeld[Key(deviceId, channel)] = std::make_shared<std::atomic<bool>>(true);
    }
    return true;
}

std::shared_ptr<std::atomic<bool>> CSimSearchExtras::LaterPicturesHold(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_laterHeld.find(Key(deviceId, channel));
    return found != m_laterHeld.end() ? found->second : nullptr;
}

void CSimSearchExtras::NotePictureSent(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_picturesSent[Key(deviceId, channel)];
}

int CSimSearchExtras::PicturesSent(const std::string& deviceId, int channel) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_picturesSent.find(Key(deviceId, channel));
    return found != m_picturesSent.end() ? found->second : 0;
}

// An exact list settles the answer even if none of its entries falls in the span; the seeded
// timeline is then not consulted. ExactRecordings locks the mutex, so this must be called without
// it.
std::vector<CSimSearchExtras::SItem> CSimSearchExtras::RecordingsOf(const SDeviceDesc& device, int channel, time_t from,
                                                                    time_t to, int64_t clockMs) {
    std::vector<SItem> out;
    std::vector<simctl::SearchRecord> exact;
    if (ExactRecordings(device.id, channel, &exact)) {
        for (const auto& r : exact) {
            // Overlap with open ends: for a span of 100 to 200, a recording of 50 to 100 is left
            // out and one of 50 to 101 is returned whole, not cut to the span.
            if (r.end > from && r.begin < to) {
                out.push_back(SItem{r.begin, r.end, r.type, r.fileName, r.size, r.cardNumber, std::string()});
            }
        }
        return out;
    }
    if (!SimRecords(device, channel)) {
        return out;
    }
    const time_t now = static_cast<time_t>(clockMs / 1000);
    for (const auto& s : SimTimeline(device, channel, CSimMedia::Instance().RecordFormat()).Segments(from, to, now)) {
        out.push_back(SItem{s.begin, s.end, s.type, s.fileName, s.size, std::string(), std::string()});
    }
    return out;
}

// The search is built before the lock is taken and becomes reachable once it is in the map.
// Handles count up from 0, so 0 is a valid one.
int32_t CSimSearchExtras::AddSearch(int32_t login, const Key& channel, std::vector<SItem> results) {
    if (results.size() > NET_DVR_FIND_PASS_LIMIT) {
        results.resize(NET_DVR_FIND_PASS_LIMIT);  // the caller asks again from there
    }
    auto search = std::make_shared<SSearch>();
    search->login = login;
    search->channel = channel;
    search->results = std::move(results);
    std::lock_guard<std::mutex> lock(m_mutex);
    const int32_t handle = m_nextHandle++;
    m_searches[handle] = search;
    return handle;
}

// Looks up which channel of the storage server holds the camera and searches there. The search is
// filed under the server's id and channel, so FailNext must name those, not the camera's, to hit
// it. On an error *handle is left untouched.
uint32_t CSimSearchExtras::OpenRecords(int32_t login, const std::string& address, uint16_t port,
                                       const std::string& serial, int channel, uint32_t recordType, time_t from,
                                       time_t to, int32_t* handle) {
    SDeviceDesc server;
    int64_t clock = 0;
    uint32_t error = CSimWorld::Instance().DescribeLogin(login, &server, &clock);
    if (error != 0) {
        return error;
    }
    if (from >= to) {
        return NET_DVR_TIME_INPUT_ERROR;
    }
    int serverChannel = 0;
    if ((error = SimStorageChannelOf(server, address, port, serial, channel, &serverChannel)) != 0) {
        return error;
    }
    std::vector<SItem> found;
    for (SItem& item : RecordingsOf(server, serverChannel, from, to, clock)) {
        if (recordType == NET_DVR_RECORD_ALL || static_cast<uint32_t>(item.type) == recordType) {
            found.push_back(std::move(item));
        }
    }
    *handle = AddSearch(login, Key(server.id, serverChannel), std::move(found));
    return 0;
}

uint32_t CSimSearchExtras::OpenTags(int32_t login, int channel, time_t from, time_t to, const std::string& name,
                                    int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = SimDescribeSpan(login, channel, from, to, &device, &clock);
    if (error != 0) {
        return error;
    }
    // Must come before Tags, or the first search of a channel would miss the scenario's tags.
    SeedTags(device, channel, static_cast<time_t>(clock / 1000));
    std::vector<SItem> found;
    for (const auto& tag : Tags(device.id, channel)) {
        // The start is included and the end is not. An empty name matches every tag; otherwise any
        // part of the tag's name matches, with case counting.
        if (tag.time >= from && tag.time < to && (name.empty() || tag.name.find(name) != std::string::npos)) {
            found.push_back(SItem{tag.time, tag.time + 1, 0, tag.name, 0, std::string(), tag.identifier});
        }
    }
    // Inserted tags are appended in order of creation, not of time, so the list has to be sorted.
    std::sort(found.begin(), found.end(), [](const SItem& a, const SItem& b) { return a.begin < b.begin; });
    *handle = AddSearch(login, Key(device.id, channel), std::move(found));
    return 0;
}

uint32_t CSimSearchExtras::OpenSmart(int32_t login, int channel, time_t from, time_t to, int32_t* handle) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = SimDescribeSpan(login, channel, from, to, &device, &clock);
    if (error != 0) {
        return error;
    }
    std::vector<SItem> found;
    bool exact = false;
    {
        // The inner block frees the mutex before RecordingsOf, which locks it again; holding it
        // across that call would deadlock.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_hits.find(Key(device.id, channel));
        if (it != m_hits.end()) {
            // Set as soon as a list exists, even an empty one, so a test can make the search find
            // nothing instead of falling back to motion recordings.
            exact = true;
            for (const auto& hit : it->second) {
                if (hit.end > from && hit.begin < to) {
                    found.push_back(SItem{hit.begin, hit.end, 1, std::string(), 0, std::string(), std::string()});
                }
            }
        }
    }
    if (!exact) {
        // Motion inside any area: the channel's motion recordings.
        for (SItem& item : RecordingsOf(device, channel, from, to, clock)) {
            if (item.type == 1) {
                found.push_back(std::move(item));
            }
        }
    }
    *handle = AddSearch(login, Key(device.id, channel), std::move(found));
    return 0;
}

// The shared pointer keeps the search alive if Close runs meanwhile. A lost connection is reported
// before CountNext, so it doesn't use up the count, and neither failure moves the position: the
// item is still there for the following call.
int CSimSearchExtras::Next(int32_t handle, SItem* item, uint32_t* error) {
    std::shared_ptr<SSearch> search;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_searches.find(handle);
        if (it == m_searches.end()) {
            *error = NET_DVR_ORDER_ERROR;
            return -1;
        }
        search = it->second;
    }
    if (!CSimWorld::Instance().LoginConnected(search->login)) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return NET_DVR_FILE_EXCEPTION;
    }
    // The opening "still searching" answer counts too: after FailNext with 1 the first call fails,
    // with 2 the call that would give the first item.
    if (CountNext(search->channel.first, search->channel.second)) {
        *error = NET_DVR_NETWORK_FAIL_CONNECT;
        return NET_DVR_FILE_EXCEPTION;
    }
    // Taken again because SimNextResult works on the search's asked flag and position, which other
    // threads may use through the same handle.
    std::lock_guard<std::mutex> lock(m_mutex);
    *error = 0;
    return SimNextResult(search->asked, search->next, search->results, item);
}

uint32_t CSimSearchExtras::Close(int32_t handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searches.erase(handle) != 0 ? 0 : NET_DVR_ORDER_ERROR;
}

// The channel comes from the playback, not from the caller. Adding a tag creates the channel's
// entry, so if it wasn't seeded before, SeedTags leaves it alone from then on.
uint32_t CSimSearchExtras::InsertTag(int32_t playHandle, time_t time, const std::string& name,
                                     std::string* identifier) {
    int32_t login = -1;
    std::string deviceId;
    int channel = 0;
    if (!CSimMedia::Instance().PlaybackOf(playHandle, &login, &deviceId, &channel)) {
        return NET_DVR_ORDER_ERROR;
    }
    if (!CSimWorld::Instance().LoginConnected(login)) {
        return NET_DVR_NETWORK_FAIL_CONNECT;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    simctl::RecordTag tag;
    tag.time = time;
    tag.name = name.empty() ? "TAG" : name;
    // The running number is shared by all devices, so two tags at the same time of one channel
    // still differ, such as "cam-2-tag1" and "cam-2-tag2".
    tag.identifier = deviceId + "-" + std::to_string(channel) + "-tag" + std::to_string(++m_nextTag);
    m_tags[Key(deviceId, channel)].push_back(tag);
    *identifier = tag.identifier;
    return 0;
}

// Looks through all channels of the login's device, as the identifier comes without a channel.
// Searches already open keep the old name in their copies.
uint32_t CSimSearchExtras::RenameTag(int32_t login, const std::string& identifier, const std::string& name) {
    const std::string deviceId = CSimWorld::Instance().DeviceIdOfLogin(login);
    if (deviceId.empty()) {
        return NET_DVR_USERNOTEXIST;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& channel : m_tags) {
        if (channel.first.first != deviceId) {
            continue;
        }
        for (auto& tag : channel.second) {
            if (tag.identifier == identifier) {
                tag.name = name;
                return 0;
            }
        }
    }
    return NET_DVR_NO_SUCH_FILE;
}

uint32_t CSimSearchExtras::DeleteTag(int32_t login, const std::string& identifier) {
    const std::string deviceId = CSimWorld::Instance().DeviceIdOfLogin(login);
    if (deviceId.empty()) {
        return NET_DVR_USERNOTEXIST;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& channel : m_tags) {
        if (channel.first.first != deviceId) {
            continue;
        }
        auto& tags = channel.second;
        auto it = std::find_if(tags.begin(), tags.end(),
                               [&](const simctl::RecordTag& tag) { return tag.identifier == identifier; });
        if (it != tags.end()) {
            // The channel's entry stays even when its last tag goes, which keeps SeedTags from
            // bringing deleted tags back.
            tags.erase(it);
            return 0;
        }
    }
    return NET_DVR_NO_SUCH_FILE;
}

}  // namespace kelosim
