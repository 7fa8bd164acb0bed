/*
 * Reads the backlight mode and level below any root; the level's type depends on the build, the
 * call does not.
 */
#include "Backlight.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

Backlight::Backlight(const std::string& xml) { Parse(xml); }

void Backlight::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "BacklightMode", BacklightMode);
    ReadSubDocument(*this, reader, "BacklightLevel", BacklightLevel);
}

}  // namespace KELO_CORE_NS
