#include "MainChannel.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

MainChannel::MainChannel(const std::string& xml) { Parse(xml); }

MainChannel::~MainChannel() = default;

void MainChannel::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if constexpr (kKeloLibraryBuild) {
        // Each stream element is entered when found at the level reached, so
        // whichever of them the text holds, its children are read.
        for (const char* stream : {"MainChannel", "SubChannelEntry", "EventChannel", "Stream3", "TranscodeStream"}) {
            EnterRootNamed(reader, stream);
        }
    } else {
        EnterAnyRoot(reader);
    }
    const auto nested = [this, &reader](const char* name, auto& member) {
        if (ReadNestedElem(reader, name, member)) {
            SetCapable();
        }
    };
    nested("VideoEncodeType", VideoEncodeType);
    nested("VideoEncodeEfficiency", VideoEncodeEfficiency);
    ReadElem(reader, "VideoCabac", VideoCabac);
    if (ReadElemEntries(reader, "VideoResolutionList", "VideoResolutionEntry", VideoResolutionList,
                        EListEntries::All)) {
        SetCapable();
    }
    nested("VideoFrameRate", VideoFrameRate);
    nested("VideoBitrate", VideoBitrate);
    nested("IntervalBPFrame", IntervalBPFrame);
    // EFrame is looked up before the scalable coding options, so an EFrame
    // written after them hides them.
    if (ReadElem(reader, "EFrame", EFrame)) {
        SetCapable();
    }
    if constexpr (kKeloLibraryBuild) {
        if (ReadElemOptions(reader, "SVCFunEnable", SVCFunEnable)) {
            SetCapable();
        }
        if (ReadElemOptions(reader, "SVCSupportEncodeType", SVCSupportEncodeType)) {
            SetCapable();
        }
        nested("SmartCodecCap", SmartCodecCap);
    }
}

}  // namespace KELO_CORE_NS
