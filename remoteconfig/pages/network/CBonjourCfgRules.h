#ifndef YK_CONFIG_PAGES_NETWORK_CBONJOURCFGRULES_H
#define YK_CONFIG_PAGES_NETWORK_CBONJOURCFGRULES_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// Whether the whole text is a friendly name: one or more hyphens, "_" and
// letters, digits or marks of any script. The empty text is none.
bool PraseFriendlyName(const QString& name);

// The Bonjour record without widgets.
class CBonjourCfgRules {
public:
    // The switch as shown: 0 off, 1 on; any other byte leaves the box as it
    // was (-1).
    static int EnabledState(const tagNET_DVR_BONJOUR_CFG& record);
    // The name up to its 64 bytes.
    static QString FriendlyName(const tagNET_DVR_BONJOUR_CFG& record);
    // The switch and the trimmed name into the record; false, the record
    // untouched, when the name is refused (whether Bonjour is on or off).
    static bool Store(bool enabled, const QString& name, tagNET_DVR_BONJOUR_CFG& record);
    // As Store, for what the operator changed from what the page showed
    // (`shownEnabled`, `shownName`); the others keep the device's bytes,
    // also a switch of 2 or a name that fills its field.
    static bool Store(bool enabled, const QString& name, bool shownEnabled, const QString& shownName,
                      tagNET_DVR_BONJOUR_CFG& record);
    // Why the name is refused, empty when it is not: a character the
    // device's code page cannot hold, or one the name rule does not take.
    static QString Refusal(const QString& name);
    static QString RefusalText();

    static const int kNameBytes = 63;
};

}  // namespace YKConfig

#endif
