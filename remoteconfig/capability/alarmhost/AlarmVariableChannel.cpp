#include "AlarmVariableChannel.h"

#include "CapabilityRead.h"

namespace YKConfig {

AlarmVariableChannel::AlarmVariableChannel(const std::string& xml) { Parse(xml); }

void AlarmVariableChannel::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    ReadChildOf(*this, reader, "enable", enable);
    ReadChildOf(*this, reader, "channel", channel);
    ReadChildOf(*this, reader, "subChannel", subChannel);
}

}  // namespace YKConfig
