#include "Dehaze.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

Dehaze::Dehaze(const std::string& xml) { Parse(xml); }

void Dehaze::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    if (ReadElem(reader, "DehazeEnable", DehazeEnable)) {
        SetCapable();
    }
    if constexpr (!kKeloLibraryBuild) {
        return;
    }
    if (!reader.FindElem("DehazeLevel")) {
        return;
    }
    reader.IntoElem();
    unsigned int limits[2] = {0, 0};
    const bool hasMin = ReadElem(reader, "Min", limits[0]);
    const bool hasMax = ReadElem(reader, "Max", limits[1]);
    DehazeLevel.SetValue(limits[0], limits[1]);
    if (hasMin && hasMax) {
        unsigned int value = 0;
        if (ReadElem(reader, "Default", value)) {
            Default.m_nValue = value;
            Default.m_bCapable = true;
        }
        SetCapable();
    }
    reader.OutOfElem();
}

}  // namespace KELO_CORE_NS
