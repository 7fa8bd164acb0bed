#ifndef KELO_TESTS_REMOTECONFIG_PAGEKIT_PAGEREADABILITYKNOWNCUTS_H
#define KELO_TESTS_REMOTECONFIG_PAGEKIT_PAGEREADABILITYKNOWNCUTS_H

// The texts the pages of the page table still cut at the program's font,
// by window and tree item ("device window / DDNS") and the start of the
// text. The list only shrinks: a page whose form is mended leaves it.
struct SKnownCutText {
    const char* page;
    const char* text;
};

inline constexpr SKnownCutText kKnownCutTexts[] = {
    // Placed by their forms' coordinates, with no layout to widen them in.
    {"device window / Motion", "Upload Picture To FTP"},
    {"device window / General", "eSATA/miniSAS Config"},
    {"matrix panel / NATConfig", "Subsystem Network "},
    // Two lines in a label of one line's height.
    {"device window / SOCKS", "Use slash(/) to separate ip address"},
    // The window's header holds the page's rich-text note on one line.
    {"device window / Exception", "<!DOCTYPE HTML"},
    {"decoder window / Exception", "<!DOCTYPE HTML"},
};

#endif
