#include "DeviceConfig/HDGroupRules.h"

#include <algorithm>
#include <cstring>

namespace YKConfig {

namespace HDGroupRules {

namespace {

// Where a free or invalid number sorts.
constexpr int kSortsLast = kMaxGroupNumber + 1;

int SortNumber(const NET_DVR_SINGLE_HDGROUP& entry) {
    const int number = static_cast<int>(entry.dwHDGroupNo);
    return number <= 0 ? kSortsLast : number;
}

void Free(NET_DVR_SINGLE_HDGROUP& entry) {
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

}  // namespace

int CountedDisks(const NET_DVR_HDCFG& disks) {
    const int count = static_cast<int>(disks.dwHDCount);
    return std::clamp(count, 0, NET_DVR_MAX_DISKNUM_V30);
}

void Resort(NET_DVR_HDGROUP_CFG& groups) {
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
        NET_DVR_SINGLE_HDGROUP& here = groups.struHDGroupAttr[i];
        NET_DVR_SINGLE_HDGROUP& there = groups.struHDGroupAttr[found];
        std::swap(here.dwHDGroupNo, there.dwHDGroupNo);
        std::swap_ranges(here.byHDGroupChans, here.byHDGroupChans + sizeof(here.byHDGroupChans),
                         there.byHDGroupChans);
        if (static_cast<int>(here.dwHDGroupNo) > kMaxGroupNumber) {
            here.dwHDGroupNo = 0;
        }
    }
}

void RemoveEmpty(NET_DVR_HDGROUP_CFG& groups, const NET_DVR_HDCFG& disks) {
    DWORD kept = 0;
    for (NET_DVR_SINGLE_HDGROUP& entry : groups.struHDGroupAttr) {
        const int number = static_cast<int>(entry.dwHDGroupNo);
        if (number >= 1 && number <= kMaxGroupNumber && DiskNamesGroup(disks, number)) {
            ++kept;
        } else {
            Free(entry);
        }
    }
    groups.dwHDGroupCount = kept;
}

int IsEmpty(int groupNumber, const NET_DVR_HDCFG& disks) { return DiskNamesGroup(disks, groupNumber) ? 0 : 1; }

int IsNew(int groupNumber, const NET_DVR_HDGROUP_CFG& groups) {
    for (const NET_DVR_SINGLE_HDGROUP& entry : groups.struHDGroupAttr) {
        if (static_cast<int>(entry.dwHDGroupNo) == groupNumber) {
            return 0;
        }
    }
    return 1;
}

int Add(int groupNumber, NET_DVR_HDGROUP_CFG& groups) {
    const int index = EmptyIndex(groups);
    if (index < 0) {
        return 0;
    }
    NET_DVR_SINGLE_HDGROUP& entry = groups.struHDGroupAttr[index];
    Free(entry);
    entry.dwHDGroupNo = static_cast<DWORD>(groupNumber);
    ++groups.dwHDGroupCount;
    return 1;
}

int EmptyIndex(const NET_DVR_HDGROUP_CFG& groups) {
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

}  // namespace HDGroupRules

}  // namespace YKConfig
