#include "image/ImageDisplayRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/OsdDateFormatText.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

// The page's own texts belong to its class's context.
QString OsdText(const char* text) { return QCoreApplication::translate("YKConfig::CImageDisplayConfig", text); }

// The formats past the six both binaries name alike.
const char* const kOsdSlashDateFormats[] = {"MM/DD/YYYY", "YYYY/MM/DD", "DD/MM/YYYY"};
const char* const kOsdAttributes[] = {"Transparent,Flash", "Transparent,not Flash", "not Transparent,Flash",
                                      "not Transparent, not Flash"};
constexpr int kOsdDateFormatCount =
    OsdDateFormatText::kCodes + static_cast<int>(sizeof(kOsdSlashDateFormats) / sizeof(kOsdSlashDateFormats[0]));

// "0".."8" or "1".."4" as a code in [low, high]; -1 otherwise.
int OsdCode(const std::string& text, int low, int high) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') {
        return -1;
    }
    const int code = text[0] - '0';
    return code < low || code > high ? -1 : code;
}

}  // namespace

QString ImageDisplayRules::DateFormatText(int code) {
    if (code >= 0 && code < OsdDateFormatText::kCodes) {
        return OsdDateFormatText::Text(code);
    }
    return code < kOsdDateFormatCount ? OsdText(kOsdSlashDateFormats[code - OsdDateFormatText::kCodes]) : QString();
}

QString ImageDisplayRules::AttributeText(int code) {
    return code >= 1 && code <= 4 ? OsdText(kOsdAttributes[code - 1]) : QString();
}

ImageDisplayRules::Entries ImageDisplayRules::DefaultDateFormats(QLocale::Language language) {
    std::vector<int> codes;
    if (language == QLocale::English) {
        codes = {0, 1, 4};
    } else if (language == QLocale::Chinese) {
        codes = {0, 1, 2, 3, 4, 5};
    } else {
        codes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
    Entries entries;
    for (const int code : codes) {
        entries.push_back({DateFormatText(code), code});
    }
    return entries;
}

ImageDisplayRules::Entries ImageDisplayRules::DefaultHourFormats() {
    return {{OsdText("24 hour"), 0}, {OsdText("12 hour"), 1}};
}

ImageDisplayRules::Entries ImageDisplayRules::DefaultFontSizes() {
    return {{OsdText("small"), 0}, {OsdText("middle"), 1}, {OsdText("large"), 2}};
}

ImageDisplayRules::Entries ImageDisplayRules::DefaultAttributes() {
    Entries entries;
    for (int code = 1; code <= 4; ++code) {
        entries.push_back({AttributeText(code), code});
    }
    return entries;
}

ImageDisplayRules::Entries ImageDisplayRules::DateFormatsFrom(const OptElement& list) {
    Entries entries;
    for (const std::string& option : list.m_options) {
        const int code = OsdCode(option, 0, 8);
        if (code >= 0) {
            entries.push_back({DateFormatText(code), code});
        }
    }
    return entries;
}

ImageDisplayRules::Entries ImageDisplayRules::AttributesFrom(const OptElement& list) {
    Entries entries;
    for (const std::string& option : list.m_options) {
        const int code = OsdCode(option, 1, 4);
        if (code >= 0) {
            entries.push_back({AttributeText(code), code});
        }
    }
    return entries;
}

ImageDisplayRules::Entries ImageDisplayRules::HourFormatsFrom(const OptElement& list) {
    Entries entries;
    for (const std::string& option : list.m_options) {
        if (option == "24Hour") {
            entries.push_back({OsdText("24 hour"), 0});
        } else if (option == "12Hour") {
            entries.push_back({OsdText("12 hour"), 1});
        }
    }
    return entries;
}

ImageDisplayRules::Entries ImageDisplayRules::FontSizesFrom(const OptElement& list) {
    struct SFont {
        const char* option;
        const char* text;
        int code;
    };
    // "64*64" is code 2 and "48*48" code 3: the device's numbering, not the
    // sizes' order.
    static const SFont kFonts[] = {{"16*16", "16*16", 0}, {"32*32", "32*32", 1},        {"48*48", "48*48", 3},
                                   {"64*64", "64*64", 2}, {"small", "small", 0},        {"middle", "middle", 1},
                                   {"big", "large", 2},   {"adaptive", "adaptive", 255}};
    Entries entries;
    for (const std::string& option : list.m_options) {
        const auto font = std::find_if(std::begin(kFonts), std::end(kFonts),
                                       [&option](const SFont& f) { return option == f.option; });
        if (font == std::end(kFonts)) {
            YK_REM_OutputDebug(YK_REM_LOG_ERROR, "Font size type %s has no match.", option.c_str());
            continue;
        }
        entries.push_back({OsdText(font->text), font->code});
    }
    return entries;
}

ImageDisplayRules::SLists ImageDisplayRules::ListsFor(const OSD& osd, const SLists& current) {
    SLists lists = current;
    if (!osd.osdType.m_bCapable) {
        return lists;
    }
    lists.dateFormats = DateFormatsFrom(osd.osdType);
    lists.attributesShown = osd.osdAttrib.m_bCapable;
    if (osd.osdAttrib.m_bCapable) {
        lists.attributes = AttributesFrom(osd.osdAttrib);
    }
    if (osd.osdHourType.m_bCapable) {
        lists.hourFormats = HourFormatsFrom(osd.osdHourType);
    }
    return lists;
}

int ImageDisplayRules::IndexOf(const Entries& entries, int code, bool firstWhenNone) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].code == code) {
            return static_cast<int>(i);
        }
    }
    return firstWhenNone && !entries.empty() ? 0 : -1;
}

QString ImageDisplayRules::NameOf(const NET_DVR_PICCFG_V40& picture) {
    return DeviceFieldText(picture.sChanName, true);
}

void ImageDisplayRules::StoreName(NET_DVR_PICCFG_V40& picture, const QString& name) {
    StoreDeviceField(picture.sChanName, name, true);
}

ImageDisplayRules::SDisplay ImageDisplayRules::DisplayOf(const NET_DVR_PICCFG_V40& picture) {
    SDisplay display;
    display.showName = picture.dwShowChanName == 1;
    display.showDate = picture.dwShowOsd != 0;
    display.showWeek = picture.byDispWeek != 0;
    display.privacy = picture.dwEnableHide != 0;
    display.dateFormat = picture.byOSDType;
    display.hourFormat = picture.byHourOSDType;
    display.attribute = picture.byOSDAttrib;
    display.fontSize = picture.byFontSize;
    return display;
}

void ImageDisplayRules::StoreDisplay(NET_DVR_PICCFG_V40& picture, const SDisplay& display) {
    picture.dwShowChanName = display.showName ? 1 : 0;
    picture.dwShowOsd = display.showDate ? 1 : 0;
    picture.byDispWeek = display.showWeek ? 1 : 0;
    picture.dwEnableHide = display.privacy ? 1 : 0;
    picture.byOSDType = static_cast<BYTE>(display.dateFormat);
    picture.byHourOSDType = static_cast<BYTE>(display.hourFormat);
    picture.byOSDAttrib = static_cast<BYTE>(display.attribute);
    if (display.fontListed) {
        picture.byFontSize = static_cast<BYTE>(display.fontSize);
    }
}

void ImageDisplayRules::StoreZones(NET_DVR_PICCFG_V40& picture, const NET_DVR_SHELTER (&stored)[kZones], bool privacy) {
    if (!privacy) {
        std::memcpy(picture.struShelter, stored, sizeof(picture.struShelter));
    }
}

unsigned ImageDisplayRules::OverlayRows(unsigned offered) { return std::min(offered, kShowStringEntries); }

}  // namespace YKConfig
