#ifndef YK_CONFIG_PAGES_RECORD_REMOTEBACKUPRULES_H
#define YK_CONFIG_PAGES_RECORD_REMOTEBACKUPRULES_H

#include <cstdint>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The remote backup dialog's rules without widgets: the space texts and the
// check before a start, the backup disks a list holds, the two fields the
// dialog writes into each block, what a progress answer means and the line
// that names a failed block.
class RemoteBackupRules {
public:
    static constexpr unsigned kPollMs = 100;
    // The state a block gets when the device would not start it at all.
    static constexpr int kBackupRefused = -1;
    // A block whose progress stood unknown for CBackupPoll's bound: nothing
    // but failed questions or states the device does not name came back.
    static constexpr int kBackupStalled = -2;

    // The total as the dialog shows it: bytes of record files, or KiB of
    // pictures (`recordMode` false), in MB with two decimals, at least 0.01.
    static QString RequiredSpaceText(uint64_t total, bool recordMode);
    // The total compared with a disk's free bytes.
    static uint64_t RequiredBytes(uint64_t total, bool recordMode);
    static uint64_t FreeBytes(const NET_DVR_DESC_NODE& node);
    static QString FreeSpaceText(const NET_DVR_DESC_NODE& node);
    // A start goes on without a question only when the files fit with room
    // to spare.
    static bool FitsWithoutAsking(uint64_t requiredBytes, uint64_t freeBytes) { return requiredBytes < freeBytes; }

    // The disks a list names: at most its 256 nodes, whatever its count says.
    static int Listed(const NET_DVR_DISKABILITY_LIST& list);
    // The node's description up to its first zero or all 32 bytes.
    static QByteArray Description(const NET_DVR_DESC_NODE& node);
    struct SDiskItem {
        QByteArray description;
        int index = 0;  // the node's place in the list
    };
    static std::vector<SDiskItem> DiskItems(const NET_DVR_DISKABILITY_LIST& list);

    // The backup disk and the with-player byte into a block; every other
    // byte stays the caller's.
    static void PrepareBlock(NET_DVR_BACKUP_NAME_PARAM& block, const NET_DVR_DESC_NODE& disk, bool withPlayer);
    static void PrepareBlock(NET_DVR_BACKUP_PICTURE_PARAM& block, const NET_DVR_DESC_NODE& disk, bool withPlayer);

    enum class EPoll {
        Running,    // keep asking; `percent` goes to the bar
        Done,       // 100
        Exception,  // 101, 400, 500 and above
        Stalled,    // see kBackupStalled
    };
    struct SPoll {
        EPoll step = EPoll::Running;
        int percent = 0;  // -1 leaves the bar as it is
    };
    static SPoll Poll(uint32_t state);
    // One progress question at `now` (the program's clock, ms): `answered`
    // false when the call failed, `state` then being no answer at all.
    // `lastKnown` is the block's start or its last percent below 100, kept
    // here: the bound runs only while the device tells nothing usable, so a
    // percent that holds never ends the block.
    static SPoll Poll(bool answered, uint32_t state, int64_t now, int64_t& lastKnown);

    // "File <first> - <last>:" and the state's text, for the block's pair of
    // result rows; empty when the block has no pair.
    static QString FailureLine(int blockIndex, int state, const std::vector<std::pair<int, int>>& rows);
};

}  // namespace YKConfig

#endif
