#ifndef YK_CONFIG_PAGES_SYSTEM_RS232RULES_H
#define YK_CONFIG_PAGES_SYSTEM_RS232RULES_H

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "Public/GuiVariant.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace KELO_CORE_NS {
class SerialAbility;
class OptElement;
}  // namespace KELO_CORE_NS

namespace YKConfig {

// The serial settings record (config id 36) and the lists of its page,
// without widgets: capability tokens to value codes, the ports listed, the
// codes a port's lists show and take back, and when a save needs a reboot.
class RS232Rules {
public:
    // The six lists of a port, in the order the page fills them.
    enum class List { BitRate, DataBits, StopBits, Parity, FlowControl, WorkMode };
    static constexpr int kListCount = 6;
    // The record holds eight ports; a device stating more still has only
    // these to edit.
    static constexpr int kMaxPorts = 8;
    // The working mode whose port line settings the device fixes itself.
    static constexpr unsigned kPtzMode = 3;

    struct Option {
        unsigned code = 0;
        QString text;
    };

    // The list's rows for the device's tokens, in the capability's order;
    // unknown tokens are skipped. Word texts are translated.
    static std::vector<Option> Options(List list, const KELO_CORE_NS::OptElement& offered);
    static const KELO_CORE_NS::OptElement& Offered(List list, const KELO_CORE_NS::SerialAbility& ability);
    // How many ports the port list holds: the stated count, at most 8; 0
    // without an RS-232 part or an entry to take the lists from.
    static int PortCount(const KELO_CORE_NS::SerialAbility& ability);
    // The port label and list are shown for two ports or more.
    static bool PortListShown(int ports) { return ports > 1; }
    static QString PortText(int port);

    // The port's code of one list.
    static unsigned Code(List list, const NET_DVR_SINGLE_RS232& port);
    // The shown code into the port: bit rate and mode whole, the others as
    // their low byte.
    static void StoreCode(List list, unsigned code, NET_DVR_SINGLE_RS232& port);
    // The row of the list whose code is the port's; -1 leaves the list
    // without a current row.
    static int RowOf(const std::vector<Option>& rows, unsigned code);
    // The five line settings are editable unless the mode is the PTZ mode.
    static bool LineSettingsEnabled(unsigned workMode) { return workMode != kPtzMode; }

    // Sending a changed record: a reboot is needed when the capability says
    // a changed working mode needs one, the hub reports a changed mode (asked
    // before the send, while it still holds the device's modes, and only when
    // the capability says so) and the device took the record.
    struct SendOutcome {
        bool sent = false;
        bool reboot = false;
    };
    static SendOutcome Send(bool capabilitySaysReboot, const std::function<bool()>& modeChanged,
                            const std::function<bool()>& send);
};

}  // namespace YKConfig

#endif
