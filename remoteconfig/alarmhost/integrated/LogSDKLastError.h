#ifndef YK_CONFIG_ALARMHOST_LOGSDKLASTERROR_H
#define YK_CONFIG_ALARMHOST_LOGSDKLASTERROR_H

namespace YKConfig {

// After a failed network device SDK call: reads the SDK's last error once,
// writes the alarm-host layer's error line with the call's name (and the
// channel, subsystem, trigger or device type it concerned, unless -1), and
// records (1, error) as the calling thread's last error, so that the page
// can show it. Any thread.
void LogSDKLastError(const char* name, int channel);

}  // namespace YKConfig

#endif
