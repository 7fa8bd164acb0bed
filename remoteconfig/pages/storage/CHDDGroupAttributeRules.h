#ifndef YK_CONFIG_PAGES_STORAGE_CHDDGROUPATTRIBUTERULES_H
#define YK_CONFIG_PAGES_STORAGE_CHDDGROUPATTRIBUTERULES_H

#include <cstdint>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The disk group sub-page's records without widgets: the groups offered,
// the cameras listed, and the cameras of a group as ticks and back. The
// table loads and saves channel indexes 0 to 63 only; a group's channels
// that it has no row for survive a save.
class CHDDGroupAttributeRules {
public:
    static constexpr int kSlots = 16;
    static constexpr int kListEntries = 512;
    static constexpr int kShownIndexes = 64;
    static constexpr int kIpSlots = 64;
    static constexpr int32_t kFreeEntry = -1;

    struct SGroupItem {
        QString text;
        int slot = 0;
    };
    // One item per slot with a group number, carrying its slot.
    static std::vector<SGroupItem> GroupItems(const NET_DVR_HDGROUP_CFG_V40& groups);
    // The slot shown after a fill: the first item's, so edits land in the
    // group the box shows; -1 when the device reports no group.
    static int FirstSlot(const NET_DVR_HDGROUP_CFG_V40& groups);

    struct SCameraRow {
        QString text;
        int index = 0;  // channel index: the lists hold index + 1
    };
    // The analog cameras, then the bound IP slots named by their slot. An
    // IP slot's index that an int cannot hold is an index past the shown
    // ones: the row is listed, never loaded or saved.
    static std::vector<SCameraRow> CameraRows(int analogCount, const NET_DVR_IPPARACFG_V40& ip);

    // Whether a row's tick is loaded from and saved to the group lists.
    static bool Shown(int index) { return index >= 0 && index < kShownIndexes; }
    // The slot's list up to its first free entry.
    static std::vector<int32_t> Channels(const NET_DVR_HDGROUP_CFG_V40& groups, int slot);
    static bool Ticked(const NET_DVR_HDGROUP_CFG_V40& groups, int slot, int index);

    struct SRowTick {
        int index = 0;
        bool ticked = false;
    };
    // The slot's list rebuilt: the ticked shown rows in row order, then the
    // old entries no shown row stands for; free entries after. A list that
    // holds the same channels as before is left as it was.
    static void Collect(NET_DVR_HDGROUP_CFG_V40& groups, int slot, const std::vector<SRowTick>& rows);
};

}  // namespace YKConfig

#endif
