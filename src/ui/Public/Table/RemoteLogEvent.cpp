#include "Public/Table/RemoteLogEvent.h"

KELO_WIDGET_NS_BEGIN

RemoteLogEvent::RemoteLogEvent(const QList<CTreeViewItem*>& rows, int delivered, int total)
    : CRowPageEvent(kType, rows, delivered, total) {}

KELO_WIDGET_NS_END
