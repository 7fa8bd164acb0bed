#include "decoder/DecoderConfigRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QtGlobal>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "system/RemoteUserRules.h"

namespace YKConfig {

namespace DecoderConfigRules {

namespace {

QString DecoderText(const char* text) { return QCoreApplication::translate("YKConfig::CDecoderConfig", text); }

QString DecoderBuildDate(uint32_t date) {
    return QString::asprintf("%02u%02u%02u", date >> 16, (date >> 8) & 0xFFu, date & 0xFFu);
}

QByteArray DecoderFieldBytes(const unsigned char* field, std::size_t size) {
    const void* end = std::memchr(field, 0, size);
    const std::size_t length =
        end != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(end) - field) : size;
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
    static const std::vector<SDecoderPageRow> rows = [] {
        std::vector<SDecoderPageRow> placed;
        for (EHostedPage id : HostedPagesOf(EHostFamily::Decoder)) {
            const SHostedPageRow& row = DeviceHostedPageRows()[id];
            const SPagePlace* place = row.PlaceIn(EHostFamily::Decoder);
            placed.push_back({place->group, place->item, id, place->header, static_cast<bool>(row.create)});
        }
        return placed;
    }();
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

// ---- general page ----

namespace {

struct SDecoderNamedValue {
    int value;
    const char* text;
};

const SDecoderNamedValue kDecoderWorkModes[] = {
    {1, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Channel")},
    {2, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "StreamID")},
    {3, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "GB28281")},
};

const SDecoderNamedValue kDecoderDisplayModes[] = {
    {0, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Normal")},
    {1, QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Smooth")},
};

template <std::size_t N>
std::vector<SComboEntry> DecoderNamedEntries(const SDecoderNamedValue (&names)[N], const std::vector<int>& listed) {
    std::vector<SComboEntry> entries;
    for (int value : listed) {
        for (const SDecoderNamedValue& name : names) {
            if (name.value == value) {
                entries.push_back({DecoderText(name.text), value});
            }
        }
    }
    return entries;
}

}  // namespace

QString DeviceNameText(const NET_DVR_DEVICECFG_V40& device) { return DeviceFieldText(device.sDVRName, true); }

std::optional<QString> DeviceNameRefusal(const QString& name) {
    if (CanEncodeText(name, true)) {
        return std::nullopt;
    }
    return DecoderText(
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "The device name contains characters the device cannot store."));
}

std::optional<uint32_t> DeviceNumber(const QString& text) {
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < 1 || number > 255) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(number);
}

QString DeviceNumberRefusal() {
    return DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Device No. ranges is 1-255."));
}

std::vector<SComboEntry> WorkModeEntries(const std::vector<int>& listed) {
    return DecoderNamedEntries(kDecoderWorkModes, listed);
}

std::vector<SComboEntry> DisplayModeEntries(const std::vector<int>& listed) {
    return DecoderNamedEntries(kDecoderDisplayModes, listed);
}

bool TakeGeneral(const SGeneralForm& form, NET_DVR_DEVICECFG_V40& device, NET_DVR_DEV_WORK_MODE& mode) {
    const std::optional<uint32_t> number = DeviceNumber(form.number);
    if (!number) {
        return false;
    }
    StoreDeviceField(device.sDVRName, form.name.trimmed(), true);
    device.dwDVRID = *number;
    if (form.workMode) {
        mode.byWorkMode = static_cast<BYTE>(*form.workMode);
    }
    if (form.displayMode) {
        mode.byDisplayMode = static_cast<BYTE>(*form.displayMode);
    }
    return true;
}

bool WorkModeWriteReboots(const NET_DVR_DEV_WORK_MODE& written, const NET_DVR_DEV_WORK_MODE& before,
                          int devWorkModeChange) {
    return written.byWorkMode != before.byWorkMode && devWorkModeChange == 1;
}

// ---- RS-232 page ----

namespace {

struct SDecoderSerialToken {
    const char* token;
    const char* text;  // null: the token itself, untranslated
    int index;
};

const std::vector<SDecoderSerialToken>& DecoderSerialTokens(ESerialField field) {
    static const std::vector<SDecoderSerialToken> baud = {
        {"50", nullptr, 0},     {"75", nullptr, 1},     {"110", nullptr, 2},     {"150", nullptr, 3},
        {"300", nullptr, 4},    {"600", nullptr, 5},    {"1200", nullptr, 6},    {"2400", nullptr, 7},
        {"4800", nullptr, 8},   {"9600", nullptr, 9},   {"19200", nullptr, 10},  {"38400", nullptr, 11},
        {"57600", nullptr, 12}, {"76800", nullptr, 13}, {"115.2k", nullptr, 14},
    };
    static const std::vector<SDecoderSerialToken> data = {
        {"5", nullptr, 0}, {"6", nullptr, 1}, {"7", nullptr, 2}, {"8", nullptr, 3}};
    static const std::vector<SDecoderSerialToken> stop = {{"1", nullptr, 0}, {"2", nullptr, 1}};
    static const std::vector<SDecoderSerialToken> parity = {
        {"none", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "None"), 0},
        {"odd", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Odd"), 1},
        {"even", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Even"), 2},
    };
    static const std::vector<SDecoderSerialToken> flow = {
        {"none", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "None"), 0},
        {"soft", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Software"), 1},
        {"hard", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Hardware"), 2},
    };
    static const std::vector<SDecoderSerialToken> work = {
        {"narrowBand", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Narrow Transmission"), 0},
        {"console", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Control Panel"), 1},
        {"transparentChan", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Transparent Channel"), 2},
        {"inquestSensor", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "PTZ Mode"), 3},
        {"Alarm Box Mode", QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Alarm Box Mode"), 4},
    };
    switch (field) {
        case ESerialField::BaudRate:
            return baud;
        case ESerialField::DataBits:
            return data;
        case ESerialField::StopBits:
            return stop;
        case ESerialField::Parity:
            return parity;
        case ESerialField::FlowControl:
            return flow;
        case ESerialField::WorkMode:
            break;
    }
    return work;
}

}  // namespace

std::vector<SComboEntry> SerialEntries(ESerialField field, const std::vector<std::string>& tokens) {
    std::vector<SComboEntry> entries;
    const std::vector<SDecoderSerialToken>& known = DecoderSerialTokens(field);
    for (const std::string& token : tokens) {
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&token](const SDecoderSerialToken& row) { return token == row.token; });
        if (found != known.end()) {
            entries.push_back(
                {found->text != nullptr ? DecoderText(found->text) : QString::fromLatin1(found->token), found->index});
        }
    }
    return entries;
}

SSerialLists SerialLists(const SerialAbility& ability) {
    SSerialLists lists;
    const RS232& rs232 = ability.rs232;
    if (!rs232.m_bCapable || rs232.rs232Num == 0 || rs232.entries.empty()) {
        return lists;
    }
    const RS232Entry& port = rs232.entries.front();
    lists.filled = true;
    lists.baudRate = SerialEntries(ESerialField::BaudRate, port.baudRate.m_options);
    lists.dataBits = SerialEntries(ESerialField::DataBits, port.dataBit.m_options);
    lists.stopBits = SerialEntries(ESerialField::StopBits, port.stopBit.m_options);
    lists.parity = SerialEntries(ESerialField::Parity, port.parity.m_options);
    lists.workMode = SerialEntries(ESerialField::WorkMode, port.workMode.m_options);
    if (!port.flowcontrol.m_options.empty()) {
        lists.flowControl = SerialEntries(ESerialField::FlowControl, port.flowcontrol.m_options);
    }
    return lists;
}

int SerialValue(const NET_DVR_RS232CFG_V30& serial, ESerialField field) {
    const NET_DVR_SINGLE_RS232& port = serial.struRs232[0];
    switch (field) {
        case ESerialField::BaudRate:
            return static_cast<int>(port.dwBaudRate);
        case ESerialField::DataBits:
            return port.byDataBit;
        case ESerialField::StopBits:
            return port.byStopBit;
        case ESerialField::Parity:
            return port.byParity;
        case ESerialField::FlowControl:
            return port.byFlowcontrol;
        case ESerialField::WorkMode:
            break;
    }
    return static_cast<int>(port.dwWorkMode);
}

void SetSerialValue(NET_DVR_RS232CFG_V30& serial, ESerialField field, std::optional<int> value) {
    if (!value) {
        return;
    }
    NET_DVR_SINGLE_RS232& port = serial.struRs232[0];
    switch (field) {
        case ESerialField::BaudRate:
            port.dwBaudRate = static_cast<DWORD>(*value);
            break;
        case ESerialField::DataBits:
            port.byDataBit = static_cast<BYTE>(*value);
            break;
        case ESerialField::StopBits:
            port.byStopBit = static_cast<BYTE>(*value);
            break;
        case ESerialField::Parity:
            port.byParity = static_cast<BYTE>(*value);
            break;
        case ESerialField::FlowControl:
            port.byFlowcontrol = static_cast<BYTE>(*value);
            break;
        case ESerialField::WorkMode:
            port.dwWorkMode = static_cast<DWORD>(*value);
            break;
    }
}

bool SerialWorkModeChanged(const NET_DVR_RS232CFG_V30& written, const NET_DVR_RS232CFG_V30& before) {
    return written.struRs232[0].dwWorkMode != before.struRs232[0].dwWorkMode;
}

// ---- automatic reboot page ----

bool MonthlyReboot(const NET_DVR_AUTO_REBOOT_CFG& reboot) { return reboot.byMode != 0; }

std::vector<SComboEntry> RebootDayEntries(bool monthly) {
    std::vector<SComboEntry> entries;
    if (monthly) {
        for (int day = 1; day <= 31; ++day) {
            entries.push_back({QString::number(day), day});
        }
        return entries;
    }
    static const char* const kDays[] = {
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Monday"),
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Tuesday"),
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Wensday"),
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Thrisday"),
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Friday"),
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Satuday"),
        QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Sunday"),
    };
    int day = 1;
    for (const char* name : kDays) {
        entries.push_back({DecoderText(name), day++});
    }
    return entries;
}

QString RebootDayLabel(bool monthly) {
    return monthly ? DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Days:"))
                   : DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Week:"));
}

namespace {

bool DecoderRebootFieldIn(const QString& text, int top) {
    if (text.trimmed().isEmpty()) {
        return true;
    }
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= top;
}

}  // namespace

ERebootRefusal CheckReboot(const QString& hour, const QString& minute) {
    if (!DecoderRebootFieldIn(hour, 23)) {
        return ERebootRefusal::Hour;
    }
    if (!DecoderRebootFieldIn(minute, 59)) {
        return ERebootRefusal::Minute;
    }
    return ERebootRefusal::None;
}

void TakeReboot(const SRebootForm& form, NET_DVR_AUTO_REBOOT_CFG& reboot) {
    if (form.dayIndex >= 0) {
        reboot.byDate = static_cast<BYTE>(form.dayIndex + 1);
    }
    reboot.byHour = static_cast<BYTE>(form.hour.trimmed().toInt());
    reboot.byMinute = static_cast<BYTE>(form.minute.trimmed().toInt());
}

// ---- users page ----

QString UserNameText(const NET_DVR_USER_INFO_V30& user) { return DeviceFieldText(user.sUserName, true); }

bool SlotUsed(const NET_DVR_USER_INFO_V30& user) { return user.sUserName[0] != 0; }

int SlotOfName(const NET_DVR_USER_V30& table, const QByteArray& name) {
    if (name.isEmpty()) {
        return -1;
    }
    unsigned char padded[kUserNameBytes] = {};
    std::memcpy(padded, name.constData(), std::min<std::size_t>(static_cast<std::size_t>(name.size()), sizeof(padded)));
    for (int slot = 0; slot < kUserSlots; ++slot) {
        if (std::memcmp(table.struUser[slot].sUserName, padded, sizeof(padded)) == 0) {
            return slot;
        }
    }
    return -1;
}

int SlotOfRowName(const NET_DVR_USER_V30& table, const QString& name) {
    BYTE field[kUserNameBytes] = {};
    StoreDeviceField(field, name, true);
    return SlotOfName(table, DecoderFieldBytes(field, sizeof(field)));
}

SUserView UserView(const NET_DVR_USER_V30& table, const QByteArray& loginName) {
    SUserView view;
    const int slot = SlotOfName(table, loginName);
    if (slot < 0) {
        return view;
    }
    const int level = table.struUser[slot].byPriority;
    view.ownSlot = slot;
    view.allUsers = level == kLevelAdministrator || (level == kLevelNone && slot == 0);
    return view;
}

int UsedSlots(const NET_DVR_USER_V30& table) {
    return static_cast<int>(std::count_if(std::begin(table.struUser), std::end(table.struUser),
                                          [](const NET_DVR_USER_INFO_V30& user) { return SlotUsed(user); }));
}

QString LevelText(int level, int slot, bool justAdded) {
    switch (level) {
        case kLevelGuest:
            return DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Guest"));
        case kLevelOperator:
            return DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Operator"));
        case kLevelAdministrator:
            return DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Administrator"));
        case kLevelNone:
            return slot == 0 && !justAdded ? DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Administrator"))
                                           : DecoderText(QT_TRANSLATE_NOOP("YKConfig::CDecoderConfig", "Guest"));
        default:
            return QString();
    }
}

QString MacText(const NET_DVR_USER_INFO_V30& user) {
    const BYTE* mac = user.byMACAddr;
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QString AddressText(const NET_DVR_USER_INFO_V30& user, bool afterEdit) {
    const QString ipv4 = QString::fromLatin1(DecoderFieldBytes(
        reinterpret_cast<const unsigned char*>(user.struUserIP.sIpV4), sizeof(user.struUserIP.sIpV4)));
    if (!afterEdit || ipv4 != QLatin1String("0.0.0.0")) {
        return ipv4;
    }
    const QString ipv6 = QString::fromLatin1(DecoderFieldBytes(
        reinterpret_cast<const unsigned char*>(user.struUserIP.sIpV6), sizeof(user.struUserIP.sIpV6)));
    if (ipv6 != QLatin1String("::") && ParseIpv6(ipv6)) {
        return ipv6;
    }
    return ipv4;
}

int AddSlot(const NET_DVR_USER_V30& table, const UserAbility& ability, int rows) {
    if (ability.m_bCapable && ability.userNum != 0 && rows >= static_cast<int>(ability.userNum)) {
        return -1;
    }
    for (int slot = 0; slot < kUserSlots; ++slot) {
        if (!SlotUsed(table.struUser[slot])) {
            return slot;
        }
    }
    return -1;
}

bool LevelsOffered(const NET_DVR_USER_V30& table) { return table.struUser[0].byPriority != kLevelNone; }

int ModifyMode(bool allUsersView, int slot, int level) {
    if (!allUsersView) {
        return RemoteUserRules::kModifyOwnAccount;
    }
    return level == kLevelAdministrator || (slot == 0 && level == kLevelNone) ? RemoteUserRules::kModifyAdministrator
                                                                              : RemoteUserRules::kModifyUser;
}

bool RemoveOffered(bool allUsersView, const QString& rowName) {
    return allUsersView && rowName != QLatin1String("admin");
}

void ClearUser(NET_DVR_USER_INFO_V30& user) {
    std::memset(&user, 0, sizeof(user));
    std::strcpy(user.struUserIP.sIpV4, "0.0.0.0");
}

}  // namespace DecoderConfigRules

}  // namespace YKConfig
