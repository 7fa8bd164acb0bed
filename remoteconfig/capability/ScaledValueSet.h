#ifndef YK_CONFIG_CAPABILITY_SCALEDVALUESET_H
#define YK_CONFIG_CAPABILITY_SCALEDVALUESET_H

#include "CBaseCapability.h"
#include "CapabilityRead.h"
#include "CMarkupSTL.h"

#include <string>

namespace KELO_CORE_NS {

// The reading of the automatic exposure's scaled values (iris, gain, gain
// limit, compensation): a scale Multiple, 1 unless the device gives one,
// then the value element, whose numbers are in units of 1/Multiple (the
// image page divides an iris value by it to show an f-number). A Multiple
// alone reports the setting as present. Each class of this shape derives
// from it with its own value element, which it hands out as Value().
template <typename Derived>
class ScaledValueSet : public CBaseCapability {
public:
    void Parse(const std::string& xml) {
        if (xml.empty()) {
            return;
        }
        CMarkupSTL reader(xml);
        EnterAnyRoot(reader);
        ReadNumber(*this, reader, "Multiple", Multiple, CapableRule::OnPresence);
        ReadSubDocument(*this, reader, Derived::kValueElement, static_cast<Derived&>(*this).Value());
    }

    int Multiple = 1;
};

}  // namespace KELO_CORE_NS

#endif
