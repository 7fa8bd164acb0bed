#include "DefaultElement.h"

namespace KELO_CORE_NS {

void DefaultElement::SetCapable() { m_bCapable = true; }

}  // namespace KELO_CORE_NS
