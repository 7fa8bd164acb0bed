/*
 * Passes one page of matrix rows to CRowPageEvent under this class's type number.
 */
#include "devlog/RemoteLogEventMatrix.h"

namespace YKConfig {

RemoteLogEventMatrix::RemoteLogEventMatrix(const QList<CTreeViewItem*>& rows, int delivered, int total)
    : CRowPageEvent(kType, rows, delivered, total) {}

}  // namespace YKConfig
