#ifndef KELO_UI_BUSINESSRELATED_OPERATIONLOG_H
#define KELO_UI_BUSINESSRELATED_OPERATIONLOG_H

#include "InfoMgr/DataProcess/COperationLogDataProcess.h"
#include "Public/CHandle.h"

class QString;
class QWidget;

namespace Kelo7310 {
class CGroup;
class CStream;
}  // namespace Kelo7310

// The kind of transfer a camera's exception stopped.
enum UI_Exception_Type { UI_Exception_Playback = 0, UI_Exception_Download = 1 };

// The key of the user logged in, 0xFFFFFFFF when nobody is.
unsigned int g_LoggedInUserKey();

// Operator actions, queued as operation log records for the log store's own
// thread. Each answers false when its camera or group is gone.
bool g_WriteUserLog(Kelo7310::tagOperationLog::LogType type, Kelo7310::CHandle<Kelo7310::CStream>& camera);
bool g_WriteUserLog_Emap(Kelo7310::tagOperationLog::LogType type, Kelo7310::CHandle<Kelo7310::CGroup>& group);
bool g_WriteUserLog_Emap(Kelo7310::tagOperationLog::LogType type, Kelo7310::CHandle<Kelo7310::CStream>& camera);
// Also false when the command has nothing to record (a plain stop).
bool g_WriteUserLog_PTZControl(const Kelo7310::CHandle<Kelo7310::CStream>& camera, unsigned int command, bool start);
bool g_WriteUserLog_PTZPreset(const Kelo7310::CHandle<Kelo7310::CStream>& camera, unsigned int number);
bool g_WriteUserLog_PTZTrack(const Kelo7310::CHandle<Kelo7310::CStream>& camera, unsigned int number);
bool g_WriteUserLog_PTZCruise(const Kelo7310::CHandle<Kelo7310::CStream>& camera, unsigned int number);
// A record of the device, group and camera given by their keys, 0xFFFFFFFF
// where none applies; the content is the translated text.
void g_WriteOperationLog(unsigned int deviceKey, unsigned int groupKey, unsigned int cameraKey,
                         Kelo7310::tagOperationLog::LogType type, const QString& content);
// A record of the client itself, with no device, group or camera.
void g_WriteLocalOperationLog(Kelo7310::tagOperationLog::LogType type, const QString& content);
// A record of a group, or of a camera of a group, by keys (0xFFFFFFFF for
// none): for callers that already hold them, on any thread.
void g_WriteGroupOperationLog(Kelo7310::tagOperationLog::LogType type, unsigned int groupKey, unsigned int cameraKey,
                              const QString& content);
// No record: tells the operator, as toast and event row.
void g_EventInfoException(Kelo7310::CHandle<Kelo7310::CStream>& camera, UI_Exception_Type kind, QWidget* parent);

#endif
