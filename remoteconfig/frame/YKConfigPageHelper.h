#ifndef YK_CONFIG_FRAME_YKCONFIGPAGEHELPER_H
#define YK_CONFIG_FRAME_YKCONFIGPAGEHELPER_H

#include <QString>

class QWidget;

namespace YKConfig {

class CDevConfigUnify;
class CIntValidator;

// What many configuration pages share: the reboot question after a save,
// the device port rule, the refresh of the disk information and the sizing
// of a preview by the channel's video standard. GUI thread; the device
// reads block.

// Asks whether to reboot (the standard question for an empty one) and, on a
// confirmation, reboots: success closes the window as rebooted, failure
// leaves it open. Without a parent nothing is asked and nothing happens.
void RebootDeviceInConfig(QWidget* parent, CDevConfigUnify* hub, QString question);

// A device port lies from 2000 to 65535, both included.
QString GetDevicePortTooltipString();
CIntValidator* GetDevicePortRule(QWidget* parent);
// True when the port is valid.
bool IsInValidDevicePortRange(int port);

// Reads the work status and the disk configuration again from the device;
// false, and the error shown, only when both reads fail.
bool UpdateHardDiskInfo(CDevConfigUnify* hub, QWidget* parent);

// Fixes the preview's height to the channel's video standard: 240 for NTSC,
// 288 for PAL and when the standard cannot be read; another standard
// leaves the widget alone.
void ResizePlayWndByVideoFormat(CDevConfigUnify* hub, int channel, QWidget* widget);
// The channel's video standard; false, `format` untouched, when it cannot be
// read.
bool GetVideoFormat(CDevConfigUnify* hub, int channel, unsigned& format);

}  // namespace YKConfig

#endif
