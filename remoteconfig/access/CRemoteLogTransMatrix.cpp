#include "CRemoteLogTransMatrix.h"

#include <QCoreApplication>

#include <unordered_map>

namespace YKConfig {

namespace {

constexpr int kMatrixAlarmLog = 1;
constexpr int kMatrixInformationLog = 4;

// Alarm events whose entry names a port rather than a channel.
constexpr int kMatrixAlarmInput = 0x01;
constexpr int kMatrixAlarmOutput = 0x02;
constexpr int kMatrixNetworkAlarmRestore = 0x0D;

struct SMatrixLogTextRow {
    int minor;
    const char* text;
};

// clang-format off
const SMatrixLogTextRow kMatrixMinorRows[] = {
    {0x01, QT_TRANSLATE_NOOP("QObject", "Alarm Input")},
    {0x02, QT_TRANSLATE_NOOP("QObject", "Alarm Output")},
    {0x03, QT_TRANSLATE_NOOP("QObject", "Motion Detection Starts")},
    {0x04, QT_TRANSLATE_NOOP("QObject", "Motion Detection Stops")},
    {0x05, QT_TRANSLATE_NOOP("QObject", "Video Tampering Starts")},
    {0x06, QT_TRANSLATE_NOOP("QObject", "Video Tampering Stops")},
    {0x07, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Starts")},
    {0x08, QT_TRANSLATE_NOOP("QObject", "VCA Alarm Stops")},
    {0x09, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Starts")},
    {0x0A, QT_TRANSLATE_NOOP("QObject", "ITS Alarm Stops")},
    {0x0B, QT_TRANSLATE_NOOP("QObject", "Network alarm start")},
    {0x0C, QT_TRANSLATE_NOOP("QObject", "The end of network alarm")},
    {0x0D, QT_TRANSLATE_NOOP("QObject", "Network alarm restore")},
    {0x21, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
    {0x22, QT_TRANSLATE_NOOP("QObject", "Illegal Access")},
    {0x23, QT_TRANSLATE_NOOP("QObject", "HDD Full")},
    {0x24, QT_TRANSLATE_NOOP("QObject", "HDD Fault")},
    {0x25, QT_TRANSLATE_NOOP("QObject", "DCD Lost")},
    {0x26, QT_TRANSLATE_NOOP("QObject", "IP Address Conflict")},
    {0x27, QT_TRANSLATE_NOOP("QObject", "Network Broken")},
    {0x28, QT_TRANSLATE_NOOP("QObject", "Record Fault")},
    {0x29, QT_TRANSLATE_NOOP("QObject", "IPC Link Disconnect")},
    {0x2A, QT_TRANSLATE_NOOP("QObject", "Video Input Exception")},
    {0x2B, QT_TRANSLATE_NOOP("QObject", "IPC Address Conflict")},
    {0x2D, QT_TRANSLATE_NOOP("QObject", "Capture Error")},
    {0x2E, QT_TRANSLATE_NOOP("QObject", "Video Out Standard Mismatch")},
    {0x31, QT_TRANSLATE_NOOP("QObject", "Fan Exception")},
    {0x32, QT_TRANSLATE_NOOP("QObject", "Fan Recovery")},
    {0x33, QT_TRANSLATE_NOOP("QObject", "DSP Exception")},
    {0x34, QT_TRANSLATE_NOOP("QObject", "DSP Exception(Buzzer)")},
    {0x35, QT_TRANSLATE_NOOP("QObject", "Network Status Exception")},
    {0x36, QT_TRANSLATE_NOOP("QObject", "Memory Status Execption")},
    {0x37, QT_TRANSLATE_NOOP("QObject", "File Status Execption")},
    {0x38, QT_TRANSLATE_NOOP("QObject", "Front Panel Exception")},
    {0x39, QT_TRANSLATE_NOOP("QObject", "Front Panel Recovery")},
    {0x3A, QT_TRANSLATE_NOOP("QObject", "The RS485 connection state is abnormal")},
    {0x3B, QT_TRANSLATE_NOOP("QObject", "RS485 connection state is abnormal return")},
    {0x41, QT_TRANSLATE_NOOP("QObject", "Turn On")},
    {0x42, QT_TRANSLATE_NOOP("QObject", "Trun Off")},
    {0x43, QT_TRANSLATE_NOOP("QObject", "Illegal Shutdown")},
    {0x44, QT_TRANSLATE_NOOP("QObject", "Local Reboot Device")},
    {0x50, QT_TRANSLATE_NOOP("QObject", "Local Login")},
    {0x51, QT_TRANSLATE_NOOP("QObject", "Local Logout")},
    {0x52, QT_TRANSLATE_NOOP("QObject", "Local Settings")},
    {0x53, QT_TRANSLATE_NOOP("QObject", "Local Playback by File")},
    {0x54, QT_TRANSLATE_NOOP("QObject", "Local Playback by Time")},
    {0x55, QT_TRANSLATE_NOOP("QObject", "Local Start Recording")},
    {0x56, QT_TRANSLATE_NOOP("QObject", "Local Stop Recording")},
    {0x57, QT_TRANSLATE_NOOP("QObject", "Local PTZ Control")},
    {0x58, QT_TRANSLATE_NOOP("QObject", "Local Preview")},
    {0x59, QT_TRANSLATE_NOOP("QObject", "Local Configuration Time")},
    {0x5A, QT_TRANSLATE_NOOP("QObject", "Local Upgrade")},
    {0x5B, QT_TRANSLATE_NOOP("QObject", "Local Export Recording Files")},
    {0x5C, QT_TRANSLATE_NOOP("QObject", "Local Formating HDD")},
    {0x5D, QT_TRANSLATE_NOOP("QObject", "Local Export Config File")},
    {0x5E, QT_TRANSLATE_NOOP("QObject", "Local Import Config File")},
    {0x5F, QT_TRANSLATE_NOOP("QObject", "Local Backup File")},
    {0x60, QT_TRANSLATE_NOOP("QObject", "Local Lock Recording Files")},
    {0x61, QT_TRANSLATE_NOOP("QObject", "Local Unlock Recording Files")},
    {0x62, QT_TRANSLATE_NOOP("QObject", "Manually Clear and Trigger Alarm Locally")},
    {0x63, QT_TRANSLATE_NOOP("QObject", "Local Add IPC")},
    {0x64, QT_TRANSLATE_NOOP("QObject", "Local Delete IPC")},
    {0x65, QT_TRANSLATE_NOOP("QObject", "Local Configure IPC")},
    {0x66, QT_TRANSLATE_NOOP("QObject", "Local Start Backup")},
    {0x67, QT_TRANSLATE_NOOP("QObject", "Local Stop Backup")},
    {0x68, QT_TRANSLATE_NOOP("QObject", "Local Backup Start Time")},
    {0x69, QT_TRANSLATE_NOOP("QObject", "Local Backup End Time")},
    {0x6A, QT_TRANSLATE_NOOP("QObject", "Add Local Net Disk")},
    {0x6B, QT_TRANSLATE_NOOP("QObject", "Delete Local Net Disk")},
    {0x6C, QT_TRANSLATE_NOOP("QObject", "Configure Local Net Disk")},
    {0x6D, QT_TRANSLATE_NOOP("QObject", "Local Operation: Restore Password")},
    {0x70, QT_TRANSLATE_NOOP("QObject", "Remote Login")},
    {0x71, QT_TRANSLATE_NOOP("QObject", "Remote Logout")},
    {0x72, QT_TRANSLATE_NOOP("QObject", "Remote Start Recording")},
    {0x73, QT_TRANSLATE_NOOP("QObject", "Stop Start Recording")},
    {0x74, QT_TRANSLATE_NOOP("QObject", "Establish Transparent Channel")},
    {0x75, QT_TRANSLATE_NOOP("QObject", "Disconnect Transparent Channel")},
    {0x76, QT_TRANSLATE_NOOP("QObject", "Get Parameters Remotely")},
    {0x77, QT_TRANSLATE_NOOP("QObject", "Set Parameters Remotely")},
    {0x78, QT_TRANSLATE_NOOP("QObject", "Get Status Remotely")},
    {0x79, QT_TRANSLATE_NOOP("QObject", "Arm Software Remotely")},
    {0x7A, QT_TRANSLATE_NOOP("QObject", "Disarm Software Remotely")},
    {0x7B, QT_TRANSLATE_NOOP("QObject", "Remote Reboot")},
    {0x7C, QT_TRANSLATE_NOOP("QObject", "Voice Talking Starts")},
    {0x7D, QT_TRANSLATE_NOOP("QObject", "Voice Talking Ends")},
    {0x7E, QT_TRANSLATE_NOOP("QObject", "Remote Upgrade")},
    {0x7F, QT_TRANSLATE_NOOP("QObject", "Playback by File Remotely")},
    {0x80, QT_TRANSLATE_NOOP("QObject", "Playback by Time Remotely")},
    {0x81, QT_TRANSLATE_NOOP("QObject", "PTZ Control Remotely")},
    {0x82, QT_TRANSLATE_NOOP("QObject", "Remote Format HDD")},
    {0x83, QT_TRANSLATE_NOOP("QObject", "Remote Shutdown")},
    {0x84, QT_TRANSLATE_NOOP("QObject", "Remote Lock File")},
    {0x85, QT_TRANSLATE_NOOP("QObject", "Remote Unlock File")},
    {0x86, QT_TRANSLATE_NOOP("QObject", "Remote Export Config File")},
    {0x87, QT_TRANSLATE_NOOP("QObject", "Remote Import Config File")},
    {0x88, QT_TRANSLATE_NOOP("QObject", "Export Recording Files Remotely")},
    {0x89, QT_TRANSLATE_NOOP("QObject", "Remote Manual Alarm")},
    {0x8A, QT_TRANSLATE_NOOP("QObject", "Remote Add IPC")},
    {0x8B, QT_TRANSLATE_NOOP("QObject", "Remote Delete IPC")},
    {0x8C, QT_TRANSLATE_NOOP("QObject", "Remote Configure IPC")},
    {0x8D, QT_TRANSLATE_NOOP("QObject", "Intelligent LIB Restart")},
    {0x8E, QT_TRANSLATE_NOOP("QObject", "Add Net Disk Remotely")},
    {0x8F, QT_TRANSLATE_NOOP("QObject", "Delete Net Disk Remotely")},
    {0x90, QT_TRANSLATE_NOOP("QObject", "Configure Net Disk Remotely")},
    {0x91, QT_TRANSLATE_NOOP("QObject", "shen xun zhuan yong")},
    {0x92, QT_TRANSLATE_NOOP("QObject", "shen xun zhuan yong")},
    {0x93, QT_TRANSLATE_NOOP("QObject", "shen xun zhuan yong")},
    {0x94, QT_TRANSLATE_NOOP("QObject", "shen xun zhuan yong")},
    {0x95, QT_TRANSLATE_NOOP("QObject", "Local Operation: Export Picture File")},
    {0x96, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Export Picture File")},
    {0x9A, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Delete HDD")},
    {0xA0, QT_TRANSLATE_NOOP("QObject", "DSP Reboot")},
    {0xA1, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Start Trans Video")},
    {0xA2, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Stop Trans Video")},
    {0xA3, QT_TRANSLATE_NOOP("QObject", "Set All Subsystem Parameters")},
    {0xA4, QT_TRANSLATE_NOOP("QObject", "Get All Subsystem Parameters")},
    {0xA5, QT_TRANSLATE_NOOP("QObject", "Set Plan Cyclle Group")},
    {0xA6, QT_TRANSLATE_NOOP("QObject", "Get Plan Cyclle Group")},
    {0xA7, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Start Trans Audio")},
    {0xA8, QT_TRANSLATE_NOOP("QObject", "Matrix Switch to Stop Trans Audio")},
    {0xA9, QT_TRANSLATE_NOOP("QObject", "Raid Information")},
    {0xB3, QT_TRANSLATE_NOOP("QObject", "Start Capture")},
    {0xB4, QT_TRANSLATE_NOOP("QObject", "Stop Capture")},
    {0xB5, QT_TRANSLATE_NOOP("QObject", "Delete Expired Picture Files")},
    {0xD0, QT_TRANSLATE_NOOP("QObject", "Remote bypass")},
    {0xD1, QT_TRANSLATE_NOOP("QObject", "Remote bypass recovery")},
    {0xD2, QT_TRANSLATE_NOOP("QObject", "Remote alarm input parameters")},
    {0xD3, QT_TRANSLATE_NOOP("QObject", "Remote access alarm input parameters")},
    {0xD4, QT_TRANSLATE_NOOP("QObject", "Remote alarm output parameters")},
    {0xD5, QT_TRANSLATE_NOOP("QObject", "Remote access alarm output parameters")},
    {0xD6, QT_TRANSLATE_NOOP("QObject", "Remote manual opening alarm output")},
    {0xD7, QT_TRANSLATE_NOOP("QObject", "Remote manual closing alarm output")},
    {0xD8, QT_TRANSLATE_NOOP("QObject", "Remote alarm host RS485 serial enable state")},
    {0xD9, QT_TRANSLATE_NOOP("QObject", "Export database records")},
    {0xDA, QT_TRANSLATE_NOOP("QObject", "Import database records")},
    {0xDB, QT_TRANSLATE_NOOP("QObject", "Cascade switching")},
    {0xDC, QT_TRANSLATE_NOOP("QObject", "Cascade PTZ control")},
    {0x101, QT_TRANSLATE_NOOP("QObject", "Local Set Auto-Rebuild")},
    {0x102, QT_TRANSLATE_NOOP("QObject", "Local Config Hot-Spare Disk")},
    {0x103, QT_TRANSLATE_NOOP("QObject", "Local Create Array")},
    {0x104, QT_TRANSLATE_NOOP("QObject", "Local Delete Array")},
    {0x105, QT_TRANSLATE_NOOP("QObject", "Local Migrate Array")},
    {0x106, QT_TRANSLATE_NOOP("QObject", "Local Rebuild Array")},
    {0x107, QT_TRANSLATE_NOOP("QObject", "Local Quick Config")},
    {0x108, QT_TRANSLATE_NOOP("QObject", "Local Create Virtual Disk")},
    {0x109, QT_TRANSLATE_NOOP("QObject", "Local Delete Virtual Disk")},
    {0x10A, QT_TRANSLATE_NOOP("QObject", "Local Repair Virtual Disk")},
    {0x10B, QT_TRANSLATE_NOOP("QObject", "Local Expand Virtual Disk")},
    {0x10C, QT_TRANSLATE_NOOP("QObject", "Local RAID Adapter Upgrade")},
    {0x111, QT_TRANSLATE_NOOP("QObject", "Remote Set Auto-Rebuild")},
    {0x112, QT_TRANSLATE_NOOP("QObject", "Remote Config Hot-Spare Disk")},
    {0x113, QT_TRANSLATE_NOOP("QObject", "Remote Create Array")},
    {0x114, QT_TRANSLATE_NOOP("QObject", "Remote Delete Array")},
    {0x115, QT_TRANSLATE_NOOP("QObject", "Remote Migrate Array")},
    {0x116, QT_TRANSLATE_NOOP("QObject", "Remote Rebuild Array")},
    {0x117, QT_TRANSLATE_NOOP("QObject", "Remote Quick Config")},
    {0x118, QT_TRANSLATE_NOOP("QObject", "Remote Create Virtual Disk")},
    {0x119, QT_TRANSLATE_NOOP("QObject", "Remote Delete Virtual Disk")},
    {0x11A, QT_TRANSLATE_NOOP("QObject", "Remote Repair Virtual Disk")},
    {0x11B, QT_TRANSLATE_NOOP("QObject", "Remote Expand Virtual Disk")},
    {0x11C, QT_TRANSLATE_NOOP("QObject", "Remote RAID Adapter Upgrade")},
    {0x121, QT_TRANSLATE_NOOP("QObject", "Local Operation: Start Capture")},
    {0x122, QT_TRANSLATE_NOOP("QObject", "Local Operation: Stop Capture")},
    {0x126, QT_TRANSLATE_NOOP("QObject", "Local Operation: Operate Label")},
    {0x131, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Start Capture")},
    {0x132, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Stop Capture")},
    {0x136, QT_TRANSLATE_NOOP("QObject", "Remote Operation: Operate Tag")},
    {0x301, QT_TRANSLATE_NOOP("QObject", "Local Operation: Delete HDD")},
    {0x302, QT_TRANSLATE_NOOP("QObject", "Local Operation: Switch Output")},
    {0x303, QT_TRANSLATE_NOOP("QObject", "Local Operation: HDD Detect")},
};
// clang-format on

const char* const kMatrixMajorTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "Alarm"),
    QT_TRANSLATE_NOOP("QObject", "Exception"),
    QT_TRANSLATE_NOOP("QObject", "Operation"),
    QT_TRANSLATE_NOOP("QObject", "Information"),
};

const std::unordered_map<int, const char*>& MatrixMinorTexts() {
    static const std::unordered_map<int, const char*> texts = [] {
        std::unordered_map<int, const char*> byCode;
        for (const SMatrixLogTextRow& row : kMatrixMinorRows) {
            byCode.emplace(row.minor, row.text);
        }
        return byCode;
    }();
    return texts;
}

QString MatrixLogText(const char* text) { return QCoreApplication::translate("QObject", text); }

}  // namespace

QString CRemoteLogTransMatrix::GetLogTime(NET_DVR_TIME time) const {
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(time.dwYear),
                             static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay),
                             static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
                             static_cast<int>(time.dwSecond));
}

QString CRemoteLogTransMatrix::GetLogMajorType(int major) const {
    if (major < kMatrixAlarmLog || major > kMatrixInformationLog) {
        return QString();
    }
    return MatrixLogText(kMatrixMajorTexts[major - kMatrixAlarmLog]);
}

QString CRemoteLogTransMatrix::GetLogMinorType(int minor) const {
    const auto& texts = MatrixMinorTexts();
    const auto found = texts.find(minor);
    return found == texts.end() ? QString() : MatrixLogText(found->second);
}

int CRemoteLogTransMatrix::GetChannelNo(const NET_DVR_LOG_MATRIX& log) const {
    if (static_cast<int>(log.dwMajorType) == kMatrixAlarmLog) {
        const int minor = static_cast<int>(log.dwMinorType);
        if (minor == kMatrixAlarmInput || minor == kMatrixNetworkAlarmRestore) {
            return static_cast<int>(log.dwAlarmInPort);
        }
        if (minor == kMatrixAlarmOutput) {
            return static_cast<int>(log.dwAlarmOutPort);
        }
    }
    return static_cast<int>(log.dwChannel);
}

}  // namespace YKConfig
