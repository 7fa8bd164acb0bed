#ifndef KELO_UI_PUBLIC_CGROUPEVENT_H
#define KELO_UI_PUBLIC_CGROUPEVENT_H

#include <QEvent>
#include <QMetaType>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"

namespace qKelo7310 {

// A snapshot of a group's state taken while it notifies, for the GUI
// thread: the state as published during the notification (0 outside one),
// and the group's handle, which still follows the link, so the GUI side sees
// a relink or a deletion when it reads.
class CGroupEvent : public QEvent {
public:
    CGroupEvent();
    // An empty handle gives state 0.
    explicit CGroupEvent(const Kelo7310::CHandle<Kelo7310::CGroup>& group);

    int m_nState = 0;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hGroup;
};

}  // namespace qKelo7310

Q_DECLARE_METATYPE(qKelo7310::CGroupEvent)

#endif
