#include "StreamConfig/CStreamConfigSession.h"

#include <cstring>

#include "AlarmAbility.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "CameraPara.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/SMSModel.h"
#include "Zul.h"
#include "device/VideoPicAbility.h"

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CStream;

CStreamConfigSession::CStreamConfigSession()
    : compressionAbility(std::make_unique<NET_DVR_COMPRESSIONCFG_ABILITY>()),
      m_ability(Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()),
      m_devices(Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()),
      m_users(Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()),
      m_log(Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()),
      m_models(Kelo7310::CSingleton<CModelManager>::Instance()) {
    std::memset(static_cast<void*>(compressionAbility.get()), 0, sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));
    ClearCapabilities();
}

CStreamConfigSession::~CStreamConfigSession() = default;

void CStreamConfigSession::ResetRecords() {
    overlays.Reset();
    devices.ResetAll();
    ClearCapabilities();
}

void CStreamConfigSession::ClearCapabilities() {
    cameraPara = std::make_unique<Kelo7310::CameraPara>();
    compressInfo = std::make_unique<Kelo7310::AudioVideoCompressInfo>();
    basicCapability = std::make_unique<Kelo7310::BasicCapability>();
    alarmAbility = std::make_unique<Kelo7310::AlarmAbility>();
    videoPicAbility = std::make_unique<Kelo7310::VideoPicAbility>();
    cameraParaError = compressInfoError = basicCapabilityError = alarmAbilityError = videoPicAbilityError = 0;
}

int CStreamConfigSession::GetUserID(const CHandle<CStream>& camera) {
    login = -1;
    if (camera.Empty()) {
        return -1;
    }
    try {
        CHandle<CChannel> channelHandle = camera->GetChannelHandle();
        CHandle<CDevice> device = m_devices->FindDevice(channelHandle);
        if (!device->IsLogin()) {
            device->Login();
        }
        login = device->GetUserID();
    } catch (const Kelo7310::CHandleException&) {
        login = -1;
    }
    return login;
}

int CStreamConfigSession::GetChannelID(const CHandle<CStream>& camera) {
    try {
        if (camera.Empty()) {
            return -1;
        }
        CHandle<CChannel> channelHandle = camera->GetChannelHandle();
        if (channelHandle.Empty()) {
            return -1;
        }
        return channelHandle->GetChannelNo();
    } catch (const Kelo7310::CHandleException&) {
        return -1;
    }
}

void CStreamConfigSession::SetFailedStreamInfo(QString& text, const CHandle<CStream>& camera) {
    try {
        const std::string name = camera->GetName();
        text += qKelo7310::ConvertToUnicode(name.c_str(), false);
        text += QLatin1Char(' ');
    } catch (const Kelo7310::CHandleException&) {
    }
}

void CStreamConfigSession::SaveStreamConfigOperLog(const CHandle<CStream>& camera,
                                                   Kelo7310::tagOperationLog::LogType type, const QString& text) const {
    try {
        if (camera.Empty()) {
            return;
        }
        CHandle<CChannel> channelHandle = camera->GetChannelHandle();
        if (channelHandle.Empty() || !channelHandle->IsEnabled()) {
            return;
        }
        const Kelo7310::tagStreamData data = camera->GetStreamData();
        Kelo7310::tagUserData user;
        user.LSH = static_cast<unsigned int>(-1);
        m_users->GetCurrentUserData(user);
        const unsigned int none = static_cast<unsigned int>(-1);
        m_log->AddOperationLog(none, static_cast<unsigned int>(data.GroupLSH), static_cast<unsigned int>(data.LSH),
                               static_cast<long>(ZUL_GetWallTime() / 1000), type,
                               qKelo7310::ConvertFromUnicodeQString(text, false), static_cast<unsigned int>(user.LSH),
                               false, none, false, none);
    } catch (const Kelo7310::CHandleException&) {
    }
}

CHandle<CStream> CStreamConfigSession::StreamToSave() const {
    try {
        if (!stream.Empty() && !stream->GetChannelHandle().Empty() && stream->GetChannelHandle()->IsEnabled()) {
            return stream;
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return CHandle<CStream>();
}

const CStreamConfigSession::CopyTargets& CStreamConfigSession::GetCopyTargets(int kind) const {
    static const CopyTargets none;
    return kind >= 0 && kind < kCopyKinds ? copyTargets[static_cast<size_t>(kind)] : none;
}

void CStreamConfigSession::DropCopyTargets(int kind) {
    if (kind >= 0 && kind < kCopyKinds) {
        copyTargets[static_cast<size_t>(kind)] = CopyTargets();
    }
}

void CStreamConfigSession::DropAllCopyTargets() {
    for (CopyTargets& targets : copyTargets) {
        targets = CopyTargets();
    }
}

CGroupModel* CStreamConfigSession::GroupModel() const {
    return qobject_cast<CGroupModel*>(m_models->GetModel(CModelManager::kGroupModel));
}

SMSModel* CStreamConfigSession::ServerModel() const {
    return qobject_cast<SMSModel*>(m_models->GetModel(CModelManager::kSMSModel));
}

CBusinessInterfaceMgr* CStreamConfigSession::Messages() { return CBusinessInterfaceMgr::Instance(); }

std::vector<CHandle<CStream>> CStreamConfigSession::WritableCopyTargets(int kind, QString& refused,
                                                                        QWidget* parent) const {
    std::vector<CHandle<CStream>> writable;
    if (kind < 0 || kind >= kCopyKinds) {
        return writable;
    }
    for (const CHandle<CStream>& target : copyTargets[static_cast<size_t>(kind)].streams) {
        if (target.Empty()) {
            continue;
        }
        // A camera the user may not configure is no target, whoever chose
        // it; it is named with the cameras that failed.
        if (g_VerifyPrivilege(Kelo7310::tagPermissionData::CameraConfiguration, target, parent,
                              qKelo7310::ShowNoPrivilegeNone)) {
            writable.push_back(target);
        } else {
            SetFailedStreamInfo(refused, target);
        }
    }
    return writable;
}

bool CStreamConfigSession::CanCheckChanges(QWidget* parent) {
    try {
        if (stream.Empty()) {
            return false;
        }
        CHandle<CChannel> channelHandle = stream->GetChannelHandle();
        if (channelHandle.Empty() || !channelHandle->IsEnabled()) {
            return false;
        }
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    if (GetUserID(stream) < 0) {
        return false;
    }
    return g_VerifyPrivilege(Kelo7310::tagPermissionData::CameraConfiguration, stream, parent,
                             qKelo7310::ShowNoPrivilegeToast);
}

bool CStreamConfigSession::IsPageUnread(int page) const {
    return StreamConfigFrameRules::IsPage(page) && pageUnread[static_cast<size_t>(page - 1)];
}
