/*
 * Gives the texts and numbers of stream encoding codes from constant tables, packs and unpacks
 * custom bitrate words, and works out a day's recording size. Resolutions are searched by code,
 * but frame rates and fixed bitrates are indexed by code minus one, so an entry inserted in the
 * middle would shift the meaning of every later code. The functions keep no state and can be
 * called in any order.
 */
#include "Public/StreamEncodeText.h"

#include <algorithm>

namespace KELO_CORE_NS {

namespace {

// One resolution code with its names. `pal` also holds the shared name when `other` is null, so
// each row fills it in.
struct SEncodeResolutionName {
    int code;
    const char* pal;
    const char* other;  // null: the same name whatever the standard
};

// The codes have gaps, hence the search. Codes 22 and 35 share one text, so a text cannot be
// turned back into a code.
const SEncodeResolutionName kEncodeResolutionNames[] = {
    {0, "DCIF(528*384)", "DCIF(528*320)"},
    {1, "CIF(352*288)", "CIF(352*240)"},
    {2, "QCIF(176*144)", "QCIF(176*120)"},
    {3, "4CIF(704*576)", "4CIF(704*480)"},
    {4, "2CIF(704*288)", "2CIF(704*240)"},
    {6, "QVGA(320*240)", nullptr},
    {7, "QQVGA(160*120)", nullptr},
    {12, "384*288", nullptr},
    {13, "576*576", nullptr},
    {16, "VGA(640*480)", nullptr},
    {17, "UXGA(1600*1200)", nullptr},
    {18, "SVGA(800*600)", nullptr},
    {19, "HD720P(1280*720)", nullptr},
    {20, "XVGA(1280*960)", nullptr},
    {21, "HD900P(1600*900)", nullptr},
    {22, "SXGA(1280*1024)", nullptr},
    {23, "1536*1536", nullptr},
    {24, "1920*1920", nullptr},
    {27, "1080P(1920*1080)", nullptr},
    {28, "2560*1920", nullptr},
    {29, "1600*304", nullptr},
    {30, "2048*1536", nullptr},
    {31, "2448*2048", nullptr},
    {32, "2448*1200", nullptr},
    {33, "2448*800", nullptr},
    {34, "XGA(1024*768)", nullptr},
    {35, "SXGA(1280*1024)", nullptr},
    {36, "WD1(960*576)", "WD1(960*480)"},
    {37, "1080I(1920*1080)", nullptr},
    {38, "WSXGA(1440*900)", nullptr},
    {39, "HD_F(1920*1080)", "HD_F(1280*720)"},
    {40, "HD_H(1920*540)", "HD_H(1280*360)"},
    {41, "HD_Q(960*540)", "HD_Q(640*360)"},
    {42, "2336*1744", nullptr},
    {43, "1920*1456", nullptr},
    {44, "2592*2048", nullptr},
    {45, "3296*2472", nullptr},
    {46, "1376*768", nullptr},
    {47, "1366*768", nullptr},
    {48, "1360*768", nullptr},
    {49, "WSXGA+(1680*1050)", nullptr},
    {50, "720*720", nullptr},
    {51, "1280*1280", nullptr},
    {52, "2048*768", nullptr},
    {53, "2048*2048", nullptr},
    {54, "2560*2048", nullptr},
    {55, "3072*2048", nullptr},
    {56, "2304*1296", nullptr},
    {57, "WXGA(1280*800)", nullptr},
    {58, "1600*600", nullptr},
};

// Codes 1 to 28; 0 is the full frame rate. The odd rates 3 to 9 came last,
// so the codes do not rise with the rate.
struct SEncodeFrameRate {
    const char* text;
    float fps;
};
// The position is the code: code 14 is 15 frames per second and code 25 is 3.
const SEncodeFrameRate kEncodeFrameRates[] = {
    {"1/16", 0.0625f}, {"1/8", 0.125f}, {"1/4", 0.25f}, {"1/2", 0.5f}, {"1", 1},   {"2", 2},   {"4", 4},
    {"6", 6},          {"8", 8},        {"10", 10},     {"12", 12},    {"16", 16}, {"20", 20}, {"15", 15},
    {"18", 18},        {"22", 22},      {"25", 25},     {"30", 30},    {"35", 35}, {"40", 40}, {"45", 45},
    {"50", 50},        {"55", 55},      {"60", 60},     {"3", 3},      {"5", 5},   {"7", 7},   {"9", 9},
};
// GetFramerateByValue tests against the same literal 28, so a new entry needs both numbers
// changed.
static_assert(sizeof(kEncodeFrameRates) / sizeof(kEncodeFrameRates[0]) == 28, "frame-rate codes 1 to 28");

// These indexes agree with TransCompresstoNum up to 23 (2048) and then part: 24 is 3072 here and
// 2560 there, so the two lookups are not interchangeable. Raising kBitrateIndexCount without
// adding a value would compile and leave a 0 at the end.
const int kEncodeBitrates[StreamEncodeText::kBitrateIndexCount] = {
    16,  32,  48,  64,  80,   96,   128,  160,  192,  224,  256,  320,  384,   448,
    512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384,
};

}  // namespace

QString StreamEncodeText::TransResolutionByValue(int code, bool pal) {
    // 255 has no row in the table, so it is answered before the search.
    if (code == 255) {
        return tr("Auto");
    }
    for (const SEncodeResolutionName& entry : kEncodeResolutionNames) {
        if (entry.code == code) {
            // The whole `||` expression is the condition. With `pal` false, code 1 gives
            // CIF(352*240), while code 16 still gives VGA(640*480) because its `other` is null.
            return QString::fromLatin1(pal || entry.other == nullptr ? entry.pal : entry.other);
        }
    }
    return tr("Unknown");
}

QString StreamEncodeText::GetFramerateByValue(int code, float& fps) {
    if (code == 0) {
        // The 0 marks the full frame rate and is no real rate, so a caller must not divide by it.
        fps = 0;
        return tr("Full Frame");
    }
    if (code < 1 || code > 28) {
        return QString();
    }
    fps = kEncodeFrameRates[code - 1].fps;
    return QString::fromLatin1(kEncodeFrameRates[code - 1].text);
}

int StreamEncodeText::GetBitrateValueByIndex(int index) {
    return index >= 1 && index <= kBitrateIndexCount ? kEncodeBitrates[index - 1] : 0;
}

QString StreamEncodeText::GetBitrateTextByIndex(int index) {
    const QString number =
        index >= 1 && index <= kBitrateIndexCount ? QString::number(kEncodeBitrates[index - 1]) : QString();
    if constexpr (kKeloLibraryBuild) {
        return QStringLiteral("%1 Kbps").arg(number);
    } else {
        return QStringLiteral("%1Kbps").arg(number);
    }
}

uint32_t StreamEncodeText::CustomBitrateWord(int kbps) {
    // A negative rate becomes 0, and the mask keeps 21 bits so that a large rate cannot spill into
    // bit 31. 3000 packs to 0x802EE000.
    return 0x80000000u | ((static_cast<uint32_t>(std::max(0, kbps)) & 0x1FFFFFu) << 10);
}

// Bit 31 is not checked: a plain index such as 5 comes out as 0, so test the word with
// IsCustomBitrateWord first.
int StreamEncodeText::CustomBitrateKbps(uint32_t word) { return static_cast<int>((word >> 10) & 0x1FFFFFu); }

int StreamEncodeText::AudioAbility2Int(const std::string& option) {
    static const char* const kOptions[] = {"default", "8kbps", "16kbps", "32kbps", "64kbps", "128kbps", "192kbps"};
    for (int code = 0; code < static_cast<int>(sizeof(kOptions) / sizeof(kOptions[0])); ++code) {
        if (option == kOptions[code]) {
            return code;
        }
    }
    return -1;
}

float StreamEncodeText::RecordSizePerDay(int kbps) {
    // Single precision in this order: the figures the devices' own tools
    // print come out the same.
    float size = static_cast<float>(kbps) * 3600.0f;
    // For 2048 kbit/s: 7372800 an hour, 176947200 a day, 22118400 after the change from bits to
    // bytes, then 21600 and 21.09, shown as "21.1G".
    size = size * 24.0f;
    size = size * 0.125f;
    size = size / 1024.0f;
    size = size / 1024.0f;
    // 1 kbit/s comes to about 0.01 and would be shown as 0.0G; a rate of 0 still gives 0.
    if (kbps > 0 && size < 0.1f) {
        size = 0.1f;
    }
    return size;
}

QString StreamEncodeText::RecordSizePerDayText(int kbps) {
    return QString::asprintf("%3.1fG", static_cast<double>(RecordSizePerDay(kbps)));
}

int StreamEncodeText::QualityToUiRank(int quality) {
    switch (quality) {
        case 0:
        case 1:
            return 3;
        case 4:
        case 5:
            return 1;
        default:
            return 2;
    }
}

// Each rank returns a grade that QualityToUiRank maps back to it and that lies within 1 of the
// rank's other grade. GetQualityParam relies on this: a stored 4 shows as rank 1, which gives 5,
// and the 4 is kept.
int StreamEncodeText::GetSDKQualityValueFromUiRank(int rank) {
    switch (rank) {
        case 1:
            return 5;
        case 2:
            return 3;
        case 3:
            return 1;
        default:
            return 2;
    }
}

}  // namespace KELO_CORE_NS
