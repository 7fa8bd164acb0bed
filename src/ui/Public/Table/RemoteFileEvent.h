#ifndef KELO_UI_PUBLIC_TABLE_REMOTEFILEEVENT_H
#define KELO_UI_PUBLIC_TABLE_REMOTEFILEEVENT_H

#include "Public/Table/CRowPageEvent.h"

KELO_WIDGET_NS_BEGIN

// One page of record-file rows found by a search.
class RemoteFileEvent : public CRowPageEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1002);

    RemoteFileEvent(const QList<CTreeViewItem*>& rows, int delivered, int total);
};

KELO_WIDGET_NS_END

#endif
