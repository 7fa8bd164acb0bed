#include "network/CIPAddressFilterRules.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "TouchedFields.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

QString FilterText(const char* text) { return QCoreApplication::translate("YKConfig::CIPAddressFilter", text); }

}  // namespace

QStringList CIPAddressFilterRules::SplitList(const tagNET_DVR_IPADDR_FILTERCFG& record) {
    QStringList entries;
    QByteArray entry;
    const auto* list = reinterpret_cast<const char*>(record.addressList);
    for (int i = 0; i <= kListBytes && entries.size() < kRows; ++i) {
        const char byte = i < kListBytes ? list[i] : '\0';
        if (byte == ';' || byte == '\0') {
            entries.append(ConvertToUnicode(entry.constData(), true));
            entry.clear();
            if (byte == '\0') {
                break;
            }
            continue;
        }
        entry.append(byte);
        if (entry.size() >= kEntryBytes) {
            break;
        }
    }
    return entries;
}

SFilterRows CIPAddressFilterRules::CheckRows(const QStringList& cells) {
    SFilterRows rows;
    for (int row = 0; row < cells.size(); ++row) {
        if (cells.at(row).isEmpty()) {
            continue;
        }
        const QString address = cells.at(row).trimmed();
        if (!ParseIp4(address) && !ParseIpv6(address)) {
            rows.row = row;
            rows.message = FilterText("IP address is not correct.");
            return rows;
        }
        if (rows.addresses.contains(address)) {
            rows.row = row;
            rows.message = FilterText("IP address duplicate.");
            return rows;
        }
        rows.addresses.append(address);
    }
    return rows;
}

SFilterDecision CIPAddressFilterRules::Decide(bool enabled, int mode, const QStringList& addresses,
                                              const QStringList& local) {
    SFilterDecision decision;
    if (!enabled) {
        return decision;
    }
    if (mode == 1) {
        if (addresses.isEmpty()) {
            decision.kind = SFilterDecision::Refuse;
            decision.text =
                FilterText("The list of allowed IP addresses is empty. The IP address filtering cannot be enabled.");
            return decision;
        }
        const bool allListed = std::all_of(local.begin(), local.end(),
                                           [&addresses](const QString& own) { return addresses.contains(own); });
        if (!allListed) {
            decision.kind = SFilterDecision::Confirm;
            decision.text = FilterText(
                                "Please make sure the IP address you are using %1 has been added to the list of "
                                "forbidden IP addresses, or else the network access from this IP address may "
                                "be disconnected.")
                                .arg(LocalText(local));
        }
        return decision;
    }
    const bool oneListed =
        std::any_of(local.begin(), local.end(), [&addresses](const QString& own) { return addresses.contains(own); });
    if (oneListed) {
        decision.kind = SFilterDecision::Confirm;
        decision.text = FilterText(
                            "Please make sure the IP address you are using %1 is not in the list of forbidden IP "
                            "addresses, or else the network access from this IP address may be disconnected.")
                            .arg(LocalText(local));
    }
    return decision;
}

QString CIPAddressFilterRules::LocalText(const QStringList& local) {
    QStringList pieces;
    for (const QString& address : local) {
        pieces.append(QStringLiteral(" ' ") + address + QStringLiteral(" ' "));
    }
    const QString joined = pieces.join(QLatin1Char(','));
    return local.size() >= 2 ? QStringLiteral("[%1]").arg(joined) : joined;
}

bool CIPAddressFilterRules::EncodeList(const QStringList& addresses, QByteArray& encoded) {
    QString text;
    for (const QString& address : addresses) {
        text += address + QLatin1Char(';');
    }
    const std::string bytes = ConvertFromUnicodeQString(text, true);
    if (bytes.size() > static_cast<size_t>(kListBytes - 1)) {
        return false;
    }
    encoded = QByteArray::fromStdString(bytes);
    return true;
}

void CIPAddressFilterRules::Store(bool enabled, int mode, const QByteArray& encoded,
                                  tagNET_DVR_IPADDR_FILTERCFG& record) {
    record.filterEnabled = enabled ? 1 : 0;
    if (mode >= 0) {
        record.filterMode = static_cast<BYTE>(mode);
    }
    StoreDeviceField(record.addressList, encoded);
}

void CIPAddressFilterRules::Store(const SFilterForm& form, const SFilterForm& shown, const QByteArray& encoded,
                                  tagNET_DVR_IPADDR_FILTERCFG& record) {
    tagNET_DVR_IPADDR_FILTERCFG edited = record;
    Store(form.enabled, form.mode, encoded, edited);
    using R = tagNET_DVR_IPADDR_FILTERCFG;
    TakeTouched(form.enabled != shown.enabled, edited, &R::filterEnabled, record);
    TakeTouched(form.mode != shown.mode, edited, &R::filterMode, record);
    TakeTouched(form.cells != shown.cells, edited, &R::addressList, record);
}

QStringList CIPAddressFilterRules::LocalAddresses(const char (*texts)[16], unsigned count) {
    QStringList local;
    const unsigned shown = std::min<unsigned>(count, kLocalAddresses);
    for (unsigned i = 0; texts != nullptr && i < shown; ++i) {
        const QString address = QString::fromLatin1(texts[i], static_cast<int>(qstrnlen(texts[i], 16))).trimmed();
        if (!address.isEmpty()) {
            local.append(address);
        }
    }
    return local;
}

QString CIPAddressFilterRules::TooLongText() {
    return FilterText(
        "The IP addresses do not fit in the device's list of 1023 bytes. Remove some addresses and "
        "save again.");
}

}  // namespace YKConfig
