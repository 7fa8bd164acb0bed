/*
 * Carries out snapshot, login and clock-setting requests for one camera, starting from its stream
 * handle. The snapshot and the clock setting check the right first, then act on the device, and
 * write an operation log only after success. Handles can lose their object at any moment, so
 * accesses through them sit in try blocks that turn CHandleException into false. The device
 * functions share one helper that finds the device and logs it in, and another that shows its last
 * error.
 */
#include "playback/MainViewBusiness.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

#include <QObject>

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// Fills the key fields of an operation log that have no object in that entry.
const unsigned int kMainViewNoKey = 0xFFFFFFFFu;

void MainViewShowLastError(CHandle<CDevice> device, const QString& operation, QWidget* parent) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    // Reading the name through the handle can throw CHandleException; both callers call this
    // inside their try block.
    const QString name = qKelo7310::ConvertToUnicode(device->GetName().c_str(), false);
    service->ShowLastErrorInfo(device, name, operation, parent);
}

// The camera's device, logged in first when it was not; empty when the
// camera, its channel or its device is gone.
CHandle<CDevice> MainViewLoggedInDevice(CHandle<CStream>& stream) {
    CHandle<CDevice> device = GetHDeviceByHStream(stream);
    try {
        if (!device.Empty() && !device->IsLogin()) {
            // The outcome is not looked at here, so a device that refused the login is still
            // returned. Mainview_LoginDevice therefore tests IsLogin again, and CheckDeviceTime
            // relies on the result of CheckTime.
            device->Login();
        }
    } catch (const Kelo7310::CHandleException&) {
        return CHandle<CDevice>();
    }
    return device;
}

}  // namespace

bool MainView_Snapshot(Kelo7310::CPreviewStream* preview, QString& filePath, QWidget* parent) {
    if (parent == nullptr || preview == nullptr) {
        return false;
    }
    CHandle<CStream> stream = preview->m_hStream;
    if (stream.Empty()) {
        return false;
    }
    // Only a gate: a camera that belongs to no group gets no snapshot, and the group itself is not
    // used further.
    const CHandle<CGroup> group = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(stream);
    if (group.Empty()) {
        return false;
    }
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::Snapshot, stream, parent, qKelo7310::ShowNoPrivilegeToast)) {
        return false;
    }
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    // Zero means that there is room; any other value is itself the error number whose text is
    // shown.
    const int space = CheckSnapshotSpace(QString());
    if (space != 0) {
        if (service != nullptr) {
            service->ShowInfoAtRightBottomANDAddEvent(
                Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned int>(space)),
                parent);
        }
        return false;
    }
    if (!preview->Snapshot()) {
        QString name;
        try {
            // The name is needed only for the message. If the camera was removed meanwhile, the
            // failure ends without one.
            name = qKelo7310::ConvertToUnicode(stream->GetStreamData().Name, false);
        } catch (const Kelo7310::CHandleException&) {
            return false;
        }
        if (service != nullptr) {
            service->ShowLastErrorInfo(preview, name, QObject::tr("Snapshot failed."), parent);
        }
        return false;
    }
    const Kelo7310::tagSnapshotFileData picture = preview->GetSnapshotFile();
    filePath = qKelo7310::ConvertToUnicode(picture.FilePath, false);
    // A key left at -1 turns into 0xFFFFFFFF when cast to unsigned, the same value as
    // kMainViewNoKey, so a group that was not found is logged as no group. The call fills all
    // three keys, but only the group's is used; the camera's comes from the picture record.
    int groupKey = -1;
    int cameraKey = -1;
    int channelKey = -1;
    GetLSHByStream(groupKey, cameraKey, channelKey, stream);
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kMainViewNoKey, static_cast<unsigned int>(groupKey), picture.StreamLSH, picture.CreateTime,
        Kelo7310::tagOperationLog::PreviewSnapshot,
        qKelo7310::ConvertFromUnicodeQString(QObject::tr("Preview Snapshot"), false), g_LoggedInUserKey(), true,
        picture.LSH, false, kMainViewNoKey);
    return true;
}

bool Mainview_LoginDevice(CHandle<CStream> stream, QWidget* parent) {
    CHandle<CDevice> device = MainViewLoggedInDevice(stream);
    if (device.Empty()) {
        return false;
    }
    try {
        // Tested again because the helper also returns a device whose login failed; only that case
        // shows a message.
        if (device->IsLogin()) {
            return true;
        }
        MainViewShowLastError(device, QObject::tr("logins failed."), parent);
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

bool g_LoginNVR(CHandle<CStream> stream) {
    try {
        const CHandle<CChannel> channel = stream->GetChannelHandle();
        const CHandle<Kelo7310::CNVR> server = channel->GetNVR();
        if (server.Empty()) {
            return false;
        }
        // A negative user ID means not logged in. An ID of -1 leads to one login attempt, and an
        // ID of 0 already counts as logged in, so the server is not asked again.
        if (server->GetUserID() < 0) {
            server->Login();
        }
        return server->GetUserID() >= 0;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool CheckDeviceTime(CHandle<CStream>& stream, QWidget* parent) {
    if (stream.Empty()) {
        return false;
    }
    // The right is checked before the device is looked up, so a user without it never causes a
    // login.
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::SynchronizeTime, stream, parent,
                           qKelo7310::ShowNoPrivilegeToast)) {
        return false;
    }
    CHandle<CDevice> device = MainViewLoggedInDevice(stream);
    if (device.Empty()) {
        return false;
    }
    try {
        if (!device->CheckTime()) {
            MainViewShowLastError(device, QObject::tr("Synchronize time failed."), parent);
            return false;
        }
        // Reached only when CheckTime succeeded. The time is cut by integer division: a wall time
        // of 5999 is logged as 5.
        Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
            device->GetLSH(), kMainViewNoKey, kMainViewNoKey, static_cast<long>(ZUL_GetWallTime() / 1000),
            Kelo7310::tagOperationLog::SyncTime,
            qKelo7310::ConvertFromUnicodeQString(QObject::tr("Synchronize Time"), false), g_LoggedInUserKey(), false,
            kMainViewNoKey, false, kMainViewNoKey);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}
