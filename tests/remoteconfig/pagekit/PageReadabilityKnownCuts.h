#ifndef KELO_TESTS_REMOTECONFIG_PAGEKIT_PAGEREADABILITYKNOWNCUTS_H
#define KELO_TESTS_REMOTECONFIG_PAGEKIT_PAGEREADABILITYKNOWNCUTS_H

#include <array>

// The texts the pages of the page table still cut at the program's font,
// by window and tree item ("device window / DDNS") and the start of the
// text. The list only shrinks: a page whose form is mended leaves it.
struct SKnownCutText {
    const char* page;
    const char* text;
};

inline constexpr std::array<SKnownCutText, 0> kKnownCutTexts{};

// The buttons pages still show only in part, or not at all, until their
// page area is scrolled, by page and button text; this list too only
// shrinks.
// clang-format off
inline constexpr std::array<SKnownCutText, 38> kKnownButtonsOutOfView{{
    {"device window / Log", "Search"},
    {"device window / Log", "Backup"},
    {"device window / SNMP", "Apply"},
    {"device window / FTP", "Apply"},
    {"device window / ", "Update"},
    {"device window / ", "Connect"},
    {"device window / ", "Apply"},
    {"device window / 28181", "Apply"},
    {"device window / Motion", "Apply"},
    {"device window / General", "eSATA/miniSAS Config"},
    {"device window / General", "Apply"},
    {"device window / Channel", "Activation"},
    {"device window / Channel", "Apply"},
    {"device window / File", "Download"},
    {"device window / File", "Search"},
    {"decoder window / Log", "Search"},
    {"decoder window / Log", "Backup"},
    {"matrix panel / Log", "Search"},
    {"matrix panel / Log", "Backup"},
    {"alarm panel window / Maintenance", "Upgrade"},
    {"alarm panel window / Log", "Search"},
    {"alarm panel window / Uploading Method Configuration", "Apply"},
    {"alarm panel window / ", "Search"},
    {"alarm panel window / ", "Backup"},
    {"alarm panel window / History Data", "Search"},
    {"alarm panel window / History Data", "Export Data"},
    {"alarm panel window / Subsystem", "Last Page"},
    {"alarm panel window / Subsystem", "Apply"},
    {"alarm panel window / Analog", "Apply"},
    {"alarm panel window / Audio Associate", "Apply"},
    {"alarm panel window / Point Config", "Get Variable List"},
    {"alarm panel window / Point Config", "Set"},
    {"alarm panel window / ", "Copy to ..."},
    {"alarm panel window / ", "Apply"},
    {"alarm panel window / ", "Array ByPass Resume"},
    {"alarm panel window / ", "Last Page"},
    {"alarm panel operation window / Subsystem", "Array ByPass Resume"},
    {"alarm panel operation window / Subsystem", "Last Page"},
}};
// clang-format on

#endif
