#ifndef YK_CONFIG_CAPABILITY_ALARMHOST_ALARMHISTORYDATA_H
#define YK_CONFIG_CAPABILITY_ALARMHOST_ALARMHISTORYDATA_H

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "OptElement.h"

#include <string>

static_assert(kKeloLibraryBuild, "the alarm panel capabilities are the library's own");

namespace YKConfig {

// The fields of a record a history data search finds.
class AlarmHistoryData : public CBaseCapability {
public:
    explicit AlarmHistoryData(const std::string& xml = std::string());

    // xml: the element's own markup, whatever its name; an empty text changes
    // nothing.
    void Parse(const std::string& xml);

    bool time = false;
    OptElement chanType;
    MinMaxAttributeElement chanNo;
    MinMaxAttributeElement subChanNo;
    MinMaxAttributeElement variableNo;
    MinMaxAttributeElement pointNo;
    bool data = false;
};

}  // namespace YKConfig

#endif
