#ifndef YK_CONFIG_PAGES_IPC_IPCNETCONFIGRULES_H
#define YK_CONFIG_PAGES_IPC_IPCNETCONFIGRULES_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The camera network dialog without widgets: whether the operator changed
// the handed-in address and port, the checks of the two fields in the
// order the operator meets them, and the 276-byte record an accepted change
// gives the window. Nothing here reads or writes a device.
class IpcNetConfigRules {
public:
    IpcNetConfigRules() = delete;

    static constexpr int kAddressChars = 15;
    static constexpr unsigned kRecordSize = 276;

    enum class EField { None, Address, Port };
    struct SCheck {
        EField field = EField::None;
        // Whether the focus goes to the field: an address that is merely
        // malformed leaves it where the operator is.
        bool focus = false;
        QString message;  // empty: passed
        bool Passed() const { return message.isEmpty(); }
    };

    // Both trimmed texts equal the handed-in ones, exactly.
    static bool Unchanged(const QString& address, const QString& port, const QString& handedAddress,
                          const QString& handedPort);
    // The checks of a changed address and port (both trimmed by the caller).
    static SCheck Check(const QString& address, const QString& port);
    // The port text as an unsigned 16-bit decimal number; 0 when it is none.
    static unsigned PortValue(const QString& port);
    // The record of a checked address and port: the size, the address as
    // ASCII text, the port; every other byte zero.
    static NET_DVR_IPC_NETCFG Record(const QString& address, unsigned port);
};

}  // namespace YKConfig

#endif
