#ifndef KELOSIM_SIMLANSEARCHDESC_H
#define KELOSIM_SIMLANSEARCHDESC_H

#include <cstdint>
#include <string>

namespace kelosim {

// What the device search library reports of a device beyond its login
// description, and what it needs to reset the device's password.
struct SLanSearchDesc {
    bool lan = true;          // on the local network: the search finds it
    int64_t searchType = -1;  // the reported type; -1: the SDK's device type
    std::string mask = "255.255.255.0";
    std::string gateway;
    std::string ipv6;
    std::string ipv6Gateway;
    int ipv6Prefix = 0;
    std::string dspVersion = "V5.0, build 240101";
    std::string bootTime = "2026-01-01 08:00:00";
    int ability = 0;  // bit 5: default by key file, bit 6: new password by key file
    int netFlag = 0;
    std::string securityCode;  // empty: no reset by security code
    std::string defaultPassword = "12345";
};

}  // namespace kelosim

#endif
