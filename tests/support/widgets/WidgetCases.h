#ifndef KELO_TESTS_UI_WIDGETS_WIDGETCASES_H
#define KELO_TESTS_UI_WIDGETS_WIDGETCASES_H

// Case tables of the widget library, run by both test executables; where
// the builds differ a row gives each build's answer.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QValidator>

namespace kelotest {

// An edit holding `before` with the cursor at `cursor` gets `input` typed or
// pasted at the cursor, under a CRegExpValidator with `limit` bytes (in the
// fake provider's two-byte code page). The program reads its pattern as the
// characters to remove; the library's pattern has its ordinary meaning.
struct RegExpValidatorCase {
    const char* what;
    int limit;
    const char* programPattern;  // UTF-8; ".*" for none
    const char* libraryPattern;
    const char* before;
    int cursor;
    const char* input;
    const char* program;  // the edit's text afterwards
    const char* library;
};

// "x" 64 times.
#define KELO_TEST_FULL64 "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
// 40 and 32 Chinese characters.
#define KELO_TEST_ZH8 "\xe4\xb8\xad\xe6\x96\x87\xe5\x90\x8d\xe7\xa7\xb0\xe4\xb8\xad\xe6\x96\x87\xe5\x90\x8d\xe7\xa7\xb0"
#define KELO_TEST_ZH32 KELO_TEST_ZH8 KELO_TEST_ZH8 KELO_TEST_ZH8 KELO_TEST_ZH8
#define KELO_TEST_ZH40 KELO_TEST_ZH32 KELO_TEST_ZH8

// clang-format off
inline const RegExpValidatorCase kRegExpValidatorCases[] = {
    {"two letters and one Chinese character fit 4 bytes", 4, ".*", ".*", "ab", 2, "\xe4\xb8\xad",
     "ab\xe4\xb8\xad", "ab\xe4\xb8\xad"},
    {"a second Chinese character is removed again", 4, ".*", ".*", "ab\xe4\xb8\xad", 3, "\xe6\x96\x87",
     "ab\xe4\xb8\xad", "ab\xe4\xb8\xad"},
    {"typed mid-text into a full text: that character goes", 64, ".*", ".*", KELO_TEST_FULL64, 10, "y",
     KELO_TEST_FULL64, KELO_TEST_FULL64},
    {"slash typed at the start", 64, "[/:]", "[^/:]*", "abc", 0, "/", "abc", "abc"},
    {"slash typed in the middle", 64, "[/:]", "[^/:]*", "abc", 1, "/", "abc", "abc"},
    {"slash typed at the end", 64, "[/:]", "[^/:]*", "abc", 3, "/", "abc", "abc"},
    // The program keeps the good characters; the library refuses the paste.
    {"paste with a slash and a colon", 64, "[/:]", "[^/:]*", "", 0, "ab/c:d", "abcd", ""},
    {"40 Chinese characters pasted at limit 64 leave 32", 64, ".*", ".*", "", 0, KELO_TEST_ZH40,
     KELO_TEST_ZH32, KELO_TEST_ZH32},
    {"a fitting paste stays whole", 64, "[/:]", "[^/:]*", "", 0, "Gate 7", "Gate 7", "Gate 7"},
};
// clang-format on

struct IntValidatorCase {
    int bottom;
    int top;
    const char* text;
    QValidator::State program;
    QValidator::State library;
};

// clang-format off
inline const IntValidatorCase kIntValidatorCases[] = {
    {0, 255, "", QValidator::Intermediate, QValidator::Intermediate},
    {0, 255, "12", QValidator::Acceptable, QValidator::Acceptable},
    // Above the top: no digit brings it back. (The library's record pages
    // let it stand, for their Apply to refuse: a case of their own.)
    {0, 255, "256", QValidator::Invalid, QValidator::Invalid},
    {0, 63, "64", QValidator::Invalid, QValidator::Invalid},
    {0, 63, "6", QValidator::Acceptable, QValidator::Acceptable},
    {2000, 65535, "70000", QValidator::Invalid, QValidator::Invalid},
    {0, 255, "2560", QValidator::Invalid, QValidator::Invalid},       // more digits than the top
    {2000, 65535, "655350", QValidator::Invalid, QValidator::Invalid},
    {2000, 65535, "700", QValidator::Invalid, QValidator::Intermediate},  // on its way to 7000
    {0, 255, "-1", QValidator::Invalid, QValidator::Invalid},
    {0, 255, " 12", QValidator::Invalid, QValidator::Invalid},
    {-10, 10, "-", QValidator::Intermediate, QValidator::Intermediate},
    {-10, 10, "-5", QValidator::Acceptable, QValidator::Acceptable},
    {10, 99, "1", QValidator::Invalid, QValidator::Intermediate},     // the program cannot type towards 10
    {0, 255, "+12", QValidator::Acceptable, QValidator::Invalid},     // "+" reads as a sign, or is refused
    {0, 255, "00", QValidator::Acceptable, QValidator::Invalid},
    {0, 255, "007", QValidator::Acceptable, QValidator::Invalid},
    {1, 255, "05", QValidator::Acceptable, QValidator::Invalid},      // leading zero over a positive bottom
    {0, 255, "05", QValidator::Acceptable, QValidator::Acceptable},
    {0, 9999, "1,000", QValidator::Invalid, QValidator::Invalid},
};
// clang-format on

// A pop-up of `size` placed beside `anchor` on the available area `area`.
struct BorderPlacementCase {
    const char* what;
    QRect area;
    QRect anchor;
    QSize size;
    QPoint expected;
};

// clang-format off
inline const BorderPlacementCase kBorderPlacementCases[] = {
    {"room below: on the anchor's bottom row", {0, 0, 1000, 800}, {100, 100, 50, 20}, {200, 150}, {100, 119}},
    {"no room below: above", {0, 0, 1000, 800}, {100, 700, 50, 20}, {200, 150}, {100, 550}},
    {"neither fits: below all the same", {0, 0, 1000, 300}, {100, 100, 50, 20}, {200, 250}, {100, 119}},
    {"exactly fits below", {0, 0, 1000, 800}, {100, 100, 50, 20}, {200, 680}, {100, 119}},
    {"at the right edge: pushed left", {0, 0, 1000, 800}, {950, 100, 40, 20}, {200, 100}, {799, 119}},
    {"left of the area: on its left edge", {100, 50, 900, 700}, {20, 100, 40, 20}, {200, 100}, {100, 119}},
    {"wider than the area: never past its left", {100, 0, 300, 800}, {150, 100, 40, 20}, {500, 100}, {100, 119}},
    {"second screen's area", {1920, 0, 1280, 1024}, {3100, 980, 30, 20}, {120, 90}, {3079, 890}},
};
// clang-format on

// The suffix a save chooser's name gets under a filter.
struct FilterSuffixCase {
    const char* filter;
    const char* suffix;
};

inline const FilterSuffixCase kFilterSuffixCases[] = {
    {"XML(*.xml)", ".xml"}, {"Audio (*.wav)", ".wav"}, {"Pictures (*.jpg *.bmp)", ".jpg"},
    {"*.log", ".log"},      {"All files (*)", ""},     {"Audio (*.*)", ""},
};

}  // namespace kelotest

#endif
