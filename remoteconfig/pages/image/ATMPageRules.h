#ifndef YK_CONFIG_PAGES_IMAGE_ATMPAGERULES_H
#define YK_CONFIG_PAGES_IMAGE_ATMPAGERULES_H

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// How an ATM recorder takes in transaction data, over its frame-format
// record (2084 bytes) and the protocol lists it offers (36920 bytes). The
// lists' counts come from the device, so they are bounded by the room the
// record has. Nothing here talks to the device or knows a widget.
namespace ATMPageRules {

enum EInputMode { kNetworkInterception = 0, kIpNetwork = 1, kSerialInterception = 2, kSerialNetwork = 3 };

// What an input mode shows while ATM input is on.
struct SModeFields {
    bool ipEnabled = false;
    bool portEnabled = false;
    bool customize = false;  // "Customize" offered last
};
SModeFields ModeFields(int mode);

struct STypeItem {
    QString text;
    std::uint32_t code = 0;
};
// The mode's protocol list, at most 256 entries whatever the count says,
// then "Customize" with the custom protocol's code in modes 0 and 2. A mode
// outside 0 to 3 offers nothing.
std::vector<STypeItem> TypeItems(const NET_DVR_ATM_PROTOCOL& protocols, int mode, const QString& customizeText);
// The item to select: the stored type when the shown mode is the stored
// one (the first item when the list lacks it), else the first; -1 for none.
int SelectedType(const std::vector<STypeItem>& items, const NET_DVR_ATM_FRAMEFORMAT_V30& frame, int mode);
// What the type box offers: the mode's list when it could be read (null
// when not), and in the stored mode the stored type shown by its code when
// the list lacks it, so an untouched Apply sends the type the device holds.
// An unread list offers the stored type alone in the stored mode and
// nothing in another one.
std::vector<STypeItem> ShownTypes(const NET_DVR_ATM_PROTOCOL* protocols, const NET_DVR_ATM_FRAMEFORMAT_V30& frame,
                                  int mode, const QString& customizeText);

// The stored address (up to the first NUL, 16 bytes at most) and port.
QString StoredAddress(const NET_DVR_ATM_FRAMEFORMAT_V30& frame);
QString StoredPort(const NET_DVR_ATM_FRAMEFORMAT_V30& frame);

enum class ECheck { Ok, BadAddress, EmptyPort, PortRange };
// The Apply checks by the shown mode, whatever the enable box says.
ECheck Check(int mode, const QString& ipText, const QString& portText);
// Texts of the failed checks.
QString CheckText(ECheck check);

// What Apply stores: unchecked, only the enable byte, and only when the
// device had it on (any other value already reads as off); checked, the
// mode, the field of that mode and the type. A type box without a selection
// keeps the stored type, a mode box without one (a stored mode outside the
// four) keeps mode, address, port and type, and an address the operator
// left as shown keeps its bytes. Run only after Check passed.
void Apply(NET_DVR_ATM_FRAMEFORMAT_V30& frame, bool enabled, int mode, const QString& ipText, const QString& portText,
           std::optional<std::uint32_t> type);

}  // namespace ATMPageRules

}  // namespace YKConfig

#endif
