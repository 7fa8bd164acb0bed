#include "Public/CCustomEvent.h"

namespace KELO_GUI_NS {

namespace {

// The library runs inside the program, whose own event holds the plain name:
// one name for two types makes the meta-type system warn, and a queued
// signal of either binary could be handed the other's event.
void RegisterCustomEvent() {
    static const int id =
        qRegisterMetaType<CCustomEvent>(KELO_VARIANT_NAME("CCustomEvent&", "YKConfig::CCustomEvent&"));
    (void)id;
}

}  // namespace

CCustomEvent::CCustomEvent() : QEvent(QEvent::User) { RegisterCustomEvent(); }

CCustomEvent::CCustomEvent(int type) : QEvent(static_cast<QEvent::Type>(type)) { RegisterCustomEvent(); }

}  // namespace KELO_GUI_NS
