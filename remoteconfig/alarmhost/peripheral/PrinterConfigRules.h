#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_PRINTERCONFIGRULES_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_PRINTERCONFIGRULES_H

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

class AlarmPrinterConfig;

// One kind of event the printer can print: its row text and its bit in the
// list's mask.
struct SPrinterRow {
    QString text;
    int bit = 0;
};

// What the page shows and what Apply writes, without widgets.
struct SPrinterForm {
    bool enabled = false;
    bool printTime = false;
    bool faultDetect = false;
};

// The printer page without widgets: which event kinds the panel offers as
// rows of the three lists, in the page's own bit order whatever the order of
// the panel's words, and the printer record's bytes and masks.
class PrinterConfigRules {
public:
    enum EList { AlarmInfo, DeviceInfo, OperateInfo };

    static std::vector<SPrinterRow> Rows(EList list, const std::vector<std::string>& tokens);
    static uint32_t Mask(const NET_DVR_ALARMHOST_PRINTER_CFG& record, EList list);
    static void SetMask(NET_DVR_ALARMHOST_PRINTER_CFG& record, EList list, uint32_t mask);

    // The three bytes as boxes; a box the panel does not offer is hidden and
    // saves 0.
    static SPrinterForm Form(const NET_DVR_ALARMHOST_PRINTER_CFG& record);
    static void Store(NET_DVR_ALARMHOST_PRINTER_CFG& record, const SPrinterForm& form,
                      const AlarmPrinterConfig& ability);

    static QString SettingName();
};

}  // namespace YKConfig

#endif
