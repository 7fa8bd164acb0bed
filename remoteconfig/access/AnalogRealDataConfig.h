#ifndef YK_CONFIG_ACCESS_ANALOGREALDATACONFIG_H
#define YK_CONFIG_ACCESS_ANALOGREALDATACONFIG_H

#include "AbstractStreamConfig.h"

namespace YKConfig {

// The live values of one analog sensor of an alarm panel; read only.
class AnalogRealDataConfig : public AbstractStreamConfig<NET_DVR_SENSOR_ALARM> {
public:
    int GetStruFromDev(int channel) override;
    int SaveStruToDev(int channel) override;
};

}  // namespace YKConfig

#endif
