#ifndef KELO_TESTS_TOOLS_PROGRAMWINDOWKNOWNCUTS_H
#define KELO_TESTS_TOOLS_PROGRAMWINDOWKNOWNCUTS_H

// The texts the program's pictured windows still cut at the program's font,
// by window (its picture's name) and the start of the text. The list only
// shrinks: a window whose form is mended leaves it.
struct SKnownProgramCut {
    const char* window;
    const char* text;
};

inline constexpr SKnownProgramCut kKnownProgramCuts[] = {
    // A play window's title: one line in the fixed-height bar across a
    // window whose width the play grid's division sets, holding the
    // operator's group and camera names, which no width bounds.
    {"playback", " Window"},
    {"playback-search", " Window"},
    {"event-playwnd", " Window"},
    {"event-search", " Window"},
};

#endif
