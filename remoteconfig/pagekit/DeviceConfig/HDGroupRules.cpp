#include "DeviceConfig/HDGroupRules.h"

#include <algorithm>
#include <cstring>

namespace YKConfig {

namespace HDGroupRules {

namespace {

// Where a free or invalid number sorts.
constexpr int kSortsLast = kMaxGroupNumber + 1;

template <class Entry>
int SortNumber(const Entry& entry) {
    const int number = static_cast<int>(entry.dwHDGroupNo);
    return number <= 0 ? kSortsLast : number;
}

template <class Entry>
void Free(Entry& entry) {
    entry.dwHDGroupNo = 0;
    std::memset(entry.byHDGroupChans, 0, sizeof(entry.byHDGroupChans));
}

bool DiskNamesGroup(const NET_DVR_HDCFG& disks, int groupNumber) {
    const int counted = CountedDisks(disks);
    for (int k = 0; k < counted; ++k) {
        if (static_cast<int>(disks.struHDInfo[k].dwHdGroup) == groupNumber) {
            return true;
        }
    }
    return false;
}

template <class Groups>
void ResortAny(Groups& groups) {
    for (int i = 0; i < kGroupCount - 1; ++i) {
        int smallest = SortNumber(groups.struHDGroupAttr[i]);
        int found = -1;
        for (int j = i + 1; j < kGroupCount; ++j) {
            const int number = static_cast<int>(groups.struHDGroupAttr[j].dwHDGroupNo);
            if (number != 0 && number < smallest) {
                smallest = number;
                found = j;
            }
        }
        if (found < 0) {
            continue;
        }
        auto& here = groups.struHDGroupAttr[i];
        auto& there = groups.struHDGroupAttr[found];
        std::swap(here.dwHDGroupNo, there.dwHDGroupNo);
        std::swap_ranges(here.byHDGroupChans, here.byHDGroupChans + sizeof(here.byHDGroupChans), there.byHDGroupChans);
        if (static_cast<int>(here.dwHDGroupNo) > kMaxGroupNumber) {
            here.dwHDGroupNo = 0;
        }
    }
}

template <class Groups>
void RemoveEmptyAny(Groups& groups, const NET_DVR_HDCFG& disks) {
    DWORD kept = 0;
    for (auto& entry : groups.struHDGroupAttr) {
        const int number = static_cast<int>(entry.dwHDGroupNo);
        if (number >= 1 && number <= kMaxGroupNumber && DiskNamesGroup(disks, number)) {
            ++kept;
        } else {
            Free(entry);
        }
    }
    groups.dwHDGroupCount = kept;
}

template <class Groups>
int IsNewAny(int groupNumber, const Groups& groups) {
    for (const auto& entry : groups.struHDGroupAttr) {
        if (static_cast<int>(entry.dwHDGroupNo) == groupNumber) {
            return 0;
        }
    }
    return 1;
}

template <class Groups>
int EmptyIndexAny(const Groups& groups) {
    if (groups.dwHDGroupCount >= static_cast<DWORD>(kGroupCount)) {
        return -1;
    }
    for (int i = 0; i < kGroupCount; ++i) {
        if (groups.struHDGroupAttr[i].dwHDGroupNo == 0) {
            return i;
        }
    }
    return -1;
}

template <class Groups>
int AddAny(int groupNumber, Groups& groups) {
    const int index = EmptyIndexAny(groups);
    if (index < 0) {
        return 0;
    }
    auto& entry = groups.struHDGroupAttr[index];
    Free(entry);
    entry.dwHDGroupNo = static_cast<DWORD>(groupNumber);
    ++groups.dwHDGroupCount;
    return 1;
}

}  // namespace

int CountedDisks(const NET_DVR_HDCFG& disks) {
    const int count = static_cast<int>(disks.dwHDCount);
    return std::clamp(count, 0, NET_DVR_MAX_DISKNUM_V30);
}

void Resort(NET_DVR_HDGROUP_CFG& groups) { ResortAny(groups); }
void Resort(NET_DVR_HDGROUP_CFG_V40& groups) { ResortAny(groups); }

void RemoveEmpty(NET_DVR_HDGROUP_CFG& groups, const NET_DVR_HDCFG& disks) { RemoveEmptyAny(groups, disks); }
void RemoveEmpty(NET_DVR_HDGROUP_CFG_V40& groups, const NET_DVR_HDCFG& disks) { RemoveEmptyAny(groups, disks); }

int IsEmpty(int groupNumber, const NET_DVR_HDCFG& disks) { return DiskNamesGroup(disks, groupNumber) ? 0 : 1; }

int IsNew(int groupNumber, const NET_DVR_HDGROUP_CFG& groups) { return IsNewAny(groupNumber, groups); }
int IsNew(int groupNumber, const NET_DVR_HDGROUP_CFG_V40& groups) { return IsNewAny(groupNumber, groups); }

int Add(int groupNumber, NET_DVR_HDGROUP_CFG& groups) { return AddAny(groupNumber, groups); }
int Add(int groupNumber, NET_DVR_HDGROUP_CFG_V40& groups) { return AddAny(groupNumber, groups); }

int EmptyIndex(const NET_DVR_HDGROUP_CFG& groups) { return EmptyIndexAny(groups); }
int EmptyIndex(const NET_DVR_HDGROUP_CFG_V40& groups) { return EmptyIndexAny(groups); }

int DiskIndexByNumber(const NET_DVR_HDCFG& disks, int diskNumber) {
    if (diskNumber < 0) {
        return -1;
    }
    for (int k = 0; k < NET_DVR_MAX_DISKNUM_V30; ++k) {
        if (disks.struHDInfo[k].dwHDNo == static_cast<DWORD>(diskNumber)) {
            return k;
        }
    }
    return -1;
}

void Repair(NET_DVR_HDGROUP_CFG_V40& groups, const NET_DVR_HDCFG& disks) {
    const int counted = CountedDisks(disks);
    for (int k = 0; k < counted; ++k) {
        const int group = static_cast<int>(disks.struHDInfo[k].dwHdGroup);
        if (group > 0 && IsNew(group, groups) != 0) {
            Add(group, groups);
        }
    }
    RemoveEmpty(groups, disks);
    Resort(groups);
}

}  // namespace HDGroupRules

}  // namespace YKConfig
