#include "Public/CStreamPlayerEvent.h"

namespace qKelo7310 {

namespace {

void RegisterCStreamPlayerEvent() {
    static const int id = qRegisterMetaType<CStreamPlayerEvent>("CStreamPlayerEvent&");
    (void)id;
}

}  // namespace

CStreamPlayerEvent::CStreamPlayerEvent() : QEvent(QEvent::User) { RegisterCStreamPlayerEvent(); }

CStreamPlayerEvent::CStreamPlayerEvent(const Kelo7310::CStreamPlayer* player, unsigned value)
    : QEvent(QEvent::User), m_nState(player->GetState()), m_nValue(value) {
    RegisterCStreamPlayerEvent();
}

}  // namespace qKelo7310
