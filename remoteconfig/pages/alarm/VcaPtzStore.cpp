#include "alarm/VcaPtzStore.h"

namespace YKConfig {

SAlarmPtzAction VcaPtzStore::Read(int channelIndex) const {
    SAlarmPtzAction action;
    if (channelIndex < 0 || channelIndex >= kChannels) {
        return action;
    }
    action.preset = m_record.byEnablePreset[channelIndex] != 0;
    action.presetNo = m_record.byPresetNo[channelIndex];
    action.patrol = m_record.byEnableCruise[channelIndex] != 0;
    action.patrolNo = m_record.byCruiseNo[channelIndex];
    action.pattern = m_record.byEnablePtzTrack[channelIndex] != 0;
    action.patternNo = m_record.byPtzTrack[channelIndex];
    return action;
}

void VcaPtzStore::Write(int channelIndex, const SAlarmPtzAction& action) {
    if (channelIndex < 0 || channelIndex >= kChannels) {
        return;
    }
    m_record.byEnablePreset[channelIndex] = action.preset ? 1 : 0;
    m_record.byPresetNo[channelIndex] = static_cast<BYTE>(action.presetNo);
    m_record.byEnableCruise[channelIndex] = action.patrol ? 1 : 0;
    m_record.byCruiseNo[channelIndex] = static_cast<BYTE>(action.patrolNo);
    m_record.byEnablePtzTrack[channelIndex] = action.pattern ? 1 : 0;
    m_record.byPtzTrack[channelIndex] = static_cast<BYTE>(action.patternNo);
}

}  // namespace YKConfig
