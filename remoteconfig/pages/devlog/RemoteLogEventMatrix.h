#ifndef YK_CONFIG_PAGES_DEVLOG_REMOTELOGEVENTMATRIX_H
#define YK_CONFIG_PAGES_DEVLOG_REMOTELOGEVENTMATRIX_H

#include "Public/Table/CRowPageEvent.h"

namespace YKConfig {

// One page of matrix log rows found by the matrix log page's search. It
// shares its number with the device log page's rows; the pages tell the
// two apart by class.
class RemoteLogEventMatrix : public CRowPageEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1001);

    RemoteLogEventMatrix(const QList<CTreeViewItem*>& rows, int delivered, int total);
};

}  // namespace YKConfig

#endif
