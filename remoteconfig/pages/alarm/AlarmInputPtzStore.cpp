/*
 * Turns the PTZ entry tables of an alarm input record into arrays indexed by channel, and back.
 * Loading clears the arrays and then applies the preset, cruise and track tables; saving packs the
 * enabled channels to the front of each table and stores their counts. Between the two, Read and
 * Write exchange one channel's three actions with the caller.
 */
#include "alarm/AlarmInputPtzStore.h"

#include <algorithm>
#include <cstring>

namespace YKConfig {

namespace {

void AlarmInputPtzApply(const NET_DVR_ALARMIN_PTZ_LINK* entries, DWORD count, bool* enabled, int* numbers) {
    const DWORD read = std::min<DWORD>(count, AlarmInputPtzStore::kChannels);
    for (DWORD i = 0; i < read; ++i) {
        const LONG channel = entries[i].lChannel;
        // LONG is signed, so both ends are checked before the value indexes the arrays. An entry
        // filled with 0xFF bytes has channel -1 and is skipped here.
        if (channel < 0 || channel >= AlarmInputPtzStore::kChannels) {
            continue;
        }
        enabled[channel] = true;
        // With two entries for one channel the later wins: 5/3 then 5/7 leaves number 7.
        numbers[channel] = entries[i].lNumber;
    }
}

DWORD AlarmInputPtzWrite(const bool* enabled, const int* numbers, NET_DVR_ALARMIN_PTZ_LINK* entries) {
    // The fill covers kChannels entries, so the table must be that long.
    std::memset(entries, 0xFF, sizeof(NET_DVR_ALARMIN_PTZ_LINK) * AlarmInputPtzStore::kChannels);
    DWORD written = 0;
    for (int l = 0; l < AlarmInputPtzStore::kChannels; ++l) {
        if (enabled[l]) {
            // Channels 2 and 9 enabled with numbers 4 and 7 become entries 0 and 1, and 2 is
            // returned.
            entries[written].lChannel = l;
            entries[written].lNumber = numbers[l];
            ++written;
        }
    }
    return written;
}

}  // namespace

void AlarmInputPtzStore::Clear() {
    std::fill(std::begin(m_preset), std::end(m_preset), false);
    std::fill(std::begin(m_patrol), std::end(m_patrol), false);
    std::fill(std::begin(m_pattern), std::end(m_pattern), false);
    std::fill(std::begin(m_presetNo), std::end(m_presetNo), 1);
    std::fill(std::begin(m_patrolNo), std::end(m_patrolNo), 1);
    std::fill(std::begin(m_patternNo), std::end(m_patternNo), 1);
}

void AlarmInputPtzStore::ConvertPTZParamsFromSDK(const NET_DVR_ALARMINCFG_V40& record) {
    // Applying entries sets flags but resets none, so an earlier record's flags would otherwise
    // remain.
    Clear();
    AlarmInputPtzApply(record.struPreset, record.dwPresetNum, m_preset, m_presetNo);
    AlarmInputPtzApply(record.struCruise, record.dwCruiseNum, m_patrol, m_patrolNo);
    AlarmInputPtzApply(record.struPtzTrack, record.dwPtzTrackNum, m_pattern, m_patternNo);
}

void AlarmInputPtzStore::ConvertPTZParamsToSDK(NET_DVR_ALARMINCFG_V40& record) const {
    record.dwPresetNum = AlarmInputPtzWrite(m_preset, m_presetNo, record.struPreset);
    record.dwCruiseNum = AlarmInputPtzWrite(m_patrol, m_patrolNo, record.struCruise);
    record.dwPtzTrackNum = AlarmInputPtzWrite(m_pattern, m_patternNo, record.struPtzTrack);
}

SAlarmPtzAction AlarmInputPtzStore::Read(int channelIndex) const {
    SAlarmPtzAction action;
    if (channelIndex < 0 || channelIndex >= kChannels) {
        return action;
    }
    action.preset = m_preset[channelIndex];
    action.presetNo = m_presetNo[channelIndex];
    action.patrol = m_patrol[channelIndex];
    action.patrolNo = m_patrolNo[channelIndex];
    action.pattern = m_pattern[channelIndex];
    action.patternNo = m_patternNo[channelIndex];
    return action;
}

void AlarmInputPtzStore::Write(int channelIndex, const SAlarmPtzAction& action) {
    if (channelIndex < 0 || channelIndex >= kChannels) {
        return;
    }
    m_preset[channelIndex] = action.preset;
    m_presetNo[channelIndex] = action.presetNo;
    m_patrol[channelIndex] = action.patrol;
    m_patrolNo[channelIndex] = action.patrolNo;
    m_pattern[channelIndex] = action.pattern;
    m_patternNo[channelIndex] = action.patternNo;
}

}  // namespace YKConfig
