#ifndef YK_CONFIG_ALARMHOST_SYSTEM_RS485CONFIGRULES_H
#define YK_CONFIG_ALARMHOST_SYSTEM_RS485CONFIGRULES_H

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// One entry of a list of the RS-485 page: what it shows, the value the
// panel stores and whether it carries its text as its tool tip.
struct SRS485Item {
    QString text;
    int value = 0;
    bool tip = false;
};

// The external device on a port (without slots) or in a slot, as the form
// shows it. A type or protocol not chosen (its list has no selection) is
// kept as the record holds it.
struct SRS485DeviceForm {
    QString name;
    std::optional<int> type;
    std::optional<int> protocol;
};

// A port's line settings, each the code its list stores; a list without a
// selection keeps the record's byte.
struct SRS485LineForm {
    std::optional<int> rate;
    std::optional<int> dataBit;
    std::optional<int> stopBit;
    std::optional<int> parity;
    std::optional<int> flowControl;
    std::optional<int> duplex;
    std::optional<int> workMode;
};

// The RS-485 page without widgets: the fixed lists, the panel's type and
// protocol lists (a list never yields more entries than its record holds,
// whatever its count word claims), the protocol lists kept per device type
// for one showing of the page, and what Apply writes of the port's and the
// slot's records. With slots the device goes to the slot's record, which
// is written first; the port's record takes the line settings after it.
class RS485ConfigRules {
public:
    static constexpr int kNameBytes = 32;
    static constexpr int kMinAddress = 1;
    static constexpr int kMaxAddress = 255;

    // Bit rate codes from 1200 to 115.2k; code 13 has no entry, so a port
    // holding it shows no selection and keeps it.
    static std::vector<SRS485Item> BitRates();
    static std::vector<SRS485Item> DataBits();
    static std::vector<SRS485Item> StopBits();
    static std::vector<SRS485Item> Parities();
    static std::vector<SRS485Item> FlowControls();
    static std::vector<SRS485Item> Duplexes();
    static std::vector<SRS485Item> WorkModes();

    // The entries a list record really holds: its count word, at most the
    // record's 256.
    static uint32_t EntryCount(uint32_t claimed);
    static std::vector<SRS485Item> TypeItems(const NET_DVR_DEVICE_TYPE_LIST& list);
    static std::vector<SRS485Item> ProtocolItems(const NET_DVR_DEVICE_PROTO_LIST& list);

    // Whether the port at `portIndex` of the list (from 0) may choose its
    // duplex: the panel's full-duplex ports come first.
    static bool DuplexChoosable(int portIndex, int fullDuplexPorts);

    static SRS485DeviceForm PortDevice(const NET_DVR_ALARM_RS485CFG& port);
    static SRS485DeviceForm SlotDevice(const NET_DVR_ALARMHOST_RS485_SLOT_CFG& slot);
    static QString AddressText(const NET_DVR_ALARMHOST_RS485_SLOT_CFG& slot);
    static SRS485LineForm Line(const NET_DVR_ALARM_RS485CFG& port);

    // The address field's text as the panel stores it: an empty field is 0.
    static WORD AddressValue(const QString& text);
    static QString AddressRangeText();

    // What Apply puts into the records, each with its size word; every
    // other byte stays as read.
    static void StorePortDevice(NET_DVR_ALARM_RS485CFG& port, const SRS485DeviceForm& form);
    static void StoreSlotDevice(NET_DVR_ALARMHOST_RS485_SLOT_CFG& slot, const SRS485DeviceForm& form,
                                const QString& address);
    static void StoreLine(NET_DVR_ALARM_RS485CFG& port, const SRS485LineForm& form);

    // A device type's protocol list: the one kept since the page was shown,
    // else read once through `read` and kept; a failed read keeps nothing,
    // so the next choice of that type asks again.
    using ProtocolReader = std::function<bool(int type, NET_DVR_DEVICE_PROTO_LIST& list)>;
    const std::vector<SRS485Item>* Protocols(int type, const ProtocolReader& read);
    // Forgets every kept list; each showing of the page starts empty.
    void ClearProtocols() { m_protocols.clear(); }

private:
    std::map<int, std::vector<SRS485Item>> m_protocols;
};

}  // namespace YKConfig

#endif
