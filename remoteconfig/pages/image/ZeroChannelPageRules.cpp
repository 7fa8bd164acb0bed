#include "image/ZeroChannelPageRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace ZeroChannelPageRules {

const std::vector<SItem>& BitRates() {
    static const std::vector<SItem> kItems = {
        {"32Kbps", 2, false},    {"48Kbps", 3, false},    {"64Kbps", 4, false},    {"80Kbps", 5, false},
        {"96Kbps", 6, false},    {"128Kbps", 7, false},   {"160Kbps", 8, false},   {"192Kbps", 9, false},
        {"224Kbps", 10, false},  {"256Kbps", 11, false},  {"320Kbps", 12, false},  {"384Kbps", 13, false},
        {"448Kbps", 14, false},  {"512Kbps", 15, false},  {"640Kbps", 16, false},  {"768Kbps", 17, false},
        {"896Kbps", 18, false},  {"1024Kbps", 19, false}, {"1280Kbps", 20, false}, {"1536Kbps", 21, false},
        {"1792Kbps", 22, false}, {"2048Kbps", 23, false},
    };
    return kItems;
}

const std::vector<SItem>& FrameRates() {
    // The list follows the device codes, which is why "20" stands before "15".
    // clang-format off
    static const std::vector<SItem> kItems = {
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "Full Frame"), 0, true},
        {"1/16", 1, false}, {"1/8", 2, false}, {"1/4", 3, false}, {"1/2", 4, false}, {"1", 5, false},
        {"2", 6, false},    {"4", 7, false},   {"6", 8, false},   {"8", 9, false},   {"10", 10, false},
        {"12", 11, false},  {"16", 12, false}, {"20", 13, false}, {"15", 14, false}, {"18", 15, false},
        {"22", 16, false},
    };
    // clang-format on
    return kItems;
}

const std::vector<SItem>& Modes() {
    static const std::vector<SItem> kItems = {
        {"1*1", 0, false}, {"2*2", 1, false}, {"3*3", 2, false}, {"4*4", 3, false}};
    return kItems;
}

const std::vector<SItem>& DwellTimes() {
    static const std::vector<SItem> kItems = {
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "No Switch"), 0, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "5s"), 1, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "10s"), 2, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "20s"), 3, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "30s"), 4, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "60s"), 5, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "120s"), 6, true},
        {QT_TRANSLATE_NOOP("YKConfig::CDeviceConfig", "300s"), 7, true},
    };
    return kItems;
}

QString ItemText(const SItem& item) {
    return item.translated ? QCoreApplication::translate("YKConfig::CDeviceConfig", item.text)
                           : QString::fromLatin1(item.text);
}

SForm FromRecords(const NET_DVR_ZEROCHANCFG& zero, const NET_DVR_PREVIEWCFG_V30& preview) {
    SForm form;
    form.coding = zero.byEnable == 1;
    form.ratesEnabled = zero.byEnable != 0;
    form.bitRate = static_cast<int>(zero.dwVideoBitrate);
    form.frameRate = static_cast<int>(zero.dwVideoFrameRate);
    form.mode = preview.byPreviewNumber;
    form.dwell = preview.wSwitchTime;
    return form;
}

bool Offers(const std::vector<SItem>& items, int code) {
    for (const SItem& item : items) {
        if (item.code == code) {
            return true;
        }
    }
    return false;
}

void ApplyZero(NET_DVR_ZEROCHANCFG& zero, bool coding, std::optional<int> bitRate, std::optional<int> frameRate) {
    zero.byEnable = coding ? 1 : 0;
    if (bitRate) {
        zero.dwVideoBitrate = static_cast<DWORD>(*bitRate);
    }
    if (frameRate) {
        zero.dwVideoFrameRate = static_cast<DWORD>(*frameRate);
    }
}

void ApplyPreview(NET_DVR_PREVIEWCFG_V30& preview, std::optional<int> mode, std::optional<int> dwell) {
    if (mode) {
        preview.byPreviewNumber = static_cast<BYTE>(*mode);
    }
    if (dwell) {
        preview.wSwitchTime = static_cast<WORD>(*dwell);
    }
}

void SetDialogMode(NET_DVR_PREVIEWCFG_V30& dialogCopy, std::optional<int> mode) {
    if (mode) {
        dialogCopy.byPreviewNumber = static_cast<BYTE>(*mode);
    }
}

}  // namespace ZeroChannelPageRules

}  // namespace YKConfig
