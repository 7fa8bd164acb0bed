#ifndef YK_CONFIG_CAPABILITY_HARDDISKABILITY_H
#define YK_CONFIG_CAPABILITY_HARDDISKABILITY_H

// The hard disk capability (root HardDiskAbility): the disk attributes and
// whether disk sleep can be set; the hard-disk page offers the sleep setting
// when hdStatus is capable.

#include "CBaseCapability.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// Capable whenever SleepStatus is there; sleepStatus is whether its opt is
// "1", so a later parse can clear it.
class HDStatus : public CBaseCapability {
public:
    explicit HDStatus(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool sleepStatus = false;
};

class HardDiskAbility : public CBaseCapability {
public:
    explicit HardDiskAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement hdAttribute;
    HDStatus hdStatus;
};

}  // namespace KELO_CORE_NS

#endif
