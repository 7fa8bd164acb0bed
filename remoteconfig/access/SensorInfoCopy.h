#ifndef YK_CONFIG_ACCESS_SENSORINFOCOPY_H
#define YK_CONFIG_ACCESS_SENSORINFOCOPY_H

#include <map>
#include <vector>

#include "AbsStreamConfigWithSameGet.h"

namespace YKConfig {

// An alarm panel's analog sensor, whose copy to other sensors carries every
// setting but the target's own name and its valid flag: the panel decides
// whether a sensor is fitted, and two sensors sharing a name could not be
// told apart on the pages.
class SensorInfoCopy : public AbsStreamConfigWithSameGet<NET_DVR_SENSOR_INFO> {
public:
    SensorInfoCopy(int getCommand, int setCommand);

    std::map<int, int> CopyToWithError(int source, const std::vector<int>& targets) override;
};

}  // namespace YKConfig

#endif
