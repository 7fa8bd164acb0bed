#include "VideoCompressInfo.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VideoCompressInfo::VideoCompressInfo(const std::string& xml) { Parse(xml); }

VideoCompressInfo::~VideoCompressInfo() = default;

void VideoCompressInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "VideoCompressInfo");
    if (ReadElemEntries(reader, "ChannelList", "ChannelEntry", ChannelList, EListEntries::All)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
