#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_TRANSPARENTCONFIGRULES_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_TRANSPARENTCONFIGRULES_H

#include <cstdint>
#include <vector>

#include <QString>

#include "SerialAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// An entry of the transparent page's lists: its text and the value the
// panel stores.
struct STransparentItem {
    QString text;
    int value = 0;
};

// What the serial capability offers one serial type (RS-485 or RS-232):
// whether the part is there, its ports, and its first entry's work modes
// and transparent channels.
struct STransparentLists {
    bool present = false;
    int ports = 0;
    std::vector<STransparentItem> modes;
    int channels = 0;
};

// One transparent channel as the form shows it: the port is the remote
// port of a client channel or the local port of a server, empty when the
// shown mode is not the panel's.
struct STransparentChannelView {
    bool enabled = false;
    QString address;
    QString port;
};

// What Apply takes from the form.
struct STransparentForm {
    int mode = 0;
    int channel = 0;
    bool enabled = false;
    QString address;
    QString port;
};

// The transparent channel page without widgets: a serial port's condition
// word, the lists a serial type's capability gives, a channel shown in the
// panel's mode, and what Apply writes: the port's record as the panel holds
// it with only the shown channel changed, or, when the operator chose the
// other mode, that mode's layout from zeros.
class TransparentConfigRules {
public:
    static constexpr int kRS485 = 0;  // positions of the serial type list
    static constexpr int kRS232 = 1;
    static constexpr int kClient = 1;
    static constexpr int kServer = 2;
    static constexpr uint32_t kRS232Bit = 0x80000000u;
    static constexpr int kAddressBytes = 16;

    // RS-485 port n is n, RS-232 port n is n with bit 31; anything else 0.
    static uint32_t PortCondition(int typePosition, int number);
    static std::vector<STransparentItem> SerialTypes();
    // "1" client and "2" server, in the capability's order; other words
    // add nothing.
    static std::vector<STransparentItem> ModeItems(const std::vector<std::string>& options);
    static STransparentLists ListsOf(const SerialAbility& ability, int typePosition);

    // The record has five channels; a list offering more shows nothing past
    // them and Apply refuses them.
    static bool ChannelInRecord(int channel);
    // Channel `channel` in mode `mode`; nothing when that is not the mode
    // the record holds, or the channel is not in it.
    static STransparentChannelView Channel(const NET_DVR_TRANSPARENT_CHAN_CFG& record, int mode, int channel);

    // A port is a decimal number up to 65535; a text that is no number is
    // written as 0.
    static bool PortAccepted(const QString& text);
    // An address is empty (a channel not set up) or a dotted IPv4 address
    // by the project's rules.
    static bool AddressAccepted(const QString& text);
    static QString AddressText();
    static QString PortRangeText();

    // Whether the form still holds the mode the page showed the record in
    // (`shownMode`) and channel `form.channel` as `Channel` shows it: the
    // operator changed nothing, so there is nothing to write (a mode no list
    // offers, a text no field can take stay as the panel holds them).
    static bool Untouched(const NET_DVR_TRANSPARENT_CHAN_CFG& record, int shownMode, const STransparentForm& form);
    // False, and the record untouched, for a channel outside the record, a
    // mode other than client or server or a port out of range.
    static bool Store(NET_DVR_TRANSPARENT_CHAN_CFG& record, const STransparentForm& form);
};

}  // namespace YKConfig

#endif
