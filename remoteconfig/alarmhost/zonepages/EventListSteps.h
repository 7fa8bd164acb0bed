#ifndef KELO_REMOTECONFIG_ALARMHOST_ZONEPAGES_EVENTLISTSTEPS_H
#define KELO_REMOTECONFIG_ALARMHOST_ZONEPAGES_EVENTLISTSTEPS_H

#include <vector>

#include "zonepages/EventMaskRules.h"

namespace YKConfig {

class CTableView;

// A check list of switching events, one row per event the rules give, each
// row carrying its event's value.
void FillEventList(CTableView* list, const std::vector<SEventRow>& rows);

}  // namespace YKConfig

#endif
