#include "StreamAudioEncodeType.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

StreamAudioEncodeType::StreamAudioEncodeType(const std::string& xml) { Parse(xml); }

StreamAudioEncodeType::~StreamAudioEncodeType() = default;

void StreamAudioEncodeType::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    if constexpr (!kKeloLibraryBuild) {
        Range.Parse(xml);
        if (Range.m_bCapable) {
            SetCapable();
        }
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // The range primitive reads the same element; the bit-rate look-ups go on
    // after its Range child.
    if (reader.FindElem("Range")) {
        Range.Parse(xml);
        if (Range.m_bCapable) {
            SetCapable();
        }
    }
    const auto options = [this, &reader](const char* name, OptElement& member) {
        if (ReadElemOptions(reader, name, member)) {
            SetCapable();
        }
    };
    options("OggVorbisAudioBitRate", OggVorbisAudioBitRate);
    options("G711UAudioBitRate", G711UAudioBitRate);
    options("G711AAudioBitRate", G711AAudioBitRate);
    options("MP2L2AudioBitRate", MP2L2AudioBitRate);
    options("G726AudioBitRate", G726AudioBitRate);
}

}  // namespace KELO_CORE_NS
