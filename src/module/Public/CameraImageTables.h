#ifndef KELO_MODULE_PUBLIC_CAMERAIMAGETABLES_H
#define KELO_MODULE_PUBLIC_CAMERAIMAGETABLES_H

// The option tables of a camera's image parameters, shared by the program's
// camera image dialog and the library's camera image page, so that both read
// a device's capability words and record bytes alike. Each binary builds them
// in its own namespace.

#include <string>
#include <utility>
#include <vector>

#include <QRect>
#include <QTime>

#include "Public/GuiVariant.h"
#include "XRNetSDK.h"

namespace KELO_CORE_NS {

// How many capture modes the devices name by text (numbers 0 to count - 1).
constexpr int kCameraCaptureModeCount = 40;

// The capture mode's number for its capability name, -1 for a name the
// devices do not use. Names are compared exactly; the devices spell the
// 30 fps VGA mode "640*480@30ps", and that spelling is the one that counts.
int CameraCaptureModeNumber(const std::string& name);
// The name of a capture mode number, empty outside the table.
std::string CameraCaptureModeName(int number);

// A video parameter's value when the operator asks for the defaults: the
// capability's own default when it gives one, else the middle of the scale.
int CameraDefaultLevel(bool hasDefault, int capabilityDefault);


// ---- WDR, backlight, day/night filter, gamma and noise reduction ----

// An option row: the device's value and the row's text as written here,
// which each caller translates in its own context.
using CameraOptionRow = std::pair<int, const char*>;

// The texts of the modes a device may list; null for a value that has no
// row (the devices' other values mean nothing to an operator).
const char* CameraWdrModeText(int value);
const char* CameraBacklightModeText(int value);
const char* CameraDayNightFilterTypeText(int value);
const char* CameraGammaCorrectionText(int value);
const char* CameraNoiseReductionLevelText(int value);
// The rows of a listed set of values, in the device's order, each value
// with a text; values without one are left out.
std::vector<CameraOptionRow> CameraOptionRows(const std::vector<int>& listed, const char* (*text)(int));
// The noise-reduction mode rows: a device that lists exactly two values
// means off and on, whatever the two numbers are ("OFF" 0, "ON" 1); any
// other list names the modes 0 off, 1 normal and 2 expert.
std::vector<CameraOptionRow> CameraNoiseReductionModeRows(const std::vector<int>& listed);

// The byte rules of one camera parameter block: a level means something to
// the camera only while its mode is on, so a level is written back only
// then, and the stored one stays otherwise.
bool CameraWdrLevelsWritable(const NET_DVR_CAMERAPARAMCFG& block);
bool CameraGammaLevelWritable(const NET_DVR_CAMERAPARAMCFG& block);
// The general level belongs to the normal mode, the spectral and temporal
// levels to the expert mode (2 and above).
bool CameraNoiseLevelWritable(const NET_DVR_CAMERAPARAMCFG& block);
bool CameraNoiseExpertLevelsWritable(const NET_DVR_CAMERAPARAMCFG& block);

// The custom backlight area (device coordinates, twice the preview's
// pixels) as preview pixels: every corner halved, rounding down.
QRect CameraBacklightPreviewArea(const NET_DVR_BACKLIGHT& backlight);

// The day/night filter's daily schedule: the day begins at the begin time
// and ends at the end time. A schedule that ends before it begins is
// refused and the stored one stays; equal times are a schedule.
QTime CameraFilterScheduleBegin(const NET_DVR_CAMERAPARAMCFG& block);
QTime CameraFilterScheduleEnd(const NET_DVR_CAMERAPARAMCFG& block);
bool CameraStoreFilterSchedule(NET_DVR_CAMERAPARAMCFG& block, const QTime& begin, const QTime& end);

// ---- end of WDR ----

}  // namespace KELO_CORE_NS

#endif
