#ifndef KELO_UI_PUBLIC_CSTREAMEVENT_H
#define KELO_UI_PUBLIC_CSTREAMEVENT_H

#include <QEvent>
#include <QMetaType>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

namespace qKelo7310 {

// A snapshot of a camera's state taken while it notifies, for the GUI
// thread: the state as published during the notification (0 outside one),
// and the camera's handle, which still follows the link, so the GUI side sees
// a relink or a deletion when it reads.
class CStreamEvent : public QEvent {
public:
    CStreamEvent();
    // An empty handle gives state 0.
    explicit CStreamEvent(const Kelo7310::CHandle<Kelo7310::CStream>& stream);

    int m_nState = 0;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
};

}  // namespace qKelo7310

Q_DECLARE_METATYPE(qKelo7310::CStreamEvent)

#endif
