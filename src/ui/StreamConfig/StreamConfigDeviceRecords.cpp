/*
 * Registers the five device records in one list for resetting them together.
 */
#include "StreamConfig/StreamConfigDeviceRecords.h"

StreamConfigDeviceRecords::StreamConfigDeviceRecords() {
    m_all.Add(deviceCfg);
    m_all.Add(ipParaCfg);
    m_all.Add(alarmOuts);
    m_all.Add(audioInput);
    m_all.Add(videoOut);
}
