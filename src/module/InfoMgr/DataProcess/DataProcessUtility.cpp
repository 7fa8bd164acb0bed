#include "InfoMgr/DataProcess/DataProcessUtility.h"

namespace Kelo7310 {

namespace {

std::string DataProcessFormatLocal(std::time_t value, const char* format) {
    std::tm parts{};
    if (localtime_r(&value, &parts) == nullptr) {
        return std::string();
    }
    char text[64] = {0};
    const std::size_t length = std::strftime(text, sizeof(text), format, &parts);
    return std::string(text, length);
}

}  // namespace

const char kDatabaseDataAbnormal[] = "\xCA\xFD\xBE\xDD\xBF\xE2\xCA\xFD\xBE\xDD\xD2\xEC\xB3\xA3\xA3\xBA";

std::string FormatDateTimeText(std::time_t value) {
    if (value < 0) {
        return "0000-00-00 00:00:00";
    }
    return DataProcessFormatLocal(value, "%Y-%m-%d %H:%M:%S");
}

std::string FormatTimeOfDayText(std::time_t value) {
    if (value < 0) {
        return "00:00:00";
    }
    return DataProcessFormatLocal(value, "%H:%M:%S");
}

}  // namespace Kelo7310
