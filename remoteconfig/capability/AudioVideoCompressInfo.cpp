#include "AudioVideoCompressInfo.h"

#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

AudioVideoCompressInfo::AudioVideoCompressInfo(const std::string& xml) { Parse(xml); }

void AudioVideoCompressInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindElem("AudioVideoCompressInfo")) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
