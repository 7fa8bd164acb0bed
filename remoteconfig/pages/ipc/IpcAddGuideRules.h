#ifndef YK_CONFIG_PAGES_IPC_IPCADDGUIDERULES_H
#define YK_CONFIG_PAGES_IPC_IPCADDGUIDERULES_H

#include <cstdint>
#include <functional>
#include <vector>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "XRNetSDK.h"
#include "ipc/IpcParameterRules.h"
#include "xrnetsdk/NetSdkDeviceChannels.h"

namespace YKConfig {

// The IP channel dialog's add guide without widgets: the request that asks
// the recorder for a camera device's channels, the answers across pages, the
// free IP channels, the table of choices (the assignment map, the spare list
// and each row's tick and list) and the batch save into the group records.
//
// The table is a state that every operation turns into the next one; the
// dialog shows each row's list and tick as the state has them. Rows are
// known by their key (the channel's index on the device), never by where
// the focus is.
class IpcAddGuideRules {
public:
    IpcAddGuideRules() = delete;

    static constexpr int kNoChannel = -1;
    static constexpr int kPageChannels = NET_DVR_DEVICE_CHANNEL_PAGE;
    // A channel number on a device is one byte: four pages hold them all,
    // whatever count the device claims.
    static constexpr int kMaxPages = 4;
    static constexpr int kMaxDeviceChannel = 255;

    using Groups = IpcParameterRules::Groups;

    // ---- the query ----
    struct SQueryForm {
        int protocol = 0;
        int loginMode = IpcParameterRules::kLoginAddress;
        QString address;  // each trimmed by the caller
        QString userName;
        QString password;
        int port = 0;
    };
    // The request of one page, all texts plain 8-bit and cut to their fields.
    static NET_DVR_DEVICE_CHANNEL_COND Request(const SQueryForm& form, int page);
    // One page asked of the recorder: 0 with the answer filled, or the
    // SDK's error.
    using PageCall = std::function<uint32_t(NET_DVR_DEVICE_CHANNEL_COND&, NET_DVR_DEVICE_CHANNEL_LIST&)>;
    // Asks page after page and lists each channel the device marks (key ->
    // no IP channel yet). The count comes from page 0; at most kMaxPages are
    // asked and a page that lists nothing ends the query. 0, or the error of
    // the page that failed, the keys of earlier pages kept.
    static uint32_t Query(const SQueryForm& form, const PageCall& call, QMap<int, int>& channels);

    // ---- the recorder's free IP channels ----
    // Full indexes in order of group and position over the groups held: the
    // first `ipChannelCount` positions with one group, all 64 of each with
    // more.
    static QVector<int> FreeChannels(const Groups& groups, unsigned char ipChannelCount);

    // ---- names ----
    // "IP Camera " and the ordinal with "%02d"; "XXX" for no IP channel.
    static QString ChannelName(int fullIndex);
    // The first run of digits minus 1; no digits: no IP channel.
    static int NamedChannel(const QString& name);
    // "IPC " and the channel's number on the device.
    static QString RowText(int key);

    // ---- the table ----
    struct SRow {
        int key = 0;
        bool ticked = true;
        bool enabled = true;
        // Whether a choice in the row's list counts; a row offered nothing
        // takes choices once the lists are rebuilt.
        bool connected = true;
        QStringList items;  // its own choice first
        int current = 0;
    };
    struct STable {
        QMap<int, int> channels;  // key -> full index, or kNoChannel
        QVector<int> spare;       // ascending, then kNoChannel entries
        std::vector<SRow> rows;   // in key order
    };
    static STable Build(const QMap<int, int>& listed, const QVector<int>& freeChannels);
    // Where a key's row is; -1 for a key the table does not hold.
    static int RowOf(const STable& table, int key);
    static void Release(QVector<int>& spare, int channel);
    static void Take(QVector<int>& spare, int channel);
    // Every ticked row's list: its own name, then the spare names.
    static void Rebuild(STable& table);
    // Item `item` chosen in the list of the row with `key`; false when that
    // changes nothing (no such row or item, a row not ticked or not
    // connected).
    static bool Choose(STable& table, int key, int item);
    // A row's tick changed; false when it had that state already.
    static bool Tick(STable& table, int row, bool ticked);
    // The header's box clicked: 2 ticks every row, anything else unticks
    // them.
    static void Header(STable& table, int state);

    // ---- the save ----
    enum class EBatch { Saved, LimitReached, AlreadyExist, NoFreeEntry };
    struct SBatch {
        EBatch result = EBatch::Saved;
        std::vector<int> added;  // full indexes, in key order
        QList<int> existing;     // channel numbers on the device already bound
    };
    // Adds one IP channel per key that has one, each with a device entry of
    // its own in its group, from the form. `groups` changes only when the
    // result is Saved.
    static SBatch SaveBatch(Groups& groups, const QMap<int, int>& channels, int freeCount,
                            const IpcParameterRules::SSave& form, const IpcParameterRules::SDeviceMaps& maps);
    // Whether a device entry already serves channel number `channelNo` of
    // the form's camera device.
    static bool AlreadyBound(const Groups& groups, const IpcParameterRules::SDeviceMaps& maps, int channelNo,
                             const IpcParameterRules::SSave& form);
    static QString BatchText(const SBatch& batch);
};

}  // namespace YKConfig

#endif
