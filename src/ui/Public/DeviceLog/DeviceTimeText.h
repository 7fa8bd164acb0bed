#ifndef KELO_UI_PUBLIC_DEVICELOG_DEVICETIMETEXT_H
#define KELO_UI_PUBLIC_DEVICELOG_DEVICETIMETEXT_H

#include "Public/GuiVariant.h"

#include <QString>

#include "xrnetsdk/NetSdkDevice.h"

namespace KELO_GUI_NS {

// A time as a device wrote it into a found record or a log entry,
// "%04d-%02d-%02d %02d:%02d:%02d", untranslated and without any time zone
// applied: the rows show what the device says. Fields out of range are
// printed whole, so a broken record stays recognisable.
QString DeviceTimeText(const NET_DVR_TIME& time);

}  // namespace KELO_GUI_NS

#endif
