#ifndef YK_CONFIG_CAPABILITY_CBASECAPABILITY_H
#define YK_CONFIG_CAPABILITY_CBASECAPABILITY_H

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// The base of every capability element and document: whether the device sent
// it in a usable form. Parsing only ever sets the flag. Capabilities are plain
// values, copied member by member, flag included.
class CBaseCapability {
public:
    CBaseCapability() = default;
    CBaseCapability(const CBaseCapability&) = default;
    CBaseCapability& operator=(const CBaseCapability&) = default;
    virtual void SetCapable();
    virtual ~CBaseCapability();

    bool m_bCapable = false;
};

}  // namespace KELO_CORE_NS

#endif
