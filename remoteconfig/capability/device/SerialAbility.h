#ifndef YK_CONFIG_CAPABILITY_SERIALABILITY_H
#define YK_CONFIG_CAPABILITY_SERIALABILITY_H

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The option lists of one RS-232 port: the tokens the device accepts for
// each line setting and for the port's working mode.
class RS232Entry : public CBaseCapability {
public:
    explicit RS232Entry(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement baudRate;
    OptElement dataBit;
    OptElement stopBit;
    OptElement parity;
    OptElement flowcontrol;
    OptElement workMode;
};

// The RS-232 part: how many ports the device has and their option lists.
class RS232 : public CBaseCapability {
public:
    explicit RS232(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int RS232Num = 0;
    std::vector<RS232Entry> RS232Entries;
};

// The serial-port capability document.
class SerialAbility : public CBaseCapability {
public:
    explicit SerialAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    KELO_CORE_NS::RS232 RS232;
};

}  // namespace KELO_CORE_NS

#endif
