#include "storage/CHDDGroupAttributeRules.h"

#include <algorithm>
#include <cstring>
#include <set>

#include <QCoreApplication>

#include "Public/IpChannelRecordRules.h"

namespace YKConfig {

namespace {

QString GroupPageText(const char* text) { return QCoreApplication::translate("YKConfig::CHDDGroupAttribute", text); }

bool GroupPageSlot(int slot) { return slot >= 0 && slot < CHDDGroupAttributeRules::kSlots; }

// The list's entries live in channel bytes, which need not be aligned.
int32_t GroupPageEntry(const NET_DVR_SINGLE_HDGROUP_V40& group, int entry) {
    int32_t value = 0;
    std::memcpy(&value, group.byHDGroupChans + sizeof(int32_t) * entry, sizeof(value));
    return value;
}

void GroupPageSetEntry(NET_DVR_SINGLE_HDGROUP_V40& group, int entry, int32_t value) {
    std::memcpy(group.byHDGroupChans + sizeof(int32_t) * entry, &value, sizeof(value));
}

}  // namespace

std::vector<CHDDGroupAttributeRules::SGroupItem> CHDDGroupAttributeRules::GroupItems(
    const NET_DVR_HDGROUP_CFG_V40& groups) {
    std::vector<SGroupItem> items;
    for (int slot = 0; slot < kSlots; ++slot) {
        const DWORD number = groups.struHDGroupAttr[slot].dwHDGroupNo;
        if (number != 0) {
            items.push_back({GroupPageText("HDD Group ") + QString::asprintf("%02u", number), slot});
        }
    }
    return items;
}

int CHDDGroupAttributeRules::FirstSlot(const NET_DVR_HDGROUP_CFG_V40& groups) {
    if (groups.dwHDGroupCount == 0) {
        return -1;
    }
    const std::vector<SGroupItem> items = GroupItems(groups);
    return items.empty() ? -1 : items.front().slot;
}

std::vector<CHDDGroupAttributeRules::SCameraRow> CHDDGroupAttributeRules::CameraRows(int analogCount,
                                                                                     const NET_DVR_IPPARACFG_V40& ip) {
    std::vector<SCameraRow> rows;
    for (int b = 0; b < analogCount; ++b) {
        rows.push_back({GroupPageText("Camera ") + QString::asprintf("%02d", b + 1), b});
    }
    for (int slot = 0; slot < kIpSlots; ++slot) {
        if (ip.struStreamMode[slot].uGetStream.struChanInfo.byIPID != 0) {
            rows.push_back({GroupPageText("IP Camera ") + QString::asprintf("%02d", slot + 1),
                            // A start near either end of int puts the index outside it: such a
                            // row is listed but inert, as every row past the table's indexes is.
                            IpChannelRecordRules::OffsetChannel(ip.lStartDigitalChan, slot - 1, kShownIndexes)});
        }
    }
    return rows;
}

std::vector<int32_t> CHDDGroupAttributeRules::Channels(const NET_DVR_HDGROUP_CFG_V40& groups, int slot) {
    std::vector<int32_t> channels;
    if (!GroupPageSlot(slot)) {
        return channels;
    }
    for (int entry = 0; entry < kListEntries; ++entry) {
        const int32_t channel = GroupPageEntry(groups.struHDGroupAttr[slot], entry);
        if (channel == kFreeEntry) {
            break;
        }
        channels.push_back(channel);
    }
    return channels;
}

bool CHDDGroupAttributeRules::Ticked(const NET_DVR_HDGROUP_CFG_V40& groups, int slot, int index) {
    if (!Shown(index)) {
        return false;
    }
    const std::vector<int32_t> channels = Channels(groups, slot);
    return std::find(channels.begin(), channels.end(), index + 1) != channels.end();
}

void CHDDGroupAttributeRules::Collect(NET_DVR_HDGROUP_CFG_V40& groups, int slot, const std::vector<SRowTick>& rows) {
    if (!GroupPageSlot(slot)) {
        return;
    }
    std::set<int32_t> rowChannels;
    std::vector<int32_t> channels;
    for (const SRowTick& row : rows) {
        if (!Shown(row.index)) {
            continue;
        }
        rowChannels.insert(row.index + 1);
        if (row.ticked) {
            channels.push_back(row.index + 1);
        }
    }
    // The table lists only the analog cameras and the bound IP slots up to
    // 64: a channel the device keeps in the group without a row here (an IP
    // slot unbound now, a channel above 64) was never the operator's to
    // remove.
    const std::vector<int32_t> held = Channels(groups, slot);
    for (int32_t channel : held) {
        if (rowChannels.count(channel) == 0) {
            channels.push_back(channel);
        }
    }
    // The same cameras in the device's own order stay as the device sent
    // them, so a save without a change sends the device's bytes.
    if (std::set<int32_t>(channels.begin(), channels.end()) == std::set<int32_t>(held.begin(), held.end())) {
        return;
    }
    NET_DVR_SINGLE_HDGROUP_V40& group = groups.struHDGroupAttr[slot];
    for (int entry = 0; entry < kListEntries; ++entry) {
        GroupPageSetEntry(group, entry, entry < static_cast<int>(channels.size()) ? channels[entry] : kFreeEntry);
    }
}

}  // namespace YKConfig
