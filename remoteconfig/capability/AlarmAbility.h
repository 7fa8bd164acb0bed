#ifndef YK_CONFIG_CAPABILITY_ALARMABILITY_H
#define YK_CONFIG_CAPABILITY_ALARMABILITY_H

#include "CBaseCapability.h"
#include "channelEntry.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// Which auxiliary alarms each channel offers. Capable once it holds an
// entry. A second Parse appends its entries behind the first ones: callers
// that want the answer alone assign a fresh document first.
class AlarmAbility : public CBaseCapability {
public:
    explicit AlarmAbility(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    std::vector<channelEntry> channelEntryList;  // document order, not merged
};

}  // namespace KELO_CORE_NS

#endif
