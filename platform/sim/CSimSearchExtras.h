#ifndef KELOSIM_CSIMSEARCHEXTRAS_H
#define KELOSIM_CSIMSEARCHEXTRAS_H

#include <atomic>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "simctl/SimSearchControl.h"

namespace kelosim {

struct SDeviceDesc;

// What the searches of the simulated devices find beyond their seeded
// recordings: exact per-channel lists set by a test, the channels' tags,
// smart-search hits, and the searches that hand them out (a storage
// server's camera search, tags, smart search), each pass at most
// NET_DVR_FIND_PASS_LIMIT long, the first next call answering "still
// searching" as the devices do.
class CSimSearchExtras {
public:
    // One result of any of the searches.
    struct SItem {
        time_t begin = 0;
        time_t end = 0;
        int type = 0;
        std::string name;  // file or tag name
        uint32_t size = 0;
        std::string card;        // card number of a recording
        std::string identifier;  // of a tag
    };

    static CSimSearchExtras& Instance();

    void Clear();

    bool SetRecordings(const std::string& deviceId, int channel, const std::vector<simctl::SearchRecord>& records);
    // The exact list of the channel, if one is set.
    bool ExactRecordings(const std::string& deviceId, int channel, std::vector<simctl::SearchRecord>* out);
    bool SetTags(const std::string& deviceId, int channel, const std::vector<simctl::RecordTag>& tags);
    std::vector<simctl::RecordTag> Tags(const std::string& deviceId, int channel);
    // The scenario's daily tags of the channel, unless the channel has tags
    // already (set, added or seeded before).
    void SeedTags(const SDeviceDesc& device, int channel, time_t now);
    bool SetSmartHits(const std::string& deviceId, int channel, const std::vector<simctl::SmartHit>& hits);
    bool FailNext(const std::string& deviceId, int channel, int n);
    bool HoldHeader(const std::string& deviceId, int channel, bool held);
    bool HeaderHeld(const std::string& deviceId, int channel);
    bool HoldPictures(const std::string& deviceId, int channel, bool held);
    bool PicturesHeld(const std::string& deviceId, int channel);
    bool HoldLaterPictures(const std::string& deviceId, int channel, bool held);
    // The hold a playback opened now keeps watching (true while held), or
    // none; its release lets the playback go.
    std::shared_ptr<std::atomic<bool>> LaterPicturesHold(const std::string& deviceId, int channel);
    void NotePictureSent(const std::string& deviceId, int channel);
    int PicturesSent(const std::string& deviceId, int channel);
    // One next call of a search of the channel: true when it is the one to
    // answer 1004.
    bool CountNext(const std::string& deviceId, int channel);

    // Searches; 0 with *handle or the network device SDK's error number.
    uint32_t OpenRecords(int32_t login, const std::string& address, uint16_t port, const std::string& serial,
                         int channel, uint32_t recordType, time_t from, time_t to, int32_t* handle);
    uint32_t OpenTags(int32_t login, int channel, time_t from, time_t to, const std::string& name, int32_t* handle);
    uint32_t OpenSmart(int32_t login, int channel, time_t from, time_t to, int32_t* handle);
    // 1000 with *item, 1001, 1002, 1003, 1004 with *error; -1 with *error
    // for an unknown handle.
    int Next(int32_t handle, SItem* item, uint32_t* error);
    uint32_t Close(int32_t handle);

    // Tags by a playback's channel and by identifier on the login's device.
    uint32_t InsertTag(int32_t playHandle, time_t time, const std::string& name, std::string* identifier);
    uint32_t RenameTag(int32_t login, const std::string& identifier, const std::string& name);
    uint32_t DeleteTag(int32_t login, const std::string& identifier);

private:
    using Key = std::pair<std::string, int>;
    struct SSearch {
        int32_t login = -1;
        Key channel;
        std::vector<SItem> results;
        size_t next = 0;
        bool asked = false;
    };

    CSimSearchExtras() = default;
    // The recordings of the channel over [from, to): the exact list or the
    // seeded ones.
    std::vector<SItem> RecordingsOf(const SDeviceDesc& device, int channel, time_t from, time_t to, int64_t clockMs);
    int32_t AddSearch(int32_t login, const Key& channel, std::vector<SItem> results);
    bool Hold(std::set<Key>& holds, const std::string& deviceId, int channel, bool held);

    std::mutex m_mutex;
    std::map<Key, std::vector<simctl::SearchRecord>> m_recordings;
    std::map<Key, std::vector<simctl::RecordTag>> m_tags;
    std::map<Key, std::vector<simctl::SmartHit>> m_hits;
    std::map<Key, int> m_failAt;  // next calls left before the failing one
    std::set<Key> m_held;
    std::set<Key> m_picturesHeld;
    std::map<Key, std::shared_ptr<std::atomic<bool>>> m_laterHeld;
    std::map<Key, int> m_picturesSent;
    std::map<int32_t, std::shared_ptr<SSearch>> m_searches;
    int32_t m_nextHandle = 0;
    unsigned m_nextTag = 0;
};

}  // namespace kelosim

#endif
