#ifndef YK_CONFIG_CAPABILITY_CHANNELENTRYOFVCI_H
#define YK_CONFIG_CAPABILITY_CHANNELENTRYOFVCI_H

#include "CBaseCapability.h"
#include "MainChannel.h"
#include "SubChannelEntry.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// What one video channel offers on each of its streams. Sub streams the
// device said nothing usable about are dropped. The channel number never
// makes it capable. The program's older documents have no transcoding
// stream.
class ChannelEntryOfVCI : public CBaseCapability {
public:
    explicit ChannelEntryOfVCI(const std::string& xml = std::string());
    ~ChannelEntryOfVCI() override;

    void Parse(const std::string& xml);

    unsigned int ChannelNumber = 0;
    KELO_CORE_NS::MainChannel MainChannel;
    std::vector<SubChannelEntry> SubChannelList;
    KELO_CORE_NS::MainChannel EventChannel;
    KELO_CORE_NS::MainChannel Stream3;
    KELO_CORE_NS::MainChannel TranscodeStream;
};

}  // namespace KELO_CORE_NS

#endif
