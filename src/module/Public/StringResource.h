#ifndef KELO_MODULE_PUBLIC_STRINGRESOURCE_H
#define KELO_MODULE_PUBLIC_STRINGRESOURCE_H

#include <cstddef>
#include <cstring>
#include <string>

namespace Kelo7310 {

// The display texts with which the core builds channel names, alarm texts and
// alarm set-up failures, plus the application folder text. All texts are
// 8-bit texts in the local code page, each field zero-terminated.
//
// The one instance, g_struStrResource, holds the English defaults below from
// before main. The application object replaces most of them with their
// translations during start-up, on the GUI thread and before the core's
// threads start; afterwards the record is only read, so it needs no lock.
struct StringResource {
    char szNotSameTable[129] = "Not the same table: ";
    char szNoTable[129] = "no table: ";
    // Prefixes of default channel names: prefix + two-digit channel number.
    char szCamera[63] = "Camera";
    char szIPCamera[63] = "IPCamera";
    char szZeroCamera[63] = "ZeroCamera";
    char szBNC[63] = "BNC";
    char szVGA[63] = "VGA";
    char szHDMI[63] = "HDMI";
    char szDVI[63] = "DVI";
    char szHD[63] = "HD";
    // Contents of the alarm records, one per kind of alarm.
    char szSensorAlarm[257] = "Sensor alarm";
    char szHDDFullAlarm[257] = "HDD full alarm";
    char szVideoLostAlarm[257] = "Video lost alarm";
    char szMotionDetectionAlarm[257] = "Motion detection alarm";
    char szVCATraversePlaneAlarm[257] = "";
    char szVCAIntrusionAlarm[257] = "";
    char szDefocusAlarm[257] = "";
    char szFaceDetectionAlarm[257] = "";
    char szSceneChangeAlarm[257] = "";
    char szAudioExceptionAlarm[257] = "";
    char szAudioMutationAlarm[257] = "";
    char szHDDUnformattedAlarm[257] = "HDD unformatted alarm";
    char szHDDReadWriteErrorAlarm[257] = "HDD read/write error alarm";
    char szVideoTamperingAlarm[257] = "Video tampering alarm";
    char szVideoStandardMismatchAlarm[257] = "Video Standard mismatch alarm";
    char szIllegalAccessAlarm[257] = "Illegal access alarm";
    char szVideoSignalException[257] = "Video signal exception";
    char szRecordErrorAlarm[257] = "Alarm for record error";
    char szArrayException[257] = "Array exception";
    char szResolutionMismatchAlarm[257] = "Input/Recording resolution mismatch alarm";
    // printf formats: name (%s), then the SDK error code (%d).
    char szDeviceAlarmSetupFailed[500] = "Failed to setup alarm, device name: %s, error code: %d.";
    char szNVRAlarmSetupFailed[500] = "Failed to setup alarm, NVR name: %s, error code: %d.";
    char szDecoderAlarmSetupFailed[500] = "Failed to setup alarm, decoder name: %s, error code: %d.";
    // The application folder with a final "/", as local 8-bit text; the
    // database connection and the database file checks build on it. Filled
    // at start-up by StoreAppPath and read through GetAppPath.
    std::string strAppPath;
    // Alarm panel texts.
    char szSwitchAlarms[257] = "Switch Alarms";
    char szAnalogAlarms[257] = "Analog Alarms";
    char szFaultAlarms[257] = "Fault Alarms";
    char szPullOutSubBoard[257] = "Pull Out Sub Board";
    char szInsertSubBoard[257] = "Insert Sub Board";
    char szOverTemperatureMaxLimits[257] = "Over temperature Max limits";
    char szOverTemperatureMinLimits[257] = "Over Temperature Min Limits";
    char szFanStateException[257] = "Fan State Exception";
    char szSubSystemException[257] = "Sub System Exception";
    char szOpticalException[257] = "Optical Excption";
    char szFrontPanelException[257] = "Front Panel Excption";

    // Copies at most the field size minus 1 bytes of the text and terminates
    // the field, so a long translation is cut instead of overrunning. A null
    // text empties the field.
    template <std::size_t N>
    static void Assign(char (&field)[N], const char* text) {
        static_assert(N > 0, "a field holds at least its terminator");
        std::size_t length = text ? ::strnlen(text, N - 1) : 0;
        if (length != 0) {
            std::memmove(field, text, length);
        }
        field[length] = '\0';
    }
    template <std::size_t N>
    static void Assign(char (&field)[N], const std::string& text) {
        Assign(field, text.c_str());
    }
};

extern StringResource g_struStrResource;

// The application folder has two forms: the executable's folder of
// GetCurExeDir, used for file operations, and the folder text of the string
// resource, used for version reads and the paths handed to outside
// programs. Both come from GetCurExeDir, so they name the same folder also
// when KELO7310_HOME moves it.
//
// Stores GetCurExeDir() as g_struStrResource.strAppPath; the application
// object calls it at start-up, on the GUI thread before the core starts.
void StoreAppPath();
// g_struStrResource.strAppPath with a final "/", or GetCurExeDir() while
// nothing has been stored.
std::string GetAppPath();

}  // namespace Kelo7310

#endif
