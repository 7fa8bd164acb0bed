#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_ACCESSCONFIGRULES_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_ACCESSCONFIGRULES_H

#include <string>
#include <vector>

#include <QString>

#include "MinMaxAttributeElement.h"
#include "XRNetSDK.h"

namespace YKConfig {

class AlarmGatewayConfig;

struct SGatewayOption {
    QString text;
    int value = 0;
};

// Which controls of the gateway page the panel names, and their limits.
struct SGatewayControls {
    int gateways = 0;  // numbers 1 .. gateways
    bool enable = false;
    bool local = false;
    bool name = false;
    int nameBytes = 0;
    bool delay = false;
    int delayMin = 0;
    int delayMax = 0;
    std::vector<SGatewayOption> lockModes;  // empty: the lock mode is hidden
};

// A gateway as the form holds it. No lock mode selected: -1.
struct SGatewayForm {
    bool enabled = false;
    bool local = false;
    QString name;
    QString delay;
    int lockMode = -1;
};

// The access-control gateway page without widgets: what the capability
// offers, the record shown, and the bytes Apply writes.
class AccessConfigRules {
public:
    static constexpr int kSetupEnabled = 0;
    static constexpr int kInterruptEnabled = 1;

    // The gateway numbers run to the `max` of the hardware part's element,
    // never past the gateways a panel record can address.
    static int GatewayCount(const MinMaxAttributeElement& mobileGateNo);
    static SGatewayControls Controls(const AlarmGatewayConfig& gateway, const MinMaxAttributeElement& mobileGateNo);
    // The capability's words in their order; words the page does not know
    // add nothing.
    static std::vector<SGatewayOption> LockModes(const std::vector<std::string>& tokens);
    static SGatewayForm View(const NET_DVR_GATEWAY_CFG& record);
    // Writes the shown controls into `record`, a fresh read of the gateway;
    // the bytes of hidden controls stay as read.
    static void Store(NET_DVR_GATEWAY_CFG& record, const SGatewayForm& form, const SGatewayControls& shown);
    // The same for the controls the operator changed from `asShown`, what
    // the page showed of the record: a control left as it was keeps the
    // panel's byte, which the page may not show as it is (an enable byte
    // of 2, a lock mode no item has).
    static void Store(NET_DVR_GATEWAY_CFG& record, const SGatewayForm& form, const SGatewayControls& shown,
                      const SGatewayForm& asShown);
    static QString DelayHint(int minimum, int maximum);
    // Why the panel cannot take the shown name, or nothing: a letter its
    // code page lacks would be stored as "?".
    static QString NameRefusal(const SGatewayForm& form, const SGatewayControls& shown);
};

}  // namespace YKConfig

#endif
