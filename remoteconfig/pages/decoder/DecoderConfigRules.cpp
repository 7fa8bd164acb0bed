#include "decoder/DecoderConfigRules.h"

#include <cstring>

#include <QtGlobal>

namespace YKConfig {

namespace DecoderConfigRules {

namespace {

QString DecoderBuildDate(uint32_t date) {
    return QString::asprintf("%02u%02u%02u", date >> 16, (date >> 8) & 0xFFu, date & 0xFFu);
}

QByteArray DecoderFieldBytes(const unsigned char* field, std::size_t size) {
    const void* end = std::memchr(field, 0, size);
    const std::size_t length = end != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(end) - field) : size;
    return QByteArray(reinterpret_cast<const char*>(field), static_cast<int>(length));
}

}  // namespace

QString SoftwareVersionText(uint32_t version, uint32_t buildDate) {
    if ((version >> 24) == 0) {
        return QString::asprintf("V%u.%u build ", version >> 16, version & 0xFFFFu) + DecoderBuildDate(buildDate);
    }
    return QString::asprintf("V%u.%u.%u build ", version >> 24, (version >> 16) & 0xFFu, version & 0xFFFFu) +
           DecoderBuildDate(buildDate);
}

QString EncoderVersionText(uint32_t version, uint32_t buildDate) {
    if (version == 0 || buildDate == 0) {
        return QString();
    }
    return QString::asprintf("V%u.%u build ", version >> 16, version & 0xFFFFu) + DecoderBuildDate(buildDate);
}

QString PanelVersionText(uint32_t version) { return QString::asprintf("V%u", version); }

QString HardwareVersionText(uint32_t version) { return QString::asprintf("0x%x", version); }

QByteArray SerialNumberBytes(const NET_DVR_DEVICECFG_V40& device) {
    return DecoderFieldBytes(device.sSerialNumber, sizeof(device.sSerialNumber));
}

QByteArray TypeNameBytes(const NET_DVR_DEVICECFG_V40& device) {
    return DecoderFieldBytes(device.byDevTypeName, sizeof(device.byDevTypeName));
}

int HeldDeviceType(const NET_DVR_DEVICECFG_V40& device) {
    if (device.wDevType == kTypeUnsetDevice && device.sSerialNumber[3] == '6' && device.sSerialNumber[4] == '4') {
        return kTypeGuessedDecoder;
    }
    return device.wDevType;
}

std::vector<STreeItem> HiddenAtLoad(const SLoadedDevice& device) {
    std::vector<STreeItem> hidden;
    if (device.deviceType == kTypeNoSerialPorts) {
        hidden = {{1, 2}, {4, 0}, {5, 0}};
    } else if (device.matrixBoard) {
        hidden = {{2, -1}, {4, 0}, {8, 0}};
    }
    if (device.matrixBoard) {
        hidden.push_back({2, 0});
        hidden.push_back({1, 1});
    }
    if (device.alarmInputs == 0 && device.alarmOutputs == 0) {
        hidden.push_back({1, 2});
    }
    return hidden;
}

std::vector<STreeItem> HiddenAfterParse(const SParsedDevice& device) {
    std::vector<STreeItem> hidden;
    if (device.notSupportLogSearch == 1) {
        hidden.push_back({6, 0});
    }
    if (!device.autoRebootSupported) {
        hidden.push_back({7, 0});
    }
    if (device.rs485Count == 0) {
        hidden.push_back({5, 0});
    }
    return hidden;
}

bool DeviceNumberEditable(const SLoadedDevice& device) {
    return device.deviceType != kTypeNoSerialPorts && !device.matrixBoard;
}

bool ShowsCounts(const SLoadedDevice& device) { return device.deviceType != kTypeNoSerialPorts; }

const std::vector<SDecoderPageRow>& PageRows() {
    static const std::vector<SDecoderPageRow> rows = {
        {0, 0, EDecoderPage::Status, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Display device information."),
         false},
        {0, 1, EDecoderPage::General,
         QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure general parameters of device."), false},
        {0, 2, EDecoderPage::Time, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Time e.g. NTP,DST"), true},
        {0, 3, EDecoderPage::Maintenance, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "System Maintenance"), true},
        {0, 4, EDecoderPage::RS232, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure RS232 parameters."),
         false},
        {0, 5, EDecoderPage::RS485, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure RS485 parameters."),
         true},
        {0, 6, EDecoderPage::Log, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Search and view log."), true},
        {0, 7, EDecoderPage::AutoReboot, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Auto Reboot"), false},
        {0, 8, EDecoderPage::User, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Add, modify and delete the user."),
         false},
        {1, 0, EDecoderPage::NetworkGeneral,
         QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure network parameters."), true},
        {1, 1, EDecoderPage::DDNS, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "DDNS Settings"), true},
        {1, 2, EDecoderPage::NetworkAdvance, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Advance Network Settings"),
         true},
        {2, 0, EDecoderPage::Exception,
         QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig",
                           "Configure the device exception triggered actions for each exception type."),
         true},
        {2, 1, EDecoderPage::Alarm,
         QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Configure alarm input/output parameters."), true},
    };
    return rows;
}

const SDecoderPageRow* FindPage(int iID, int iParentID) {
    const int group = iParentID == -1 ? iID : iParentID;
    const int item = iParentID == -1 ? 0 : iID;
    for (const SDecoderPageRow& row : PageRows()) {
        if (row.group == group && row.item == item) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace DecoderConfigRules

}  // namespace YKConfig
