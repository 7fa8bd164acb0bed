#include "ZoomPara.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

ZoomPara::ZoomPara(const std::string& xml) { Parse(xml); }

void ZoomPara::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "ZoomDisplay", ZoomDisplay);
    if constexpr (kKeloLibraryBuild) {
        ReadSubDocument(*this, reader, "OpticalZoom", OpticalZoom);
    } else {
        ReadSubDocument(*this, reader, "ZoomLimit", ZoomLimit);
    }
    ReadSubDocument(*this, reader, "DigitalZoom", DigitalZoom);
}

}  // namespace KELO_CORE_NS
