#ifndef YK_CONFIG_CAPABILITY_IRISMODE_H
#define YK_CONFIG_CAPABILITY_IRISMODE_H

#include "CBaseCapability.h"
#include "PIris.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The iris types of a channel (the element's own Range and Default) with the
// P-iris settings. A Default after Range lands twice: as the list's default
// and in the member Default.
class IrisMode : public CBaseCapability {
public:
    explicit IrisMode(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    RangeElement Range;
    unsigned int Default = 0;
    KELO_CORE_NS::PIris Piris;
};

}  // namespace KELO_CORE_NS

#endif
