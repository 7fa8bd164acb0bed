#include "Public/Table/RemoteSnapshotEvent.h"

KELO_WIDGET_NS_BEGIN

RemoteSnapshotEvent::RemoteSnapshotEvent(const QList<CTreeViewItem*>& rows, int delivered, int total)
    : CRowPageEvent(kType, rows, delivered, total) {}

KELO_WIDGET_NS_END
