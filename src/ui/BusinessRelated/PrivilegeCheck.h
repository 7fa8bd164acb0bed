#ifndef KELO_UI_BUSINESSRELATED_PRIVILEGECHECK_H
#define KELO_UI_BUSINESSRELATED_PRIVILEGECHECK_H

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "Public/CHandle.h"

class QWidget;

namespace Kelo7310 {
class CGroup;
class CStream;
}  // namespace Kelo7310

namespace qKelo7310 {
// How a refusal reaches the operator: ShowNoPrivilegeToast reports it as a
// toast and an event row, anything else keeps quiet.
enum ShowNoPrivilegeWay { ShowNoPrivilegeNone = 0, ShowNoPrivilegeToast = 2 };
}  // namespace qKelo7310

// The rights of the logged-in user. Each answers true when the right is held;
// none throws. A camera or group that is gone counts as refused, silently.
bool g_VerifyPrivilege(Kelo7310::tagPermissionData::PermissionType type,
                       const Kelo7310::CHandle<Kelo7310::CStream>& camera, QWidget* parent,
                       qKelo7310::ShowNoPrivilegeWay way);
bool g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::PermissionType type,
                              Kelo7310::CHandle<Kelo7310::CStream>& camera);
// Rights bound to no camera; only the e-map right reports its refusal.
bool g_VerifyPrivilege(Kelo7310::tagPermissionData::PermissionType type, QWidget* parent);
bool g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::PermissionType type);
// Preview of every camera of the group; stops at the first refusal.
bool g_VerifyPrivilege_GroupPreview(Kelo7310::CHandle<Kelo7310::CGroup>& group, QWidget* parent);
bool g_VerifyPrivilege_StreamPreview(Kelo7310::CHandle<Kelo7310::CStream>& camera, QWidget* parent);

#endif
