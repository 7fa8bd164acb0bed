#ifndef KELO_UI_PUBLIC_TABLE_REMOTELOGEVENT_H
#define KELO_UI_PUBLIC_TABLE_REMOTELOGEVENT_H

#include "Public/Table/CRowPageEvent.h"

KELO_WIDGET_NS_BEGIN

// One page of log rows found by a search.
class RemoteLogEvent : public CRowPageEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1001);

    RemoteLogEvent(const QList<CTreeViewItem*>& rows, int delivered, int total);
};

KELO_WIDGET_NS_END

#endif
