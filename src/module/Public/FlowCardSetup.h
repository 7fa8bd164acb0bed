#ifndef KELO_MODULE_PUBLIC_FLOWCARDSETUP_H
#define KELO_MODULE_PUBLIC_FLOWCARDSETUP_H

#include <cstdint>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// Which network cards of a device the flow tests measure, as the device
// information views of both binaries show them; each binary builds this
// source in its own namespace. Bonded cards are measured as one (the bond's
// card index); otherwise card 0, and card 1 too when the device uses two.
// The captions are source texts: each view translates them where it shows
// them.
struct SFlowCardSetup {
    const char* firstCaption = nullptr;   // "bonding:" or "LAN1:"
    const char* secondCaption = nullptr;  // "LAN2:", or null without a second test
    uint32_t firstCard = 0;               // card index of the first test
    uint32_t secondCard = 1;              // card index of the second test
    bool second = false;                  // whether the second card is measured
};

SFlowCardSetup FlowCardSetup(bool bonding, int cardCount);

}  // namespace KELO_CORE_NS

#endif
