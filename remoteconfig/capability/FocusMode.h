#ifndef YK_CONFIG_CAPABILITY_FOCUSMODE_H
#define YK_CONFIG_CAPABILITY_FOCUSMODE_H

#include "LensFocusSet.h"
#include "MinMaxElement.h"

namespace KELO_CORE_NS {

// The focus of a lens, its zoom and focus speeds as limits.
class FocusMode : public LensFocusSet<MinMaxElement> {
public:
    using LensFocusSet::LensFocusSet;
};

}  // namespace KELO_CORE_NS

#endif
