#ifndef YK_CONFIG_CAPABILITY_SUBCHANNELENTRY_H
#define YK_CONFIG_CAPABILITY_SUBCHANNELENTRY_H

#include "MainChannel.h"

#include <string>

namespace KELO_CORE_NS {

// One sub stream of a channel: a stream with its index, which may stand
// anywhere among the stream's children; a present index makes it capable.
class SubChannelEntry : public MainChannel {
public:
    // Reads the stream and its index.
    explicit SubChannelEntry(const std::string& xml = std::string());
    ~SubChannelEntry() override;

    // Reads the index only.
    void Parse(const std::string& xml);

    unsigned int index = 0;
};

}  // namespace KELO_CORE_NS

#endif
