#ifndef YK_CONFIG_PAGES_EVENT_CEVENTCOVERRULES_H
#define YK_CONFIG_PAGES_EVENT_CEVENTCOVERRULES_H

#include "XRNetSDK.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

// What only the tamper page decides, without widgets: its sensitivity word
// (0 off, 1-3 on at that sensitivity) against the slider, its linkage word
// and the drawn area as the device takes it.
class CEventCoverRules {
public:
    CEventCoverRules() = delete;

    static constexpr int kMinSensitivity = 1;
    static constexpr int kMaxSensitivity = 3;
    // The preview's reference width in device coordinates (twice 352).
    static constexpr int kDeviceWidth = 704;

    // The slider shows a stored word of 0 (off) as 1.
    static int SliderValue(DWORD word);
    static DWORD StoredWord(bool enabled, int slider);
    // Bits 0-5; the monitor warning never on a storage server.
    static DWORD HandleWord(const CEventLinkageRules::BoxStates& boxes, int deviceType);
    // The preview's whole area is 288 pixels high whatever the standard: an
    // area is kept inside the channel's picture (704 wide, twice the
    // reference height high) before it is stored.
    static void ClampArea(NET_DVR_HIDEALARM_V40& tamper, int referenceHeight);
};

}  // namespace YKConfig

#endif
