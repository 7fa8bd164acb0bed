#ifndef YK_CONFIG_PAGES_ALARM_VCAPTZSTORE_H
#define YK_CONFIG_PAGES_ALARM_VCAPTZSTORE_H

#include "XRNetSDK.h"
#include "alarm/AlarmPtzLinkage.h"

namespace YKConfig {

// The smart-detection record's PTZ linkage, edited in the record itself:
// six 64-byte arrays by channel index. Nothing outside them is touched,
// and a channel index the arrays do not reach reads as no action.
class VcaPtzStore : public IAlarmPtzStore {
public:
    static constexpr int kChannels = NET_DVR_VCA_DETION_CHANNELS;

    explicit VcaPtzStore(NET_DVR_VCA_DETION_CFG& record) : m_record(record) {}

    SAlarmPtzAction Read(int channelIndex) const override;
    void Write(int channelIndex, const SAlarmPtzAction& action) override;

private:
    NET_DVR_VCA_DETION_CFG& m_record;
};

}  // namespace YKConfig

#endif
