#ifndef KELO_UI_PUBLIC_CDEVICEEVENT_H
#define KELO_UI_PUBLIC_CDEVICEEVENT_H

#include <QEvent>
#include <QMetaType>

#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandle.h"

namespace qKelo7310 {

// A snapshot of a device's state taken while it notifies, for the GUI
// thread: the state as published during the notification (0 outside one),
// and the device's handle, which still follows the link, so the GUI side sees
// a relink or a deletion when it reads.
class CDeviceEvent : public QEvent {
public:
    CDeviceEvent();
    // The handle must not be empty: the device is read through it.
    explicit CDeviceEvent(const Kelo7310::CHandle<Kelo7310::CDevice>& device);

    // Shares the given handle's link; the state stays.
    void SetDevice(const Kelo7310::CHandle<Kelo7310::CDevice>& device);

    int m_nState = 0;
    Kelo7310::CHandle<Kelo7310::CDevice> m_hDevice;
};

}  // namespace qKelo7310

Q_DECLARE_METATYPE(qKelo7310::CDeviceEvent)

#endif
