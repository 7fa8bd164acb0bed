/*
 * Splits the compression document into its audio and its video part, each filled through
 * ReadNestedElem from one shared reader. One part read with success makes the document capable; an
 * empty text changes nothing.
 */
#include "AudioVideoCompressInfo.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AudioVideoCompressInfo::AudioVideoCompressInfo(const std::string& xml) { Parse(xml); }

AudioVideoCompressInfo::~AudioVideoCompressInfo() = default;

void AudioVideoCompressInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, "AudioVideoCompressInfo");
    if (ReadNestedElem(reader, "AudioCompressInfo", AudioCompressInfo)) {
        SetCapable();
    }
    if (ReadNestedElem(reader, "VideoCompressInfo", VideoCompressInfo)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
