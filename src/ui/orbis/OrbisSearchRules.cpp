#include "orbis/OrbisSearchRules.h"

#include <QStringList>

#include <algorithm>

namespace OrbisSearchRules {

namespace {

bool InRange(unsigned int type, unsigned int low, unsigned int high) { return type >= low && type <= high; }

// Types that are neither encoders nor recorders: decoders, matrices, alarm
// panels, storage servers and their kin.
bool IsOtherType(unsigned int type) {
    return type == 45 || type == 182 || type == 438 || InRange(type, 0x4900, 0x49FF) || InRange(type, 0x5900, 0x59FF);
}

template <size_t N, size_t M>
void CopyField(char (&to)[N], const char (&from)[M]) {
    static_assert(N > 0 && M > 0, "fields");
    const size_t length = strnlen(from, M);
    std::memcpy(to, from, std::min(length, N));
}

template <size_t N>
bool Unterminated(const char (&field)[N]) {
    return strnlen(field, N) == N;
}

}  // namespace

bool NeedFilter(int filter, unsigned int type) {
    switch (filter) {
        case Encoders:
            return IsOtherType(type) || InRange(type, 0x6000, 0x6FFF) || InRange(type, 0x8000, 0x8FFF) ||
                   InRange(type, 0x9E00, 0x9F00) || type == 0xFFFF || type > 0x3FFFF;
        case StorageServers:
            return type != 0x9F00;
        case OtherDevices:
            return !(IsOtherType(type) || InRange(type, 0x6000, 0x600F) || InRange(type, 0x9E00, 0x9EFF));
        case AllDevices:
        default:
            return false;
    }
}

bool IsNetworkLocked(unsigned int type) { return InRange(type, 0x9D00, 0x9FFF); }

QString IpSortKey(const QString& address) {
    const QStringList parts = address.split(QLatin1Char('.'));
    QString key;
    for (int i = 0; i < 4; ++i) {
        int value = 0;
        if (i < parts.size()) {
            const QString& part = parts[i];
            int digits = 0;
            while (digits < part.size() && part[digits].isDigit() && part[digits].unicode() < 128) {
                ++digits;
            }
            // Leading digits beyond the key's width cannot be told apart anyway.
            value = part.left(std::min(digits, 9)).toInt();
        }
        key += QString::asprintf("%03d", value);
    }
    return key;
}

QString RowId(int position) { return QString::asprintf("%03d", position + 1); }

QList<int> ChosenRows(QList<int> selectedRows, const std::function<bool(int row)>& isAdded) {
    std::sort(selectedRows.begin(), selectedRows.end());
    QList<int> chosen;
    for (int i = selectedRows.size() - 1; i >= 0; --i) {
        if (!isAdded(selectedRows[i])) {
            chosen.append(selectedRows[i]);
        }
    }
    return chosen;
}

bool IsMalformedReport(const ORBIS_DEVICE_INFO& r) {
    return Unterminated(r.szSeries) && Unterminated(r.szSerialNO) && Unterminated(r.szMAC) &&
           Unterminated(r.szIPv4Address) && Unterminated(r.szIPv4SubnetMask) &&
           Unterminated(r.szDeviceSoftwareVersion) && Unterminated(r.szDSPVersion) && Unterminated(r.szBootTime);
}

UiORBIS_DEVICE_INFO RecordOf(const ORBIS_DEVICE_INFO& r) {
    UiORBIS_DEVICE_INFO record;
    std::memset(&record, 0, sizeof(record));
    CopyField(record.szSerialNo, r.szSerialNO);
    CopyField(record.szMac, r.szMAC);
    CopyField(record.szIpv4, r.szIPv4Address);
    CopyField(record.szMask, r.szIPv4SubnetMask);
    CopyField(record.szGateway, r.szIPv4Gateway);
    CopyField(record.szIpv6, r.szIPv6Address);
    CopyField(record.szIpv6Gateway, r.szIPv6Gateway);
    CopyField(record.szSoftVersion, r.szDeviceSoftwareVersion);
    CopyField(record.szDspVersion, r.szDSPVersion);
    CopyField(record.szStartTime, r.szBootTime);
    CopyField(record.szDeviceDesc, r.szDevDesc);
    record.uDeviceType = r.dwDeviceType;
    record.iPort = static_cast<int32_t>(r.dwPort);
    record.uEncoderNum = r.dwNumberOfEncoders;
    record.uDiskNum = r.dwNumberOfHardDisk;
    record.byReported = 1;
    record.byIpv6PrefixLen = r.byIPv6MaskLen;
    record.byNetFlag = r.byDhcpEnabled;
    record.byAbility = r.bySupport;
    record.byInactive = r.byNotActivated;
    return record;
}

}  // namespace OrbisSearchRules
