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
    // A play window's title: its group and camera name run past the window.
    {"playback", " Window"},
    {"playback-search", " Window"},
    {"event-playwnd", " Window"},
    {"event-search", " Window"},
    // Labels and cells of forms whose layout is squeezed below what it needs,
    // or states written into a table after its columns were fitted.
    {"guide-welcome", "Welcome to the Kelo-7310 monitoring camera add Wizard"},
    {"guide-import", "Remove"},
};

#endif
