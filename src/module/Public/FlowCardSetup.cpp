#include "Public/FlowCardSetup.h"

namespace KELO_CORE_NS {

namespace {

// The card index under which a device measures its bonded cards.
constexpr uint32_t kFlowBondedCards = 0x80000000u;

}  // namespace

SFlowCardSetup FlowCardSetup(bool bonding, int cardCount) {
    SFlowCardSetup setup;
    if (bonding) {
        setup.firstCard = kFlowBondedCards;
        setup.firstCaption = "bonding:";
        return setup;
    }
    setup.firstCaption = "LAN1:";
    if (cardCount == 2) {
        setup.second = true;
        setup.secondCaption = "LAN2:";
    }
    return setup;
}

}  // namespace KELO_CORE_NS
