#ifndef YK_CONFIG_PAGES_IPC_CUSTOMPROTOCOLRULES_H
#define YK_CONFIG_PAGES_IPC_CUSTOMPROTOCOLRULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The custom protocol dialog without widgets: its lists, a protocol record
// as form values, the checks of a form in the order the operator is told
// of them, and the store of a form into its record. Only the named fields
// of a record are written; every other byte is carried as the device gave
// it. Nothing here reads or writes a device.
class CustomProtocolRules {
public:
    CustomProtocolRules() = delete;

    static constexpr int kProtocols = 16;
    static constexpr int kNameBytes = 16;
    static constexpr int kPathChars = 256;
    static constexpr int kRtsp = 1;
    static constexpr int kTransportAuto = 0;
    static constexpr int kNoItem = -1;

    struct SItem {
        QString text;
        int data = 0;
    };
    // "Custom 1" to "Custom 16", with the record index as data.
    static std::vector<SItem> ProtocolItems();
    static std::vector<SItem> TypeItems();
    static std::vector<SItem> TransportItems();
    // What a resource path may hold.
    static QString PathPattern();

    struct SStream {
        int type = kNoItem;       // the chosen item's data, kNoItem none
        int transport = kNoItem;  // likewise
        QString port;
        QString path;
    };
    struct SForm {
        QString name;
        SStream main;
        bool subOn = false;
        SStream sub;
    };
    // The record as the form shows it: the name in the device code page up
    // to its first zero or 16 bytes, the paths as UTF-8 up to their first
    // zero or 256 bytes, the list values as the record holds them (a value
    // no item has shows as no selection).
    static SForm FormOf(const NET_DVR_CUSTOM_PROTOCAL& record);

    // The warning of the first check the form fails for record `index`,
    // empty when it passes; `records` are all sixteen, for the name
    // comparison that only a form with its sub stream on is given.
    static QString Check(const NET_DVR_CUSTOM_PROTOCAL* records, int index, const SForm& form);
    // "Custom Protocol " + index + 1 + ":" + the message.
    static QString WarningText(int index, const QString& message);

    // Stores a checked form into its record: the name, the ports, protocol
    // type 1, the transports (Auto where none is chosen), the paths and the
    // sub stream switch; the sub stream values also with the switch off.
    static void Store(const SForm& form, NET_DVR_CUSTOM_PROTOCAL& record);

    // A trimmed port text as an unsigned 16-bit decimal number; 0 when it
    // is none.
    static unsigned PortValue(const QString& port);
};

}  // namespace YKConfig

#endif
