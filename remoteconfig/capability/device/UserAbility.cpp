/*
 * Builds the user rights tree of a device from its capability XML. UserAbility::Parse walks the
 * root's children with one reader and hands each nested element to its class, which parses that
 * text alone. The local and remote rights classes serve twice: for the user kinds listed directly
 * under the root, and inside the viewer and operator defaults. Values are only added, so a reused
 * object must be emptied before the next answer is parsed.
 */
#include "UserAbility.h"

#include "CapabilityRead.h"
#include "CMarkupSTL.h"

namespace KELO_CORE_NS {

UserTypeAndPermission::UserTypeAndPermission(const std::string& xml) { Parse(xml); }

// No root is entered here, unlike in the other classes: the type attribute sits on the outermost
// element, and stepping inside would leave that element behind.
void UserTypeAndPermission::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // The text is the permissionType element itself, looked for at the top.
    ReadAttributeAndOptions(*this, reader, "permissionType", "type", type, permissions, CapableRule::IfCapable);
}

VideoChanPermission::VideoChanPermission(const std::string& xml) { Parse(xml); }

void VideoChanPermission::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "videoChanPermission");
    ReadOptions(*this, reader, "preview", preview, CapableRule::IfCapable);
    ReadOptions(*this, reader, "playback", playback, CapableRule::IfCapable);
    ReadOptions(*this, reader, "record", record, CapableRule::IfCapable);
    ReadOptions(*this, reader, "backup", backup, CapableRule::IfCapable);
    ReadOptions(*this, reader, "PTZControl", ptzControl, CapableRule::IfCapable);
}

// Local and remote rights have the same layout and differ only in the root name, which is the
// template argument.
template <const char* Root>
void UserPermission<Root>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadSubDocument(*this, reader, "permissionType", permissionType, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "videoChanPermission", videoChanPermission, CapableRule::IfCapable);
}
// The header's inline constructors call Parse, whose body is only in this file, so each root name
// in use needs its instantiation here or linking fails. The names are inline constexpr arrays,
// which have one address across the program; that makes LocalPermission the same type in every
// unit.
template class UserPermission<kRootLocalPermission>;
template class UserPermission<kRootRemotePermission>;

UserNet::UserNet(const std::string& xml) { Parse(xml); }

void UserNet::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "UserNet");
    // The element's text matters for the flag, its presence for capability: three addresses all
    // saying "false" give a capable UserNet with no flag set.
    ReadTrueText(*this, reader, "IPV4Address", ipv4Address, TrueText::SetsOnly, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "IPV6Address", ipv6Address, TrueText::SetsOnly, CapableRule::OnPresence);
    ReadTrueText(*this, reader, "MACAddress", macAddress, TrueText::SetsOnly, CapableRule::OnPresence);
}

AlarmPermission::AlarmPermission(const std::string& xml) { Parse(xml); }

void AlarmPermission::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "AlarmPermission");
    // Here presence sets the flag itself, so an alarmOn element holding "false" still turns
    // alarmOn on.
    ReadPresent(*this, reader, "alarmOn", alarmOn, CapableRule::OnPresence);
    ReadPresent(*this, reader, "alarmOff", alarmOff, CapableRule::OnPresence);
    ReadPresent(*this, reader, "alarmBypass", alarmBypass, CapableRule::OnPresence);
}

AlarmhostPermission::AlarmhostPermission(const std::string& xml) { Parse(xml); }

void AlarmhostPermission::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    // The attribute element is capable whenever it is read.
    ReadSubDocument(*this, reader, "netUserNo", netUserNo, CapableRule::OnPresence);
    // This list is separate from the userPriority of the UserAbility document, though both
    // elements have the same name.
    ReadOptions(*this, reader, "userPriority", userPriority, CapableRule::IfCapable);
    ReadOptions(*this, reader, "AdminPermissionType", adminPermissionType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "ManagerPermissionType", managerPermissionType, CapableRule::IfCapable);
    ReadOptions(*this, reader, "OperaterPermissionType", operaterPermissionType, CapableRule::IfCapable);
}

template <const char* Root>
void DefaultPermission<Root>::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, Root);
    ReadSubDocument(*this, reader, "LocalPermission", localPermission, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RemotePermission", remotePermission, CapableRule::IfCapable);
}
template class DefaultPermission<kRootViewerDefaultPermission>;
template class DefaultPermission<kRootOperatorDefaultPermission>;

UserAbility::UserAbility(const std::string& xml) { Parse(xml); }

void UserAbility::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "UserAbility");
    ReadNumber(*this, reader, "userNum", userNum, CapableRule::OnPresence);
    ReadOptions(*this, reader, "userPriority", userPriority, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "userNameLength", userNameLength, CapableRule::IfCapable);
    ReadMinMaxAttributes(*this, reader, "userPasswordLength", userPasswordLength, CapableRule::IfCapable);
    // The three reads with one name rely on the reader moving on after each match, so each takes
    // the next LocalPermission in the document. With two such elements, slots 0 and 1 are filled
    // and slot 2 keeps its defaults; a fourth is not stored. Reordering these lines would change
    // which user kind lands in which slot.
    ReadSubDocument(*this, reader, "LocalPermission", localPermissions[0], CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "LocalPermission", localPermissions[1], CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "LocalPermission", localPermissions[2], CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RemotePermission", remotePermissions[0], CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RemotePermission", remotePermissions[1], CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "RemotePermission", remotePermissions[2], CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "UserNet", userNet, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AlarmPermission", alarmPermission, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "AlarmhostPermission", alarmhostPermission, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "ViewerDefaultPermission", viewerDefaultPermission, CapableRule::IfCapable);
    ReadSubDocument(*this, reader, "OperatorDefaultPermission", operatorDefaultPermission, CapableRule::IfCapable);
}

}  // namespace KELO_CORE_NS
