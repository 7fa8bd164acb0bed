#ifndef YK_CONFIG_ACCESS_SECONDFTPV40CONFIG_H
#define YK_CONFIG_ACCESS_SECONDFTPV40CONFIG_H

#include "FTPV40Config.h"

namespace YKConfig {

// The second FTP server: the same record and calls, server index 1, and
// copies of its own.
class SecondFTPV40Config : public FTPV40Config {
public:
    SecondFTPV40Config() : FTPV40Config(1) {}
};

}  // namespace YKConfig

#endif
