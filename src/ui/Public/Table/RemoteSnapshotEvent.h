#ifndef KELO_UI_PUBLIC_TABLE_REMOTESNAPSHOTEVENT_H
#define KELO_UI_PUBLIC_TABLE_REMOTESNAPSHOTEVENT_H

#include "Public/Table/CRowPageEvent.h"

KELO_WIDGET_NS_BEGIN

// One page of picture rows found by a search.
class RemoteSnapshotEvent : public CRowPageEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1003);

    RemoteSnapshotEvent(const QList<CTreeViewItem*>& rows, int delivered, int total);
};

KELO_WIDGET_NS_END

#endif
