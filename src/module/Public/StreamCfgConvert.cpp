/*
 * Turns encoding codes and picture values into what the pages show, mostly by table lookup, and
 * parses comma-separated index lists. ExchangeValue chooses a direction and calls
 * PictureLevelToValue or PictureValueToLevel, which read one shared table, so both directions
 * agree. Nothing is kept between calls.
 */
#include "Public/StreamCfgConvert.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace KELO_CORE_NS {

// `count` is both the capacity of `out` and the exclusive upper bound of a value. With a count of
// 4, "2,5,1" stores 2, stops at 5 and returns 1.
int PraseStrIndex(const std::string& text, int* out, int count) {
    if (!out || count <= 0) {
        return 0;
    }
    int stored = 0;
    size_t start = 0;
    // Equality lets the empty item after a final comma be read: "1," stores 1 and 0, and an empty
    // text stores a single 0.
    while (stored < count && start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // strtol sets errno on failure but does not clear it on success, so an old ERANGE would
        // end the list early.
        errno = 0;
        // With no end pointer, trailing characters go unnoticed: "3x" reads as 3 and "x" as 0.
        const long value = std::strtol(item.c_str(), nullptr, 10);
        // An empty item reads as 0, as devices that end the list with a comma
        // expect; a value too large for any slot ends the list.
        if (errno == ERANGE || value < 0 || value >= count) {
            break;
        }
        out[stored++] = static_cast<int>(value);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return stored;
}

unsigned int TransCompresstoNum(unsigned int index) {
    static const unsigned int kRates[] = {0,    16,   32,   48,   64,   80,   96,   128,  160,  192,  224,
                                          256,  320,  384,  448,  512,  640,  768,  896,  1024, 1280, 1536,
                                          1792, 2048, 2560, 3072, 4096, 5120, 6144, 7168, 8192};
    if (index & 0x80000000u) {
        // The shift brings the flag down to bit 21, just above the mask, which removes it:
        // 0x80001000 gives 4.
        return (index >> 10) & 0x1FFFFFu;
    }
    return index < sizeof(kRates) / sizeof(kRates[0]) ? kRates[index] : 0;
}

std::string TransResolution(const std::string& name, bool pal) {
    // Tested in this order: a longer key goes before the keys it contains.
    static const struct {
        const char* key;
        const char* ntsc;
        const char* pal;
    } kNames[] = {
        {"DCIF", "DCIF(528*320)", "DCIF(528*384)"}, {"QCIF", "QCIF(176*120)", "QCIF(176*144)"},
        {"4CIF", "4CIF(704*480)", "4CIF(704*576)"}, {"2CIF", "2CIF(704*240)", "2CIF(704*288)"},
        {"WD1", "WD1(960*480)", "WD1(960*576)"},    {"CIF", "CIF(352*240)", "CIF(352*288)"},
        {"QQVGA", "QQVGA(160*120)", nullptr},       {"QVGA", "QVGA(320*240)", nullptr},
        {"UXGA", "UXGA(1600*1200)", nullptr},       {"SVGA", "SVGA(800*600)", nullptr},
        {"720", "HD720p(1280*720)", nullptr},       {"XVGA", "XVGA(1280*960)", nullptr},
        {"900", "HD900p(1600*912)", nullptr},       {"SXGAP", "SXGAp(1280*1024)", nullptr},
        {"1080I", "HD1080i(1920*1080)", nullptr},   {"1080", "HD1080p(1920*1080)", nullptr},
        {"SXGA", "SXGA(1280*1024)", nullptr},       {"XGA", "XGA(1024*768)", nullptr},
        {"VGA", "VGA(640*480)", nullptr},
    };
    // The search uses an upper-case copy, so "dcif" matches while an unknown name is returned in
    // its own spelling.
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const auto& entry : kNames) {
        // A key may stand anywhere in the name: "1280*720" matches "720" and becomes
        // HD720p(1280*720).
        if (upper.find(entry.key) != std::string::npos) {
            return pal && entry.pal ? entry.pal : entry.ntsc;
        }
    }
    return name;
}

// Takes no video standard: codes 0 to 4 give the PAL sizes. The codes have gaps, so the table is
// searched, not indexed.
std::string TransResolutionByValue(int value) {
    static const struct {
        int code;
        const char* text;
    } kTexts[] = {
        {0, "DCIF(528*384)"},     {1, "CIF(352*288)"},        {2, "QCIF(176*144)"},   {3, "4CIF(704*576)"},
        {4, "2CIF(704*288)"},     {6, "QVGA(320*240)"},       {16, "VGA(640*480)"},   {17, "UXGA(1600*1200)"},
        {18, "SVGA(800*600)"},    {19, "HD720p(1280*720)"},   {20, "XVGA(1280*960)"}, {21, "HD900p(1600*912)"},
        {22, "SXGAp(1280*1024)"}, {27, "HD1080i(1920*1080)"}, {28, "2560*1920"},      {29, "1600*304"},
        {30, "2048*1536"},        {31, "2448*2048"},          {32, "2448*1200"},      {33, "2448*800"},
        {34, "XGA(1024*768)"},
    };
    for (const auto& entry : kTexts) {
        if (entry.code == value) {
            return entry.text;
        }
    }
    return std::string();
}

namespace {
// Level n is entry n - 1. The values must keep rising, because PictureValueToLevel stops at the
// first one above its input.
constexpr int kPictureLevelValues[kPictureLevelCount] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};
}  // namespace

int PictureLevelToValue(int level) {
    if (level < 1 || level > kPictureLevelCount) {
        return 0;
    }
    return kPictureLevelValues[level - 1];
}

int PictureValueToLevel(int value) {
    if (value < 0) {
        return -1;
    }
    int level = 1;
    // Entry [level] is the value of the next level up. For 130 the loop passes 25 to 128, stops at
    // 160 and returns 6; turning that level back gives 128, so values between levels do not
    // survive a round trip.
    while (level < kPictureLevelCount && kPictureLevelValues[level] <= value) {
        ++level;
    }
    return level;
}

bool PictureMoveWritable(bool alone, int item, const std::array<bool, kPictureValueCount>& known) {
    // Must precede the lookups, since a negative item cast to size_t would become a huge index.
    if (item < 0 || item >= kPictureValueCount) {
        return false;
    }
    // Sharpness and noise reduction are judged by their own flag even when `alone` is false. A
    // colour sent with the others is refused if any of the four is unknown, even if its own value
    // is known.
    if (alone || item >= kPictureColourCount) {
        return known[static_cast<size_t>(item)];
    }
    for (int colour = 0; colour < kPictureColourCount; ++colour) {
        if (!known[static_cast<size_t>(colour)]) {
            return false;
        }
    }
    return true;
}

void ExchangeValue(int direction, int in, int& out) {
    if (direction == 1) {
        // PictureLevelToValue answers 0 for a bad level, which is also level 1's value; without
        // this test level 11 would overwrite `out` with it.
        if (in >= 1 && in <= kPictureLevelCount) {
            out = PictureLevelToValue(in);
        }
    } else if (direction == 0) {
        // The program's picture page carries one result from colour to
        // colour, so a value it cannot rank keeps the rank before it; the
        // library's page shows such a value at the top level.
        const bool ranked = kKeloLibraryBuild || in <= PictureLevelToValue(kPictureLevelCount);
        // For 300 the library's build writes 10, while the program's leaves `out` as it was.
        if (in >= 0 && ranked) {
            out = PictureValueToLevel(in);
        }
    }
}

}  // namespace KELO_CORE_NS
