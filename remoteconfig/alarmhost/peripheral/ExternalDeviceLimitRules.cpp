/*
 * Turns a device's limit record into row texts and typed texts back into its values, with no
 * widget involved. Rows is the hub: it says which array element each row stands for and whether it
 * counts in tenths, and ValueText and Store both work from that. Texts must therefore reach Store
 * in the order Rows gave them.
 */
#include "peripheral/ExternalDeviceLimitRules.h"

#include <QCoreApplication>

#include "common/ScaledDecimal.h"

namespace YKConfig {

namespace {

// The context here has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing and the source text is shown.
QString LimitText(const char* text) {
    return QCoreApplication::translate("YKConfig::CExternalDeviceAlarmLimitConfig", text);
}

constexpr int kTenths = 10;

}  // namespace

// A row's place in its table is its index in lLimitValue, so reordering or inserting rows moves
// values to other limits.
std::vector<SLimitRow> ExternalDeviceLimitRules::Rows(int deviceType) {
    // clang-format off
    static const struct {
        // Source texts are the keys of the translations: changing a single letter here loses the
        // translated text until the translation files follow. They are translated on each call,
        // not when the table is built.
        const char* text;
        bool tenths;
    } kUpsRows[] = {
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Input Voltage High Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Input Voltage Low Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Input Frequence High Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Input Frequence Low Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "OutPut Voltage High Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "OutPut Voltage Low Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Battery Voltage Low Limit Value"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Battery Surply Low Limit Value"), false},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Battery Tempearture High Limit Value"), true},
    }, kClimateRows[] = {
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Tempearture High Limit Value(Unit:Celsius)"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Tempearture Low Limit Value(Unit:Celsius)"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Humidity High Limit Value(Unit:%)"), true},
        {QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Humidity Low Limit Value(Unit:%)"), true},
    };
    // clang-format on
    std::vector<SLimitRow> rows;
    if (deviceType == kUps) {
        for (const auto& row : kUpsRows) {
            // The size before the push is the index: the eighth UPS row gets value 7, and is the
            // one UPS limit kept as a whole number.
            rows.push_back({LimitText(row.text), static_cast<int>(rows.size()), row.tenths});
        }
    } else if (deviceType == kClimateSensor) {
        for (const auto& row : kClimateRows) {
            rows.push_back({LimitText(row.text), static_cast<int>(rows.size()), row.tenths});
        }
    }
    return rows;
}

QString ExternalDeviceLimitRules::DeviceName(int deviceType) {
    switch (deviceType) {
        case 0:
            return LimitText(QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Unknow Device"));
        case kUps:
            return LimitText(QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "UPS"));
        case kClimateSensor:
            return LimitText(
                QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "Temperature Humidity Sensor"));
        default:
            return QString();
    }
}

// The row's index is used unchecked, so it should come from Rows. A stored 253 shows as "25.3" in
// a tenths row and as "253" in a whole one.
QString ExternalDeviceLimitRules::ValueText(const NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE& record,
                                            const SLimitRow& row) {
    const int value = record.lLimitValue[row.value];
    return row.tenths ? ScaledDecimalText(value, kTenths) : QString::number(value);
}

// A result of 0 does not tell a typed zero from a text that failed to parse. Whole numbers beyond
// int fail as well: "3000000000" gives 0.
int ExternalDeviceLimitRules::StoredValue(const QString& text, bool tenths) {
    int value = 0;
    if (tenths) {
        return ScaledDecimalValue(text, kTenths, &value) ? value : 0;
    }
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The record's own byDevType picks the rows, so it has to be set before the call. For a sensor at
// most four values are written, and texts beyond the rows are ignored.
void ExternalDeviceLimitRules::Store(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE& record,
                                     const std::vector<QString>& texts) {
    const std::vector<SLimitRow> rows = Rows(record.byDevType);
    for (size_t at = 0; at < rows.size() && at < texts.size(); ++at) {
        record.lLimitValue[rows[at].value] = StoredValue(texts[at], rows[at].tenths);
    }
}

// The tenths pattern wants exactly one digit after the point: "25.3" matches in full, "25" only in
// part. StoredValue is wider and takes both.
QString ExternalDeviceLimitRules::Pattern(bool tenths) {
    return tenths ? QStringLiteral("\\d+\\.\\d") : QStringLiteral("\\d+");
}

QString ExternalDeviceLimitRules::SettingName() {
    return LimitText(QT_TRANSLATE_NOOP("YKConfig::CExternalDeviceAlarmLimitConfig", "external device alarm limit"));
}

}  // namespace YKConfig
