#include "ImageStabilize.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ImageStabilize::ImageStabilize(const std::string& xml) { Parse(xml); }

void ImageStabilize::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if constexpr (kKeloLibraryBuild) {
        ReadOptions(*this, reader, "enable", enable);
    }
    ReadSubDocument(*this, reader, "ImageStabilizeLevel", ImageStabilizeLevel);
}

}  // namespace KELO_CORE_NS
