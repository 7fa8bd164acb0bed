#include "peripheral/TransparentConfigRules.h"

#include <cstring>

#include <QCoreApplication>
#include <QRegularExpression>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"

namespace YKConfig {

namespace {

QString TransparentPageText(const char* text) {
    return QCoreApplication::translate("YKConfig::CTransparentConfig", text);
}

template <class Entry>
STransparentLists TransparentListsOfEntry(bool present, unsigned ports, const std::vector<Entry>& entries) {
    STransparentLists lists;
    lists.present = present;
    if (!present) {
        return lists;
    }
    lists.ports = static_cast<int>(ports);
    if (!entries.empty()) {
        const TransparentChan& channels = entries.front().transParentChan;
        lists.modes = TransparentConfigRules::ModeItems(channels.workMode.m_options);
        lists.channels = channels.transParentChanNum > 0 ? channels.transParentChanNum : 0;
    }
    return lists;
}

// The number a port field holds, -1 for one out of range; a text that is
// no number is 0. A number of more digits than any count holds is out of
// range, not "no number": it would go out as port 0.
long long TransparentPortValue(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const long long value = trimmed.toLongLong(&ok, 10);
    if (!ok) {
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        return digits.match(trimmed).hasMatch() ? -1 : 0;
    }
    return value >= 0 && value <= 65535 ? value : -1;
}

}  // namespace

uint32_t TransparentConfigRules::PortCondition(int typePosition, int number) {
    if (number < 1) {
        return 0;
    }
    if (typePosition == kRS485) {
        return static_cast<uint32_t>(number);
    }
    if (typePosition == kRS232) {
        return static_cast<uint32_t>(number) | kRS232Bit;
    }
    return 0;
}

std::vector<STransparentItem> TransparentConfigRules::SerialTypes() {
    return {{TransparentPageText("RS485"), kRS485}, {TransparentPageText("RS232"), kRS232}};
}

std::vector<STransparentItem> TransparentConfigRules::ModeItems(const std::vector<std::string>& options) {
    std::vector<STransparentItem> items;
    for (const std::string& option : options) {
        if (option == "1") {
            items.push_back({TransparentPageText("Client Mode"), kClient});
        } else if (option == "2") {
            items.push_back({TransparentPageText("Server Mode"), kServer});
        }
    }
    return items;
}

STransparentLists TransparentConfigRules::ListsOf(const SerialAbility& ability, int typePosition) {
    if (typePosition == kRS485) {
        return TransparentListsOfEntry(ability.rs485.m_bCapable, ability.rs485.rs485Num, ability.rs485.entries);
    }
    if (typePosition == kRS232) {
        return TransparentListsOfEntry(ability.rs232.m_bCapable, ability.rs232.rs232Num, ability.rs232.entries);
    }
    return STransparentLists();
}

bool TransparentConfigRules::ChannelInRecord(int channel) {
    return channel >= 1 && channel <= NET_DVR_TRANSPARENT_CHANNELS;
}

STransparentChannelView TransparentConfigRules::Channel(const NET_DVR_TRANSPARENT_CHAN_CFG& record, int mode,
                                                        int channel) {
    STransparentChannelView view;
    if (!ChannelInRecord(channel) || mode != record.byWorkMode) {
        return view;
    }
    if (mode == kClient) {
        const NET_DVR_TRANSPARENT_CLIENT_CHAN& entry = record.struClient[channel - 1];
        view.enabled = entry.byEnable != 0;
        view.address = DeviceFieldText(entry.sIpAddress, false);
        view.port = QString::number(static_cast<unsigned>(entry.wRemotePort));
    } else if (mode == kServer) {
        const NET_DVR_TRANSPARENT_SERVER_CHAN& entry = record.struServer.struChan[channel - 1];
        view.enabled = entry.byEnable != 0;
        view.address = DeviceFieldText(entry.sIpAddress, false);
        view.port = QString::number(static_cast<unsigned>(record.struServer.wLocalPort));
    }
    return view;
}

bool TransparentConfigRules::PortAccepted(const QString& text) { return TransparentPortValue(text) >= 0; }

QString TransparentConfigRules::PortRangeText() { return TransparentPageText("Port ranges from 0 to 65535."); }

bool TransparentConfigRules::AddressAccepted(const QString& text) {
    const QString address = text.trimmed();
    return address.isEmpty() || ParseIp4(address);
}

QString TransparentConfigRules::AddressText() { return TransparentPageText("IP address is not correct."); }

bool TransparentConfigRules::Untouched(const NET_DVR_TRANSPARENT_CHAN_CFG& record, int shownMode,
                                       const STransparentForm& form) {
    const STransparentChannelView shown = Channel(record, form.mode, form.channel);
    return form.mode == shownMode && form.enabled == shown.enabled && form.address == shown.address &&
           form.port == shown.port;
}

bool TransparentConfigRules::Store(NET_DVR_TRANSPARENT_CHAN_CFG& record, const STransparentForm& form) {
    const long long port = TransparentPortValue(form.port);
    if (!ChannelInRecord(form.channel) || (form.mode != kClient && form.mode != kServer) || port < 0) {
        return false;
    }
    if (form.mode != record.byWorkMode) {
        // The other mode's layout shares these bytes: nothing of the old
        // one may pass for channels of the new.
        std::memset(&record, 0, sizeof(record));
        record.byWorkMode = static_cast<BYTE>(form.mode);
    }
    record.dwSize = sizeof(record);
    // One byte per character, cut at the field's 16 bytes.
    const QByteArray address = form.address.trimmed().toLatin1();
    const BYTE enabled = form.enabled ? 1 : 0;
    if (form.mode == kClient) {
        NET_DVR_TRANSPARENT_CLIENT_CHAN& entry = record.struClient[form.channel - 1];
        entry.byEnable = enabled;
        StoreDeviceField(entry.sIpAddress, address);
        entry.wRemotePort = static_cast<WORD>(port);
    } else {
        NET_DVR_TRANSPARENT_SERVER_CHAN& entry = record.struServer.struChan[form.channel - 1];
        entry.byEnable = enabled;
        StoreDeviceField(entry.sIpAddress, address);
        record.struServer.wLocalPort = static_cast<WORD>(port);
    }
    return true;
}

}  // namespace YKConfig
