#ifndef YK_CONFIG_ALARMHOST_NETWORK_NETCENTERRULES_H
#define YK_CONFIG_ALARMHOST_NETWORK_NETCENTERRULES_H

#include <cstddef>
#include <string>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

class AlarmNetParameter;

// One network centre as the form holds it.
struct SNetCentreForm {
    QString address;
    QString port;
    int protocol = 0;
    QString account;
};

struct SNetCentreOption {
    QString text;
    int value = 0;
};

// The account the capability allows: its length range in characters, and
// the pattern and hint built from its character classes.
struct SNetAccountRule {
    int minLength = 0;
    int maxLength = 0;
    QString pattern;
    QString hint;
};

enum class ENetCentreField { None, Address, Port, Account };

struct SNetCentreCheck {
    ENetCentreField field = ENetCentreField::None;
    QString message;
    bool ok() const { return field == ENetCentreField::None; }
};

// The panel's network centre setting without widgets: four 256-byte centre
// records after the size word, then 32 reserved bytes. The SDK header keeps
// the record opaque, so its fields are named here by offset; every byte not
// named passes a save as it was read.
class NetCenterRules {
public:
    static constexpr size_t kCentres = 4;
    static constexpr size_t kFirstCentre = 4;
    static constexpr size_t kCentreBytes = 256;
    static constexpr size_t kAddress = 4;
    static constexpr size_t kAddressBytes = 16;
    static constexpr size_t kPort = 148;
    static constexpr size_t kProtocol = 216;
    static constexpr size_t kAccount = 217;
    static constexpr size_t kAccountBytes = 6;
    static constexpr size_t kReserved = 1028;
    static constexpr size_t kReservedBytes = 32;

    // The record holds four centres, whatever number the capability names.
    static int CentreCount(int offered);
    // "private" and "NAL2300" in the capability's order; other words add
    // nothing. The texts are the protocols' own names.
    static std::vector<SNetCentreOption> Protocols(const std::vector<std::string>& tokens);
    static SNetAccountRule AccountRule(const AlarmNetParameter& parameter);

    // Centre `centre` (0-based, below kCentres).
    static SNetCentreForm View(const NET_DVR_ALARMHOST_NETCFG& record, int centre);
    // Address, port, then account length; the first failure only.
    static SNetCentreCheck Check(const SNetCentreForm& form, const SNetAccountRule& account);
    // A checked form into centre `centre`: the address without surrounding
    // blanks (at most 15 bytes, then zeros), the port, the protocol byte and
    // the account's first six bytes.
    static void Store(const SNetCentreForm& form, NET_DVR_ALARMHOST_NETCFG& record, int centre);

    static QString CentreName(int number);
    static QString AddressHint();
    static QString PortHint();
    static QString SettingName();
};

}  // namespace YKConfig

#endif
