/*
 * Reads a single flag below the named root; capability follows the result of ReadElem, and the
 * flag's value is not tested here.
 */
#include "AllBackupLog.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

AllBackupLog::AllBackupLog(const std::string& xml) { Parse(xml); }

void AllBackupLog::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "AllBackupLog");
    if (ReadElem(reader, "enabled", enabled)) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
