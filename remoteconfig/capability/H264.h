#ifndef YK_CONFIG_CAPABILITY_H264_H
#define YK_CONFIG_CAPABILITY_H264_H

#include "BitrateType.h"
#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The smart codec options of one encoding (H.264 or H.265). Children are
// looked up under whatever element the text holds.
class H264 : public CBaseCapability {
public:
    explicit H264(const std::string& xml = std::string());
    ~H264() override;

    void Parse(const std::string& xml);

    OptElement readOnlyAbility;
    OptElement supportVideoBitrateType;
    KELO_CORE_NS::BitrateType BitrateType;
    OptElement velo264EnabledPrompt;
};

}  // namespace KELO_CORE_NS

#endif
