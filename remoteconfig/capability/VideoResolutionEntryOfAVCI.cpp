#include "VideoResolutionEntryOfAVCI.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

VideoResolutionEntryOfAVCI::VideoResolutionEntryOfAVCI(const std::string& xml) { Parse(xml); }

VideoResolutionEntryOfAVCI::~VideoResolutionEntryOfAVCI() = default;

void VideoResolutionEntryOfAVCI::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "VideoResolutionEntry");
    if (reader.FindElem("Index")) {
        ConvertLeaf(reader.GetData(), Index);
        if constexpr (kKeloLibraryBuild) {
            indexReadOnly = reader.GetAttrib("attri") == "readonly";
        }
    }
    if (reader.FindElem("Name")) {
        Name = reader.GetData();
    }
    if (reader.FindElem("Resolution")) {
        Resolution = reader.GetData();
    }
    if (ReadElem(reader, "VideoFrameRate", VideoFrameRate)) {
        SetCapable();
    }
    if constexpr (kKeloLibraryBuild) {
        // An element with children has no text and leaves the list alone.
        if (reader.FindElem("VideoFrameRateN")) {
            const std::string text = reader.GetData();
            if (!text.empty()) {
                ConvertLeaf(text, VideoFrameRateN);
            }
            if (!VideoFrameRateN.empty()) {
                SetCapable();
            }
        }
    }
    if (ReadNestedElem(reader, "VideoBitrate", VideoBitrate)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
