#include "Public/CStreamEvent.h"

#include "Public/CHandleException.h"

namespace qKelo7310 {

namespace {

void RegisterCStreamEvent() {
    static const int id = qRegisterMetaType<CStreamEvent>("CStreamEvent&");
    (void)id;
}

}  // namespace

CStreamEvent::CStreamEvent() : QEvent(QEvent::User) { RegisterCStreamEvent(); }

CStreamEvent::CStreamEvent(const Kelo7310::CHandle<Kelo7310::CStream>& stream)
    : QEvent(QEvent::User), m_hStream(stream) {
    RegisterCStreamEvent();
    // The stream may go between the test and the read; it then counts as gone.
    try {
        if (!m_hStream.Empty()) {
            m_nState = m_hStream->GetState();
        }
    } catch (const Kelo7310::CHandleException&) {
        m_nState = 0;
    }
}

}  // namespace qKelo7310
