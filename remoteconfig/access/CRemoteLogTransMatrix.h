#ifndef YK_CONFIG_ACCESS_CREMOTELOGTRANSMATRIX_H
#define YK_CONFIG_ACCESS_CREMOTELOGTRANSMATRIX_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The texts of a matrix's log entries for the matrix log search. A matrix
// numbers its minor codes once for every major type, unlike the recorders,
// so the table is keyed by the minor code alone. Texts are translated in
// the context "QObject" at each call, where they meet the recorders' texts
// of the same wording and share their translations; a code without a row
// gives an empty text. No state: any number of them may work on any thread.
class CRemoteLogTransMatrix {
public:
    CRemoteLogTransMatrix() = default;
    virtual ~CRemoteLogTransMatrix() = default;

    // "%04d-%02d-%02d %02d:%02d:%02d", untranslated; fields out of range
    // are printed whole.
    QString GetLogTime(NET_DVR_TIME time) const;
    QString GetLogMajorType(int major) const;
    QString GetLogMinorType(int minor) const;
    // The number the entry's channel cell shows: an alarm input or output
    // event names its port, anything else the channel. Passed on unchecked:
    // 0 (none) and 65535 (every output) mean something to the caller.
    int GetChannelNo(const NET_DVR_LOG_MATRIX& log) const;
};

}  // namespace YKConfig

#endif
