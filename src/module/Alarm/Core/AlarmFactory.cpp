/*
 * Turns one raw SDK alarm message into alarm records. DecodeAlarmMessage picks the body structure
 * by command, finds the sender by serial number and hands over to a builder for the general
 * messages or to AddSmartEvent for single-channel events. The builders choose a record class by
 * alarm type and append through AddDeviceRecord or AddChannelRecord, so a message can give no
 * record, one, or one per channel. No state is kept here between calls; devices and storage
 * servers come from their singleton managers.
 */
#include "Alarm/Core/AlarmFactory.h"

#include <cstring>

#include "Alarm/Core/AlarmRecords.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "Log/LogText.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

namespace {

void LogUndefinedType(unsigned int type) {
    KELO_LOG_TEXT(INF, "[tq]SDK未定义的报警类型，可能来源于定制的设备，[%d]", static_cast<int>(type));
}

// The owner is the LSH of a device or of a storage server, and source tells which of the two it
// belongs to.
template <class Record>
void AddDeviceRecord(AlarmRecords& records, CAlarmInfo::Source source, unsigned int owner, const std::string& detail) {
    records.push_back(ShareAlarm(Record::Construct(source, owner, detail)));
}

// The source is fixed to Device, because no storage server alarm here is tied to a channel.
template <class Record>
void AddChannelRecord(AlarmRecords& records, unsigned int device, unsigned int channel, const std::string& detail) {
    records.push_back(ShareAlarm(Record::Construct(CAlarmInfo::Device, device, channel, detail)));
}

// One record per flagged channel: the device name, a blank, the channel name.
template <class Record, class T, std::size_t N>
void AddFlaggedChannels(AlarmRecords& records, CHandle<CDevice>& device, const T (&flags)[N]) {
    std::vector<std::string> names;
    // names and keys are filled in step, so one index serves both; a device without a flagged
    // channel adds no record.
    const std::vector<unsigned int> keys = GetAlarmChannelForDevice(names, device, flags);
    const unsigned int owner = device->GetLSH();
    const std::string prefix = device->GetName() + " ";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        AddChannelRecord<Record>(records, owner, keys[i], prefix + names[i]);
    }
}

// An alarm input: one record per linked channel, or one without a channel.
// The input text brings its own leading blank.
template <class T, std::size_t N>
void AddAlarmInput(AlarmRecords& records, CHandle<CDevice>& device, unsigned int input, const T (&linked)[N]) {
    std::vector<std::string> names;
    const std::vector<unsigned int> keys = GetAlarmChannelForDevice(names, device, linked);
    const unsigned int owner = device->GetLSH();
    const std::string name = device->GetName();
    const std::string inputText = AlarmInputToString(input);
    // The alarm is still recorded when no enabled channel is linked to the input, with kNoChannel
    // in place of a key.
    if (keys.empty()) {
        AddChannelRecord<CSemaphoreAlarmInfo>(records, owner, CAlarmInfo::kNoChannel, name + " " + inputText);
        return;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Input 0 on device Gate with linked channel Door reads "Gate Door A1".
        AddChannelRecord<CSemaphoreAlarmInfo>(records, owner, keys[i], name + " " + names[i] + inputText);
    }
}

// Types 0 to 10, which both general messages of a device share; false for
// any other type.
template <class TLinked, std::size_t NL, class TChannel, std::size_t NC, class TDisk, std::size_t ND>
bool AddDeviceTypeRecords(AlarmRecords& records, CHandle<CDevice>& device, unsigned int type, unsigned int input,
                          const TLinked (&linked)[NL], const TChannel (&channels)[NC], const TDisk (&disks)[ND]) {
    const CAlarmInfo::Source source = CAlarmInfo::Device;
    // True means that the type was recognized, not that a record was made: a MotionDetection
    // message with no flagged channel returns true and leaves records empty, so the caller does
    // not log it as undefined.
    switch (type) {
        case AlarmType::Semaphore:
            AddAlarmInput(records, device, input, linked);
            return true;
        case AlarmType::HDDFull:
            // Disk flags 0 and 2 set give the device name followed by " HDD1 HDD3"; with no flag
            // set the name stands alone.
            AddDeviceRecord<CHDDFullAlarmInfo>(records, source, device->GetLSH(),
                                               device->GetName() + HDDsToString(disks));
            return true;
        case AlarmType::SignalLoss:
            AddFlaggedChannels<CSignalLossAlarmInfo>(records, device, channels);
            return true;
        case AlarmType::MotionDetection:
            AddFlaggedChannels<CMotionDetectionAlarmInfo>(records, device, channels);
            return true;
        case AlarmType::HDDNotFormatted:
            AddDeviceRecord<CHDDNotFormattedAlarmInfo>(records, source, device->GetLSH(),
                                                       device->GetName() + HDDsToString(disks));
            return true;
        case AlarmType::HDDReadAndWriteFailed:
            AddDeviceRecord<CHDDReadAndWriteFailedAlarmInfo>(records, source, device->GetLSH(),
                                                             device->GetName() + HDDsToString(disks));
            return true;
        case AlarmType::MaskAlarm:
            AddFlaggedChannels<CMaskAlarmAlarmInfo>(records, device, channels);
            return true;
        case AlarmType::VideoStandardNotMatch:
            AddDeviceRecord<CVideoStandardNotMatchAlarmInfo>(records, source, device->GetLSH(), device->GetName());
            return true;
        case AlarmType::IllegalAccess:
            AddDeviceRecord<CIllegalAccessAlarmInfo>(records, source, device->GetLSH(), device->GetName());
            return true;
        case AlarmType::VidoSignalExcepted:
            AddFlaggedChannels<CVidoSignalExceptedAlarmInfo>(records, device, channels);
            return true;
        case AlarmType::RecordExcepted:
            AddFlaggedChannels<CRecordExceptedAlarmInfo>(records, device, channels);
            return true;
        default:
            return false;
    }
}

// The newer general message of a storage server: disk and device-wide
// alarms only.
void CreateCommAlarmsV30ForNVR(AlarmRecords& records, CHandle<CNVR>& nvr, const NET_DVR_ALARMINFO_V30& body) {
    // records is not emptied here; DecodeAlarmMessage has done that before the call.
    const CAlarmInfo::Source source = CAlarmInfo::NVR;
    const unsigned int type = body.dwAlarmType;
    switch (type) {
        case AlarmType::HDDFull:
            AddDeviceRecord<CHDDFullAlarmInfo>(records, source, nvr->GetLSH(),
                                               nvr->GetName() + HDDsToString(body.byDiskNumber));
            break;
        case AlarmType::HDDNotFormatted:
            AddDeviceRecord<CHDDNotFormattedAlarmInfo>(records, source, nvr->GetLSH(),
                                                       nvr->GetName() + HDDsToString(body.byDiskNumber));
            break;
        case AlarmType::HDDReadAndWriteFailed:
            AddDeviceRecord<CHDDReadAndWriteFailedAlarmInfo>(records, source, nvr->GetLSH(),
                                                             nvr->GetName() + HDDsToString(body.byDiskNumber));
            break;
        case AlarmType::VideoStandardNotMatch:
            AddDeviceRecord<CVideoStandardNotMatchAlarmInfo>(records, source, nvr->GetLSH(), nvr->GetName());
            break;
        case AlarmType::IllegalAccess:
            AddDeviceRecord<CIllegalAccessAlarmInfo>(records, source, nvr->GetLSH(), nvr->GetName());
            break;
        default:
            // Types up to 10 without a case above, and types 12 and 13, are dropped silently; type
            // 11 and everything above 13 are logged.
            if (type == 11 || type > 13) {
                LogUndefinedType(type);
            }
            break;
    }
}

// A smart event of one channel: the record of class Record when the
// channel byte names an enabled channel of the device.
template <class Record>
void AddSmartEvent(AlarmRecords& records, CHandle<CDevice>& device, unsigned char channelNo) {
    std::vector<std::string> names;
    // The byte is compared with the channel number itself, while the flag arrays are indexed by
    // number minus the first channel number: with a first number of 33, channel 33 is byte 33 here
    // but flag 0 there.
    const std::vector<unsigned int> keys = GetAlarmChannelInfo(names, device, channelNo);
    if (keys.empty()) {
        return;
    }
    AddChannelRecord<Record>(records, device->GetLSH(), keys.front(), device->GetName() + " " + names.front());
}

CHandle<CDevice> LoggedInDevice(const std::string& serial) {
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceBySN(serial);
    // Empty is tested first so that IsLogin is not called through an empty handle; the caller then
    // has one test for unknown and logged-out senders.
    if (device.Empty() || !device->IsLogin()) {
        return CHandle<CDevice>();
    }
    return device;
}

// Views the bytes in place without a copy: the reference lasts only as long as the buffer, and
// Body has to be the structure that belongs to the command.
template <class Body>
const Body& BodyAs(const unsigned char* body) {
    return *reinterpret_cast<const Body*>(body);
}

}  // namespace

std::string AlarmerSerial(const NET_DVR_ALARMER& sender) {
    const char* serial = reinterpret_cast<const char*>(sender.sSerialNumber);
    // A serial that fills the whole field has no terminating zero, so the length is bounded by the
    // field size.
    return std::string(serial, strnlen(serial, sizeof(sender.sSerialNumber)));
}

std::string AlarmInputToString(unsigned int input) {
    if (input < 32) {
        return " A" + std::to_string(input + 1);
    }
    if (input < 160) {
        // Numbering restarts for the second range: input 31 is A32, input 32 gives 32 - 31 = 1 and
        // so D1, and 159 gives D128.
        return " D" + std::to_string(input - 31);
    }
    return std::string();
}

std::vector<unsigned int> GetAlarmChannelInfo(std::vector<std::string>& names, const CHandle<CDevice>& device,
                                              unsigned char channelNo) {
    names.clear();
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    for (const CHandle<CChannel>& channel : channels) {
        // Type 2 marks a zero channel, which is passed over even if its number matches.
        if (channel->GetChannelType() != 2 && channel->GetChannelNo() == static_cast<int>(channelNo)) {
            names.push_back(channel->GetName());
            // The search ends at the first match, so names and the returned keys hold one entry
            // each.
            return {channel->GetLSH()};
        }
    }
    return {};
}

void CreateCommAlarms(AlarmRecords& records, NET_DVR_ALARMER* sender, NET_DVR_ALARMINFO* body) {
    // Emptied before the lookup, so a handle exception leaves no records of an earlier message
    // behind.
    records.clear();
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceBySN(AlarmerSerial(*sender));
    // Dereferenced without a test: an unknown sender ends the message with
    // the handle exception, which the factory logs.
    device.CurrentLink();
    if (!AddDeviceTypeRecords(records, device, body->dwAlarmType, body->dwAlarmInputNumber, body->dwAlarmRelateChannel,
                              body->dwChannel, body->dwDiskNumber)) {
        LogUndefinedType(body->dwAlarmType);
    }
}

void CreateCommAlarmsV30ForDevice(AlarmRecords& records, CHandle<CDevice>& device, NET_DVR_ALARMINFO_V30* body) {
    records.clear();
    const unsigned int type = body->dwAlarmType;
    // The types shared with the older message go first; only what that call does not know reaches
    // the switch below.
    if (AddDeviceTypeRecords(records, device, type, body->dwAlarmInputNumber, body->byAlarmRelateChannel,
                             body->byChannel, body->byDiskNumber)) {
        return;
    }
    switch (type) {
        case AlarmType::RaidExcepted:
            AddDeviceRecord<CRaidExceptedAlarmInfo>(records, CAlarmInfo::Device, device->GetLSH(),
                                                    device->GetName() + HDDsToString(body->byDiskNumber));
            break;
        case AlarmType::ResolutionNotMatch:
            AddFlaggedChannels<CResolutionNotMatchAlarmInfo>(records, device, body->byChannel);
            break;
        default:
            LogUndefinedType(type);
            break;
    }
}

void DecodeAlarmMessage(AlarmRecords& records, int command, const NET_DVR_ALARMER& sender, const unsigned char* body) {
    records.clear();
    const std::string serial = AlarmerSerial(sender);
    switch (command) {
        case COMM_ALARM: {
            // The builder takes non-const pointers, so it gets copies and the caller's message
            // stays untouched.
            NET_DVR_ALARMER copy = sender;
            NET_DVR_ALARMINFO info = BodyAs<NET_DVR_ALARMINFO>(body);
            CreateCommAlarms(records, &copy, &info);
            return;
        }
        case COMM_ALARM_V30: {
            CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceBySN(serial);
            NET_DVR_ALARMINFO_V30 info = BodyAs<NET_DVR_ALARMINFO_V30>(body);
            // A known device settles the message even when it is logged out; the storage servers
            // are searched only if no device has this serial number.
            if (!device.Empty()) {
                if (device->IsLogin()) {
                    CreateCommAlarmsV30ForDevice(records, device, &info);
                }
                return;
            }
            CHandle<CNVR> nvr = CSingleton<CNVRMgr>::Instance()->FindNVRBySN(serial);
            // A storage server with a negative user ID makes no records, as a logged-out device
            // makes none.
            if (!nvr.Empty() && nvr->GetUserID() >= 0) {
                CreateCommAlarmsV30ForNVR(records, nvr, info);
            }
            return;
        }
        default:
            break;
    }

    // From here each command needs a known, logged-in device; the two general messages have
    // returned above because they look up their senders themselves.
    CHandle<CDevice> device = LoggedInDevice(serial);
    if (device.Empty()) {
        return;
    }
    switch (command) {
        case COMM_ALARM_RULE: {
            const auto& rule = BodyAs<NET_VCA_RULE_ALARM>(body);
            // Event types other than 8 and 1 make no record and are not logged.
            if (rule.dwEventType == 8) {
                AddSmartEvent<CVcaIntrusionAlarmInfo>(records, device, rule.byChannel);
            } else if (rule.dwEventType == 1) {
                AddSmartEvent<CVcaTraversePlaneAlarmInfo>(records, device, rule.byChannel);
            }
            break;
        }
        case COMM_UPLOAD_FACESNAP_RESULT:
            AddSmartEvent<CUploadFaceSnapAlarmInfo>(records, device, BodyAs<NET_VCA_FACESNAP_RESULT>(body).byChannel);
            break;
        case COMM_SCENECHANGE_DETECTION_UPLOAD:
            AddSmartEvent<CSceneChangeAlarmInfo>(records, device,
                                                 BodyAs<NET_DVR_SCENECHANGE_DETECTION_RESULT>(body).byChannel);
            break;
        case COMM_ALARM_AUDIOEXCEPTION: {
            const auto& audio = BodyAs<NET_DVR_AUDIOEXCEPTION_ALARM>(body);
            // Only alarm types 2 and 1 are recorded, each as its own class; other values end
            // without a record or a log line.
            if (audio.byAlarmType == 2) {
                AddSmartEvent<CAudioMutationAlarmInfo>(records, device, audio.byChannel);
            } else if (audio.byAlarmType == 1) {
                AddSmartEvent<CAudioExceptionAlarmInfo>(records, device, audio.byChannel);
            }
            break;
        }
        case COMM_ALARM_DEFOCUS:
            AddSmartEvent<CDefocusAlarmInfo>(records, device, BodyAs<NET_DVR_DEFOCUS_ALARM>(body).byChannel);
            break;
        default:
            break;
    }
}

}  // namespace Kelo7310
