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

#endif
