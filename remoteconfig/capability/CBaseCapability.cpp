/*
 * Holds the one-way setter of the capability flag; nothing here clears it.
 */
#include "CBaseCapability.h"

namespace KELO_CORE_NS {

void CBaseCapability::SetCapable() { m_bCapable = true; }

CBaseCapability::~CBaseCapability() = default;

}  // namespace KELO_CORE_NS
