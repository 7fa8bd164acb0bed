#ifndef KELO_TESTS_TOOLS_PROGRAMWINDOWKNOWNCUTS_H
#define KELO_TESTS_TOOLS_PROGRAMWINDOWKNOWNCUTS_H

#include <array>

// The texts the program's pictured windows still cut at the program's font,
// by window (its picture's name) and the start of the text. The list only
// shrinks: a window whose form is mended leaves it.
struct SKnownProgramCut {
    const char* window;
    const char* text;
};

inline constexpr std::array<SKnownProgramCut, 0> kKnownProgramCuts{};

// The buttons those windows still show only in part, or not at all, until
// they are scrolled, by window and button text; this list too only shrinks.
// clang-format off
inline constexpr std::array<SKnownProgramCut, 0> kKnownProgramButtonsOutOfView{{
}};
// clang-format on

#endif
