#include "devlog/DeviceLogPageRules.h"

#include <initializer_list>
#include <utility>

#include <QCoreApplication>

#include "DeviceTypePredicates.h"
#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "Zul.h"

namespace YKConfig {

namespace {

const char kDevLogPageContext[] = "YKConfig::CRemoteLog";

QString DevLogPageText(const char* text) { return QCoreApplication::translate(kDevLogPageContext, text); }

QString DevLogGeneralText(const char* text) { return QCoreApplication::translate("QObject", text); }

struct SDevLogMatrixText {
    int code;
    const char* text;
};

const SDevLogMatrixText kDevLogMatrixExceptions[] = {
    {0x22, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {0x26, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {0x27, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Fan Exception")},
    {0x32, QT_TRANSLATE_NOOP("QObject", "Fan Recovery")},
    {0x33, QT_TRANSLATE_NOOP("QObject", "DSP Exception")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "DSP Exception(Buzzer)")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "Network Status Exception")},
    {0x36, QT_TRANSLATE_NOOP("QObject", "Memory Status Execption")},
    {0x37, QT_TRANSLATE_NOOP("QObject", "File Status Exception")},
    {0x38, QT_TRANSLATE_NOOP("QObject", "Front Panel Exception")},
    {0x39, QT_TRANSLATE_NOOP("QObject", "Front Panel Recovery")},
    {0x3A, QT_TRANSLATE_NOOP("QObject", "RS485 Connect Exception")},
    {0x3B, QT_TRANSLATE_NOOP("QObject", "RS485 connect Recovery")},
    {0x3C, QT_TRANSLATE_NOOP("QObject", "Sub Board Start Exceptionly")},
};

// Power-on (0x41) is the device logs' own text, taken from their translator.
constexpr int kDevLogMatrixPowerOn = 0x41;

const SDevLogMatrixText kDevLogMatrixOperations[] = {
    {0x43, QT_TRANSLATE_NOOP("QObject", "Illegal Shutdown")},
    {0x70, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {0x71, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {0x76, QT_TRANSLATE_NOOP("QObject", "Get Parameters Remotely")},
    {0x77, QT_TRANSLATE_NOOP("QObject", "Set Parameters Remotely")},
    {0x7B, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {0x7E, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {0x86, QT_TRANSLATE_NOOP("QObject", "Remote Export Config File")},
    {0x87, QT_TRANSLATE_NOOP("QObject", "Remote Import Config File")},
    {0x89, QT_TRANSLATE_NOOP("QObject", "Clear Alarm Remotely")},
    {0xA0, QT_TRANSLATE_NOOP("QObject", "DSP Reboot")},
    {0xA1, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Start Trans Video")},
    {0xA2, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Stop Trans Video")},
    {0xA3, QT_TRANSLATE_NOOP("QObject", "Set All Subsystem Parameters")},
    {0xA4, QT_TRANSLATE_NOOP("QObject", "Get All Subsystem Parameters")},
    {0xA5, QT_TRANSLATE_NOOP("QObject", "Set Plan Cyclle Group")},
    {0xA6, QT_TRANSLATE_NOOP("QObject", "Get Plan Cyclle Group")},
    {0xA7, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Start Trans Audio")},
    {0xA8, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Stop Trans Audio")},
};

// Inclusive ranges; a single code is a range of one.
using DevLogCodeRanges = std::initializer_list<std::pair<int, int>>;

std::set<int> DevLogCodeSet(DevLogCodeRanges ranges) {
    std::set<int> codes;
    for (const auto& range : ranges) {
        for (int code = range.first; code <= range.second; ++code) {
            codes.insert(code);
        }
    }
    return codes;
}

}  // namespace

DeviceLogPageRules::DeviceLogPageRules() {
    auto& recorder = m_codes[kRecorderLog];
    recorder[0] = DevLogCodeSet({{0x01, 0x08}, {0x0E, 0x13}, {0x16, 0x1A}, {0x20, 0x29}, {0x30, 0x36}});
    recorder[1] = DevLogCodeSet({{0x21, 0x2B}, {0x2D, 0x2F}, {0x41, 0x47}, {0xBF, 0xBF}});
    recorder[2] = DevLogCodeSet({{0x41, 0x44},
                                 {0x50, 0x6D},
                                 {0x70, 0x90},
                                 {0x95, 0x96},
                                 {0x9A, 0x9A},
                                 {0x101, 0x10C},
                                 {0x111, 0x11C},
                                 {0x121, 0x122},
                                 {0x126, 0x126},
                                 {0x131, 0x132},
                                 {0x136, 0x136},
                                 {0x140, 0x149},
                                 {0x301, 0x303},
                                 {0x310, 0x317},
                                 {0x2117, 0x211B}});
    recorder[3] = DevLogCodeSet({{0x47, 0x47}, {0xA1, 0xB1}, {0xB3, 0xBE}});

    auto& matrixEncoder = m_codes[kMatrixEncoderLog];
    matrixEncoder[0] = DevLogCodeSet({{0x01, 0x06}});
    matrixEncoder[1] = DevLogCodeSet({{0x21, 0x28}, {0x2A, 0x2A}, {0x2E, 0x2E}, {0x41, 0x42}});
    matrixEncoder[2] = DevLogCodeSet({{0x41, 0x43}, {0x70, 0x73}, {0x76, 0x7B}, {0x7E, 0x89}, {0x8E, 0x90}});
    matrixEncoder[3] = DevLogCodeSet({{0xA1, 0xA5}, {0xA8, 0xA8}});

    auto& alarmHost = m_codes[kAlarmHostLog];
    alarmHost[0] = DevLogCodeSet({{0x01, 0x21}});
    alarmHost[1] = DevLogCodeSet({{0x01, 0x20}, {0x22, 0x2A}});
    alarmHost[2] = DevLogCodeSet({{0x01, 0x4A}});
    alarmHost[3] = DevLogCodeSet({{0x01, 0x03}});

    auto& matrixPanel = m_codes[kMatrixPanelLog];
    matrixPanel[1] = DevLogCodeSet({{0x22, 0x22}, {0x26, 0x27}, {0x31, 0x3C}});
    matrixPanel[2] = DevLogCodeSet({{0x41, 0x41},
                                    {0x43, 0x43},
                                    {0x70, 0x71},
                                    {0x76, 0x77},
                                    {0x7B, 0x7B},
                                    {0x7E, 0x7E},
                                    {0x86, 0x87},
                                    {0x89, 0x89},
                                    {0xA0, 0xA8}});

    auto& decoder = m_codes[kDecoderLog];
    decoder[1] = DevLogCodeSet({{0x22, 0x22}, {0x26, 0x27}, {0x30, 0x30}});
    decoder[2] = DevLogCodeSet({{0x41, 0x41}, {0x43, 0x44}, {0x7B, 0x7B}, {0x7E, 0x7E}, {0xFF, 0xFF}});
    decoder[3] = DevLogCodeSet({{0x03, 0x05},
                                {0x07, 0x09},
                                {0x0E, 0x0E},
                                {0x10, 0x10},
                                {0x12, 0x13},
                                {0x15, 0x19},
                                {0x20, 0x20},
                                {0xA6, 0xA7}});

    auto& matrixDecoder = m_codes[kMatrixDecoderLog];
    matrixDecoder[1] = DevLogCodeSet({{0x30, 0x30}, {0x35, 0x37}, {0x40, 0x40}, {0x42, 0x42}});
    matrixDecoder[2] = DevLogCodeSet({{0x41, 0x42},
                                      {0x70, 0x71},
                                      {0x74, 0x80},
                                      {0x83, 0x83},
                                      {0x86, 0x88},
                                      {0xB0, 0xC8},
                                      {0x201, 0x209},
                                      {0x210, 0x217},
                                      {0x256, 0x256}});
}

const std::set<int>& DeviceLogPageRules::MinorCodes(int kind, int mainType) const {
    static const std::set<int> kNone;
    if (kind < 0 || kind >= kLogKinds || mainType < 1 || mainType > kMainTypes) {
        return kNone;
    }
    return m_codes[static_cast<size_t>(kind)][static_cast<size_t>(mainType - 1)];
}

std::vector<DeviceLogPageRules::SLogItem> DeviceLogPageRules::MinorTypes(int kind, int mainType,
                                                                         bool traversingPlane) const {
    std::vector<SLogItem> items;
    const CRemoteLogTrans texts;
    const bool alarmHost = kind == kAlarmHostLog;
    for (const int code : MinorCodes(kind, mainType)) {
        // By code, not by comparing translated texts: a language that
        // translates only one of the two contexts would let both through.
        if (!alarmHost && !traversingPlane && mainType == 1 &&
            (code == kTraversingPlaneStarts || code == kTraversingPlaneStops)) {
            continue;
        }
        QString text =
            alarmHost ? texts.GetAlarmHostLogMinorType(mainType, code) : texts.GetLogMinorType(mainType, code);
        if (!text.isEmpty()) {
            items.push_back(SLogItem{std::move(text), code});
        }
    }
    return items;
}

std::vector<DeviceLogPageRules::SLogItem> DeviceLogPageRules::MainTypes(int deviceType) {
    std::vector<SLogItem> items;
    const CRemoteLogTrans texts;
    const int last = IsCvr(deviceType) ? 3 : kMainTypes;
    for (int type = 1; type <= last; ++type) {
        QString text = texts.GetLogMajorType(type);
        if (IsSupportMainLogType(deviceType, type) && !text.isEmpty()) {
            items.push_back(SLogItem{std::move(text), type});
        }
    }
    return items;
}

std::vector<int> DeviceLogPageRules::HiddenColumns(int deviceType) {
    if (!IsCvr(deviceType)) {
        return {};
    }
    return {3, 4, 5, 6, 7};
}

QDate DeviceLogPageRules::Today() {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ZUL_GetWallTime())).date();
}

QStringList DeviceLogPageRules::HeaderLabels(int kind) {
    return QStringList{DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "ID")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Operation time")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Major Type")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Minor Type")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Remote Operator")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Local Operator")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Remote Host Address")),
                       kind == kAlarmHostLog
                           ? DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Param"))
                           : DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Channel Name")),
                       DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Description"))};
}

std::array<int, DeviceLogPageRules::kColumnCount> DeviceLogPageRules::ColumnWidths() {
    return {80, 120, 80, 120, 80, 80, 80, 80, 480};
}

DeviceLogPageRules::SQueryControls DeviceLogPageRules::QueryControls(int mode) {
    switch (mode) {
        case 0:
            return {false, false};
        case 1:
            return {true, false};
        case 2:
            return {false, true};
        default:
            return {true, true};
    }
}

bool DeviceLogPageRules::IsSpanRefused(int mode, const QDateTime& start, const QDateTime& stop) {
    return (mode == 2 || mode == 3) && stop < start;
}

QString DeviceLogPageRules::SpanRefusedText() {
    return DevLogPageText(QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "The start time should be earlier than end time."));
}

tagVEDIOPLATLOG DeviceLogPageRules::Condition(int kind, int slot) {
    tagVEDIOPLATLOG condition{};
    if (kind == kMatrixEncoderLog || kind == kMatrixDecoderLog) {
        condition.byDevSequence = static_cast<BYTE>(slot & 0xFF);
    } else if (kind == kMatrixPanelLog) {
        condition.byDevSequence = static_cast<BYTE>(kMatrixPanelBoard);
    }
    return condition;
}

QString DeviceLogPageRules::ExportFileName(const QString& chosen) {
    if (chosen.contains(QLatin1String(".xml"), Qt::CaseSensitive)) {
        return chosen;
    }
    return chosen + QLatin1String(".xml");
}

QString DeviceLogPageRules::ExportResultText(int result) { return DevLogPageText(ExportResultSource(result)); }

const char* DeviceLogPageRules::ExportResultSource(int result) {
    switch (result) {
        case 1:
            return QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Backup successful.");
        case 0:
            return QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Open file failed!");
        default:
            return QT_TRANSLATE_NOOP("YKConfig::CRemoteLog", "Unknown error.");
    }
}

std::map<int, QString> DeviceLogPageRules::MatrixLogMinorTexts(int mainType) {
    std::map<int, QString> texts;
    if (mainType != 2 && mainType != 3) {
        return texts;
    }
    texts.emplace(0, DevLogGeneralText(QT_TRANSLATE_NOOP("QObject", "All")));
    if (mainType == 2) {
        for (const SDevLogMatrixText& entry : kDevLogMatrixExceptions) {
            texts.emplace(entry.code, DevLogGeneralText(entry.text));
        }
        return texts;
    }
    texts.emplace(kDevLogMatrixPowerOn, CRemoteLogTrans().GetLogMinorType(3, kDevLogMatrixPowerOn));
    for (const SDevLogMatrixText& entry : kDevLogMatrixOperations) {
        texts.emplace(entry.code, DevLogGeneralText(entry.text));
    }
    return texts;
}

QString DeviceLogPageRules::MatrixLogSpanRefusedText() {
    return DevLogGeneralText(QT_TRANSLATE_NOOP("QObject", "The start time should be earlier than end time."));
}

}  // namespace YKConfig
