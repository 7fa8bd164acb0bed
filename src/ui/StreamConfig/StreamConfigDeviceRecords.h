#ifndef KELO_UI_STREAMCONFIG_STREAMCONFIGDEVICERECORDS_H
#define KELO_UI_STREAMCONFIG_STREAMCONFIGDEVICERECORDS_H

#include "StreamConfig/StreamRecordCopy.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "XRNetSDK.h"

#include "DeviceConfig/CDeviceCfgBusiness.h"

// The device records the camera settings view reads once per camera and
// several pages use, each with its read flag: a page must not take a record
// whose read failed for the device's answer.
class StreamConfigDeviceRecords {
public:
    // Every alarm output slot the device may have, local then IP, and the
    // IP output table.
    struct AlarmOutputs {
        NET_DVR_ALARMOUTCFG_V30 outputs[Kelo7310::CDeviceCfgBusiness::kAlarmOutSlots];
        NET_DVR_IPALARMOUTCFG ipOutputs;
    };

    StreamConfigDeviceRecords();
    StreamConfigDeviceRecords(const StreamConfigDeviceRecords&) = delete;
    StreamConfigDeviceRecords& operator=(const StreamConfigDeviceRecords&) = delete;

    // Zeroed and unread.
    void ResetAll() { m_all.ResetAll(); }
    const StreamConfigPageRecords& All() const { return m_all; }

    // The device type code every device ability question takes; 0 while
    // the device configuration was not read.
    int DeviceType() const { return deviceCfg.read ? deviceCfg.working.wDevType : 0; }

    StreamRecordCopy<NET_DVR_DEVICECFG_V40> deviceCfg;
    StreamRecordCopy<NET_DVR_IPPARACFG_V40> ipParaCfg;
    StreamRecordCopy<AlarmOutputs> alarmOuts;
    StreamRecordCopy<NET_DVR_AUDIO_INPUT_PARAM> audioInput;
    StreamRecordCopy<NET_DVR_VIDEOOUT_V30> videoOut;

private:
    StreamConfigPageRecords m_all;
};

#endif
