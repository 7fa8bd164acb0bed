#ifndef YK_CONFIG_PAGES_NETWORK_CSNMPSETTINGSRULES_H
#define YK_CONFIG_PAGES_NETWORK_CSNMPSETTINGSRULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The SNMP versions the device supports, from its basic capability.
struct SSnmpVersions {
    bool v1 = false;
    bool v2 = false;
    bool v3 = false;
};

// One v3 user as its panel holds it. Codes are -1 when nothing is chosen.
struct SSnmpUserInput {
    QString userName;
    int level = -1;
    int authAlgorithm = -1;  // 0 MD5, 1 SHA
    int privAlgorithm = -1;  // 0 DES, 1 AES
    QString authPassword;
    QString authConfirm;
    QString privPassword;
    QString privConfirm;
};

// The page as the operator left it (texts untrimmed).
struct SSnmpInput {
    bool v1 = false;
    bool v2 = false;
    bool v3 = false;
    QString snmpPort;
    QString readCommunity;
    QString writeCommunity;
    QString trapAddress;
    QString trapPort;
    QString trapCommunity;
    SSnmpUserInput readWrite;
    SSnmpUserInput readOnly;
};

enum class ESnmpField {
    None,
    ReadCommunity,
    WriteCommunity,
    TrapAddress,
    TrapPort,
    TrapCommunity,
    SnmpPort,
    UserName,
    AuthConfirm,
    PrivConfirm,
    AuthPassword,
    PrivPassword,
};

// Which v3 user a refusal concerns; the page switches to its panel.
enum class ESnmpUser { None, ReadWrite, ReadOnly };

struct SSnmpRefusal {
    ESnmpField field = ESnmpField::None;
    ESnmpUser user = ESnmpUser::None;
    QString message;
    bool Refused() const { return field != ESnmpField::None; }
};

// The SNMP record without widgets: the agent's port, v1 and
// v2c with their communities and trap target, and the two v3 users.
class CSNMPSettingsRules {
public:
    static SSnmpVersions VersionsOf(const std::vector<int>& snmpVersion);

    // The record as the page shows it; levels and algorithms as stored.
    static SSnmpInput FormOf(const NET_DVR_SNMPCFG_V30& record);
    static SSnmpUserInput UserOf(const NET_DVR_SNMPV3_USER& user);

    // The first refusal of a save: communities and trap only while v1 or v2
    // is on, the port always, the v3 users only while v3 is on.
    static SSnmpRefusal Check(const SSnmpInput& input);
    // What a save writes; the fields of a version that is off keep their
    // loaded values, and a level or algorithm that nothing selects keeps
    // the record's.
    static void Store(const SSnmpInput& input, NET_DVR_SNMPCFG_V30& record);

    static constexpr int kCommunityBytes = 32;
    static constexpr int kTrapAddressBytes = 64;
    static constexpr int kUserNameBytes = 32;
    static constexpr int kPasswordBytes = 16;
};

}  // namespace YKConfig

#endif
