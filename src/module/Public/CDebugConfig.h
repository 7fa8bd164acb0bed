#ifndef KELO_MODULE_PUBLIC_CDEBUGCONFIG_H
#define KELO_MODULE_PUBLIC_CDEBUGCONFIG_H

#include <string>

#include "Public/CAlarmDebugConfig.h"
#include "Public/CPreviewDebugConfig.h"
#include "Public/CTemplateDebugConfig.h"

namespace Kelo7310 {

// The core modules' debug switches from "Module.xml" beside the executable,
// read once when the core starts (CSingleton<CDebugConfig>) and held for the
// life of the process. A missing or malformed file is no failure: every
// switch stays on and one line is logged.
class CDebugConfig {
public:
    CDebugConfig();
    // Reads the file at `path` instead.
    explicit CDebugConfig(const std::string& path);
    CDebugConfig(const CDebugConfig&) = delete;
    CDebugConfig& operator=(const CDebugConfig&) = delete;

    const CPreviewDebugConfig& Preview() const { return m_preview; }
    const CAlarmDebugConfig& Alarm() const { return m_alarm; }
    const CTemplateDebugConfig& Template() const { return m_template; }

private:
    void Load(const std::string& path);

    CPreviewDebugConfig m_preview;
    CAlarmDebugConfig m_alarm;
    CTemplateDebugConfig m_template;
};

}  // namespace Kelo7310

#endif
