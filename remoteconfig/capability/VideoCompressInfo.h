#ifndef YK_CONFIG_CAPABILITY_VIDEOCOMPRESSINFO_H
#define YK_CONFIG_CAPABILITY_VIDEOCOMPRESSINFO_H

#include "CBaseCapability.h"
#include "ChannelEntryOfVCI.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The video part of the compression capability: one entry per video channel
// in document order, kept whether or not the device said anything usable
// about the channel; capable when the list holds an entry.
class VideoCompressInfo : public CBaseCapability {
public:
    explicit VideoCompressInfo(const std::string& xml = std::string());
    ~VideoCompressInfo() override;

    void Parse(const std::string& xml);

    std::vector<ChannelEntryOfVCI> ChannelList;
};

}  // namespace KELO_CORE_NS

#endif
