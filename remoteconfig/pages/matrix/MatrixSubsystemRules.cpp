#include "matrix/MatrixSubsystemRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QStringList>

#include "Public/AddressValidate.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigPageHelper.h"

namespace YKConfig {

namespace MatrixSubsystemRules {

namespace {

// The dialog's messages belong to the dialog's translation context.
QString DialogText(const char* text) { return QCoreApplication::translate("YKConfig::CSubsysCfg", text); }

// The dotted address text of a 144-byte address record: its first 16 bytes.
QString AddressText(const NET_DVR_IPADDR& address) { return FieldText(address.sIpV4, sizeof(address.sIpV4)); }

std::string FieldString(const void* field, std::size_t width) {
    const QByteArray bytes = FieldBytes(field, width);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Zeroes the address text and copies at most 15 bytes, so the text always
// ends inside its 16 bytes.
void PutAddress(NET_DVR_IPADDR* address, const QString& text) {
    std::memset(address->sIpV4, 0, sizeof(address->sIpV4));
    const QByteArray bytes = text.toLatin1();
    const std::size_t length = std::min(static_cast<std::size_t>(bytes.size()), sizeof(address->sIpV4) - 1);
    std::memcpy(address->sIpV4, bytes.constData(), length);
}

int PortOf(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok, 10);
    return ok ? port : 0;
}

const char* const kGatewayAny = "0.0.0.0";

}  // namespace

int TypeOfItem(int item) {
    switch (item) {
        case kEncoders:
            return kTypeEncoder;
        case kDecoders:
            return kTypeDecoder;
        case kAlarms:
            return kTypeAlarm;
        case kServers:
            return kTypeServer;
        default:
            return -1;
    }
}

const char* CaptionOfItem(int item) {
    static const char* const kCaptions[kItemCount] = {
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Main Control Panel Information"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Encoder Subsystem Information"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Decoder Subsystem Information"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Alarm Subsystem Information"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Server Subsystem Information"),
    };
    return item >= 0 && item < kItemCount ? kCaptions[item] : nullptr;
}

const std::vector<const char*>& ColumnHeaders() {
    static const std::vector<const char*> kHeaders = {
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "NO."),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "IP"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Port"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Mask"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Gateway"),
        QT_TRANSLATE_NOOP("YKConfig::CMatrixConfig", "Serial No."),
    };
    return kHeaders;
}

const std::vector<int>& ColumnWidths() {
    static const std::vector<int> kWidths = {70, 100, 80, 100, 100, 150};
    return kWidths;
}

QByteArray FieldBytes(const void* field, std::size_t width) {
    const char* text = static_cast<const char*>(field);
    return QByteArray(text, static_cast<int>(strnlen(text, width)));
}

QString FieldText(const void* field, std::size_t width) {
    const QByteArray bytes = FieldBytes(field, width);
    return ConvertToUnicode(bytes.constData(), true);
}

std::vector<SRow> SubsystemRows(const NET_DVR_ALLSUBSYSTEMINFO_V40& all, int type) {
    std::vector<SRow> rows;
    if (type <= 0) {
        return rows;
    }
    for (int i = 0; i < kRecordCount; ++i) {
        const NET_DVR_SUBSYSTEMINFO_V40& record = all.struSubSystemInfo[i];
        if (record.bySubSystemType != type) {
            continue;
        }
        SRow row;
        row.number = static_cast<int>(rows.size()) + 1;
        row.record = i;
        row.ip = AddressText(record.struSubSystemIP);
        row.port = QString::number(record.wSubSystemPort);
        row.mask = AddressText(record.struSubSystemIPMask);
        row.gateway = AddressText(record.struGatewayIpAddr);
        row.serial = FieldText(record.sSerialNumber, sizeof(record.sSerialNumber));
        rows.push_back(row);
    }
    return rows;
}

SRow PanelRow(const NET_DVR_NETCFG_V30& net, const NET_DVR_DEVICECFG_V40& device) {
    SRow row;
    row.number = 1;
    row.ip = AddressText(net.struEtherNet[0].address);
    row.port = QString::number(net.struEtherNet[0].devicePort);
    row.mask = AddressText(net.struEtherNet[0].mask);
    row.gateway = AddressText(net.gateway);
    row.serial = FieldText(device.sSerialNumber, sizeof(device.sSerialNumber));
    return row;
}

std::vector<int> HiddenItems(int alarmRecords, int serverRecords) {
    std::vector<int> items;
    if (alarmRecords == 0) {
        items.push_back(kAlarms);
    }
    if (serverRecords == 0) {
        items.push_back(kServers);
    }
    return items;
}

bool NatHoldsAddresses(const tagNET_DVR_VIDEOPLATFORM_ABILITY_V40& ability, const tagNET_DVR_NATASSOCIATECFG& nat) {
    return ability.bySupportNat != 0 && nat.natEnabled != 0;
}

bool IsRecordIndex(int index) { return index >= 0 && index < kRecordCount; }

SBoardLogin BoardLogin(const NET_DVR_SUBSYSTEMINFO_V40& record) {
    SBoardLogin login;
    login.address = FieldString(record.struSubSystemIP.sIpV4, sizeof(record.struSubSystemIP.sIpV4));
    login.port = record.wSubSystemPort;
    login.user = FieldString(record.sUserName, sizeof(record.sUserName));
    login.password = FieldString(record.sPassword, sizeof(record.sPassword));
    return login;
}

tagYKRemDeviceCongfigIn NestedInput(const NET_DVR_SUBSYSTEMINFO_V40& record, QWidget* parent, int matrixLogin) {
    tagYKRemDeviceCongfigIn input;
    std::memset(&input, 0, sizeof(input));
    // A name that fills its 32 bytes is cut by one so it keeps its end.
    const QByteArray user = FieldBytes(record.sUserName, sizeof(record.sUserName));
    const std::size_t length = std::min(static_cast<std::size_t>(user.size()), sizeof(input.szUserName) - 1);
    std::memcpy(input.szUserName, user.constData(), length);
    input.pParentWnd = parent;
    input.iMatrixUserID = matrixLogin;
    input.iSlotNum = record.bySlotNum;
    input.iAlarmWndType = 0;
    return input;
}

SAddressForm FormOf(const NET_DVR_SUBSYSTEMINFO_V40& record) {
    SAddressForm form;
    form.ip = QString::fromLatin1(FieldBytes(record.struSubSystemIP.sIpV4, sizeof(record.struSubSystemIP.sIpV4)));
    form.port = QString::number(record.wSubSystemPort);
    form.mask =
        QString::fromLatin1(FieldBytes(record.struSubSystemIPMask.sIpV4, sizeof(record.struSubSystemIPMask.sIpV4)));
    form.gateway =
        QString::fromLatin1(FieldBytes(record.struGatewayIpAddr.sIpV4, sizeof(record.struGatewayIpAddr.sIpV4)));
    return form;
}

SCheck Check(const SAddressForm& form) {
    SCheck result;
    const auto refuse = [&result](EField field, const QString& message) {
        result.field = field;
        result.message = message;
        return result;
    };
    if (form.ip.isEmpty()) {
        return refuse(kFieldIp, DialogText(QT_TRANSLATE_NOOP("YKConfig::CSubsysCfg", "IP address cannot be Empty.")));
    }
    if (!ParseIp4(form.ip) || !IsAvailableIpv4(form.ip)) {
        return refuse(kFieldIp, DialogText(QT_TRANSLATE_NOOP("YKConfig::CSubsysCfg", "IP address is not correct!")));
    }
    if (!IsInValidDevicePortRange(PortOf(form.port))) {
        return refuse(kFieldPort, GetDevicePortTooltipString());
    }
    if (form.mask.isEmpty()) {
        return refuse(kFieldMask,
                      DialogText(QT_TRANSLATE_NOOP("YKConfig::CSubsysCfg", "Subnet mask address cannot be empty.")));
    }
    if (!IsNetMask(form.mask)) {
        return refuse(kFieldMask,
                      DialogText(QT_TRANSLATE_NOOP("YKConfig::CSubsysCfg", "Mask address is not correct!")));
    }
    if (form.gateway != QLatin1String(kGatewayAny)) {
        if (form.gateway.isEmpty()) {
            return refuse(kFieldGateway,
                          DialogText(QT_TRANSLATE_NOOP("YKConfig::CSubsysCfg", "Gateway IP cannot be empty.")));
        }
        if (!ParseIp4(form.gateway) || !IsAvailableIpv4(form.gateway)) {
            return refuse(kFieldGateway,
                          DialogText(QT_TRANSLATE_NOOP("YKConfig::CSubsysCfg", "Gateway IP is not correct.")));
        }
    }
    return result;
}

bool Write(const SAddressForm& form, NET_DVR_SUBSYSTEMINFO_V40* record) {
    if (record == nullptr || Check(form).field != kNoField) {
        return false;
    }
    record->wSubSystemPort = static_cast<WORD>(PortOf(form.port));
    PutAddress(&record->struSubSystemIP, form.ip);
    PutAddress(&record->struSubSystemIPMask, form.mask);
    PutAddress(&record->struGatewayIpAddr, form.gateway);
    return true;
}

namespace {

QString BatchText(const char* text) { return QCoreApplication::translate("YKConfig::CSubsysNetCfg", text); }

bool IsBatchType(int type) {
    return std::find(std::begin(kBatchTypes), std::end(kBatchTypes), type) != std::end(kBatchTypes);
}

// The last dotted part of an address; -1 when it has none.
int BatchLastPart(const QString& address) {
    const int dot = address.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return -1;
    }
    bool ok = false;
    const int value = address.mid(dot + 1).toInt(&ok, 10);
    return ok ? value : -1;
}

void PutBatchText(NET_DVR_IPADDR* address, const QString& text) {
    // The cleared bytes run on from the IPv4 text into the IPv6 one, so they
    // are addressed through the whole record.
    unsigned char* bytes = reinterpret_cast<unsigned char*>(address);
    std::memset(bytes, 0, kBatchTextBytes);
    const QByteArray latin = text.toLatin1();
    // The dialog takes at most 15 bytes; keep a terminator inside the
    // cleared bytes whatever reaches here.
    const std::size_t length = std::min(static_cast<std::size_t>(latin.size()), kBatchTextBytes - 1);
    std::memcpy(bytes, latin.constData(), length);
}

}  // namespace

static_assert(sizeof(static_cast<NET_DVR_IPADDR*>(nullptr)->sIpV4) +
                      sizeof(static_cast<NET_DVR_IPADDR*>(nullptr)->sIpV6) >=
                  kBatchTextBytes,
              "the cleared bytes stay inside the address record");
static_assert(sizeof(NET_DVR_IPADDR) == 144, "an address record is 144 bytes");
static_assert(offsetof(NET_DVR_IPADDR, sIpV4) == 0, "the text starts the address record");

int BatchRecordCount(const NET_DVR_ALLSUBSYSTEMINFO_V40& all) {
    int count = 0;
    for (const NET_DVR_SUBSYSTEMINFO_V40& record : all.struSubSystemInfo) {
        if (IsBatchType(record.bySubSystemType)) {
            ++count;
        }
    }
    return count;
}

int RequiredAddresses(int abilityCount, const NET_DVR_ALLSUBSYSTEMINFO_V40& all) {
    return std::max(abilityCount, BatchRecordCount(all));
}

int BatchPort(const SBatchForm& form) { return PortOf(form.port); }

SBatchCheck CheckBatch(const SBatchForm& form, int required) {
    SBatchCheck result;
    const auto refuse = [&result](EBatchField field, const QString& message) {
        result.field = field;
        result.message = message;
        return result;
    };
    if (form.startIp.isEmpty()) {
        return refuse(kBatchStart,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "IP address cannot be Empty.")));
    }
    if (!ParseIp4(form.startIp) || !IsAvailableIpv4(form.startIp)) {
        return refuse(kBatchStart,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "Start IP address is not correct!")));
    }
    if (form.endIp.isEmpty()) {
        return refuse(kBatchEnd,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "IP address cannot be Empty.")));
    }
    if (!ParseIp4(form.endIp) || !IsAvailableIpv4(form.endIp)) {
        return refuse(kBatchEnd,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "End IP address is not correct!")));
    }
    const QStringList start = form.startIp.split(QLatin1Char('.'));
    const QStringList end = form.endIp.split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        if (start[i].toUInt() != end[i].toUInt()) {
            return refuse(kBatchEnd,
                          BatchText(QT_TRANSLATE_NOOP(
                              "YKConfig::CSubsysNetCfg",
                              "The start IP address and end IP address are not in the same network segment!")));
        }
    }
    const int first = static_cast<int>(start[3].toUInt());
    const int last = static_cast<int>(end[3].toUInt());
    if (last < first) {
        return refuse(kBatchEnd,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg",
                                                  "The end IP address cannot be smaller than the start IP address!")));
    }
    if (last - first + 1 < required) {
        return refuse(kBatchEnd, BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg",
                                                             "the Ip Num can not match all sub systems!")));
    }
    if (!IsInValidDevicePortRange(BatchPort(form))) {
        return refuse(kBatchPort, GetDevicePortTooltipString());
    }
    if (form.mask.isEmpty()) {
        return refuse(kBatchMask,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "Subnet mask address cannot be empty.")));
    }
    if (!IsNetMask(form.mask)) {
        return refuse(kBatchMask,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "Mask IP address is not correct!")));
    }
    if (form.gateway == QLatin1String(kGatewayAny)) {
        return result;
    }
    if (form.gateway.isEmpty()) {
        return refuse(kBatchGateway,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "Gateway IP cannot be empty.")));
    }
    if (!ParseIp4(form.gateway) || !IsAvailableIpv4(form.gateway)) {
        return refuse(kBatchGateway,
                      BatchText(QT_TRANSLATE_NOOP("YKConfig::CSubsysNetCfg", "Gateway IP is not correct.")));
    }
    return result;
}

bool FollowStartAddress(const QString& start, QString* end, QString* gateway) {
    if (end == nullptr || gateway == nullptr) {
        return false;
    }
    const QChar dot(QLatin1Char('.'));
    if (start.count(dot) != 3) {
        *end = start;
        *gateway = start;
        return true;
    }
    if (end->count(dot) == 3 && gateway->count(dot) == 3) {
        return false;
    }
    const QStringList parts = start.split(dot);
    const QString network = parts[0] + dot + parts[1] + dot + parts[2] + dot;
    *end = network;
    *gateway = network;
    return true;
}

int SetSubsys(const SBatch& batch, int type, int octet, NET_DVR_ALLSUBSYSTEMINFO_V40* all) {
    if (all == nullptr) {
        return octet;
    }
    const QString prefix = batch.startIp.left(batch.startIp.lastIndexOf(QLatin1Char('.')) + 1);
    for (NET_DVR_SUBSYSTEMINFO_V40& record : all->struSubSystemInfo) {
        if (record.bySubSystemType != type) {
            continue;
        }
        record.wSubSystemPort = static_cast<WORD>(batch.port & 0xFFFF);
        PutBatchText(&record.struSubSystemIP, prefix + QString::number(octet));
        PutBatchText(&record.struSubSystemIPMask, batch.mask);
        PutBatchText(&record.struGatewayIpAddr, batch.gateway);
        ++octet;
    }
    return octet;
}

bool BatchFits(const SBatch& batch, const NET_DVR_ALLSUBSYSTEMINFO_V40& all) {
    const int first = BatchLastPart(batch.startIp);
    const int end = BatchLastPart(batch.endIp);
    if (first < 0 || end < 0) {
        return false;
    }
    const int lastGiven = first + BatchRecordCount(all) - 1;
    return lastGiven <= std::min(end, 254);
}

bool AssignBatch(const SBatch& batch, NET_DVR_ALLSUBSYSTEMINFO_V40* all) {
    if (all == nullptr || !BatchFits(batch, *all)) {
        return false;
    }
    int octet = BatchLastPart(batch.startIp);
    for (const int type : kBatchTypes) {
        octet = SetSubsys(batch, type, octet, all);
    }
    return true;
}

}  // namespace MatrixSubsystemRules

}  // namespace YKConfig
