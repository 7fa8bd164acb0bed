#ifndef YK_CONFIG_BASE_WINDOWDEVICETYPE_H
#define YK_CONFIG_BASE_WINDOWDEVICETYPE_H

namespace YKConfig {

// The device-type families that pick a configuration window, beside the
// matrix encoders and main panels (MatrixDeviceType.h). The families do not
// overlap. Pure; callable from any thread.

// Alarm hosts: 141-148 and 601-700.
bool IsAlarmDevice(int deviceType);
bool IsDecoderDev(int deviceType);
bool IsZHVServer(int deviceType);
// The matrix's alarm host (121), whose window kind the request names apart.
bool IsMatrixAlarm(int deviceType);
bool IsMatrixDecoder(int deviceType);

}  // namespace YKConfig

#endif
