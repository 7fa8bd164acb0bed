#ifndef KELO_UI_MAINVIEWBUSINESS_H
#define KELO_UI_MAINVIEWBUSINESS_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QString>

class QWidget;

namespace Kelo7310 {
class CPreviewStream;
}

// What the play windows and pages of the live view share. GUI thread only:
// each may show messages (parent is the widget they refer to) and blocks
// while the device is asked. A camera, channel, group or device that is gone
// ends each of them silently with false.

// The picture the preview shows, after the right and the disk-space checks;
// on success `filePath` is the stored picture and one operation log is
// written.
bool MainView_Snapshot(Kelo7310::CPreviewStream* preview, QString& filePath, QWidget* parent);
// True when the camera's device is logged in afterwards; a device already
// logged in is not asked.
bool Mainview_LoginDevice(Kelo7310::CHandle<Kelo7310::CStream> stream, QWidget* parent);
// True when the storage server that records the camera is logged in
// afterwards; never shows anything.
bool g_LoginNVR(Kelo7310::CHandle<Kelo7310::CStream> stream);
// Sets the clock of the camera's device to this computer's time.
bool CheckDeviceTime(Kelo7310::CHandle<Kelo7310::CStream>& stream, QWidget* parent);

#endif
