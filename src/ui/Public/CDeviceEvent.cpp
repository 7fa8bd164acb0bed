#include "Public/CDeviceEvent.h"

namespace qKelo7310 {

namespace {

// Queued signals with a non-const reference parameter copy the event
// through this registration; Qt keeps the first one of a name.
void RegisterDeviceEvent() {
    static const int id = qRegisterMetaType<CDeviceEvent>("CDeviceEvent&");
    (void)id;
}

}  // namespace

CDeviceEvent::CDeviceEvent() : QEvent(QEvent::User) { RegisterDeviceEvent(); }

CDeviceEvent::CDeviceEvent(const Kelo7310::CHandle<Kelo7310::CDevice>& device)
    : QEvent(QEvent::User), m_hDevice(device) {
    RegisterDeviceEvent();
    m_nState = m_hDevice->GetState();
}

void CDeviceEvent::SetDevice(const Kelo7310::CHandle<Kelo7310::CDevice>& device) { m_hDevice = device; }

}  // namespace qKelo7310
