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

// ---- exposure, iris, video parameters and white balance ----

// One fixed exposure time of the camera: its text (a word to translate in
// context "CameraImage" when `word` is set) and its time in microseconds.
struct SCameraExposureTime {
    const char* text = nullptr;
    unsigned int microseconds = 0;
    bool word = false;
};
// The exposure time of a capability time code; false for a code the devices
// do not use (15, 16, 19, negatives and codes above 20). Codes 4 to 6 read
// as NTSC frame times when `ntsc` is set; their time stays the same.
bool CameraExposureTime(int code, bool ntsc, SCameraExposureTime* time);

// The white-balance mode's text of the camera record's byte 20, for
// translation in context "CameraImage"; null for a mode above 16.
const char* CameraWhiteBalanceModeText(int mode);
// The white-balance mode in which the red and blue gains are set by hand.
constexpr int kCameraManualWhiteBalance = 0;

// The dome shutter's text of a shutter code (0-49), null outside; codes 0 to
// 8 are words (`*word` set) to translate in context "CameraImage".
const char* CameraDomeShutterText(int code, bool* word);

// Bits of the camera record's function byte (byte 9).
enum ECameraFunctionBit {
    kCameraSmartIrBit = 0,
    kCameraIlluminationBit = 1,
    kCameraLightInhibitBit = 2,
    kCameraSharpnessTypeBit = 3,
};
bool CameraFunctionBit(unsigned char bits, ECameraFunctionBit bit);
// The byte with one bit set or cleared; the other bits keep their values.
unsigned char CameraWithFunctionBit(unsigned char bits, ECameraFunctionBit bit, bool on);

// ---- end of exposure ----
// ---- the other settings: power-line frequency, mirror, local output,
// scene mode and the capture modes by frequency ----

// One option of a capability's value list: the record value and the text of
// its row. A word comes in its source form for the caller to translate; a
// technical name such as "NTSC(60HZ)" or "HDMI 720P50" stands as written.
struct CameraOption {
    int value;
    const char* text;
    bool translated;
};

// The mains frequency values of the record's power-line byte, which also
// pick the capture-mode byte that applies.
constexpr int kCameraPowerLinePal = 0;   // 50 Hz
constexpr int kCameraPowerLineNtsc = 1;  // 60 Hz

// The tables, each in the order the devices' documents are read against:
// power-line frequency, mirror, local video output (HDMI 20-28, SDI 40-48)
// and scene mode. A value a table has not names no row. The program's
// camera dialog words them its own way and knows fewer values: no scaled,
// cropped or SDI outputs and only the outdoor and indoor scenes.
const std::vector<CameraOption>& CameraPowerLineOptions();
const std::vector<CameraOption>& CameraMirrorOptions();
const std::vector<CameraOption>& CameraLocalOutputOptions();
const std::vector<CameraOption>& CameraSceneModeOptions();
// The program's sharpness list of the record's byte 6, where the device
// offers sharpness as values rather than a range: 0 "Auto", 1 "Manual", 2
// to 17 the levels "1" to "16"; the texts stand as written.
const std::vector<CameraOption>& CameraSharpnessOptions();
// The program's white-balance lists of byte 20: list A serves a camera that
// offers fewer than four modes, list B one that offers more; the library
// reads the byte with its own modes (above). Words to translate.
const std::vector<CameraOption>& CameraWhiteBalanceListA();
const std::vector<CameraOption>& CameraWhiteBalanceListB();
// The digital zoom of byte 119 and the on/off settings (dead pixel
// detection, EPTZ, line coding) of both binaries' pages.
const std::vector<CameraOption>& CameraDigitalZoomOptions();
const std::vector<CameraOption>& CameraSwitchOptions();
// The option of a value, null when the table has not got it.
const CameraOption* CameraFindOption(const std::vector<CameraOption>& table, int value);
// The rows of a capability's list, in the list's order; a value the table
// has not got adds no row, a repeated value repeats its row.
std::vector<CameraOption> CameraOptionRows(const std::vector<CameraOption>& table, const std::vector<int>& values);

// The byte offset within a parameter set of the capture mode that applies at
// a mains frequency (182 at 60 Hz, 183 at 50 Hz); -1 for any other value,
// which has no capture mode.
int CameraCaptureModeOffset(int powerLine);

// ---- end of the other settings ----

// ---- WDR, backlight, day/night filter, gamma and noise reduction ----

// An option row: the device's value and the row's text as written here,
// which each caller translates in its own context.
using CameraOptionRow = std::pair<int, const char*>;

// The texts of the modes a device may list; null for a value that has no
// row (the devices' other values mean nothing to an operator). The program
// knows the backlight positions 0 to 6 and the filter types 0 to 2 only.
const char* CameraWdrModeText(int value);
const char* CameraBacklightModeText(int value);
const char* CameraDayNightFilterTypeText(int value);
const char* CameraGammaCorrectionText(int value);
const char* CameraNoiseReductionLevelText(int value);
// The rows of a listed set of values, in the device's order, each value
// with a text; values without one are left out.
std::vector<CameraOptionRow> CameraOptionRows(const std::vector<int>& listed, const char* (*text)(int));
// The program's day/night filter time of byte 78 when the camera lists it:
// indexes 0 to 7, the seconds only in the words ("2s" to "60s").
const std::vector<CameraOption>& CameraFilterTimeOptions();
// The program's backlight lists of byte 84 for a camera that only switches
// it: off, on and automatic, or off and on. The position list is the modes'
// own rows (CameraBacklightModeText).
const std::vector<CameraOption>& CameraBacklightOnOffAutoOptions();
const std::vector<CameraOption>& CameraBacklightOnOffOptions();
// The noise-reduction mode rows: a device that lists exactly two values
// means off and on, whatever the two numbers are ("OFF" 0, "ON" 1); any
// other list names the modes 0 off, 1 normal and 2 expert. The program
// names the three modes whatever the list holds.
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
