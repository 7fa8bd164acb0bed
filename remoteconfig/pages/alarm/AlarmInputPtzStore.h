#ifndef YK_CONFIG_PAGES_ALARM_ALARMINPUTPTZSTORE_H
#define YK_CONFIG_PAGES_ALARM_ALARMINPUTPTZSTORE_H

#include "XRNetSDK.h"
#include "alarm/AlarmPtzLinkage.h"

namespace YKConfig {

// The alarm input record's PTZ linkage as per-channel working arrays: the
// record keeps entry tables, which are read once and rewritten whole at
// Save, so a channel never shown keeps what it had.
class AlarmInputPtzStore : public IAlarmPtzStore {
public:
    static constexpr int kChannels = NET_DVR_MAX_ALARMIN_PTZ_V40;

    AlarmInputPtzStore() { Clear(); }

    // Every number 1 and nothing enabled, then the record's entries (at most
    // 512 of each table, whatever the count says; an entry naming a channel
    // outside 0-511 is skipped).
    void ConvertPTZParamsFromSDK(const NET_DVR_ALARMINCFG_V40& record);
    // Every byte of the three tables 0xFF, then one entry per enabled
    // channel in channel order, with the counts.
    void ConvertPTZParamsToSDK(NET_DVR_ALARMINCFG_V40& record) const;

    SAlarmPtzAction Read(int channelIndex) const override;
    void Write(int channelIndex, const SAlarmPtzAction& action) override;

private:
    void Clear();

    bool m_preset[kChannels];
    int m_presetNo[kChannels];
    bool m_patrol[kChannels];
    int m_patrolNo[kChannels];
    bool m_pattern[kChannels];
    int m_patternNo[kChannels];
};

}  // namespace YKConfig

#endif
