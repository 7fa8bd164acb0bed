#include "ChannelEntryOfAudio.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

namespace {

void EnterEntryRoot(CMarkupSTL& reader, const char* root) {
    if (root != nullptr) {
        EnterClassRoot(reader, root);
    } else {
        EnterAnyRoot(reader);
    }
}

}  // namespace

ChannelEntryOfAudio::ChannelEntryOfAudio(const std::string& xml) { Parse(xml); }

ChannelEntryOfAudio::~ChannelEntryOfAudio() = default;

void ChannelEntryOfAudio::Parse(const std::string& xml) { Read(xml, "ChannelEntry"); }

void ChannelEntryOfAudio::ParseContent(const std::string& xml) { Read(xml, nullptr); }

void ChannelEntryOfAudio::Read(const std::string& xml, const char* root) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterEntryRoot(reader, root);
    const auto nested = [this, &reader](const char* name, auto& member) {
        if (ReadNestedElem(reader, name, member)) {
            SetCapable();
        }
    };
    ReadElem(reader, "ChannelNumber", ChannelNumber);
    nested("MainAudioEncodeType", MainAudioEncodeType);
    nested("SubAudioEncodeType", SubAudioEncodeType);
    nested("EventAudioEncodeType", EventAudioEncodeType);
    nested("Stream3AudioEncodeType", Stream3AudioEncodeType);
    nested("AudioInType", AudioInType);
    if constexpr (kKeloLibraryBuild) {
        if (ReadElemOptions(reader, "enableNoiseFilter", enableNoiseFilter)) {
            SetCapable();
        }
    }
    nested("AudioInVolume", AudioInVolume);
    if constexpr (kKeloLibraryBuild) {
        if (ReadElemLimits(reader, "audioOutVolumeLevel", audioOutVolumeLevel)) {
            SetCapable();
        }
    } else {
        // The older documents name the channel's encodings after its
        // streams, searched from the entry's first child, and may repeat the
        // input types after them.
        CMarkupSTL again(xml);
        EnterEntryRoot(again, root);
        const auto nestedAgain = [this, &again](const char* name, RangeElement& member) {
            if (ReadNestedElem(again, name, member)) {
                SetCapable();
            }
        };
        nestedAgain("AudioEncodeType", AudioEncodeType);
        nestedAgain("AudioInType", AudioInType);
    }
}

}  // namespace KELO_CORE_NS
