#include "BusinessRelated/PrivilegeCheck.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/TranslatedTextTable.h"

#include <QObject>

#include <vector>

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;

namespace {

const TranslatedText kPrivilegeRefusals[] = {
    {tagPermissionData::Preview, QT_TRANSLATE_NOOP("QObject", "No preview privilege.")},
    {tagPermissionData::PTZControl, QT_TRANSLATE_NOOP("QObject", "No PTZ control privilege.")},
    {tagPermissionData::Snapshot, QT_TRANSLATE_NOOP("QObject", "No snapshot privilege.")},
    {tagPermissionData::Record, QT_TRANSLATE_NOOP("QObject", "No record privilege.")},
    {tagPermissionData::CameraConfiguration, QT_TRANSLATE_NOOP("QObject", "No camera configure privilege.")},
    {tagPermissionData::PlaybackRemoteFile, QT_TRANSLATE_NOOP("QObject", "No remote playback privilege.")},
    {tagPermissionData::DownloadRemoteFile, QT_TRANSLATE_NOOP("QObject", "No remote download privilege.")},
    {tagPermissionData::RemoteRecord, QT_TRANSLATE_NOOP("QObject", "No playback video file privilege.")},
    {tagPermissionData::VoiceTalk, QT_TRANSLATE_NOOP("QObject", "No voice talk privilege.")},
    {tagPermissionData::SynchronizeTime, QT_TRANSLATE_NOOP("QObject", "No synchronize time privilege.")},
    {tagPermissionData::BackupLocalSnapshotFile,
     QT_TRANSLATE_NOOP("QObject", "No local snapshot file backup privilege.")},
    {tagPermissionData::BackupLocalRecordFile, QT_TRANSLATE_NOOP("QObject", "No local record file backup privilege.")},
    {tagPermissionData::Broadcast, QT_TRANSLATE_NOOP("QObject", "No audio broadcast privilege.")},
};

bool PrivilegeHeld(tagPermissionData::PermissionType type, unsigned int target) {
    return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(type, target);
}

bool IsDevicePrivilege(tagPermissionData::PermissionType type) {
    return type == tagPermissionData::DeviceParameterConfiguration || type == tagPermissionData::Broadcast;
}

// A device right is stored against the device; asking it with the camera's
// key would test whichever device happens to share that number.
unsigned int PrivilegeTarget(tagPermissionData::PermissionType type, const CHandle<CStream>& camera) {
    if (IsDevicePrivilege(type)) {
        return static_cast<unsigned int>(camera->GetChannelHandle()->GetChannelData().DeviceLSH);
    }
    return camera->GetLSH();
}

void ReportRefusal(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

}  // namespace

bool g_VerifyPrivilege(tagPermissionData::PermissionType type, const CHandle<CStream>& camera, QWidget* parent,
                       qKelo7310::ShowNoPrivilegeWay way) {
    try {
        if (camera.Empty()) {
            return false;
        }
        if (PrivilegeHeld(type, PrivilegeTarget(type, camera))) {
            return true;
        }
        QString text = TranslatedTextOf(kPrivilegeRefusals, type);
        if (!camera.Empty()) {
            text = qKelo7310::ConvertToUnicode(camera->GetStreamData().Name, false) + ' ' + text;
        }
        if (way == qKelo7310::ShowNoPrivilegeToast) {
            ReportRefusal(text, parent);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

bool g_VerifyPrivilege_NoInfo(tagPermissionData::PermissionType type, CHandle<CStream>& camera) {
    try {
        return !camera.Empty() && PrivilegeHeld(type, PrivilegeTarget(type, camera));
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool g_VerifyPrivilege(tagPermissionData::PermissionType type, QWidget* parent) {
    if (PrivilegeHeld(type, Kelo7310::CUser::s_uNoneParam)) {
        return true;
    }
    if (type == tagPermissionData::EmapParameterConfiguration) {
        ReportRefusal(QObject::tr("No Emap config privilege."), parent);
    }
    return false;
}

bool g_VerifyPrivilege_NoInfo(tagPermissionData::PermissionType type) {
    return PrivilegeHeld(type, Kelo7310::CUser::s_uNoneParam);
}

bool g_VerifyPrivilege_GroupPreview(CHandle<Kelo7310::CGroup>& group, QWidget* parent) {
    try {
        if (group.Empty()) {
            return false;
        }
        std::vector<CHandle<CStream>> cameras;
        group->GetAllStreams(cameras);
        for (const CHandle<CStream>& camera : cameras) {
            if (!PrivilegeHeld(tagPermissionData::Preview, camera->GetLSH())) {
                ReportRefusal(QObject::tr("Some camera don't have preview privilege."), parent);
                return false;
            }
        }
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool g_VerifyPrivilege_StreamPreview(CHandle<CStream>& camera, QWidget* parent) {
    try {
        if (camera.Empty()) {
            return false;
        }
        if (PrivilegeHeld(tagPermissionData::Preview, camera->GetLSH())) {
            return true;
        }
        ReportRefusal(QObject::tr("Camera don't have preview privilege."), parent);
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}
