#ifndef YK_CONFIG_PAGES_STORAGE_CHDDMOUNTRULES_H
#define YK_CONFIG_PAGES_STORAGE_CHDDMOUNTRULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The disk page's direct operations on ticked disks, without widgets:
// which ticked rows a mount or unmount takes, the report of its results,
// the unmount progress line and the log backup parameter the ticks give.
class CHDDMountRules {
public:
    static constexpr int kUnloaded = 13;

    enum class EOperation { Mount, Unmount };

    // A table row as the page reads it: its tick, whether its type cell
    // reads eSATA, its raw status (-1 when the row has none) and its
    // "HDD No." as shown.
    struct SRow {
        bool ticked = false;
        bool eSata = false;
        int status = -1;
        int shown = 0;
    };
    // One disk of an operation and what the device answered; a disk the
    // operation never reached stays failed.
    struct SDisk {
        int number = 0;  // the "HDD No." minus 1
        bool succeeded = false;
    };
    struct SCollected {
        QString refusal;  // shown instead of running; empty when the disks go on
        std::vector<SDisk> disks;
    };
    // A ticked row of another type refuses the whole operation; rows of the
    // wrong status are passed over.
    static SCollected Collect(const std::vector<SRow>& rows, EOperation operation);

    // The successes, then the failures; empty only without disks.
    static QString Report(const std::vector<SDisk>& disks, EOperation operation);

    // The unmount busy dialog's line: the disk being unmounted (by its
    // number from 0) and how many reports came before.
    static QString ProgressLine(int diskNumber, int reportsBefore, int diskCount);

    static NET_DVR_INVALID_MOUNT_DISK_PARAM Request(int diskNumber);

    // The source disks of a log backup: the ticked rows' disk numbers in
    // table order. The table holds at most 33 rows, the record room for 128
    // disks; numbers past that room are not written.
    static NET_DVR_BACKUP_LOG_PARAM LogBackupParam(const std::vector<SRow>& rows);
};

}  // namespace YKConfig

#endif
