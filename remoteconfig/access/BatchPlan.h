#ifndef YK_CONFIG_ACCESS_BATCHPLAN_H
#define YK_CONFIG_ACCESS_BATCHPLAN_H

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "Public/BatchAnswer.h"
#include "Public/RecordWhole.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What a batch read or write has to do, decided from the two caches of a
// batch accessor alone: which positions to fetch, which items to send, and
// how the per-item statuses of the device land in the caches. The device
// steps of the accessor only borrow the buffers, call the SDK and hand its
// answer here, so every rule is testable without a device.
//
// `Map` is an ordered map from condition key to record whose comparator
// also takes a bare condition; `Cond` and the records are plain bytes.
namespace BatchPlan {

// Position -> error code of the items that failed.
using ErrorList = std::map<int, int>;

// Code of an item whose condition the working copy does not hold.
constexpr int kNotHeld = 11;

template <class Rec>
bool SameBytes(const Rec& left, const Rec& right) {
    return std::memcmp(&left, &right, sizeof(Rec)) == 0;
}

// Finds conditions in a map, cheaply when they come in key order (pages
// ask for the streams of a channel, the groups of a host in turn): each
// lookup first tries the entry after the last one found.
template <class Map>
class CKeyCursor {
public:
    explicit CKeyCursor(const Map& map) : m_map(map), m_next(map.begin()) {}

    template <class Cond>
    typename Map::const_iterator Find(const Cond& cond) {
        auto found = m_next != m_map.end() && Map::key_compare::Same(cond, m_next->first) ? m_next : m_map.find(cond);
        if (found != m_map.end()) {
            m_next = std::next(found);
        }
        return found;
    }

private:
    const Map& m_map;
    typename Map::const_iterator m_next;
};

// Positions (ascending) whose condition the device copy lacks.
template <class Map, class Cond>
std::vector<int> NotLoaded(const Map& device, const Cond* conditions, unsigned int count) {
    std::vector<int> positions;
    CKeyCursor<Map> held(device);
    for (unsigned int i = 0; i < count; ++i) {
        if (held.Find(conditions[i]) == device.end()) {
            positions.push_back(static_cast<int>(i));
        }
    }
    return positions;
}

// One item of a write: where it came from and the working entry it sends.
template <class Map>
struct SWriteSlot {
    int position;
    typename Map::const_iterator working;
};

template <class Map>
struct SWritePlan {
    std::vector<SWriteSlot<Map>> batch;
    // The first listed position the working copy lacks; -1 when none. A
    // write with one is refused whole.
    int notHeld = -1;
};

// The items to send: with a list, the listed conditions in list order
// (position = index in the list); without, the working copy in key order
// (position = slot). Items whose device copy equals the working copy stay.
template <class Map, class Cond>
SWritePlan<Map> PlanWrite(const Map& device, const Map& working, const Cond* conditions, unsigned int count) {
    SWritePlan<Map> plan;
    CKeyCursor<Map> deviceCursor(device);
    auto changed = [&device, &deviceCursor](typename Map::const_iterator entry) {
        auto held = deviceCursor.Find(entry->first);
        return held == device.end() || !SameBytes(held->second, entry->second);
    };
    if (conditions) {
        CKeyCursor<Map> workingCursor(working);
        for (unsigned int i = 0; i < count; ++i) {
            auto entry = workingCursor.Find(conditions[i]);
            if (entry == working.end()) {
                plan.batch.clear();
                plan.notHeld = static_cast<int>(i);
                return plan;
            }
            if (changed(entry)) {
                plan.batch.push_back({static_cast<int>(i), entry});
            }
        }
        return plan;
    }
    for (auto entry = working.cbegin(); entry != working.cend(); ++entry) {
        if (changed(entry)) {
            plan.batch.push_back({static_cast<int>(plan.batch.size()), entry});
        }
    }
    return plan;
}

// The working copy of a condition back to its device copy; a condition
// the device copy lacks is dropped.
template <class Map, class Key>
void RestoreOne(const Map& device, Map& working, const Key& key) {
    auto held = device.find(key);
    if (held != device.end()) {
        working[held->first] = held->second;
    } else {
        auto edited = working.find(key);
        if (edited != working.end()) {
            working.erase(edited);
        }
    }
}

// The statuses of a read that went through: an item taken whole joins both
// copies (an entry already there keeps its record); one that failed, or
// that states in its size word less than its record, stays out of both, so
// that the caller's slot is left alone, nothing of it is sent back and the
// next read asks again. Returns the failed items by position.
template <class Map, class Cond, class Rec>
[[nodiscard]] ErrorList MergeRead(Map& device, Map& working, const std::vector<int>& positions,
                                  const Cond* slotConditions, Rec* slotRecords, const uint32_t* statuses) {
    ErrorList failed;
    for (size_t k = 0; k < positions.size(); ++k) {
        if (const int error = KELO_CORE_NS::BatchItemTake(statuses, k, slotRecords[k])) {
            failed.emplace(positions[k], error);
            continue;
        }
        typename Map::key_type key(slotConditions[k]);
        for (Map* copy : {&working, &device}) {
            copy->emplace(key, slotRecords[k]);
        }
    }
    return failed;
}

// The keys of the batch, taken before any cache changes: a restore may
// drop the entry a slot points to.
template <class Map>
std::vector<typename Map::key_type> SlotKeys(const std::vector<SWriteSlot<Map>>& batch) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(batch.size());
    for (const auto& slot : batch) {
        keys.push_back(slot.working->first);
    }
    return keys;
}

// The statuses of a write that went through: a written item's device copy
// follows its working copy; a refused item's edit is put back.
template <class Map>
[[nodiscard]] ErrorList MergeWrite(Map& device, Map& working, const std::vector<SWriteSlot<Map>>& batch,
                                   const uint32_t* statuses) {
    ErrorList failed;
    const auto keys = SlotKeys(batch);
    for (size_t k = 0; k < batch.size(); ++k) {
        if (const int error = KELO_CORE_NS::BatchItemError(statuses, k)) {
            failed.emplace(batch[k].position, error);
            RestoreOne(device, working, keys[k]);
            continue;
        }
        auto entry = working.find(keys[k]);
        if (entry != working.end()) {
            device[keys[k]] = entry->second;
        }
    }
    return failed;
}

// A write the device refused as a whole: every item of the batch gets the
// call's error and its edit is put back.
template <class Map>
ErrorList MergeFailedWrite(Map& device, Map& working, const std::vector<SWriteSlot<Map>>& batch, int code) {
    ErrorList failed;
    for (const auto& slot : batch) {
        failed.emplace(slot.position, code);
    }
    for (const auto& key : SlotKeys(batch)) {
        RestoreOne(device, working, key);
    }
    return failed;
}

}  // namespace BatchPlan
}  // namespace YKConfig

#endif
