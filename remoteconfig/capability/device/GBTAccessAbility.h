#ifndef YK_CONFIG_CAPABILITY_GBTACCESSABILITY_H
#define YK_CONFIG_CAPABILITY_GBTACCESSABILITY_H

// How a device registers with a GB/T 28181 platform (root
// GBT28181AccessAbility): the settings it offers and their limits. The
// access page takes its input lengths from the maxima of the length ranges,
// its accepted values from the period ranges, and its stream choices from
// streamType ("mainstream", "substream", "stream3"). The device window hides
// the page when the document is not capable.

#include "CBaseCapability.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// Most ranges count for the element whenever they are found, even at 0/0;
// the server identifier, user name and alarm input identifier lengths never
// do.
class GBTAccessCfg : public CBaseCapability {
public:
    explicit GBTAccessCfg(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement enable;
    MinMaxElement localSipPort;
    MinMaxElement serverIDLen;
    MinMaxElement serverDomainLen;
    OptElement addressType;
    MinMaxElement serverSipPort;
    MinMaxElement sipUserNameLen;
    MinMaxElement sipAuthenticateIDLen;
    MinMaxElement sipAuthenticatePasswdLen;
    MinMaxElement registerValid;
    MinMaxElement heartbeatInterval;
    MinMaxElement maxHeartbeatTimeOut;
    OptElement streamType;
    MinMaxElement cameraNoCompressionIDLen;
    MinMaxElement alarmInputCompressionIDLen;
};

class GBTAccessAbility : public CBaseCapability {
public:
    explicit GBTAccessAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    GBTAccessCfg gbtAccessCfg;
};

}  // namespace KELO_CORE_NS

#endif
