#ifndef KELO_MODULE_ALARM_CORE_ALARMFACTORY_H
#define KELO_MODULE_ALARM_CORE_ALARMFACTORY_H

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Alarm/Core/CAlarmInfo.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

// Turning one SDK alarm message into typed alarm records. The sender is
// known only by the serial number that comes with the message. Runs on the
// factory's worker; a device, channel or storage server deleted meanwhile
// throws CHandleException out of these functions, which ends that message.
namespace Kelo7310 {

using AlarmRecords = std::vector<std::shared_ptr<CAlarmInfo>>;

// The records of one message (records is emptied first). Commands without
// rules, and senders that are unknown or logged out, make nothing.
void DecodeAlarmMessage(AlarmRecords& records, int command, const NET_DVR_ALARMER& sender, const unsigned char* body);

// The serial number of the sender: up to its first zero byte, at most the
// 48 bytes of the field.
std::string AlarmerSerial(const NET_DVR_ALARMER& sender);

// The general message. The device of the serial number is used without
// asking whether it exists or is logged in.
void CreateCommAlarms(AlarmRecords& records, NET_DVR_ALARMER* sender, NET_DVR_ALARMINFO* body);
// The newer general message of a device that is known and logged in.
void CreateCommAlarmsV30ForDevice(AlarmRecords& records, CHandle<CDevice>& device, NET_DVR_ALARMINFO_V30* body);

// The first enabled channel other than a zero channel whose number is
// channelNo: its key, and its name appended to names (emptied first).
std::vector<unsigned int> GetAlarmChannelInfo(std::vector<std::string>& names, const CHandle<CDevice>& device,
                                              unsigned char channelNo);

// The enabled channels other than zero channels whose flag is 1, in the
// device's order. A channel's flag sits at its number minus the device's
// first channel number; a channel whose index falls outside the array is
// not taken.
template <class T, std::size_t N>
std::vector<unsigned int> GetAlarmChannelForDevice(std::vector<std::string>& names, const CHandle<CDevice>& device,
                                                   const T (&flags)[N]) {
    names.clear();
    std::vector<unsigned int> keys;
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    const long first = device->GetChannelStartNo();
    for (const CHandle<CChannel>& channel : channels) {
        if (channel->GetChannelType() == 2) {
            continue;
        }
        const long index = static_cast<long>(channel->GetChannelNo()) - first;
        if (index < 0 || index >= static_cast<long>(N) || flags[index] != 1) {
            continue;
        }
        keys.push_back(channel->GetLSH());
        names.push_back(channel->GetName());
    }
    return keys;
}

// " HDD<n>" for each set disk flag, n being the index plus one.
template <class T, std::size_t N>
std::string HDDsToString(const T (&flags)[N]) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (flags[i] == 1) {
            text += " HDD";
            text += std::to_string(i + 1);
        }
    }
    return text;
}

// " A1" to " A32" for the device's own inputs 0 to 31, " D1" to " D128" for
// the inputs of IP channels 32 to 159, empty beyond.
std::string AlarmInputToString(unsigned int input);

}  // namespace Kelo7310

#endif
