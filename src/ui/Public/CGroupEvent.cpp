#include "Public/CGroupEvent.h"

#include "Public/CHandleException.h"

namespace qKelo7310 {

namespace {

void RegisterCGroupEvent() {
    static const int id = qRegisterMetaType<CGroupEvent>("CGroupEvent&");
    (void)id;
}

}  // namespace

CGroupEvent::CGroupEvent() : QEvent(QEvent::User) { RegisterCGroupEvent(); }

CGroupEvent::CGroupEvent(const Kelo7310::CHandle<Kelo7310::CGroup>& group) : QEvent(QEvent::User), m_hGroup(group) {
    RegisterCGroupEvent();
    // The group may go between the test and the read; it then counts as gone.
    try {
        if (!m_hGroup.Empty()) {
            m_nState = m_hGroup->GetState();
        }
    } catch (const Kelo7310::CHandleException&) {
        m_nState = 0;
    }
}

}  // namespace qKelo7310
