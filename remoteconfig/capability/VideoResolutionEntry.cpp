#include "VideoResolutionEntry.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VideoResolutionEntry::VideoResolutionEntry(const std::string& xml) { Parse(xml); }

void VideoResolutionEntry::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindChildElem("Index")) {
        ConvertLeaf(reader.GetChildData(), Index);
    }
    ReadNestedChildOf(*this, reader, "VideoFrameRate", VideoFrameRate);
    ReadNestedChildOf(*this, reader, "VideoBitrate", VideoBitrate);
}

}  // namespace KELO_CORE_NS
