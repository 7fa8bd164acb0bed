#include "Public/CCustomEvent.h"

namespace KELO_GUI_NS {

namespace {

void RegisterCustomEvent() {
    static const int id = qRegisterMetaType<CCustomEvent>("CCustomEvent&");
    (void)id;
}

}  // namespace

CCustomEvent::CCustomEvent() : QEvent(QEvent::User) { RegisterCustomEvent(); }

CCustomEvent::CCustomEvent(int type) : QEvent(static_cast<QEvent::Type>(type)) { RegisterCustomEvent(); }

}  // namespace KELO_GUI_NS
