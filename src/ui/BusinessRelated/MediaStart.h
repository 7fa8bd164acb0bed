#ifndef KELO_UI_BUSINESSRELATED_MEDIASTART_H
#define KELO_UI_BUSINESSRELATED_MEDIASTART_H

#include <QString>

#include "Public/CHandle.h"

class QWidget;

namespace Kelo7310 {
class CPlaybackRemote;
class CPreviewStream;
class CStream;
}  // namespace Kelo7310

// One road for the play windows to start live view and remote playback:
// right, disk space, the media call, the log record and the error text in a
// fixed order. Each reports its failure once, through the notification
// service, and answers false; a null object is refused silently.

// The preview right is the caller's to check.
bool g_StartPreview(Kelo7310::CPreviewStream* preview, Kelo7310::CHandle<Kelo7310::CStream>& camera, void* window,
                    QWidget* parent);
bool g_StartRemotePlayback(Kelo7310::CPlaybackRemote* playback, void* window, long time, QWidget* parent);
// A seek into a gap between recordings stays silent.
bool g_RemotePlaybackByTime(Kelo7310::CPlaybackRemote* playback, long time, QWidget* parent);
// The picture's path, in the locale's codec, on success.
bool g_RemotePlayback_Snapshot(Kelo7310::CPlaybackRemote* playback, QString& picturePath, QWidget* parent);
bool g_StopRemotePlayback(Kelo7310::CPlaybackRemote* playback);

#endif
