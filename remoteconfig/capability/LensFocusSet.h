#ifndef YK_CONFIG_CAPABILITY_LENSFOCUSSET_H
#define YK_CONFIG_CAPABILITY_LENSFOCUSSET_H

#include "CBaseCapability.h"
#include "CapabilityRead.h"
#include "CMarkupSTL.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The reading of a lens's focus: modes, auto-focus choices, minimum focus
// distances and the zoom and focus speeds, the speeds of the kind Speed.
// The focus classes of both document revisions derive from it.
template <typename Speed>
class LensFocusSet : public CBaseCapability {
public:
    explicit LensFocusSet(const std::string& xml = std::string()) { Parse(xml); }

    void Parse(const std::string& xml) {
        if (xml.empty()) {
            return;
        }
        CMarkupSTL reader(xml);
        EnterAnyRoot(reader);
        ReadSubDocument(*this, reader, "FocusModeSet", FocusModeSet);
        ReadSubDocument(*this, reader, "AFModeChoose", AFModeChoose);
        ReadSubDocument(*this, reader, "MinFocusDistance", MinFocusDistance);
        ReadSubDocument(*this, reader, "ZoomSpeedLevel", ZoomSpeedLevel);
        ReadSubDocument(*this, reader, "FocusSpeedLevel", FocusSpeedLevel);
    }

    RangeElement FocusModeSet;
    RangeElement AFModeChoose;
    RangeElement MinFocusDistance;
    Speed ZoomSpeedLevel;
    Speed FocusSpeedLevel;
};

}  // namespace KELO_CORE_NS

#endif
