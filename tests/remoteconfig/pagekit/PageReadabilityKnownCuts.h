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
inline constexpr std::array<SKnownCutText, 0> kKnownButtonsOutOfView{};

#endif
