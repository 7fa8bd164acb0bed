/*
 * Maps a query's mode and types to the searches it needs; modes 0 and 2 ignore the types.
 */
#include "Public/DeviceLog/LogSmartQuery.h"

namespace KELO_GUI_NS {

namespace {
constexpr int kInformationLog = 4;
constexpr int kSmartInformation = 162;

bool AllTypes(int mode) { return mode == 0 || mode == 2; }
}  // namespace

bool IsOnlySmartLogQuery(int mode, int major, int minor) {
    return !AllTypes(mode) && major == kInformationLog && minor == kSmartInformation;
}

bool IsSmartLogQueryNeeded(int mode, int major, int minor) {
    if (AllTypes(mode)) {
        return true;
    }
    // Major 4 with minor 0 passes; major 3 with minor 162 does not.
    return (major == 0 || major == kInformationLog) && (minor == 0 || minor == kSmartInformation);
}

}  // namespace KELO_GUI_NS
