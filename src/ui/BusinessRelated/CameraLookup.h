#ifndef KELO_UI_BUSINESSRELATED_CAMERALOOKUP_H
#define KELO_UI_BUSINESSRELATED_CAMERALOOKUP_H

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>

#include "Public/CHandle.h"

class QWidget;

namespace Kelo7310 {
class CChannel;
class CDevice;
class CGroup;
class CPreviewStream;
class CStream;
}  // namespace Kelo7310

// What lies around a camera of a group. None throws: a camera, channel or
// group that is gone gives false, an empty text or an empty handle.
// Called on the GUI thread; GetGroupStreamName also from the playback
// search thread.

// Also renames the group's camera of the channel to "<device>_<channel>",
// every time it is asked.
bool IsContainChannel(const Kelo7310::CHandle<Kelo7310::CGroup>& group,
                      const Kelo7310::CHandle<Kelo7310::CChannel>& channel);
// Both keys -1 until they are read.
bool GetDeviceInfoByHStream(int& deviceKey, int& channelKey, Kelo7310::CHandle<Kelo7310::CStream>& camera);
// With a camera that has lost its channel the group and camera keys are set
// and the result is false.
bool GetLSHByStream(int& groupKey, int& cameraKey, int& channelKey, const Kelo7310::CHandle<Kelo7310::CStream>& camera);
bool GetLSHByStream(int& groupKey, int& deviceKey, int cameraKey);
QString GetGroupStreamName(const Kelo7310::CHandle<Kelo7310::CStream>& camera, const QString& separator);
Kelo7310::CHandle<Kelo7310::CDevice> GetHDeviceByHStream(Kelo7310::CHandle<Kelo7310::CStream>& camera);
Kelo7310::CHandle<Kelo7310::CChannel> GetHChannelByHStream(Kelo7310::CHandle<Kelo7310::CStream>& camera);
Kelo7310::CHandle<Kelo7310::CGroup> GetHGroupByHStream(Kelo7310::CHandle<Kelo7310::CStream>& camera);

// Zero channel: the zoom state lives on the device, so both wait for it.
bool StreamIsZeroChannel(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
bool ZeroIsFullScreen(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
bool ZeroZoom(const Kelo7310::CHandle<Kelo7310::CStream>& camera, float x, float y, bool zoomIn);

// In use: previewed, recorded, played... or shown by a cycling group.
bool g_IsUsingGroup(Kelo7310::CHandle<Kelo7310::CGroup>& group);
bool g_IsGroupCyclePreview(Kelo7310::CHandle<Kelo7310::CGroup>& group);
bool g_IsUsingStream(Kelo7310::CHandle<Kelo7310::CStream>& camera);

// The PTZ panel's modes on the previewed camera's channel.
bool PTZ_IsAutoTurn(Kelo7310::CPreviewStream* preview);
bool PTZ_Is3DPosition(Kelo7310::CPreviewStream* preview);

// Drag payloads: each key as 4 bytes, lowest first. The pair form leaves a
// negative key out, so a reader cannot tell which one was missing.
void ConvertIntToArray(int value, QByteArray& array);
// Reads only an array of exactly 4 bytes.
void ConvertArrayToInt(QByteArray& array, int& value);
void ConvertIntToArray(int groupKey, int cameraKey, QByteArray& array);
void ConvertArrayToInt(QByteArray& array, int& groupKey, int& cameraKey);

// Where a pop-up of the given width goes beside the anchor on a screen of
// the given rectangle: right of it when there is room, otherwise left.
QPoint SuitedPopupPos(const QRect& screen, const QRect& anchor, int popupWidth);
void MoveWndAtSuitedPos(QWidget* anchor, QWidget* popup);

// The play windows keep their tool bar hidden on pointer entry.
bool IsShowPlayWndToolsBar();

#endif
