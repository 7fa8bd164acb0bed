#include "Public/FileNamePart.h"

namespace KELO_CORE_NS {

std::string FileNamePart(const std::string& name) {
    if (name == "." || name == "..") {
        return std::string(name.size(), '_');
    }
    std::string part = name;
    for (char& c : part) {
        if (c == '/' || c == '\\' || c == '\0') {
            c = '_';
        }
    }
    return part;
}

std::string LocalTimeText(std::time_t value, const char* format, const char* zeros) {
    if (value < 0) {
        return zeros;
    }
    struct tm local {};
    localtime_r(&value, &local);
    char text[64] = {0};
    strftime(text, sizeof(text), format, &local);
    return text;
}

}  // namespace KELO_CORE_NS
