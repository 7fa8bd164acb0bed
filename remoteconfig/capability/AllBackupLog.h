#ifndef YK_CONFIG_CAPABILITY_ALLBACKUPLOG_H
#define YK_CONFIG_CAPABILITY_ALLBACKUPLOG_H

#include "CBaseCapability.h"

#include <string>

namespace KELO_CORE_NS {

// Whether all logs can be backed up.
class AllBackupLog : public CBaseCapability {
public:
    explicit AllBackupLog(const std::string& xml = std::string());

    // xml: the element's own markup.
    void Parse(const std::string& xml);

    bool enabled = false;
};

}  // namespace KELO_CORE_NS

#endif
