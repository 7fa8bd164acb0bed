#ifndef YK_CONFIG_CAPABILITY_PIRIS_H
#define YK_CONFIG_CAPABILITY_PIRIS_H

#include "CBaseCapability.h"
#include "PIris1.h"

#include <string>

namespace KELO_CORE_NS {

// The P-iris lens settings of a channel.
class PIris : public CBaseCapability {
public:
    explicit PIris(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    KELO_CORE_NS::PIris1 Piris1;
};

}  // namespace KELO_CORE_NS

#endif
