/*
 * Converts the tamper page's form values into the words and the area its record stores, and a
 * stored sensitivity back for the slider. The functions share no state, and numbers out of range
 * are pulled into range, not refused.
 */
#include "event/CEventCoverRules.h"

#include <algorithm>

namespace YKConfig {

namespace {

// One side of the area: its start and length kept inside 0..limit.
void CoverClampSpan(WORD& start, WORD& length, int limit) {
    // With a limit of 704, start 700 and length 50 become 700 and 4; a start of 800 becomes 704
    // with length 0.
    const int from = std::min<int>(start, limit);
    start = static_cast<WORD>(from);
    length = static_cast<WORD>(std::min<int>(length, limit - from));
}

}  // namespace

int CEventCoverRules::SliderValue(DWORD word) {
    if (word == 0) {
        return kMinSensitivity;
    }
    // The comparison is unsigned, so a huge word ends at 3 instead of turning negative in the
    // cast.
    return static_cast<int>(std::min<DWORD>(word, kMaxSensitivity));
}

DWORD CEventCoverRules::StoredWord(bool enabled, int slider) {
    return enabled ? static_cast<DWORD>(std::clamp(slider, kMinSensitivity, kMaxSensitivity)) : 0;
}

DWORD CEventCoverRules::HandleWord(const CEventLinkageRules::BoxStates& boxes, int deviceType) {
    std::set<CEventLinkageRules::EBox> zeroed;
    if (deviceType == CEventLinkageRules::kStorageServerType) {
        zeroed.insert(CEventLinkageRules::EBox::Monitor);
    }
    return CEventLinkageRules::WordOf(boxes, CEventLinkageRules::PictureBits(), zeroed);
}

void CEventCoverRules::ClampArea(NET_DVR_HIDEALARM_V40& tamper, int referenceHeight) {
    CoverClampSpan(tamper.wHideAlarmAreaTopLeftX, tamper.wHideAlarmAreaWidth, kDeviceWidth);
    CoverClampSpan(tamper.wHideAlarmAreaTopLeftY, tamper.wHideAlarmAreaHeight, 2 * referenceHeight);
}

}  // namespace YKConfig
