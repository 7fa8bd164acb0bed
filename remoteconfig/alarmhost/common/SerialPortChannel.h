#ifndef YK_CONFIG_ALARMHOST_COMMON_SERIALPORTCHANNEL_H
#define YK_CONFIG_ALARMHOST_COMMON_SERIALPORTCHANNEL_H

namespace YKConfig {

// The panel addresses a device on its RS-485 bus by one channel word: the
// port number in the high 16 bits, the slot in the low 16, both counted
// from 1 (port 2, slot 3 is 2 x 65536 + 3). The RS-485 slot page, the
// external device limit page and the external device status share it, so
// no page reaches another port's device.
unsigned int SerialPortChannel(int port, int slot);

}  // namespace YKConfig

#endif
