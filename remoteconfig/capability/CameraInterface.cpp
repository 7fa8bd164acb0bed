#include "CameraInterface.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CameraInterface::CameraInterface(const std::string& xml) { Parse(xml); }

void CameraInterface::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "CameraInterface");
    if (reader.FindElem("cameraInterfaceEnable")) {
        cameraInterfaceEnable = reader.GetAttrib("opt") == "true";
        SetCapable();
    }
    if (ReadElemOptions(reader, "cameraInterfaceType", cameraInterfaceType)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
