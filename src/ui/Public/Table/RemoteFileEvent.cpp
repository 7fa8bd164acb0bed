#include "Public/Table/RemoteFileEvent.h"

KELO_WIDGET_NS_BEGIN

RemoteFileEvent::RemoteFileEvent(const QList<CTreeViewItem*>& rows, int delivered, int total)
    : CRowPageEvent(kType, rows, delivered, total) {}

KELO_WIDGET_NS_END
