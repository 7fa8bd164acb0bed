#include "BusinessRelated/MediaStart.h"

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Log/logmodule.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CErrorMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

#include <QObject>

#include <functional>

using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

const unsigned int kMediaStartNoKey = 0xFFFFFFFFu;

// The camera's name for a message; false when the camera is gone, in which
// case there is nobody to tell about it.
bool MediaStartCameraName(const CHandle<CStream>& camera, QString& name) {
    try {
        if (camera.Empty()) {
            return false;
        }
        name = qKelo7310::ConvertToUnicode(camera->GetStreamData().Name, false);
        return true;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

int MediaStartCameraKey(const CHandle<CStream>& camera) {
    try {
        return static_cast<int>(camera->GetLSH());
    } catch (const Kelo7310::CHandleException&) {
        return 0;
    }
}

template <class T>
void MediaStartShowLastError(T* object, const QString& prefix1, const QString& prefix2, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(object, prefix1, prefix2, parent);
    }
}

void MediaStartReport(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

// Right and camera, shared by the start and the seek: the object's camera,
// or an empty handle when it has none or the right is refused.
CHandle<CStream> MediaStartPlayableCamera(Kelo7310::CPlaybackRemote* playback, QWidget* parent) {
    CHandle<CStream> camera = playback->GetStreamHandle();
    if (camera.Empty()) {
        return CHandle<CStream>();
    }
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::PlaybackRemoteFile, camera, parent,
                           qKelo7310::ShowNoPrivilegeToast)) {
        return CHandle<CStream>();
    }
    return camera;
}

// The right, the log lines around the media call and its error text. A seek
// to a moment that no recording covers or follows is not worth telling the
// operator about.
bool MediaStartPlayback(Kelo7310::CPlaybackRemote* playback, QWidget* parent, const char* function, const char* action,
                        bool quietWithoutFile, const std::function<bool()>& call) {
    if (playback == nullptr) {
        return false;
    }
    const CHandle<CStream> camera = MediaStartPlayableCamera(playback, parent);
    if (camera.Empty()) {
        return false;
    }
    const int key = MediaStartCameraKey(camera);
    KELO_LOG(INF, "[fzo][%s]%s[In] %d", function, action, key);
    if (call()) {
        KELO_LOG(INF, "[fzo][%s]%s[Out] Success %d", function, action, key);
        return true;
    }
    const uint64_t lastError = playback->GetLastErrorCode();
    const bool noFileThere =
        Kelo7310::CErrorMgr::ModuleCodeOf(lastError) ==
            Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_CLIENT) &&
        Kelo7310::CErrorMgr::NumberOf(lastError) == Kelo7310::CStreamPlayer::ErrorNoFile;
    if (quietWithoutFile && noFileThere) {
        return false;
    }
    MediaStartShowLastError(playback, QString(), QObject::tr("Start remote playback failed!"), parent);
    KELO_LOG(INF, "[fzo][%s]%s[Out] Fail %d", function, action, key);
    return false;
}

}  // namespace

bool g_StartPreview(Kelo7310::CPreviewStream* preview, CHandle<CStream>& camera, void* window, QWidget* parent) {
    if (preview == nullptr || camera.Empty()) {
        return false;
    }
    preview->SetParem(camera);
    if (preview->StartPreview(reinterpret_cast<MOVRA_HWND>(window))) {
        g_WriteUserLog(Kelo7310::tagOperationLog::StartPreview, camera);
        return true;
    }
    QString name;
    if (MediaStartCameraName(camera, name)) {
        MediaStartShowLastError(preview, name, QObject::tr("starts preview failed."), parent);
    }
    return false;
}

bool g_StartRemotePlayback(Kelo7310::CPlaybackRemote* playback, void* window, long time, QWidget* parent) {
    return MediaStartPlayback(playback, parent, "g_StartRemotePlayback", "Start Remote Playback ", false,
                              [&]() { return playback->StartPlayback(window, time); });
}

bool g_RemotePlaybackByTime(Kelo7310::CPlaybackRemote* playback, long time, QWidget* parent) {
    return MediaStartPlayback(playback, parent, "g_RemotePlaybackByTime", "Remote Playback by time", true,
                              [&]() { return playback->SetPlaybackTime(time); });
}

bool g_RemotePlayback_Snapshot(Kelo7310::CPlaybackRemote* playback, QString& picturePath, QWidget* parent) {
    if (playback == nullptr) {
        return false;
    }
    const int space = CheckSnapshotSpace(QString());
    if (space != 0) {
        MediaStartReport(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)),
                         parent);
        return false;
    }
    const CHandle<CStream> camera = playback->GetStreamHandle();
    if (camera.Empty()) {
        return false;
    }
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::Snapshot, camera, parent, qKelo7310::ShowNoPrivilegeToast)) {
        return false;
    }
    if (!playback->Snapshot()) {
        QString name;
        MediaStartCameraName(camera, name);
        MediaStartShowLastError(playback, name, QObject::tr("Snapshot failed."), parent);
        return false;
    }
    const Kelo7310::tagSnapshotFileData shot = playback->GetPlayer().GetLastSnapshot();
    unsigned int groupKey = kMediaStartNoKey;
    try {
        groupKey = static_cast<unsigned int>(camera->GetStreamData().GroupLSH);
    } catch (const Kelo7310::CHandleException&) {
    }
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kMediaStartNoKey, groupKey, shot.StreamLSH, shot.CreateTime, Kelo7310::tagOperationLog::PlaybackSnapshot,
        qKelo7310::ConvertFromUnicodeQString(QObject::tr("Remote Playback Snapshot"), false), g_LoggedInUserKey(), true,
        shot.LSH, false, kMediaStartNoKey);
    picturePath = qKelo7310::ConvertToUnicode(shot.FilePath, false);
    return true;
}

bool g_StopRemotePlayback(Kelo7310::CPlaybackRemote* playback) {
    if (playback == nullptr) {
        return false;
    }
    playback->StopPlayback();
    return true;
}
