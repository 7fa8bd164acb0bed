#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMPTZRULES_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMPTZRULES_H

#include <QString>

#include <vector>

#include "PTZAbility.h"
#include "SerialAbility.h"
#include "Public/PtzDecoderConvert.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

// The RS-485 sub-page's rules, without widgets: the line option tables and
// what a device's serial capability leaves of them, the address limits, the
// protocols that fix the line, where the protocol list comes from and the
// decoder record as Apply writes it.
class CStreamPtzRules {
public:
    static constexpr int kProtocolId = 8218;
    static constexpr int kChannelProtocolId = 8219;
    // A storage server keeps a protocol list per channel.
    static constexpr int kStorageServerType = 2301;

    enum ECombo { kBaudRate = 0, kDataBit, kStopBit, kParity, kFlowControl, kComboCount };
    struct Item {
        QString text;
        int value = 0;
    };
    using Items = std::vector<Item>;

    // What the combos hold before a capability is applied.
    static Items DefaultItems(ECombo combo);

    // The combos and address limits a device's serial capability gives.
    struct Line {
        // false: the combos keep their items (no RS-485 entry, or the first
        // one declares nothing).
        bool fromCapability = false;
        Items items[kComboCount];
        // The entry declares the decoder address range.
        bool addressRange = false;
        unsigned int addressMin = 0;
        unsigned int addressMax = 255;
    };
    static Line FromCapability(const KELO_CORE_NS::SerialAbility& serial);
    static QString DefaultAddressToolTip();
    static QString AddressToolTip(unsigned int minimum, unsigned int maximum);

    // The protocols whose decoders take no line settings from the client.
    static bool LocksLine(const QString& protocol);
    static int ProtocolConfigId(int deviceType);
    // The timed task button needs the channel's timed task capability.
    static bool HasScheduleTask(const KELO_CORE_NS::PTZAbility& ability);

    // The record Apply writes: the form's values over the record as read.
    static NET_DVR_DECODERCFG_V30 Saved(const NET_DVR_DECODERCFG_V30& read, const KELO_CORE_NS::PtzDecoderForm& form);
};

}  // namespace YKConfig

#endif
