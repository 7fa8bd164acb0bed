#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHHISTORYDATA_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMSEARCHHISTORYDATA_H

#include "AlarmHistoryData.h"
#include "AlarmSearchCondition.h"
#include "CBaseCapability.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The history data search: its conditions and the fields of what it finds.
class AlarmSearchHistoryData : public CBaseCapability {
public:
    explicit AlarmSearchHistoryData(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    YKConfig::AlarmSearchCondition SearchCondition;
    YKConfig::AlarmHistoryData HistoryData;
};

}  // namespace YKConfig

#endif
