#include "common/SerialPortChannel.h"

namespace YKConfig {

unsigned int SerialPortChannel(int port, int slot) {
    return (static_cast<unsigned int>(port) << 16) | (static_cast<unsigned int>(slot) & 0xFFFFu);
}

}  // namespace YKConfig
