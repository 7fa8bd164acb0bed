#include "network/UPnPSettingsRules.h"

#include <algorithm>

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "TouchedFields.h"
#include "Public/GuiTextCodec.h"

namespace YKConfig {

namespace {

const int kUpnpManual = 0;
const int kUpnpAutomatic = 1;

QString UpnpText(const char* text) { return QCoreApplication::translate("YKConfig::UPnPSettings", text); }

const NET_DVR_UPNP_PORT& NatMapping(const NET_DVR_NAT_CFG& record, EUPnPPort port) {
    switch (port) {
        case EUPnPPort::Http:
            return record.httpPort;
        case EUPnPPort::Server:
            return record.serverPort;
        case EUPnPPort::Rtsp:
            return record.rtspPort;
        case EUPnPPort::Https:
            break;
    }
    return record.httpsPort;
}

NET_DVR_UPNP_PORT& NatMapping(NET_DVR_NAT_CFG& record, EUPnPPort port) {
    return const_cast<NET_DVR_UPNP_PORT&>(NatMapping(static_cast<const NET_DVR_NAT_CFG&>(record), port));
}

}  // namespace

bool UPnPSettingsRules::Enabled(const NET_DVR_NAT_CFG& record) { return record.upnpEnabled != 0; }

QString UPnPSettingsRules::FriendlyName(const NET_DVR_NAT_CFG& record) {
    return DeviceFieldText(record.friendlyName, false);
}

int UPnPSettingsRules::MappingType(const NET_DVR_NAT_CFG& record) { return record.mappingType; }

quint16 UPnPSettingsRules::ExternalPort(const NET_DVR_NAT_CFG& record, EUPnPPort port) {
    return NatMapping(record, port).externalPort;
}

std::vector<SUPnPModeItem> UPnPSettingsRules::ModeItems(const UPNP& capability) {
    std::vector<SUPnPModeItem> items;
    for (const std::string& mode : capability.natType.m_options) {
        if (mode == "manual") {
            items.push_back({UpnpText("manual"), kUpnpManual});
        } else if (mode == "auto") {
            items.push_back({UpnpText("auto"), kUpnpAutomatic});
        }
    }
    return items;
}

int UPnPSettingsRules::NameLimit(const UPNP& capability) {
    return static_cast<int>(std::min<unsigned>(capability.friendNameLen.m_nMax, kNameBytes));
}

SUPnPEnabling UPnPSettingsRules::Enabling(bool enabled, bool automatic) {
    SUPnPEnabling enabling;
    enabling.nameAndMode = enabled;
    enabling.ports = !(enabled && automatic);
    return enabling;
}

bool UPnPSettingsRules::Automatic(bool modeShown, int modeCode) { return modeShown && modeCode == kUpnpAutomatic; }

quint16 UPnPSettingsRules::PortValue(const QString& text) {
    bool ok = false;
    const ushort value = text.trimmed().toUShort(&ok);
    return ok ? value : 0;
}

SUPnPRefusal UPnPSettingsRules::Check(const SUPnPInput& input, const UPNP& capability) {
    SUPnPRefusal refusal;
    if (input.enabled && input.nameShown) {
        const int bytes = ConvertFromUnicodeByteArray(input.name, true).size();
        if (bytes < static_cast<int>(capability.friendNameLen.m_nMin)) {
            refusal.field = EUPnPField::Name;
            refusal.message = UpnpText("Friendly Name cannot be empty.");
            return refusal;
        }
        // Stored as it stands, a character the device code page lacks would
        // show as "?" in every router's device list.
        if (!CanEncodeText(input.name, true)) {
            refusal.field = EUPnPField::Name;
            refusal.message = UpnpText("The friendly name contains characters the device cannot store.");
            return refusal;
        }
    }
    if (input.enabled && Automatic(input.modeShown, input.modeCode)) {
        return refusal;
    }
    struct PortCheck {
        EUPnPPort port;
        EUPnPField field;
        const char* message;
    };
    const PortCheck checks[] = {
        {EUPnPPort::Http, EUPnPField::Http, "HTTP port range is 1-65535."},
        {EUPnPPort::Server, EUPnPField::Server, "Server port range is 1-65535."},
        {EUPnPPort::Rtsp, EUPnPField::Rtsp, "RTSP port range is 1-65535."},
    };
    for (const PortCheck& check : checks) {
        if (PortValue(input.ports[static_cast<int>(check.port)]) == 0) {
            refusal.field = check.field;
            refusal.message = UpnpText(check.message);
            return refusal;
        }
    }
    if (input.httpsChecked && PortValue(input.ports[static_cast<int>(EUPnPPort::Https)]) == 0) {
        refusal.field = EUPnPField::Https;
        refusal.message = UpnpText("HTTPS port range is 1-65535.");
        refusal.focus = false;
    }
    return refusal;
}

void UPnPSettingsRules::Store(const SUPnPInput& input, NET_DVR_NAT_CFG& record) {
    record.upnpEnabled = input.enabled ? 1 : 0;
    if (input.enabled) {
        if (input.nameShown) {
            StoreDeviceField(record.friendlyName, input.name, true);
        }
        if (input.modeShown) {
            // No current entry counts as manual, and is written so.
            record.mappingType = static_cast<BYTE>(input.modeCode == kUpnpAutomatic ? kUpnpAutomatic : kUpnpManual);
        }
        record.mappingWord = 1;
    }
    if (input.enabled && Automatic(input.modeShown, input.modeCode)) {
        return;
    }
    for (int i = 0; i < kUPnPPorts; ++i) {
        NET_DVR_UPNP_PORT& mapping = NatMapping(record, static_cast<EUPnPPort>(i));
        mapping.mapEnabled = 1;
        mapping.externalPort = PortValue(input.ports[i]);
    }
}

void UPnPSettingsRules::Store(const SUPnPInput& input, const SUPnPInput& shown, NET_DVR_NAT_CFG& record) {
    NET_DVR_NAT_CFG edited = record;
    Store(input, edited);
    using R = NET_DVR_NAT_CFG;
    const bool enabled = input.enabled != shown.enabled;
    const bool name = input.nameShown != shown.nameShown || input.name != shown.name;
    const bool mode = input.modeShown != shown.modeShown || input.modeCode != shown.modeCode;
    bool ports[kUPnPPorts];
    bool anyPort = false;
    for (int i = 0; i < kUPnPPorts; ++i) {
        ports[i] = input.ports[i] != shown.ports[i];
        anyPort = anyPort || ports[i];
    }
    TakeTouched(enabled, edited, &R::upnpEnabled, record);
    TakeTouched(enabled || name || mode || anyPort, edited, &R::mappingWord, record);
    TakeTouched(name, edited, &R::friendlyName, record);
    TakeTouched(mode, edited, &R::mappingType, record);
    TakeTouched(ports[0], edited, &R::httpPort, record);
    TakeTouched(ports[1], edited, &R::serverPort, record);
    TakeTouched(ports[2], edited, &R::rtspPort, record);
    TakeTouched(ports[3], edited, &R::httpsPort, record);
}

std::vector<SUPnPStateRow> UPnPSettingsRules::StateRows(const NET_DVR_UPNP_NAT_STATE& state, bool https) {
    const char* const services[] = {"HTTP Port", "Server Port", "RTSP Port", "HTTPS Port"};
    const int rows = https ? kUPnPPorts : kUPnPPorts - 1;
    std::vector<SUPnPStateRow> shown;
    for (int i = 0; i < rows; ++i) {
        const NET_DVR_UPNP_PORT_STATE& entry = state.portState[i];
        SUPnPStateRow row;
        row.service = UpnpText(services[i]);
        row.externalPort = QString::number(entry.externalPort);
        // Read from the block's start, as the device writes the address
        // there, and never past the block.
        row.externalAddress = DeviceFieldBytesText(&entry.externalAddress, sizeof(entry.externalAddress), false);
        row.internalPort = QString::number(entry.internalPort);
        row.state = StateText(entry.state);
        shown.push_back(row);
    }
    return shown;
}

QString UPnPSettingsRules::StateText(DWORD state) {
    if (state <= 2) {
        return UpnpText("Not Valid");
    }
    return state == 3 ? UpnpText("Valid") : QString();
}

}  // namespace YKConfig
