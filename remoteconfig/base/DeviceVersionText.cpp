#include "DeviceVersionText.h"

#include <cstdio>

namespace YKConfig {

namespace {

constexpr unsigned int kThreePartVersion = 0x1000000u;

struct SBuildDate {
    int year;
    int month;
    int day;
};

SBuildDate SplitBuildDate(unsigned int buildDate) {
    return {static_cast<int>(buildDate >> 16), static_cast<int>((buildDate >> 8) & 0xFFu),
            static_cast<int>(buildDate & 0xFFu)};
}

std::string TwoPartText(unsigned int version, unsigned int buildDate) {
    const SBuildDate date = SplitBuildDate(buildDate);
    char text[64] = {0};
    std::snprintf(text, sizeof(text), "V%d.%d build %02d%02d%02d", static_cast<int>(version >> 16),
                  static_cast<int>(version & 0xFFFFu), date.year, date.month, date.day);
    return text;
}

}  // namespace

std::string ConvertDeviceSoftwareVersionToStr(unsigned int version, unsigned int buildDate) {
    if (GetVersionNum(version) == 2) {
        return TwoPartText(version, buildDate);
    }
    const SBuildDate date = SplitBuildDate(buildDate);
    char text[64] = {0};
    std::snprintf(text, sizeof(text), "V%d.%d.%d build %02d%02d%02d", static_cast<int>(version >> 24),
                  static_cast<int>((version >> 16) & 0xFFu), static_cast<int>(version & 0xFFFFu), date.year, date.month,
                  date.day);
    return text;
}

std::string ConvertDeviceDSPVersionToStr(unsigned int version, unsigned int buildDate) {
    return TwoPartText(version, buildDate);
}

int GetVersionNum(unsigned int version) { return version >= kThreePartVersion ? 3 : 2; }

}  // namespace YKConfig
