#ifndef YK_CONFIG_PAGES_NETWORK_UPNPSETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_UPNPSETTINGSRULES_H

#include <vector>

#include <QString>

#include "NetAppAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The services the NAT record maps, in the record's and the table's order.
enum class EUPnPPort { Http = 0, Server = 1, Rtsp = 2, Https = 3 };
constexpr int kUPnPPorts = 4;

// One entry of the mapping mode choice: its text and the record's code.
struct SUPnPModeItem {
    QString text;
    int code = 0;
};

// Which edits the operator may change.
struct SUPnPEnabling {
    bool nameAndMode = false;
    bool ports = false;
};

// The page's input at a save, as the widgets hold it.
struct SUPnPInput {
    bool enabled = false;
    bool nameShown = false;
    QString name;  // untrimmed: the device announces it as typed
    bool modeShown = false;
    int modeCode = -1;  // the current entry's code; -1 without one
    QString ports[kUPnPPorts];
    bool httpsChecked = false;  // the HTTPS port is offered, so it is checked
};

// The edit a refusal points at: a port, or the friendly name.
enum class EUPnPField { None, Name, Http, Server, Rtsp, Https };

struct SUPnPRefusal {
    EUPnPField field = EUPnPField::None;
    QString message;
    bool focus = true;  // whether the focus moves to the edit
    bool Refused() const { return field != EUPnPField::None; }
};

// One row of the mapping state table, as shown.
struct SUPnPStateRow {
    QString service;
    QString externalPort;
    QString externalAddress;
    QString internalPort;
    QString state;
};

// The NAT record (config id 34) and the mapping state the device reports
// (config id 59) without widgets.
class UPnPSettingsRules {
public:
    static bool Enabled(const NET_DVR_NAT_CFG& record);
    // The name up to its first zero byte and never past its 64 bytes.
    static QString FriendlyName(const NET_DVR_NAT_CFG& record);
    static int MappingType(const NET_DVR_NAT_CFG& record);
    static quint16 ExternalPort(const NET_DVR_NAT_CFG& record, EUPnPPort port);

    // "manual" (0) and "auto" (1) in the device's order; anything else the
    // device lists is no mode of this page.
    static std::vector<SUPnPModeItem> ModeItems(const UPNP& capability);
    // The byte limit of the name edit: the device's maximum, never more than
    // the record holds.
    static int NameLimit(const UPNP& capability);
    // The one rule for what may be edited: the name and mode with UPnP on,
    // the ports unless UPnP is on and mapped automatically.
    static SUPnPEnabling Enabling(bool enabled, bool automatic);
    // Automatic only while the mode choice is shown and its entry is "auto".
    static bool Automatic(bool modeShown, int modeCode);
    // The trimmed text as a port; 0 for anything that is no 16-bit number.
    static quint16 PortValue(const QString& text);

    // The first refusal of the save in the page's order.
    static SUPnPRefusal Check(const SUPnPInput& input, const UPNP& capability);
    // What a save writes: the switch; with UPnP on the name and mode when
    // shown and the mapping word; the four mappings unless UPnP is on and
    // automatic. No other byte changes.
    static void Store(const SUPnPInput& input, NET_DVR_NAT_CFG& record);
    // As Store, for the fields the operator changed from what the page
    // showed (`shown`); the others keep the device's bytes. The mapping
    // word goes with any change.
    static void Store(const SUPnPInput& input, const SUPnPInput& shown, NET_DVR_NAT_CFG& record);

    // The rows of entries 0 to 3: HTTP, server, RTSP, and HTTPS only when
    // the device offers that port.
    static std::vector<SUPnPStateRow> StateRows(const NET_DVR_UPNP_NAT_STATE& state, bool https);
    // 0 to 2 are not in effect, 3 is; any other value shows nothing.
    static QString StateText(DWORD state);

    static constexpr int kNameBytes = 64;
};

}  // namespace YKConfig

#endif
