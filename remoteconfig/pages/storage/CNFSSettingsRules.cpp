#include "storage/CNFSSettingsRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "xrnetsdk/NetSdkStorage.h"

namespace YKConfig {

namespace {

const char kNfsNoServer[] = "0.0.0.0";

QString NfsPageText(const char* text) { return QCoreApplication::translate("YKConfig::CNFSSettings", text); }

CNFSSettingsRules::SRefusal NfsRefuse(int row, CNFSSettingsRules::ECell cell, const QString& text) {
    CNFSSettingsRules::SRefusal refusal;
    refusal.row = row;
    refusal.cell = cell;
    refusal.text = text;
    return refusal;
}

// A capability maximum of 0 was not given: the field's width holds.
int NfsFieldLimit(unsigned maximum, int width) {
    return maximum == 0 ? width : static_cast<int>(std::min<unsigned>(maximum, static_cast<unsigned>(width)));
}

}  // namespace

int CNFSSettingsRules::RowCount(int maxDisks, int nasCount, int ipSanCount) {
    if (maxDisks >= 1 && maxDisks <= kMaxRows) {
        return maxDisks;
    }
    // Counts near the integer limits must not wrap into a positive sum.
    const long long sum = static_cast<long long>(nasCount) + ipSanCount;
    return sum <= 0 ? 0 : static_cast<int>(std::min<long long>(sum, kMaxRows));
}

CNFSSettingsRules::SRow CNFSSettingsRules::RowOf(const NET_DVR_SINGLE_NET_DISK_INFO& record) {
    SRow row;
    row.address = DeviceFieldBytesText(record.sIpV4, sizeof(record.sIpV4), false);
    if (row.address == QLatin1String(kNfsNoServer)) {
        row.address.clear();
    }
    row.path = DeviceFieldText(record.sDirectory, true);
    row.type = record.byNetDiskType == 1 ? 1 : 0;
    return row;
}

CNFSSettingsRules::SSaveCheck CNFSSettingsRules::CheckSave(const std::vector<SRow>& rows, bool countKinds, int nasCount,
                                                           int ipSanCount) {
    SSaveCheck check;
    int nasRows = 0;
    int ipSanRows = 0;
    int lastNas = -1;
    int lastIpSan = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        const QString address = rows[i].address.trimmed();
        const QString path = rows[i].path.trimmed();
        const bool noServer = address == QLatin1String(kNfsNoServer);
        if (!address.isEmpty() && !noServer && !IsAvailableIpv4(address)) {
            check.refusal = NfsRefuse(row, ECell::Address, NfsPageText("IP Address is not correct."));
            return check;
        }
        if (!address.isEmpty() && !noServer && path.isEmpty()) {
            check.refusal = NfsRefuse(row, ECell::Path, NfsPageText("Please input file path."));
            return check;
        }
        // A character the device code page lacks would be stored as "?": a
        // directory the server does not have, so the disk never mounts.
        if (!CanEncodeText(path, true)) {
            check.refusal =
                NfsRefuse(row, ECell::Path, NfsPageText("The file path contains characters the device cannot store."));
            return check;
        }
        if (!address.isEmpty() && !path.isEmpty()) {
            for (size_t later = i + 1; later < rows.size(); ++later) {
                if (rows[later].address.trimmed() == address && rows[later].path.trimmed() == path) {
                    check.refusal = NfsRefuse(row, ECell::Path, NfsPageText("NFS already exists."));
                    return check;
                }
            }
        }
        if (!path.isEmpty() && address.isEmpty()) {
            check.refusal = NfsRefuse(row, ECell::Address, NfsPageText("Please input the IP address"));
            return check;
        }
        if (countKinds) {
            if (rows[i].type == 1) {
                ++ipSanRows;
                lastIpSan = row;
            } else {
                ++nasRows;
                lastNas = row;
            }
        }
    }
    if (countKinds && ipSanRows > ipSanCount) {
        check.refusal = NfsRefuse(lastIpSan, ECell::Type, NfsPageText("Only support %1 IP SAN").arg(ipSanCount));
        return check;
    }
    // Empty rows count as NAS, so stopping here would refuse every save of
    // a device whose rows outnumber its NAS disks: the notice is only shown.
    if (countKinds && nasRows > nasCount) {
        check.nasNotice = NfsRefuse(lastNas, ECell::Type, NfsPageText("Only support %1 NAS").arg(nasCount));
    }
    return check;
}

void CNFSSettingsRules::Fill(const SRow& row, bool typeOffered, NET_DVR_SINGLE_NET_DISK_INFO& record) {
    const QString address = row.address.trimmed();
    const int type = typeOffered ? row.type : 0;
    const SRow shown = RowOf(record);
    // A row left as the device sent it writes nothing, so an unused record
    // of zeros is not turned into "0.0.0.0" and a save without a change
    // sends nothing.
    if (address == shown.address && row.path.trimmed() == shown.path && type == record.byNetDiskType) {
        return;
    }
    StoreDeviceField(record.sIpV4, (address.isEmpty() ? QString::fromLatin1(kNfsNoServer) : address).toLatin1());
    StoreDeviceField(record.sDirectory, row.path.trimmed(), true);
    record.byNetDiskType = static_cast<BYTE>(type);
}

bool CNFSSettingsRules::DeclaresNasIdentification(const BasicCapability& ability) {
    const auto& nas = ability.m_software.NetDiskIdentification.NASIdentification;
    return nas.NFSMountType || nas.CIFSMountType.m_bCapable;
}

bool CNFSSettingsRules::DeclaresCifs(const BasicCapability& ability) {
    return ability.m_software.NetDiskIdentification.NASIdentification.CIFSMountType.m_bCapable;
}

bool CNFSSettingsRules::NeedsRebootAfterChange(const BasicCapability& ability) {
    return ability.m_software.NeedReboot.NASIdentificationChange;
}

CNFSSettingsRules::SCredentials CNFSSettingsRules::CredentialsOf(const NET_DVR_SINGLE_NET_DISK_INFO& record) {
    SCredentials credentials;
    credentials.mountType = record.byMountType;
    credentials.userName = DeviceFieldText(record.sUserName, false);
    credentials.password = DeviceFieldText(record.sPassword, false);
    return credentials;
}

void CNFSSettingsRules::StoreCredentials(const SCredentials& credentials, NET_DVR_SINGLE_NET_DISK_INFO& record) {
    if (credentials.mountType == 2) {
        StoreDeviceField(record.sUserName, credentials.userName, false);
        StoreDeviceField(record.sPassword, credentials.password, false);
    }
    record.byMountType = static_cast<BYTE>(std::max(0, credentials.mountType));
}

int CNFSSettingsRules::UserNameLimit(const BasicCapability& ability) {
    return NfsFieldLimit(ability.m_software.NetDiskIdentification.NASIdentification.CIFSMountType.usernameLen.m_nMax,
                         kUserNameBytes);
}

int CNFSSettingsRules::PasswordLimit(const BasicCapability& ability) {
    return NfsFieldLimit(ability.m_software.NetDiskIdentification.NASIdentification.CIFSMountType.passwordLen.m_nMax,
                         kPasswordBytes);
}

int CNFSSettingsRules::CredentialsEnabled(int mountType) {
    if (mountType == 2) {
        return 1;
    }
    return mountType == 1 ? 0 : -1;
}

QString CNFSSettingsRules::SearchAddressRefusal(const QString& trimmed) {
    if (trimmed.isEmpty()) {
        return NfsPageText("IP address can't be empty");
    }
    if (!IsAvailableIpv4(trimmed)) {
        return NfsPageText("IP address is not correct.");
    }
    return QString();
}

void CNFSSettingsRules::FillSearchAddress(const QString& trimmed, BYTE (&field)[16]) {
    // At most 15 characters, so the text always ends inside the field.
    StoreDeviceFieldRaw(field, sizeof(field) - 1, trimmed.left(kAddressChars).toLatin1());
    field[sizeof(field) - 1] = 0;
}

CNFSSettingsRules::EStep CNFSSettingsRules::NasStep(long status) {
    switch (status) {
        case NET_SDK_GET_NEXT_STATUS_SUCCESS:
            return EStep::Result;
        case NET_SDK_GET_NEXT_STATUS_NEED_WAIT:
            return EStep::Again;
        case NET_SDK_GET_NEXT_STATUS_FINISH:
            return EStep::Done;
        case NET_SDK_GET_NEXT_STATUS_FAILED:
            return EStep::Exception;
        default:
            return EStep::Failed;
    }
}

CNFSSettingsRules::EStep CNFSSettingsRules::IpSanStep(long status) {
    switch (status) {
        case NET_DVR_DIRECTORY_SUCCESS:
            return EStep::Result;
        case NET_DVR_DIRECTORY_NOMORE:
        case NET_DVR_DIRECTORY_NOFIND:
            return EStep::Done;
        case NET_DVR_DIRECTORY_SEARCHING:
            return EStep::Again;
        case NET_DVR_DIRECTORY_EXCEPTION:
            return EStep::Exception;
        default:
            return EStep::Failed;
    }
}

CNFSSettingsRules::SSearchResult CNFSSettingsRules::RunSearch(const SSearchRun& run, const std::atomic<bool>& stop) {
    SSearchResult result;
    int number = 1;
    while (!stop.load()) {
        QString directory;
        const EStep step = run.step(run.fetch(&directory));
        if (step == EStep::Result) {
            result.directories << directory;
            result.numbers << QString::number(number++);
            continue;
        }
        if (step == EStep::Again) {
            if (run.pause) {
                run.pause();
            }
            continue;
        }
        if (step == EStep::Exception) {
            result.error = run.exceptionText;
        } else if (step == EStep::Failed) {
            result.error = run.failedText;
        }
        break;
    }
    return result;
}

QString CNFSSettingsRules::NasExceptionText() { return NfsPageText("NAS searching exception"); }
QString CNFSSettingsRules::NasFailedText() { return NfsPageText("NAS searching failed"); }
QString CNFSSettingsRules::IpSanExceptionText() { return NfsPageText("IPSAN searching exception"); }
QString CNFSSettingsRules::IpSanFailedText() { return NfsPageText("IPSAN searching failed"); }

}  // namespace YKConfig
