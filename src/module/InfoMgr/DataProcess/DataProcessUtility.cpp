#include "InfoMgr/DataProcess/DataProcessUtility.h"

#include "Log/LogText.h"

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

std::string DatabaseDataAbnormalText() { return LogText("数据库数据异常："); }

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
