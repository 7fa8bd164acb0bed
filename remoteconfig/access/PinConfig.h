#ifndef YK_CONFIG_ACCESS_PINCONFIG_H
#define YK_CONFIG_ACCESS_PINCONFIG_H

#include "AbsDevConfigWithSameGet.h"

namespace YKConfig {

// The Wi-Fi Protected Setup PIN of the device. Writing asks the device to
// make a new PIN rather than sending one; the page then reads it afresh.
// The record is a secret and is never logged.
class PinConfig : public AbsDevConfigWithSameGet<NET_DVR_PIN_PARAM> {
public:
    PinConfig();
    int SaveStruToDev() override;
};

}  // namespace YKConfig

#endif
