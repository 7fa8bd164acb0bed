#include "alarm/CVQDManualRules.h"

#include <QCoreApplication>

namespace YKConfig {

namespace {

QString VqdPageText(const char* text) { return QCoreApplication::translate("YKConfig::CVQDManual", text); }
QString VqdThreadText(const char* text) { return QCoreApplication::translate("YKConfig::CVQDThread", text); }

QString VqdTwoDigits(unsigned value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

struct SVqdTypeRow {
    int code;
    const char* text;
};

const SVqdTypeRow kVqdTypes[] = {
    {0, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Normal Status")},
    {1, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Blurred Image")},
    {2, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Abnormal Brightness")},
    {4, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Color Cast")},
    {8, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Snow Noise")},
    {16, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Stripe Noise")},
    {32, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Freeze Frame")},
    {64, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "Video Lost")},
    {128, QT_TRANSLATE_NOOP("YKConfig::CVQDManual", "PTZ Abnormal")},
};

}  // namespace

std::vector<CVQDManualRules::SChannelRow> CVQDManualRules::ChannelRows(const NET_DVR_DEVICECFG_V40& device) {
    std::vector<SChannelRow> rows;
    const unsigned count = device.byChanNum;
    for (unsigned number = 1; number <= count; ++number) {
        rows.push_back({VqdPageText("Camera ") + VqdTwoDigits(number), number});
    }
    return rows;
}

CVQDManualRules::SFetchStep CVQDManualRules::StepOf(long status) {
    switch (status) {
        case NET_SDK_GET_NEXT_STATUS_SUCCESS:
            return {EFetch::Record, QString()};
        case NET_SDK_GET_NEXT_STATUS_NEED_WAIT:
            return {EFetch::AskAgain, QString()};
        case NET_SDK_GET_NEXT_STATUS_FINISH:
            return {EFetch::End, VqdThreadText("Manual Diagnosis finished")};
        case NET_SDK_GET_NEXT_STATUS_FAILED:
            return {EFetch::End, VqdThreadText("Manual Diagnosis Abnormal")};
        case -1:
            return {EFetch::End, FailedText()};
        default:
            return {EFetch::End, QString()};
    }
}

CVQDManualRules::SResult CVQDManualRules::ResultOf(const NET_DVR_VQD_DIAGNOSE_INFO& info) {
    return {QString::number(info.dwChannel), QString::number(info.dwResult), TimeText(info)};
}

QString CVQDManualRules::TimeText(const NET_DVR_VQD_DIAGNOSE_INFO& info) {
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(info.dwYear)
        .arg(VqdTwoDigits(info.dwMonth), VqdTwoDigits(info.dwDay), VqdTwoDigits(info.dwHour),
             VqdTwoDigits(info.dwMinute), VqdTwoDigits(info.dwSecond));
}

QString CVQDManualRules::ExceptionTypeText(int code) {
    for (const SVqdTypeRow& row : kVqdTypes) {
        if (row.code == code) {
            return VqdPageText(row.text);
        }
    }
    return VqdPageText("Unknown error");
}

QString CVQDManualRules::ChannelName(int channel, bool ipParamsRead, unsigned firstIpChannel) {
    if (!ipParamsRead || static_cast<long long>(channel) < static_cast<long long>(firstIpChannel)) {
        return VqdPageText("Camera %1").arg(channel);
    }
    return VqdPageText("IP Camera %1").arg(static_cast<long long>(channel) - firstIpChannel + 1);
}

unsigned CVQDManualRules::FirstIpChannel(const NET_DVR_IPPARACFG_V40& params) {
    return static_cast<unsigned>(params.lStartDigitalChan);
}

QString CVQDManualRules::FailedText() { return VqdThreadText("Manual Diagnosis failed"); }

QString CVQDManualRules::StoppedText() { return VqdThreadText("Manual Diagnosis stopped"); }

QString CVQDManualRules::NoChannelText() { return VqdPageText("Please select one channel at least."); }

}  // namespace YKConfig
