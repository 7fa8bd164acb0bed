#ifndef YK_CONFIG_PAGES_STORAGE_CDEVICELOGBACKUPRULES_H
#define YK_CONFIG_PAGES_STORAGE_CDEVICELOGBACKUPRULES_H

#include <cstdint>

#include <QByteArray>
#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The log backup dialog's records without widgets: the backup devices a
// list holds, their descriptions, and what each progress answer means.
class CDeviceLogBackupRules {
public:
    static constexpr int kBackupType = NET_DVR_BACKUP_LOG;
    static constexpr int kPollMs = 1000;

    // The devices a list names, at most its 256 entries.
    static int Listed(const NET_DVR_DISKABILITY_LIST& list);
    // The entry's description as its bytes stand, up to its first zero or
    // all 32 of them.
    static QByteArray Description(const NET_DVR_DESC_NODE& node);
    static QString FreeSpaceText(const NET_DVR_DESC_NODE& node);
    // The description into the parameter, byte for byte.
    static void SetTarget(NET_DVR_BACKUP_LOG_PARAM& param, const NET_DVR_DESC_NODE& node);

    enum class EPoll {
        Progress,  // 0 to 99: the bar shows it
        Complete,  // 100
        Abnormal,  // 101, 400, above 499, or nothing usable for CBackupPoll's bound
        GoesOn,    // 102 to 399, 401 to 499, or a failed query
    };
    struct SPoll {
        EPoll step = EPoll::GoesOn;
        int percent = -1;  // the bar's value, -1 to leave it
    };
    // One poll: `answered` whether the query succeeded; `lastAnswer` the
    // clock tick of the start or of the last percent up to 100, updated
    // here. A percent that holds keeps the backup going.
    static SPoll Poll(bool answered, uint32_t state, int64_t now, int64_t& lastAnswer);
};

}  // namespace YKConfig

#endif
