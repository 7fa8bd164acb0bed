#include "peripheral/PrinterConfigRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "TouchedFields.h"
#include "alarmhost/AlarmPrinterConfig.h"

namespace YKConfig {

namespace {

constexpr const char* kContext = "YKConfig::PrinterConfigWidget";

struct SPrinterEntry {
    const char* token;
    const char* text;
};

// Each list in bit order: entry k is bit k of the list's mask.
// clang-format off
const SPrinterEntry kAlarmInfo[] = {
    {"zoneAlarm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Zone Alarm")},
    {"zoneAlarmRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Zone Alarm Restore")},
    {"emergencyKeypadAlarm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Emergency Alarm")},
    {"duressAlarm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Hijack Alarm")},
};
const SPrinterEntry kDeviceInfo[] = {
    {"ACLoss", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "AC Power Break")},
    {"ACLossRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "AC Power Recovery")},
    {"systemLowBattery", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Battery Undervoltage")},
    {"systemLowBatteryRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Battery Undervoltage Recovery")},
    {"PSTNFault", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Telephone Line Disconnect")},
    {"PSTNFaultRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Telephone Line Connect")},
    {"testReport", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Test Report")},
    {"tamperAlarm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Tamper Alarm")},
    {"temperAlarmRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Tamper Alarm Restore")},
    {"RS485deviceFault", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Device Offline")},
    {"RS485deviceFaultRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Device Online")},
    {"wirelessFault", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Wireless Network Exception")},
    {"wirelessFaultRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Wireless Network Recovery")},
    {"networkFault", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Wired Network Exception")},
    {"networkFaultRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Wired Network Recovery")},
    {"BUSFault", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Expansion Bus Exception")},
    {"BUSFaultRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Expansion Bus Recovery")},
    {"hardDiskFault", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Hard Disk Failure")},
    {"hardDiskFaultRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Hard Disk Fault Restore")},
};
const SPrinterEntry kOperateInfo[] = {
    {"arm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Arming")},
    {"disarm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Disarming")},
    {"clearAlarm", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Clear Alarm")},
    {"bypass", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Bypass")},
    {"bypassRestore", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Bypass Recovery")},
    {"enterProgram", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Enter Programming")},
    {"exitProgram", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Exit Programming")},
    {"restart", QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Host Recovery")},
};
// clang-format on

template <size_t N>
std::vector<SPrinterRow> RowsOf(const SPrinterEntry (&entries)[N], const std::vector<std::string>& tokens) {
    std::vector<SPrinterRow> rows;
    for (size_t bit = 0; bit < N; ++bit) {
        if (std::find(tokens.begin(), tokens.end(), entries[bit].token) != tokens.end()) {
            rows.push_back({QCoreApplication::translate(kContext, entries[bit].text), static_cast<int>(bit)});
        }
    }
    return rows;
}

}  // namespace

std::vector<SPrinterRow> PrinterConfigRules::Rows(EList list, const std::vector<std::string>& tokens) {
    switch (list) {
        case AlarmInfo:
            return RowsOf(kAlarmInfo, tokens);
        case DeviceInfo:
            return RowsOf(kDeviceInfo, tokens);
        case OperateInfo:
            return RowsOf(kOperateInfo, tokens);
    }
    return {};
}

uint32_t PrinterConfigRules::Mask(const NET_DVR_ALARMHOST_PRINTER_CFG& record, EList list) {
    switch (list) {
        case AlarmInfo:
            return record.dwAlarmInfo;
        case DeviceInfo:
            return record.dwDeviceInfo;
        case OperateInfo:
            return record.dwOperateInfo;
    }
    return 0;
}

void PrinterConfigRules::SetMask(NET_DVR_ALARMHOST_PRINTER_CFG& record, EList list, uint32_t mask) {
    switch (list) {
        case AlarmInfo:
            record.dwAlarmInfo = mask;
            break;
        case DeviceInfo:
            record.dwDeviceInfo = mask;
            break;
        case OperateInfo:
            record.dwOperateInfo = mask;
            break;
    }
}

SPrinterForm PrinterConfigRules::Form(const NET_DVR_ALARMHOST_PRINTER_CFG& record) {
    SPrinterForm form;
    form.enabled = record.byPrinterEnable != 0;
    form.printTime = record.byPrintTime != 0;
    form.faultDetect = record.byFaultDetect != 0;
    return form;
}

void PrinterConfigRules::Store(NET_DVR_ALARMHOST_PRINTER_CFG& record, const SPrinterForm& form,
                               const AlarmPrinterConfig& ability) {
    StoreSwitch(record.byPrinterEnable, form.enabled);
    StoreSwitch(record.byPrintTime, ability.printTime && form.printTime);
    StoreSwitch(record.byFaultDetect, ability.faultDetect && form.faultDetect);
}

QString PrinterConfigRules::SettingName() {
    return QCoreApplication::translate(kContext,
                                       QT_TRANSLATE_NOOP("YKConfig::PrinterConfigWidget", "Printer Configuration"));
}

}  // namespace YKConfig
