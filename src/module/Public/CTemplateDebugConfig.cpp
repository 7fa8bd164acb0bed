/*
 * Names the debug switches; entry 0 is the one IsTemplateOn numbers 1.
 */
#include "Public/CTemplateDebugConfig.h"

namespace Kelo7310 {

const char* const CTemplateDebugConfig::kSwitchNames[kSwitchCount] = {"OnTemp1", "OnTemp2", "OnTemp3", "OnTemp4",
                                                                      "OnTemp5"};

}  // namespace Kelo7310
