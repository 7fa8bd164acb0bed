#ifndef YK_CONFIG_CAPABILITY_IPACCESSCONFIGFILEABILITY_H
#define YK_CONFIG_CAPABILITY_IPACCESSCONFIGFILEABILITY_H

// Import and export of the IP-channel configuration file (root
// IPAccessConfigFileAbility) and the error details they report; the
// maintenance page offers both when the document is capable.

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// One direction of the file transfer, read alike under any root: "true"
// sets enabled and never clears it; the element is capable whenever enabled
// is there.
template <int Direction>
class ConfigFileTransfer : public CBaseCapability {
public:
    explicit ConfigFileTransfer(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    bool enabled = false;
};

using ImportConfigFile = ConfigFileTransfer<0>;
using ExportConfigFile = ConfigFileTransfer<1>;

extern template class ConfigFileTransfer<0>;
extern template class ConfigFileTransfer<1>;

// Each flag is whether its text is "true", so a later parse can clear it.
class ErrInfo : public CBaseCapability {
public:
    explicit ErrInfo(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool supportRow = false;
    bool supportErrNo = false;
};

class IPAccessConfigFileAbility : public CBaseCapability {
public:
    explicit IPAccessConfigFileAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    ImportConfigFile importConfigFile;
    ExportConfigFile exportConfigFile;
    ErrInfo errInfo;
};

}  // namespace KELO_CORE_NS

#endif
