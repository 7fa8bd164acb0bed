/*
 * Defines the switch names, each at the index SetSwitch takes.
 */
#include "Public/CPreviewDebugConfig.h"

namespace Kelo7310 {

const char* const CPreviewDebugConfig::kSwitchNames[kSwitchCount] = {"OnStream", "OnDecode", "OnDraw"};

}  // namespace Kelo7310
