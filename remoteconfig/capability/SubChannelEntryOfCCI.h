#ifndef YK_CONFIG_CAPABILITY_SUBCHANNELENTRYOFCCI_H
#define YK_CONFIG_CAPABILITY_SUBCHANNELENTRYOFCCI_H

#include "CBaseCapability.h"
#include "VideoResolutionEntry.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// One sub-channel of the current compression document; capable exactly when
// it holds a usable resolution entry.
class SubChannelEntryOfCCI : public CBaseCapability {
public:
    explicit SubChannelEntryOfCCI(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    unsigned int index = 0;
    std::vector<VideoResolutionEntry> VideoResolutionList;  // capable entries only
};

}  // namespace KELO_CORE_NS

#endif
