#include "BusinessRelated/OperationLog.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/TranslatedTextTable.h"
#include "Zul.h"

#include <QObject>

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagOperationLog;

namespace {

const unsigned int kOperationLogNoKey = 0xFFFFFFFFu;
// The device's pan command that turns on its own until it is stopped.
const unsigned int kPtzAutoPan = 29;

const TranslatedText kCameraLogTexts[] = {
    {200, QT_TRANSLATE_NOOP("QObject", "Start Preview")},
    {201, QT_TRANSLATE_NOOP("QObject", "Stop Preview")},
    {204, QT_TRANSLATE_NOOP("QObject", "Preview Snapshot")},
    {205, QT_TRANSLATE_NOOP("QObject", "Start Preview Record")},
    {206, QT_TRANSLATE_NOOP("QObject", "Stop Preview Record")},
    {300, QT_TRANSLATE_NOOP("QObject", "PTZ Control")},
    {400, QT_TRANSLATE_NOOP("QObject", "Start Voice Talk")},
    {401, QT_TRANSLATE_NOOP("QObject", "Stop Voice Talk")},
    {500, QT_TRANSLATE_NOOP("QObject", "Synchronize Time")},
    {800, QT_TRANSLATE_NOOP("QObject", "Start Remote Playback")},
    {801, QT_TRANSLATE_NOOP("QObject", "Stop Remote Playback")},
    {802, QT_TRANSLATE_NOOP("QObject", "Start Playback")},
    {803, QT_TRANSLATE_NOOP("QObject", "Stop Playback")},
    {804, QT_TRANSLATE_NOOP("QObject", "Start Playback Download")},
    {805, QT_TRANSLATE_NOOP("QObject", "Stop Playback Download")},
    {806, QT_TRANSLATE_NOOP("QObject", "Playback Snapshot")},
};

const TranslatedText kMapLogTexts[] = {
    {1500, QT_TRANSLATE_NOOP("QObject", "Add Map")},        {1501, QT_TRANSLATE_NOOP("QObject", "Modify Map")},
    {1502, QT_TRANSLATE_NOOP("QObject", "Remove Map")},     {1506, QT_TRANSLATE_NOOP("QObject", "Add HotZone")},
    {1507, QT_TRANSLATE_NOOP("QObject", "Modify HotZone")}, {1508, QT_TRANSLATE_NOOP("QObject", "Remove HotZone")},
};

const TranslatedText kHotSpotLogTexts[] = {
    {1503, QT_TRANSLATE_NOOP("QObject", "Add hotspot")},
    {1504, QT_TRANSLATE_NOOP("QObject", "Modify hotspot")},
    {1505, QT_TRANSLATE_NOOP("QObject", "Remove hotspot")},
};

void QueueOperationLog(unsigned int groupKey, unsigned int cameraKey, tagOperationLog::LogType type,
                       const QString& content) {
    g_WriteOperationLog(kOperationLogNoKey, groupKey, cameraKey, type, content);
}

// A camera deleted between the test and the read loses its record but still
// counts as written: the action itself happened.
bool WriteCameraLog(const CHandle<CStream>& camera, tagOperationLog::LogType type, const QString& content) {
    if (camera.Empty()) {
        return false;
    }
    try {
        const Kelo7310::tagStreamData data = camera->GetStreamData();
        QueueOperationLog(static_cast<unsigned int>(data.GroupLSH), static_cast<unsigned int>(data.LSH), type, content);
    } catch (const Kelo7310::CHandleException&) {
    }
    return true;
}

}  // namespace

void g_WriteOperationLog(unsigned int deviceKey, unsigned int groupKey, unsigned int cameraKey,
                         tagOperationLog::LogType type, const QString& content) {
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        deviceKey, groupKey, cameraKey, static_cast<long>(ZUL_GetWallTime() / 1000), type,
        qKelo7310::ConvertFromUnicodeQString(content, false), g_LoggedInUserKey(), false, kOperationLogNoKey, false,
        kOperationLogNoKey);
}

void g_WriteLocalOperationLog(Kelo7310::tagOperationLog::LogType type, const QString& content) {
    QueueOperationLog(kOperationLogNoKey, kOperationLogNoKey, type, content);
}

void g_WriteGroupOperationLog(tagOperationLog::LogType type, unsigned int groupKey, unsigned int cameraKey,
                              const QString& content) {
    QueueOperationLog(groupKey, cameraKey, type, content);
}

unsigned int g_LoggedInUserKey() {
    Kelo7310::tagUserData user;
    user.LSH = kOperationLogNoKey;
    Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->GetCurrentUserData(user);
    return user.LSH;
}

bool g_WriteUserLog(tagOperationLog::LogType type, CHandle<CStream>& camera) {
    return WriteCameraLog(camera, type, TranslatedTextOf(kCameraLogTexts, type));
}

bool g_WriteUserLog_Emap(tagOperationLog::LogType type, CHandle<Kelo7310::CGroup>& group) {
    if (group.Empty()) {
        return false;
    }
    try {
        QueueOperationLog(group->GetLSH(), kOperationLogNoKey, type, TranslatedTextOf(kMapLogTexts, type));
    } catch (const Kelo7310::CHandleException&) {
    }
    return true;
}

bool g_WriteUserLog_Emap(tagOperationLog::LogType type, CHandle<CStream>& camera) {
    return WriteCameraLog(camera, type, TranslatedTextOf(kHotSpotLogTexts, type));
}

bool g_WriteUserLog_PTZControl(const CHandle<CStream>& camera, unsigned int command, bool start) {
    QString content;
    if (command == kPtzAutoPan) {
        content = start ? QObject::tr("Start auto turn") : QObject::tr("Stop auto turn");
    } else if (start) {
        content = QObject::tr("PTZ Control");
    }
    if (content.isEmpty()) {
        return false;
    }
    return WriteCameraLog(camera, tagOperationLog::LogType(300), content);
}

bool g_WriteUserLog_PTZPreset(const CHandle<CStream>& camera, unsigned int) {
    return WriteCameraLog(camera, tagOperationLog::LogType(300), QObject::tr("PTZ Preset Operation"));
}

bool g_WriteUserLog_PTZTrack(const CHandle<CStream>& camera, unsigned int) {
    return WriteCameraLog(camera, tagOperationLog::LogType(300), QObject::tr("PTZ Track Operation"));
}

bool g_WriteUserLog_PTZCruise(const CHandle<CStream>& camera, unsigned int) {
    return WriteCameraLog(camera, tagOperationLog::LogType(300), QObject::tr("PTZ Cruise Operation"));
}

void g_EventInfoException(CHandle<CStream>& camera, UI_Exception_Type kind, QWidget* parent) {
    QString name;
    try {
        if (camera.Empty()) {
            return;
        }
        name = qKelo7310::ConvertToUnicode(camera->GetStreamData().Name, false);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    QString text;
    if (kind == UI_Exception_Download) {
        text = QObject::tr("Exception occurs while camera %1 download, stop download!").arg(name);
    } else if (kind == UI_Exception_Playback) {
        text = QObject::tr("Exception occurs while camera %1 playback, stop playback!").arg(name);
    }
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}
