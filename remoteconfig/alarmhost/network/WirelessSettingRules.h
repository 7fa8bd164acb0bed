#ifndef YK_CONFIG_ALARMHOST_NETWORK_WIRELESSSETTINGRULES_H
#define YK_CONFIG_ALARMHOST_NETWORK_WIRELESSSETTINGRULES_H

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <QString>

#include "alarmhost/AlarmWirelessNetworkConfig.h"
#include "XRNetSDK.h"

namespace YKConfig {

enum class EWirelessMode { None = 0, Gprs = 1, ThreeG = 2 };

// One 256-byte centre of the wireless setting.
using WirelessCentreBlock = std::array<BYTE, 256>;

struct SWirelessOption {
    QString text;
    int value = 0;
};

// Which rows the capability and the mode show.
struct SWirelessRows {
    bool apnName = false;
    bool apnUserName = false;
    bool apnPassword = false;
    bool simNumber = false;
    bool simIp = false;
    bool reconnectTime = false;
    bool overTime = false;
    bool detectLinkTime = false;
    bool deviceId = false;
    bool protocol = false;
};

// The whole-panel fields as the form holds them.
struct SWirelessForm {
    QString apnName;
    QString apnUserName;
    QString apnPassword;
    QString reconnectTime;
    QString overTime;
    QString detectLinkTime;
    QString simNumber;
    QString simIp;
};

// One centre's fields as the form holds them.
struct SWirelessCentre {
    QString address;
    QString port;
    int protocol = 0;
    QString deviceId;
    QString domain;
};

enum class EWirelessField { None, SimNumber, ReconnectTime, OverTime, DetectLinkTime, DeviceId, Address, Port };

struct SWirelessRefusal {
    EWirelessField field = EWirelessField::None;
    QString message;
    bool Refused() const { return field != EWirelessField::None; }
};

// The panel's 3G or GPRS reporting without widgets: the mode, the rows the
// capability offers, the whole-panel and centre fields of the record, the
// checks in field order and what Apply writes.
class WirelessSettingRules {
public:
    // The record's fields; the stand-in record still lists them among its
    // reserved bytes.
    static constexpr size_t kCentres = 4;
    static constexpr size_t kCentreWidth = 256;
    static constexpr size_t kApnName = 1028;
    static constexpr size_t kApnNameWidth = 32;
    static constexpr size_t kApnUserName = 1060;
    static constexpr size_t kApnUserNameWidth = 24;
    static constexpr size_t kApnPassword = 1084;
    static constexpr size_t kApnPasswordWidth = 16;
    static constexpr size_t kReconnectTime = 1100;
    static constexpr size_t kOverTime = 1101;
    static constexpr size_t kDetectLinkTime = 1102;
    static constexpr size_t kSimNumber = 1104;
    static constexpr size_t kSimNumberWidth = 32;
    static constexpr size_t kSimIp = 1136;
    // Inside one centre.
    static constexpr size_t kCentreAddress = 4;
    static constexpr size_t kCentreAddressWidth = 16;
    static constexpr size_t kCentrePort = 128;
    static constexpr size_t kCentreDomain = 132;
    static constexpr size_t kCentreDomainWidth = 64;
    static constexpr size_t kCentreProtocol = 196;
    static constexpr size_t kCentreDeviceId = 197;
    static constexpr size_t kCentreDeviceIdWidth = 32;

    // 3G wins; with neither count the mode stays what it was.
    static EWirelessMode Mode(int threeGCount, int gprsCount, EWirelessMode previous);
    // The centres the mode lists: never more than the record holds.
    static int CentreCount(EWirelessMode mode, int threeGCount, int gprsCount);
    static SWirelessRows Rows(const AlarmWirelessNetworkConfig& capability, EWirelessMode mode);
    static std::vector<SWirelessOption> Protocols(const OptElement& element);
    // The characters a SIM card number may hold.
    static std::vector<std::string> SimDigits();

    static SWirelessForm View(const NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG& record, EWirelessMode mode);
    static WirelessCentreBlock Centre(const NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG& record, size_t index);
    static SWirelessCentre CentreView(const WirelessCentreBlock& centre);
    static void StoreCentre(WirelessCentreBlock& centre, const SWirelessCentre& form);

    // The centre's checks, in field order; the first failure is returned.
    static SWirelessRefusal CheckCentre(const SWirelessCentre& centre, const SWirelessRows& rows,
                                        const AlarmWirelessNetworkConfig& capability);
    // The whole-panel checks, then the shown centre's.
    static SWirelessRefusal Check(const SWirelessForm& form, const SWirelessCentre& centre, const SWirelessRows& rows,
                                  const AlarmWirelessNetworkConfig& capability, EWirelessMode mode);
    // Puts the shown whole-panel rows and the centres into the read record;
    // the SIM card's IP and every byte no row shows stay as read.
    static void Store(NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG& record, const SWirelessForm& form,
                      const SWirelessRows& rows, EWirelessMode mode, const std::vector<WirelessCentreBlock>& centres);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
