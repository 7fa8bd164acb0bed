#ifndef YK_CONFIG_CAPABILITY_AUTOFOCUSMODE_H
#define YK_CONFIG_CAPABILITY_AUTOFOCUSMODE_H

#include "LensFocusSet.h"
#include "RangeElement.h"

namespace KELO_CORE_NS {

// The focus of a lens as the program's older documents give it, in place of
// FocusMode: the same five elements, each a list of allowed values.
class AutoFocusMode : public LensFocusSet<RangeElement> {
public:
    using LensFocusSet::LensFocusSet;
};

}  // namespace KELO_CORE_NS

#endif
