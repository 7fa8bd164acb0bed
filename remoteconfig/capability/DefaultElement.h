#ifndef YK_CONFIG_CAPABILITY_DEFAULTELEMENT_H
#define YK_CONFIG_CAPABILITY_DEFAULTELEMENT_H

#include "CBaseCapability.h"

namespace KELO_CORE_NS {

// A default value that its owner read from a child element Default; capable
// means that a default was given.
class DefaultElement : public CBaseCapability {
public:
    void SetCapable() override;

    unsigned int m_nValue = 0;
};

}  // namespace KELO_CORE_NS

#endif
