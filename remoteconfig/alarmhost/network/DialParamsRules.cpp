#include "network/DialParamsRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "alarmhost/AlarmDialConfig.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

// clang-format off
NET_DVR_LAYOUT(sizeof(NET_DVR_ALARMHOSTDIALCFG) == DialParamsRules::kRecordSize, "the dial setting is 476 bytes");
NET_DVR_LAYOUT(DialParamsRules::kFirstCentre + DialParamsRules::kCentres * DialParamsRules::kCentreBytes == DialParamsRules::kPeriod, "the report period follows centre 4 at 452");
NET_DVR_LAYOUT(DialParamsRules::kFirstReport == 454 && DialParamsRules::kReportValid == 456, "first report at 454, report switch at 456");
NET_DVR_LAYOUT(sizeof(PhoneCentreBytes) == DialParamsRules::kCentreBytes, "a telephone centre is 112 bytes");
NET_DVR_LAYOUT(DialParamsRules::kNumber == DialParamsRules::kName + DialParamsRules::kNameBytes && DialParamsRules::kRepeat == DialParamsRules::kNumber + DialParamsRules::kNumberBytes, "name at 0, number at 32, repeat count at 64");
NET_DVR_LAYOUT(DialParamsRules::kProtocol == 65 && DialParamsRules::kDelay == 66 && DialParamsRules::kMode == 67, "protocol 65, delay 66, mode 67");
NET_DVR_LAYOUT(DialParamsRules::kReceiver == 74 && DialParamsRules::kReceiver + DialParamsRules::kReceiverBytes + 32 == DialParamsRules::kCentreBytes, "receiver at 74, 32 bytes after it");
// clang-format on

namespace {

const char* const kDialContext = "YKConfig::CDialParams";

bool IsPhoneCentre(int centre) { return centre >= 0 && static_cast<size_t>(centre) < DialParamsRules::kCentres; }

size_t PhoneCentreOffset(int centre) {
    return DialParamsRules::kFirstCentre + static_cast<size_t>(centre) * DialParamsRules::kCentreBytes;
}

SDialRange DialRangeOf(const MinMaxAttributeElement& element) {
    SDialRange range;
    range.present = element.m_bCapable;
    if (range.present) {
        range.min = element.m_nMin;
        range.max = element.m_nMax;
    }
    return range;
}

uint16_t DialU16At(const NET_DVR_ALARMHOSTDIALCFG& record, size_t offset) {
    uint16_t value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof(value));
    return value;
}

void PutDialU16At(NET_DVR_ALARMHOSTDIALCFG& record, size_t offset, uint16_t value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, sizeof(value));
}

bool DialWithin(unsigned int value, const SDialRange& range) { return value >= range.min && value <= range.max; }

}  // namespace

bool DialParamsRules::Offered(const AlarmDialConfig& dial) {
    const AlarmPhoneCenterParameter& centre = dial.PhoneCenterParameter;
    return dial.reportPeried.m_bCapable || dial.firstReportTime.m_bCapable || dial.reportEnable ||
           centre.centerPhoneNumberLength.m_bCapable || centre.centerPhoneNumber.m_bCapable ||
           centre.repeatCall.m_bCapable || centre.dialDelay.m_bCapable || centre.pstnTransMode.m_bCapable ||
           centre.receiveID.m_bCapable || centre.receiveIDLength.m_bCapable;
}

SDialRules DialParamsRules::Rules(const AlarmDialConfig& dial) {
    const AlarmPhoneCenterParameter& centre = dial.PhoneCenterParameter;
    SDialRules rules;
    rules.period = DialRangeOf(dial.reportPeried);
    rules.firstReport = DialRangeOf(dial.firstReportTime);
    rules.repeat = DialRangeOf(centre.repeatCall);
    rules.delay = DialRangeOf(centre.dialDelay);
    const SDialRange receiver = DialRangeOf(centre.receiveIDLength);
    rules.receiverMin = static_cast<int>(receiver.min);
    rules.receiverMax = static_cast<int>(receiver.max);
    rules.receiverChars = centre.receiveID.m_options;
    const SDialRange number = DialRangeOf(centre.centerPhoneNumberLength);
    rules.numberMin = static_cast<int>(number.min);
    rules.numberMax = static_cast<int>(number.max);
    rules.numberChars = centre.centerPhoneNumber.m_options;
    rules.transModes = centre.pstnTransMode.m_options;
    return rules;
}

int DialParamsRules::CentreCount(int offered) { return std::clamp(offered, 0, static_cast<int>(kCentres)); }

std::vector<SDialOption> DialParamsRules::ReportChoices() {
    return {{QCoreApplication::translate(kDialContext, "Not Enable"), 0},
            {QCoreApplication::translate(kDialContext, "Enable"), 1}};
}

std::vector<SDialOption> DialParamsRules::Protocols() {
    return {{QCoreApplication::translate(kDialContext, "CID"), 0}};
}

std::vector<SDialOption> DialParamsRules::TransModes(const std::vector<std::string>& tokens) {
    std::vector<SDialOption> options;
    for (const std::string& token : tokens) {
        if (token == "DTMF 5/S") {
            options.push_back({QCoreApplication::translate(kDialContext, "DTMF 5/S"), 0});
        } else if (token == "DTMF 10/S") {
            options.push_back({QCoreApplication::translate(kDialContext, "DTMF 10/S"), 1});
        }
    }
    return options;
}

SDialReportForm DialParamsRules::Report(const NET_DVR_ALARMHOSTDIALCFG& record) {
    SDialReportForm form;
    form.valid = reinterpret_cast<const uint8_t*>(&record)[kReportValid];
    form.period = QString::number(DialU16At(record, kPeriod));
    form.firstReport = QString::number(DialU16At(record, kFirstReport));
    return form;
}

void DialParamsRules::StoreReport(const SDialReportForm& form, NET_DVR_ALARMHOSTDIALCFG& record) {
    record.dwSize = kRecordSize;
    reinterpret_cast<uint8_t*>(&record)[kReportValid] = static_cast<uint8_t>(form.valid);
    PutDialU16At(record, kPeriod, static_cast<uint16_t>(ReadUnsigned(form.period)));
    PutDialU16At(record, kFirstReport, static_cast<uint16_t>(ReadUnsigned(form.firstReport)));
}

PhoneCentreBytes DialParamsRules::Centre(const NET_DVR_ALARMHOSTDIALCFG& record, int centre) {
    PhoneCentreBytes bytes{};
    if (IsPhoneCentre(centre)) {
        std::memcpy(bytes.data(), reinterpret_cast<const uint8_t*>(&record) + PhoneCentreOffset(centre), bytes.size());
    }
    return bytes;
}

void DialParamsRules::PutCentre(const PhoneCentreBytes& bytes, NET_DVR_ALARMHOSTDIALCFG& record, int centre) {
    if (IsPhoneCentre(centre)) {
        std::memcpy(reinterpret_cast<uint8_t*>(&record) + PhoneCentreOffset(centre), bytes.data(), bytes.size());
    }
}

SPhoneCentreForm DialParamsRules::View(const PhoneCentreBytes& centre) {
    SPhoneCentreForm form;
    form.name = DeviceFieldBytesText(centre.data() + kName, kNameBytes, true);
    const char* number = reinterpret_cast<const char*>(centre.data() + kNumber);
    form.number = QString::fromLatin1(number, static_cast<int>(strnlen(number, kNumberBytes)));
    form.repeat = QString::number(centre[kRepeat]);
    form.protocol = centre[kProtocol];
    form.delay = QString::number(centre[kDelay]);
    form.mode = centre[kMode];
    form.receiver = DeviceFieldBytesText(centre.data() + kReceiver, kReceiverBytes, true);
    return form;
}

void DialParamsRules::Store(const SPhoneCentreForm& form, bool delayShown, PhoneCentreBytes& centre) {
    StoreDeviceFieldBytes(centre.data() + kName, kNameBytes, form.name.trimmed(), true);
    StoreDeviceFieldRaw(centre.data() + kNumber, kNumberBytes, form.number.trimmed().toLatin1());
    centre[kRepeat] = static_cast<uint8_t>(ReadUnsigned(form.repeat));
    centre[kProtocol] = static_cast<uint8_t>(form.protocol);
    centre[kMode] = static_cast<uint8_t>(form.mode);
    if (delayShown) {
        centre[kDelay] = static_cast<uint8_t>(ReadUnsigned(form.delay));
    }
    StoreDeviceFieldBytes(centre.data() + kReceiver, kReceiverBytes, form.receiver.trimmed(), true);
}

SDialCheck DialParamsRules::CheckReport(const SDialReportForm& form, const SDialRules& rules) {
    if (!DialWithin(ReadUnsigned(form.period), rules.period)) {
        return {EDialField::ReportPeriod, RangeHint(rules.period)};
    }
    if (!DialWithin(ReadUnsigned(form.firstReport), rules.firstReport)) {
        return {EDialField::FirstReportTime, RangeHint(rules.firstReport)};
    }
    return {};
}

SDialCheck DialParamsRules::CheckCentre(const SPhoneCentreForm& form, const SDialRules& rules) {
    if (!CanEncodeText(form.name.trimmed(), true)) {
        return {EDialField::CentreName,
                QCoreApplication::translate(
                    kDialContext, QT_TRANSLATE_NOOP("YKConfig::CDialParams",
                                                    "The center name contains characters the device cannot store."))};
    }
    if (!DialWithin(ReadUnsigned(form.repeat), rules.repeat)) {
        return {EDialField::RepeatCall, RangeHint(rules.repeat)};
    }
    if (rules.delay.present && !DialWithin(ReadUnsigned(form.delay), rules.delay)) {
        return {EDialField::DialDelay, RangeHint(rules.delay)};
    }
    const int length = form.receiver.trimmed().length();
    if (length < rules.receiverMin || length > rules.receiverMax) {
        return {EDialField::ReceiverId,
                BuildInputToolTipStr(rules.receiverChars, rules.receiverMin, rules.receiverMax)};
    }
    return {};
}

unsigned int DialParamsRules::ReadUnsigned(const QString& text) {
    bool ok = false;
    const unsigned int value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

QString DialParamsRules::RangeHint(const SDialRange& range) {
    if (!range.present) {
        return QString();
    }
    return BuildInputToolTipStr(static_cast<int>(range.min), static_cast<int>(range.max));
}

QString DialParamsRules::CentreName(int number) {
    return QCoreApplication::translate(kDialContext, "Center") + QString::number(number);
}

QString DialParamsRules::SettingName() {
    return QCoreApplication::translate(kDialContext, "DialParams Method Configuration");
}

}  // namespace YKConfig
