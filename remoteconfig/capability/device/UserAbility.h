#ifndef YK_CONFIG_CAPABILITY_USERABILITY_H
#define YK_CONFIG_CAPABILITY_USERABILITY_H

// The user capability of a device (root UserAbility): how many users it
// keeps, the name and password lengths, the local and remote rights of each
// user kind with the defaults of viewers and operators, the address bindings
// of a user and, on alarm panels, the panel users' numbers and rights. The
// hub keeps one per window; the device user dialog and the user pages of
// the configuration, decoder and alarm panel windows read it.

#include "CBaseCapability.h"
#include "MinMaxAttributeElement.h"
#include "MinMaxElement.h"
#include "OptElement.h"

#include <array>
#include <string>

namespace KELO_CORE_NS {

inline constexpr char kRootLocalPermission[] = "LocalPermission";
inline constexpr char kRootRemotePermission[] = "RemotePermission";
inline constexpr char kRootViewerDefaultPermission[] = "ViewerDefaultPermission";
inline constexpr char kRootOperatorDefaultPermission[] = "OperatorDefaultPermission";

// A user kind and the names of the rights it can be given; its text is the
// permissionType element itself.
class UserTypeAndPermission : public CBaseCapability {
public:
    explicit UserTypeAndPermission(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    std::string type;
    OptElement permissions;
};

// The right kinds that are granted per channel (root videoChanPermission).
class VideoChanPermission : public CBaseCapability {
public:
    explicit VideoChanPermission(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    OptElement preview;
    OptElement playback;
    OptElement record;
    OptElement backup;
    OptElement ptzControl;
};

// The local or remote rights of one user kind.
template <const char* Root>
class UserPermission : public CBaseCapability {
public:
    explicit UserPermission(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    UserTypeAndPermission permissionType;
    VideoChanPermission videoChanPermission;
};
using LocalPermission = UserPermission<kRootLocalPermission>;
using RemotePermission = UserPermission<kRootRemotePermission>;

// Which addresses a user may be bound to.
class UserNet : public CBaseCapability {
public:
    explicit UserNet(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool ipv4Address = false;
    bool ipv6Address = false;
    bool macAddress = false;
};

// The alarm operations the device lists for its users: each is there when
// listed, whatever the element holds.
class AlarmPermission : public CBaseCapability {
public:
    explicit AlarmPermission(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    bool alarmOn = false;
    bool alarmOff = false;
    bool alarmBypass = false;
};

// An alarm panel's network user numbers and the rights of its user kinds;
// read from the children of whatever element it is handed.
class AlarmhostPermission : public CBaseCapability {
public:
    explicit AlarmhostPermission(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    MinMaxAttributeElement netUserNo;
    OptElement userPriority;
    OptElement adminPermissionType;
    OptElement managerPermissionType;
    OptElement operaterPermissionType;
};

// The rights a new viewer or operator holds by default.
template <const char* Root>
class DefaultPermission : public CBaseCapability {
public:
    explicit DefaultPermission(const std::string& xml = std::string()) { Parse(xml); }
    void Parse(const std::string& xml);

    LocalPermission localPermission;
    RemotePermission remotePermission;
};
using ViewerDefaultPermission = DefaultPermission<kRootViewerDefaultPermission>;
using OperatorDefaultPermission = DefaultPermission<kRootOperatorDefaultPermission>;

// The document. Parse only adds; the request and the hub empty it before
// they parse the device's answer.
class UserAbility : public CBaseCapability {
public:
    explicit UserAbility(const std::string& xml = std::string());
    void Parse(const std::string& xml);

    unsigned int userNum = 0;
    OptElement userPriority;
    MinMaxElement userNameLength;
    MinMaxElement userPasswordLength;
    // The first three of each, in document order: with all three remote
    // ones the dialog takes them for admin, viewer and operator.
    std::array<LocalPermission, 3> localPermissions;
    std::array<RemotePermission, 3> remotePermissions;
    UserNet userNet;
    AlarmPermission alarmPermission;
    AlarmhostPermission alarmhostPermission;
    ViewerDefaultPermission viewerDefaultPermission;
    OperatorDefaultPermission operatorDefaultPermission;
};

}  // namespace KELO_CORE_NS

#endif
