#ifndef YK_CONFIG_CAPABILITY_CURRENTCOMPRESSINFO_H
#define YK_CONFIG_CAPABILITY_CURRENTCOMPRESSINFO_H

#include "CBaseCapability.h"
#include "MinMaxOrRangeElement.h"
#include "RangeElement.h"
#include "SubChannelEntryOfCCI.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// What a channel offers for its current compression settings. The channel
// number never makes it capable; the lists of integers are replaced whenever
// their element is present, the sub-channel list grows with every Parse.
class CurrentCompressInfo : public CBaseCapability {
public:
    explicit CurrentCompressInfo(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    unsigned int ChannelNumber = 0;
    std::vector<int> VideoEncodeType;
    std::vector<int> VideoResolution;
    RangeElement VideoFrameRate;
    MinMaxOrRangeElement VideoBitrate;
    std::vector<SubChannelEntryOfCCI> SubChannelList;  // capable entries only
};

}  // namespace KELO_CORE_NS

#endif
