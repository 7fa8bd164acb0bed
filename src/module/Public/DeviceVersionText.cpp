#include "Public/DeviceVersionText.h"

#include <cstdio>

namespace KELO_CORE_NS {

namespace {

constexpr unsigned int kVersionTextThreeParts = 0x1000000u;

struct SVersionTextDate {
    int year;
    int month;
    int day;
};

SVersionTextDate VersionTextBuildDate(unsigned int buildDate) {
    return {static_cast<int>(buildDate >> 16), static_cast<int>((buildDate >> 8) & 0xFFu),
            static_cast<int>(buildDate & 0xFFu)};
}

std::string VersionTextTwoParts(unsigned int version, unsigned int buildDate) {
    const SVersionTextDate date = VersionTextBuildDate(buildDate);
    char text[64] = {0};
    std::snprintf(text, sizeof(text), "V%d.%d build %02d%02d%02d", static_cast<int>(version >> 16),
                  static_cast<int>(version & 0xFFFFu), date.year, date.month, date.day);
    return text;
}

}  // namespace

std::string ConvertDeviceSoftwareVersionToStr(unsigned int version, unsigned int buildDate) {
    if (GetVersionNum(version) == 2) {
        return VersionTextTwoParts(version, buildDate);
    }
    const SVersionTextDate date = VersionTextBuildDate(buildDate);
    char text[64] = {0};
    std::snprintf(text, sizeof(text), "V%d.%d.%d build %02d%02d%02d", static_cast<int>(version >> 24),
                  static_cast<int>((version >> 16) & 0xFFu), static_cast<int>(version & 0xFFFFu), date.year, date.month,
                  date.day);
    return text;
}

std::string ConvertDeviceDSPVersionToStr(unsigned int version, unsigned int buildDate) {
    return VersionTextTwoParts(version, buildDate);
}

int GetVersionNum(unsigned int version) { return version >= kVersionTextThreeParts ? 3 : 2; }

}  // namespace KELO_CORE_NS
