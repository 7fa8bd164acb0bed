/*
 * Turns the numeric codes of a device's log records into translated text, and a record's time
 * stamp into text through DeviceTimeText. One constant table holds a row for each known pair of
 * major type and minor code, marked with the numbering family it belongs to and the binaries that
 * carry it. On the first minor lookup the rows of the running binary are put into a hash map,
 * which later lookups share and only read. The class methods are thin entries that fix the major
 * type or the family and pass the minor code down to one common lookup. The texts stay
 * untranslated in the table and are translated on each call, and a code without a row gives an
 * empty string.
 */
#include "Public/DeviceLog/CRemoteLogTrans.h"

#include "Public/DeviceLog/DeviceTimeText.h"

#include <QCoreApplication>

#include <unordered_map>

namespace KELO_CORE_NS {

namespace {

// The four majors run from 1 to 4 without a gap, and the code below relies on it: kAlarm and
// kInformation are the bounds of the range check in GetLogMajorType, and kAlarm is subtracted to
// index kMajorTexts. A fifth major would need a text at the end of that array, a new upper bound
// in the check and a case in GetLogMinorType.
constexpr int kAlarm = 1;
// A minor code means nothing without its major. Device code 0x24 is "HDD Fault" under this major
// but "Audio Input Exception" under kAlarm, which is why the major is part of every lookup key.
constexpr int kException = 2;
// Codes under this major do not fit in one byte: the disk array rows start at 0x101 and the
// highest device row is 0x211B. Any narrowing of the minor code to 8 bits would make 0x101 collide
// with 0x01.
constexpr int kOperation = 3;
// Highest valid major. GetLogMajorType compares against it before indexing, so it has to stay the
// major that belongs to the last entry of kMajorTexts.
constexpr int kInformation = 4;

// Which binaries carry a row.
constexpr unsigned kProgram = 1;
// A separate bit from kProgram, not the next number of a list, because the row's mask is tested
// with a bitwise AND. A further binary would take 4, not 3, since 3 already means both.
constexpr unsigned kLibrary = 2;
// The mask is 1 | 2 = 3, so the test against either binary's bit is non-zero and the row is loaded
// in both builds.
constexpr unsigned kBoth = kProgram | kLibrary;

// The numberings of minor codes: recorders, encoders and decoders share
// one; alarm hosts number theirs apart, the same code naming another event.
enum ELogFamily : unsigned {
    // Zero on purpose useful twice: it is the family that a row gets when it names none, and it
    // adds nothing to the key, so a device key is only the major and the minor.
    kDeviceFamily = 0,
    // Keeps the second numbering apart where the codes overlap. Exception 0x22 is "Illegal Access"
    // for the device family and "IP address conflict" for this one; without the family in the key,
    // one of the two texts would be lost when the map is built.
    kAlarmHostFamily = 1,
};

// One log text with everything that decides when it applies. The table fills rows by position, so
// the order of the fields is part of the table's format: major and minor are both int, and
// swapping them would still compile but file every row under a wrong key. The struct has to remain
// an aggregate for the braces to work, and with the default value of the last field that takes
// C++14 or later.
struct SLogTextRow {
    // One of kAlarm to kInformation. MinorKey keeps only 8 bits of it, which is ample for 1 to 4.
    int major;
    // The code as the record carries it, unique only together with family, major and binary. It
    // must not be negative, because FamilyMinorText answers negative codes before it looks at the
    // map, so such a row could never be found.
    int minor;
    // Points to a string literal, which lives as long as the program. That is why the map can keep
    // the bare pointer without copying or owning the text. It must not be null, since a found
    // pointer goes to the translation without a check. The text is also the key of the
    // translation, so changing a single character, even a blank, cuts it off from an existing
    // translation until the catalog has the same change.
    const char* text;
    // A mask of kProgram and kLibrary. One code may have two rows if their masks share no bit:
    // exception 0x31 has a kProgram row and a kLibrary row with different texts, and each build
    // loads just its own. If both rows carried a common bit, the later one would be dropped from
    // that build. A mask of 0 would leave the row out of both.
    unsigned variants;
    // The default lets device rows end after the mask. An alarm host row has to name its family;
    // if it were forgotten, the row would compete with the device row of the same major and code,
    // and the one standing earlier in the table would win.
    ELogFamily family = kDeviceFamily;
};

// Expands to the plain literal, so the table is constant data and nothing is translated while it
// is set up. This matters because a translator is usually installed only once the application
// runs; a text translated during static initialisation would stay in the source language. The
// context "QObject" must be the same as the one in Translated(), because Qt looks a text up by
// context and source text together. The macro is undefined again after the tables.
#define KELO_LOG_TEXT(text) QT_TRANSLATE_NOOP("QObject", text)

// clang-format off
const SLogTextRow kMinorRows[] = {
    // alarm
    {kAlarm, 0x01, KELO_LOG_TEXT("Alarm Input"), kBoth},
    {kAlarm, 0x02, KELO_LOG_TEXT("Alarm Output"), kBoth},
    {kAlarm, 0x03, KELO_LOG_TEXT("Motion Detection Starts"), kBoth},
    {kAlarm, 0x04, KELO_LOG_TEXT("Motion Detection Stops"), kBoth},
    {kAlarm, 0x05, KELO_LOG_TEXT("Video Tampering Starts"), kBoth},
    {kAlarm, 0x06, KELO_LOG_TEXT("Video Tampering Stops"), kBoth},
    {kAlarm, 0x07, KELO_LOG_TEXT("VCA Alarm Starts"), kBoth},
    {kAlarm, 0x08, KELO_LOG_TEXT("VCA Alarm Stops"), kBoth},
    {kAlarm, 0x09, KELO_LOG_TEXT("ITS Alarm Starts"), kBoth},
    {kAlarm, 0x0A, KELO_LOG_TEXT("ITS Alarm Stops"), kBoth},
    {kAlarm, 0x0E, KELO_LOG_TEXT("Wireless Alarm Starts"), kBoth},
    {kAlarm, 0x0F, KELO_LOG_TEXT("Wireless Alarm Stops"), kBoth},
    {kAlarm, 0x10, KELO_LOG_TEXT("Pir Alarm Starts"), kBoth},
    {kAlarm, 0x11, KELO_LOG_TEXT("Pir Alarm Stops"), kBoth},
    {kAlarm, 0x12, KELO_LOG_TEXT("Emergency Alarm Starts"), kBoth},
    {kAlarm, 0x13, KELO_LOG_TEXT("Emergency Alarm Stops"), kBoth},
    {kAlarm, 0x14, KELO_LOG_TEXT("IP Channel Alarm Starts"), kProgram},
    {kAlarm, 0x15, KELO_LOG_TEXT("IP Channel Alarm Stops"), kProgram},
    {kAlarm, 0x16, KELO_LOG_TEXT("Detect Face Starts"), kLibrary},
    {kAlarm, 0x17, KELO_LOG_TEXT("Detect Face Stops"), kLibrary},
    {kAlarm, 0x18, KELO_LOG_TEXT("VQD Alarm Starts"), kLibrary},
    {kAlarm, 0x19, KELO_LOG_TEXT("VQD Alarm Stops"), kLibrary},
    {kAlarm, 0x1A, KELO_LOG_TEXT("Scene Change Detection"), kLibrary},
    {kAlarm, 0x20, KELO_LOG_TEXT("Traversing Virtual Plane Starts"), kLibrary},
    {kAlarm, 0x21, KELO_LOG_TEXT("Traversing Virtual Plane Stops"), kLibrary},
    {kAlarm, 0x22, KELO_LOG_TEXT("Intrusion Detection Starts"), kLibrary},
    {kAlarm, 0x23, KELO_LOG_TEXT("Intrusion Detection Stops"), kLibrary},
    {kAlarm, 0x24, KELO_LOG_TEXT("Audio Input Exception"), kLibrary},
    {kAlarm, 0x25, KELO_LOG_TEXT("Sudden Change of Sound Intensity"), kLibrary},
    {kAlarm, 0x26, KELO_LOG_TEXT("Defocus Detection Starts"), kLibrary},
    {kAlarm, 0x27, KELO_LOG_TEXT("Defocus Detection Stops"), kLibrary},
    {kAlarm, 0x28, KELO_LOG_TEXT("IP Camera Ext Alarm"), kLibrary},
    {kAlarm, 0x29, KELO_LOG_TEXT("Face Detection Alarm Started"), kLibrary},
    {kAlarm, 0x30, KELO_LOG_TEXT("Face Detection Alarm Stopped"), kLibrary},
    {kAlarm, 0x31, KELO_LOG_TEXT("Scene Change Detection Starts"), kLibrary},
    {kAlarm, 0x32, KELO_LOG_TEXT("Scene Change Detection Stops"), kLibrary},
    {kAlarm, 0x33, KELO_LOG_TEXT("Audio Input Exception Starts"), kLibrary},
    {kAlarm, 0x34, KELO_LOG_TEXT("Audio Input Exception Stops"), kLibrary},
    {kAlarm, 0x35, KELO_LOG_TEXT("Sudden Change of Sound Intensity Starts"), kLibrary},
    {kAlarm, 0x36, KELO_LOG_TEXT("Sudden Change of Sound Intensity Stops"), kLibrary},
    // exception
    {kException, 0x21, KELO_LOG_TEXT("Video Lost"), kBoth},
    {kException, 0x22, KELO_LOG_TEXT("Illegal Access"), kBoth},
    {kException, 0x23, KELO_LOG_TEXT("HDD Full"), kBoth},
    {kException, 0x24, KELO_LOG_TEXT("HDD Fault"), kBoth},
    {kException, 0x25, KELO_LOG_TEXT("DCD Lost"), kBoth},
    {kException, 0x26, KELO_LOG_TEXT("IP Address Conflict"), kBoth},
    {kException, 0x27, KELO_LOG_TEXT("Network Broken"), kBoth},
    {kException, 0x28, KELO_LOG_TEXT("Record Fault"), kBoth},
    {kException, 0x29, KELO_LOG_TEXT("IPC Link Disconnect"), kBoth},
    {kException, 0x2A, KELO_LOG_TEXT("Video Input Exception"), kBoth},
    {kException, 0x2B, KELO_LOG_TEXT("IPC Address Conflict"), kBoth},
    {kException, 0x2D, KELO_LOG_TEXT("Capture Error"), kBoth},
    {kException, 0x2E, KELO_LOG_TEXT("Video Out Standard Mismatch"), kBoth},
    {kException, 0x2F, KELO_LOG_TEXT("Input/recording resolution mismatch"), kBoth},
    {kException, 0x30, KELO_LOG_TEXT("Decoder exception"), kLibrary},
    {kException, 0x31, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x32, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x33, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x34, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x35, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x36, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x37, KELO_LOG_TEXT("shipin zonghe pingtai"), kProgram},
    {kException, 0x31, KELO_LOG_TEXT("Fan Exception"), kLibrary},
    {kException, 0x32, KELO_LOG_TEXT("Fan Recovery"), kLibrary},
    {kException, 0x33, KELO_LOG_TEXT("DSP Exception"), kLibrary},
    {kException, 0x34, KELO_LOG_TEXT("DSP Exception(Buzzer)"), kLibrary},
    {kException, 0x35, KELO_LOG_TEXT("Network Status Exception"), kLibrary},
    {kException, 0x36, KELO_LOG_TEXT("Memory Status Execption"), kLibrary},
    {kException, 0x37, KELO_LOG_TEXT("File Status Execption"), kLibrary},
    {kException, 0x38, KELO_LOG_TEXT("Front Panel Exception"), kLibrary},
    {kException, 0x39, KELO_LOG_TEXT("Front Panel Recovery"), kLibrary},
    {kException, 0x3A, KELO_LOG_TEXT("RS485 Connect Exception"), kLibrary},
    {kException, 0x3B, KELO_LOG_TEXT("RS485 connect Recovery"), kLibrary},
    {kException, 0x3C, KELO_LOG_TEXT("Sub Board Start Exceptionly"), kLibrary},
    {kException, 0x40, KELO_LOG_TEXT("High temperature protect"), kLibrary},
    {kException, 0x41, KELO_LOG_TEXT("Buffer is not enough"), kLibrary},
    {kException, 0x42, KELO_LOG_TEXT("DSP Abnormal"), kLibrary},
    {kException, 0x43, KELO_LOG_TEXT("ANR Record Fault"), kLibrary},
    {kException, 0x44, KELO_LOG_TEXT("Backup Device Exception"), kLibrary},
    {kException, 0x45, KELO_LOG_TEXT("Start MAS Fault"), kLibrary},
    {kException, 0x46, KELO_LOG_TEXT("IPCM Crash"), kLibrary},
    {kException, 0x47, KELO_LOG_TEXT("POE Power Exception"), kLibrary},
    {kException, 0xBF, KELO_LOG_TEXT("Disk Error Information V2"), kLibrary},
    // operation: power and local operations
    {kOperation, 0x41, KELO_LOG_TEXT("Turn On"), kBoth},
    {kOperation, 0x42, KELO_LOG_TEXT("Trun Off"), kBoth},
    {kOperation, 0x43, KELO_LOG_TEXT("Illegal Shutdown"), kBoth},
    {kOperation, 0x44, KELO_LOG_TEXT("Local Reboot Device"), kBoth},
    {kOperation, 0x50, KELO_LOG_TEXT("Local Login"), kBoth},
    {kOperation, 0x51, KELO_LOG_TEXT("Local Logout"), kBoth},
    {kOperation, 0x52, KELO_LOG_TEXT("Local Settings"), kBoth},
    {kOperation, 0x53, KELO_LOG_TEXT("Local Playback by File"), kBoth},
    {kOperation, 0x54, KELO_LOG_TEXT("Local Playback by Time"), kBoth},
    {kOperation, 0x55, KELO_LOG_TEXT("Local Start Recording"), kBoth},
    {kOperation, 0x56, KELO_LOG_TEXT("Local Stop Recording"), kBoth},
    {kOperation, 0x57, KELO_LOG_TEXT("Local PTZ Control"), kBoth},
    {kOperation, 0x58, KELO_LOG_TEXT("Local Preview"), kBoth},
    {kOperation, 0x59, KELO_LOG_TEXT("Local Configuration Time"), kBoth},
    {kOperation, 0x5A, KELO_LOG_TEXT("Local Upgrade"), kBoth},
    {kOperation, 0x5B, KELO_LOG_TEXT("Local Export Recording Files"), kBoth},
    {kOperation, 0x5C, KELO_LOG_TEXT("Local Formating HDD"), kBoth},
    {kOperation, 0x5D, KELO_LOG_TEXT("Local Export Config File"), kBoth},
    {kOperation, 0x5E, KELO_LOG_TEXT("Local Import Config File"), kBoth},
    {kOperation, 0x5F, KELO_LOG_TEXT("Local Backup File"), kBoth},
    {kOperation, 0x60, KELO_LOG_TEXT("Local Lock Recording Files"), kBoth},
    {kOperation, 0x61, KELO_LOG_TEXT("Local Unlock Recording Files"), kBoth},
    {kOperation, 0x62, KELO_LOG_TEXT("Manually Clear and Trigger Alarm Locally"), kBoth},
    {kOperation, 0x63, KELO_LOG_TEXT("Local Add IPC"), kBoth},
    {kOperation, 0x64, KELO_LOG_TEXT("Local Delete IPC"), kBoth},
    {kOperation, 0x65, KELO_LOG_TEXT("Local Configure IPC"), kBoth},
    {kOperation, 0x66, KELO_LOG_TEXT("Local Start Backup"), kBoth},
    {kOperation, 0x67, KELO_LOG_TEXT("Local Stop Backup"), kBoth},
    {kOperation, 0x68, KELO_LOG_TEXT("Local Backup Start Time"), kBoth},
    {kOperation, 0x69, KELO_LOG_TEXT("Local Backup End Time"), kBoth},
    {kOperation, 0x6A, KELO_LOG_TEXT("Add Local Net Disk"), kBoth},
    {kOperation, 0x6B, KELO_LOG_TEXT("Delete Local Net Disk"), kBoth},
    {kOperation, 0x6C, KELO_LOG_TEXT("Configure Local Net Disk"), kBoth},
    {kOperation, 0x6D, KELO_LOG_TEXT("Local Operation: Restore Password"), kBoth},
    // operation: remote operations
    {kOperation, 0x70, KELO_LOG_TEXT("Remote Login"), kBoth},
    {kOperation, 0x71, KELO_LOG_TEXT("Remote Logout"), kBoth},
    {kOperation, 0x72, KELO_LOG_TEXT("Remote Start Recording"), kBoth},
    {kOperation, 0x73, KELO_LOG_TEXT("Stop Start Recording"), kBoth},
    {kOperation, 0x74, KELO_LOG_TEXT("Establish Transparent Channel"), kBoth},
    {kOperation, 0x75, KELO_LOG_TEXT("Disconnect Transparent Channel"), kBoth},
    {kOperation, 0x76, KELO_LOG_TEXT("Get Parameters Remotely"), kBoth},
    {kOperation, 0x77, KELO_LOG_TEXT("Set Parameters Remotely"), kBoth},
    {kOperation, 0x78, KELO_LOG_TEXT("Get Status Remotely"), kBoth},
    {kOperation, 0x79, KELO_LOG_TEXT("Arm Software Remotely"), kBoth},
    {kOperation, 0x7A, KELO_LOG_TEXT("Disarm Software Remotely"), kBoth},
    {kOperation, 0x7B, KELO_LOG_TEXT("Remote Reboot"), kBoth},
    {kOperation, 0x7C, KELO_LOG_TEXT("Voice Talking Starts"), kBoth},
    {kOperation, 0x7D, KELO_LOG_TEXT("Voice Talking Ends"), kBoth},
    {kOperation, 0x7E, KELO_LOG_TEXT("Remote Upgrade"), kBoth},
    {kOperation, 0x7F, KELO_LOG_TEXT("Playback by File Remotely"), kBoth},
    {kOperation, 0x80, KELO_LOG_TEXT("Playback by Time Remotely"), kBoth},
    {kOperation, 0x81, KELO_LOG_TEXT("PTZ Control Remotely"), kBoth},
    {kOperation, 0x82, KELO_LOG_TEXT("Remote Format HDD"), kBoth},
    {kOperation, 0x83, KELO_LOG_TEXT("Remote Shutdown"), kBoth},
    {kOperation, 0x84, KELO_LOG_TEXT("Remote Lock File"), kBoth},
    {kOperation, 0x85, KELO_LOG_TEXT("Remote Unlock File"), kBoth},
    {kOperation, 0x86, KELO_LOG_TEXT("Remote Export Config File"), kBoth},
    {kOperation, 0x87, KELO_LOG_TEXT("Remote Import Config File"), kBoth},
    {kOperation, 0x88, KELO_LOG_TEXT("Export Recording Files Remotely"), kBoth},
    {kOperation, 0x89, KELO_LOG_TEXT("Remote Manual Alarm"), kBoth},
    {kOperation, 0x8A, KELO_LOG_TEXT("Remote Add IPC"), kBoth},
    {kOperation, 0x8B, KELO_LOG_TEXT("Remote Delete IPC"), kBoth},
    {kOperation, 0x8C, KELO_LOG_TEXT("Remote Configure IPC"), kBoth},
    {kOperation, 0x8D, KELO_LOG_TEXT("Intelligent LIB Restart"), kBoth},
    {kOperation, 0x8E, KELO_LOG_TEXT("Add Net Disk Remotely"), kBoth},
    {kOperation, 0x8F, KELO_LOG_TEXT("Delete Net Disk Remotely"), kBoth},
    {kOperation, 0x90, KELO_LOG_TEXT("Configure Net Disk Remotely"), kBoth},
    {kOperation, 0x91, KELO_LOG_TEXT("shen xun zhuan yong"), kBoth},
    {kOperation, 0x92, KELO_LOG_TEXT("shen xun zhuan yong"), kBoth},
    {kOperation, 0x93, KELO_LOG_TEXT("shen xun zhuan yong"), kBoth},
    {kOperation, 0x94, KELO_LOG_TEXT("shen xun zhuan yong"), kBoth},
    {kOperation, 0x95, KELO_LOG_TEXT("Local Operation: Export Picture File"), kBoth},
    {kOperation, 0x96, KELO_LOG_TEXT("Remote Operation: Export Picture File"), kBoth},
    {kOperation, 0x9A, KELO_LOG_TEXT("Remote Operation: Delete HDD"), kLibrary},
    // operation: matrix and decoder operations
    {kOperation, 0xA0, KELO_LOG_TEXT("DSP Reboot"), kLibrary},
    {kOperation, 0xA1, KELO_LOG_TEXT("Matrix Switch to Start Trans Video"), kLibrary},
    {kOperation, 0xA2, KELO_LOG_TEXT("Matrix Switch to Stop Trans Video"), kLibrary},
    {kOperation, 0xA3, KELO_LOG_TEXT("Set All Subsystem Parameters"), kLibrary},
    {kOperation, 0xA4, KELO_LOG_TEXT("Get All Subsystem Parameters"), kLibrary},
    {kOperation, 0xA5, KELO_LOG_TEXT("Set Plan Cyclle Group"), kLibrary},
    {kOperation, 0xA6, KELO_LOG_TEXT("Get Plan Cyclle Group"), kLibrary},
    {kOperation, 0xA7, KELO_LOG_TEXT("Matrix Switch to Start Trans Audio"), kLibrary},
    {kOperation, 0xA8, KELO_LOG_TEXT("Matrix Switch to Stop Trans Audio"), kLibrary},
    {kOperation, 0xB0, KELO_LOG_TEXT("Start dynamic decode"), kLibrary},
    {kOperation, 0xB1, KELO_LOG_TEXT("Stop dynamic decode"), kLibrary},
    {kOperation, 0xB2, KELO_LOG_TEXT("Get CYC config"), kLibrary},
    {kOperation, 0xB3, KELO_LOG_TEXT("Set CYC config"), kLibrary},
    {kOperation, 0xB4, KELO_LOG_TEXT("Start CYC decoder"), kLibrary},
    {kOperation, 0xB5, KELO_LOG_TEXT("Stop CYC decoder"), kLibrary},
    {kOperation, 0xB6, KELO_LOG_TEXT("Get decoder chan status"), kLibrary},
    {kOperation, 0xB7, KELO_LOG_TEXT("Get decoder chan information"), kLibrary},
    {kOperation, 0xB8, KELO_LOG_TEXT("Start passive decoder"), kLibrary},
    {kOperation, 0xB9, KELO_LOG_TEXT("Stop passive decoder"), kLibrary},
    {kOperation, 0xBA, KELO_LOG_TEXT("Ctrl passive decoder"), kLibrary},
    {kOperation, 0xBB, KELO_LOG_TEXT("reconnect passive decoder"), kLibrary},
    {kOperation, 0xBC, KELO_LOG_TEXT("Get decoder chan SW"), kLibrary},
    {kOperation, 0xBD, KELO_LOG_TEXT("Set decoder chan SW"), kLibrary},
    {kOperation, 0xBE, KELO_LOG_TEXT("Ctrl decoder chan scale"), kLibrary},
    {kOperation, 0xBF, KELO_LOG_TEXT("Set remote replay"), kLibrary},
    {kOperation, 0xC0, KELO_LOG_TEXT("Get remote replay"), kLibrary},
    {kOperation, 0xC1, KELO_LOG_TEXT("Ctrl remote replay"), kLibrary},
    {kOperation, 0xC2, KELO_LOG_TEXT("Set display config"), kLibrary},
    {kOperation, 0xC3, KELO_LOG_TEXT("Get display config"), kLibrary},
    {kOperation, 0xC4, KELO_LOG_TEXT("Set plan table"), kLibrary},
    {kOperation, 0xC5, KELO_LOG_TEXT("Get plan table"), kLibrary},
    {kOperation, 0xC6, KELO_LOG_TEXT("Start PPPOE"), kLibrary},
    {kOperation, 0xC7, KELO_LOG_TEXT("Stop PPPOE"), kLibrary},
    {kOperation, 0xC8, KELO_LOG_TEXT("Upload LOGO"), kLibrary},
    {kOperation, 0xFF, KELO_LOG_TEXT("Clear Log"), kLibrary},
    // operation: disk arrays
    {kOperation, 0x101, KELO_LOG_TEXT("Local Set Auto-Rebuild"), kBoth},
    {kOperation, 0x102, KELO_LOG_TEXT("Local Config Hot-Spare Disk"), kBoth},
    {kOperation, 0x103, KELO_LOG_TEXT("Local Create Array"), kBoth},
    {kOperation, 0x104, KELO_LOG_TEXT("Local Delete Array"), kBoth},
    {kOperation, 0x105, KELO_LOG_TEXT("Local Migrate Array"), kBoth},
    {kOperation, 0x106, KELO_LOG_TEXT("Local Rebuild Array"), kBoth},
    {kOperation, 0x107, KELO_LOG_TEXT("Local Quick Config"), kBoth},
    {kOperation, 0x108, KELO_LOG_TEXT("Local Create Virtual Disk"), kBoth},
    {kOperation, 0x109, KELO_LOG_TEXT("Local Delete Virtual Disk"), kBoth},
    {kOperation, 0x10A, KELO_LOG_TEXT("Local Repair Virtual Disk"), kBoth},
    {kOperation, 0x10B, KELO_LOG_TEXT("Local Expand Virtual Disk"), kBoth},
    {kOperation, 0x10C, KELO_LOG_TEXT("Local RAID Adapter Upgrade"), kBoth},
    {kOperation, 0x111, KELO_LOG_TEXT("Remote Set Auto-Rebuild"), kBoth},
    {kOperation, 0x112, KELO_LOG_TEXT("Remote Config Hot-Spare Disk"), kBoth},
    {kOperation, 0x113, KELO_LOG_TEXT("Remote Create Array"), kBoth},
    {kOperation, 0x114, KELO_LOG_TEXT("Remote Delete Array"), kBoth},
    {kOperation, 0x115, KELO_LOG_TEXT("Remote Migrate Array"), kBoth},
    {kOperation, 0x116, KELO_LOG_TEXT("Remote Rebuild Array"), kBoth},
    {kOperation, 0x117, KELO_LOG_TEXT("Remote Quick Config"), kBoth},
    {kOperation, 0x118, KELO_LOG_TEXT("Remote Create Virtual Disk"), kBoth},
    {kOperation, 0x119, KELO_LOG_TEXT("Remote Delete Virtual Disk"), kBoth},
    {kOperation, 0x11A, KELO_LOG_TEXT("Remote Repair Virtual Disk"), kBoth},
    {kOperation, 0x11B, KELO_LOG_TEXT("Remote Expand Virtual Disk"), kBoth},
    {kOperation, 0x11C, KELO_LOG_TEXT("Remote RAID Adapter Upgrade"), kBoth},
    // operation: capture, labels, IP cameras, multi-screen, spare devices
    {kOperation, 0x121, KELO_LOG_TEXT("Local Operation: Start Capture"), kBoth},
    {kOperation, 0x122, KELO_LOG_TEXT("Local Operation: Stop Capture"), kBoth},
    {kOperation, 0x126, KELO_LOG_TEXT("Local Operation: Operate Label"), kBoth},
    {kOperation, 0x131, KELO_LOG_TEXT("Remote Operation: Start Capture"), kBoth},
    {kOperation, 0x132, KELO_LOG_TEXT("Remote Operation: Stop Capture"), kBoth},
    {kOperation, 0x136, KELO_LOG_TEXT("Remote Operation: Operate Tag"), kBoth},
    {kOperation, 0x140, KELO_LOG_TEXT("Local Operation: Vedio Out Switch"), kLibrary},
    {kOperation, 0x141, KELO_LOG_TEXT("CABAC Config"), kLibrary},
    {kOperation, 0x142, KELO_LOG_TEXT("Local Operation: N+1 Config"), kLibrary},
    {kOperation, 0x143, KELO_LOG_TEXT("Remote Operation: N+1 Config"), kLibrary},
    {kOperation, 0x144, KELO_LOG_TEXT("Local Operation: Export IPC Config Files"), kLibrary},
    {kOperation, 0x145, KELO_LOG_TEXT("Local Operation: Import IPC Config Files"), kLibrary},
    {kOperation, 0x146, KELO_LOG_TEXT("Local Operation: IPC Upgrade"), kLibrary},
    {kOperation, 0x147, KELO_LOG_TEXT("Remote Operation: Export IPC Config Files"), kLibrary},
    {kOperation, 0x148, KELO_LOG_TEXT("Remote Operation: Import IPC Config Files"), kLibrary},
    {kOperation, 0x149, KELO_LOG_TEXT("Remote Operation: IPC Upgrade"), kLibrary},
    {kOperation, 0x201, KELO_LOG_TEXT("Set Multi master"), kLibrary},
    {kOperation, 0x202, KELO_LOG_TEXT("Set Multi slave"), kLibrary},
    {kOperation, 0x203, KELO_LOG_TEXT("Cancel multi master"), kLibrary},
    {kOperation, 0x204, KELO_LOG_TEXT("Cancel multi slave"), kLibrary},
    {kOperation, 0x205, KELO_LOG_TEXT("Display LOGO"), kLibrary},
    {kOperation, 0x206, KELO_LOG_TEXT("Hide LOGO"), kLibrary},
    {kOperation, 0x207, KELO_LOG_TEXT("Set DEC delay level"), kLibrary},
    {kOperation, 0x208, KELO_LOG_TEXT("Set big screen display area"), kLibrary},
    {kOperation, 0x209, KELO_LOG_TEXT("Cut vedio source"), kLibrary},
    {kOperation, 0x210, KELO_LOG_TEXT("Set basemap area"), kLibrary},
    {kOperation, 0x211, KELO_LOG_TEXT("Download basemap"), kLibrary},
    {kOperation, 0x212, KELO_LOG_TEXT("Cut basemap"), kLibrary},
    {kOperation, 0x213, KELO_LOG_TEXT("Control elec enlarge"), kLibrary},
    {kOperation, 0x214, KELO_LOG_TEXT("Set output resolution"), kLibrary},
    {kOperation, 0x215, KELO_LOG_TEXT("Set trancsparency"), kLibrary},
    {kOperation, 0x216, KELO_LOG_TEXT("Set OSD"), kLibrary},
    {kOperation, 0x217, KELO_LOG_TEXT("Restore dec status"), kLibrary},
    {kOperation, 0x256, KELO_LOG_TEXT("Screen picturepreview"), kLibrary},
    {kOperation, 0x301, KELO_LOG_TEXT("Local Operation: Delete HDD"), kLibrary},
    {kOperation, 0x302, KELO_LOG_TEXT("Local Operation: Switch Output"), kLibrary},
    {kOperation, 0x303, KELO_LOG_TEXT("Local Operation: HDD Detect"), kLibrary},
    {kOperation, 0x310, KELO_LOG_TEXT("Local Operation: Device Type Configuration"), kLibrary},
    {kOperation, 0x311, KELO_LOG_TEXT("Remote Operation: Device Type Configuration"), kLibrary},
    {kOperation, 0x312, KELO_LOG_TEXT("Local Operation: Spare Device Configuration"), kLibrary},
    {kOperation, 0x313, KELO_LOG_TEXT("Remote Operation: Spare Device Configuration"), kLibrary},
    {kOperation, 0x314, KELO_LOG_TEXT("Local Operation: Delete Working Device"), kLibrary},
    {kOperation, 0x315, KELO_LOG_TEXT("Remote Operation: Delete Working Device"), kLibrary},
    {kOperation, 0x316, KELO_LOG_TEXT("Local Operation: Add Working Device"), kLibrary},
    {kOperation, 0x317, KELO_LOG_TEXT("Remote Operation: Add Working Device"), kLibrary},
    {kOperation, 0x2117, KELO_LOG_TEXT("Set Volumn"), kLibrary},
    {kOperation, 0x2118, KELO_LOG_TEXT("Set Volumn Intercom"), kLibrary},
    {kOperation, 0x2119, KELO_LOG_TEXT("VCA Configuration"), kLibrary},
    {kOperation, 0x211A, KELO_LOG_TEXT("Local Operation: Set Raid Speed"), kLibrary},
    {kOperation, 0x211B, KELO_LOG_TEXT("Remote Operation: Set Raid Speed"), kLibrary},
    // information
    {kInformation, 0x03, KELO_LOG_TEXT("Decoder Stop Watchdog"), kLibrary},
    {kInformation, 0x04, KELO_LOG_TEXT("Decoder Start Watchdog"), kLibrary},
    {kInformation, 0x05, KELO_LOG_TEXT("FD Error"), kLibrary},
    {kInformation, 0x07, KELO_LOG_TEXT("Net Status Error"), kLibrary},
    {kInformation, 0x08, KELO_LOG_TEXT("Dsp Error"), kLibrary},
    {kInformation, 0x09, KELO_LOG_TEXT("Board Temperature Error"), kLibrary},
    {kInformation, 0x0E, KELO_LOG_TEXT("Link Error"), kLibrary},
    {kInformation, 0x10, KELO_LOG_TEXT("Video Frame Unstable"), kLibrary},
    {kInformation, 0x12, KELO_LOG_TEXT("Invalid data exceed"), kLibrary},
    {kInformation, 0x13, KELO_LOG_TEXT("CPU busy"), kLibrary},
    {kInformation, 0x15, KELO_LOG_TEXT("ETher busy"), kLibrary},
    {kInformation, 0x16, KELO_LOG_TEXT("PCIE busy"), kLibrary},
    {kInformation, 0x17, KELO_LOG_TEXT("Config file bad"), kLibrary},
    {kInformation, 0x18, KELO_LOG_TEXT("System file bad"), kLibrary},
    {kInformation, 0x19, KELO_LOG_TEXT("Memery error"), kLibrary},
    {kInformation, 0x20, KELO_LOG_TEXT("Log File deleted"), kLibrary},
    {kInformation, 0x47, KELO_LOG_TEXT("POE Power Exception Information"), kLibrary},
    {kInformation, 0xA1, KELO_LOG_TEXT("HDD Information"), kBoth},
    {kInformation, 0xA2, KELO_LOG_TEXT("SMART Information"), kBoth},
    {kInformation, 0xA3, KELO_LOG_TEXT("Start Recording"), kBoth},
    {kInformation, 0xA4, KELO_LOG_TEXT("Stop Recording"), kBoth},
    {kInformation, 0xA5, KELO_LOG_TEXT("Recording Timeout"), kBoth},
    {kInformation, 0xA6, KELO_LOG_TEXT("Device Connect the front-end(IPC,etc.)"), kBoth},
    {kInformation, 0xA7, KELO_LOG_TEXT("Device Disconnect the front-end(IPC,etc.)"), kBoth},
    {kInformation, 0xA8, KELO_LOG_TEXT("Network HDD Information"), kBoth},
    {kInformation, 0xA9, KELO_LOG_TEXT("Raid Information"), kBoth},
    {kInformation, 0xAA, KELO_LOG_TEXT("Server Status Information"), kLibrary},
    {kInformation, 0xAB, KELO_LOG_TEXT("Start Work Device Backuping"), kLibrary},
    {kInformation, 0xAC, KELO_LOG_TEXT("Stop Work Device Backuping"), kLibrary},
    {kInformation, 0xAD, KELO_LOG_TEXT("Backup Device Information"), kLibrary},
    {kInformation, 0xAE, KELO_LOG_TEXT("Start ANR Recording"), kLibrary},
    {kInformation, 0xAF, KELO_LOG_TEXT("Stop ANR Recording"), kLibrary},
    {kInformation, 0xB0, KELO_LOG_TEXT("IP Camera ANR Record Duration Add"), kLibrary},
    {kInformation, 0xB1, KELO_LOG_TEXT("IP Camera ANR Record Duration Delete"), kLibrary},
    {kInformation, 0xB3, KELO_LOG_TEXT("Start Capture"), kBoth},
    {kInformation, 0xB4, KELO_LOG_TEXT("Stop Capture"), kBoth},
    {kInformation, 0xB5, KELO_LOG_TEXT("Delete Expired Picture Files"), kBoth},
    {kInformation, 0xB6, KELO_LOG_TEXT("Login Server"), kLibrary},
    {kInformation, 0xB7, KELO_LOG_TEXT("Relogin Server"), kLibrary},
    {kInformation, 0xB8, KELO_LOG_TEXT("Logout Server"), kLibrary},
    {kInformation, 0xB9, KELO_LOG_TEXT("Recording Synchronization Start"), kLibrary},
    {kInformation, 0xBA, KELO_LOG_TEXT("Recording Synchronization Stop"), kLibrary},
    {kInformation, 0xBB, KELO_LOG_TEXT("Recording Synchronization Completed"), kLibrary},
    {kInformation, 0xBC, KELO_LOG_TEXT("Recording Synchronization Exception"), kLibrary},
    {kInformation, 0xBD, KELO_LOG_TEXT("Global Error Information"), kLibrary},
    {kInformation, 0xBE, KELO_LOG_TEXT("Buffer State"), kLibrary},
    {kInformation, 0xBF, KELO_LOG_TEXT("Disk Error Information V2"), kLibrary},
    // alarm hosts, in their own numbering; the texts stand as the panels
    // word them, double blanks and all
    {kAlarm, 0x01, KELO_LOG_TEXT("Short circuit alarm"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x02, KELO_LOG_TEXT("Alarm circuit"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x03, KELO_LOG_TEXT("Alarm reset"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x04, KELO_LOG_TEXT("Alarm returned to normal"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x05, KELO_LOG_TEXT("Password error"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x06, KELO_LOG_TEXT("Illegal card ID"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x07, KELO_LOG_TEXT("Keyboard tamper"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x08, KELO_LOG_TEXT("Keyboard tamper reset"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x09, KELO_LOG_TEXT("Equipment tamper"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x0A, KELO_LOG_TEXT("Anti disassembling reset device"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x0B, KELO_LOG_TEXT("Analog quantity is below the alarm limit of 1"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x0C, KELO_LOG_TEXT("Analog quantity is below the alarm limit of 2"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x0D, KELO_LOG_TEXT("Analog quantity is below the alarm limit of 3"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x0E, KELO_LOG_TEXT("Analog quantity is below the alarm limit of 4"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x0F, KELO_LOG_TEXT("Analog quantity is above the alarm limit of 1"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x10, KELO_LOG_TEXT("Analog quantity is above the alarm limit of 2"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x11, KELO_LOG_TEXT("Analog quantity is above the alarm limit of 3"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x12, KELO_LOG_TEXT("Analog quantity is above the alarm limit of 4"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x13, KELO_LOG_TEXT("Press the emergency button"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x14, KELO_LOG_TEXT("Return the emergency button"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x15, KELO_LOG_TEXT("Virtual defense bandit"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x16, KELO_LOG_TEXT("Virtual defense fire"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x17, KELO_LOG_TEXT("Virtual defense emergency"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x18, KELO_LOG_TEXT("Motion detection alarm start"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x19, KELO_LOG_TEXT("Motion detection alarm stop"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x1A, KELO_LOG_TEXT("Video Tampering Starts"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x1B, KELO_LOG_TEXT("Video Tampering Stops"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x1C, KELO_LOG_TEXT("UPS alarm"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x1D, KELO_LOG_TEXT("electricity meter alarm"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x1E, KELO_LOG_TEXT("switch power alarm"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x1F, KELO_LOG_TEXT("gas detect system alarm"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x20, KELO_LOG_TEXT("transformer temparatrue alarm"), kLibrary, kAlarmHostFamily},
    {kAlarm, 0x21, KELO_LOG_TEXT("temparatrue humidity alarm"), kLibrary, kAlarmHostFamily},
    {kException, 0x01, KELO_LOG_TEXT("Power on"), kLibrary, kAlarmHostFamily},
    {kException, 0x02, KELO_LOG_TEXT("Power off"), kLibrary, kAlarmHostFamily},
    {kException, 0x03, KELO_LOG_TEXT("WDT reset"), kLibrary, kAlarmHostFamily},
    {kException, 0x04, KELO_LOG_TEXT("Battery voltage low"), kLibrary, kAlarmHostFamily},
    {kException, 0x05, KELO_LOG_TEXT("AC power loss"), kLibrary, kAlarmHostFamily},
    {kException, 0x06, KELO_LOG_TEXT("AC restore"), kLibrary, kAlarmHostFamily},
    {kException, 0x07, KELO_LOG_TEXT("RTC real time clock anomaly"), kLibrary, kAlarmHostFamily},
    {kException, 0x08, KELO_LOG_TEXT("The network disconnection"), kLibrary, kAlarmHostFamily},
    {kException, 0x09, KELO_LOG_TEXT("Network connection is restored"), kLibrary, kAlarmHostFamily},
    {kException, 0x0A, KELO_LOG_TEXT("A telephone line disconnection"), kLibrary, kAlarmHostFamily},
    {kException, 0x0B, KELO_LOG_TEXT("The telephone line connection restoration"), kLibrary, kAlarmHostFamily},
    {kException, 0x0C, KELO_LOG_TEXT("Expansion bus module dropped"), kLibrary, kAlarmHostFamily},
    {kException, 0x0D, KELO_LOG_TEXT("Expansion bus line recovery module"), kLibrary, kAlarmHostFamily},
    {kException, 0x0E, KELO_LOG_TEXT("Keyboard module bus line loss"), kLibrary, kAlarmHostFamily},
    {kException, 0x0F, KELO_LOG_TEXT("Keyboard module dropped back"), kLibrary, kAlarmHostFamily},
    {kException, 0x10, KELO_LOG_TEXT("Analog sensor fault"), kLibrary, kAlarmHostFamily},
    {kException, 0x11, KELO_LOG_TEXT("Analog sensor recovery"), kLibrary, kAlarmHostFamily},
    {kException, 0x12, KELO_LOG_TEXT("RS485 channel connection broken"), kLibrary, kAlarmHostFamily},
    {kException, 0x13, KELO_LOG_TEXT("RS485 channel connection fault recovery"), kLibrary, kAlarmHostFamily},
    {kException, 0x14, KELO_LOG_TEXT("Battery voltage restored"), kLibrary, kAlarmHostFamily},
    {kException, 0x15, KELO_LOG_TEXT("Wired network abnormal"), kLibrary, kAlarmHostFamily},
    {kException, 0x16, KELO_LOG_TEXT("wired network restored"), kLibrary, kAlarmHostFamily},
    {kException, 0x17, KELO_LOG_TEXT("GRPS abnormal"), kLibrary, kAlarmHostFamily},
    {kException, 0x18, KELO_LOG_TEXT("GPRS restored"), kLibrary, kAlarmHostFamily},
    {kException, 0x19, KELO_LOG_TEXT("3G abnormal"), kLibrary, kAlarmHostFamily},
    {kException, 0x1A, KELO_LOG_TEXT("3G restored"), kLibrary, kAlarmHostFamily},
    {kException, 0x1B, KELO_LOG_TEXT("SIM card abnormal"), kLibrary, kAlarmHostFamily},
    {kException, 0x1C, KELO_LOG_TEXT("SIM card restored"), kLibrary, kAlarmHostFamily},
    {kException, 0x1D, KELO_LOG_TEXT("VI lost"), kLibrary, kAlarmHostFamily},
    {kException, 0x1E, KELO_LOG_TEXT("Illegal access"), kLibrary, kAlarmHostFamily},
    {kException, 0x1F, KELO_LOG_TEXT("HD full"), kLibrary, kAlarmHostFamily},
    {kException, 0x20, KELO_LOG_TEXT("HD error"), kLibrary, kAlarmHostFamily},
    {kException, 0x22, KELO_LOG_TEXT("IP address conflict"), kLibrary, kAlarmHostFamily},
    {kException, 0x23, KELO_LOG_TEXT("Net broken"), kLibrary, kAlarmHostFamily},
    {kException, 0x24, KELO_LOG_TEXT("Record error"), kLibrary, kAlarmHostFamily},
    {kException, 0x25, KELO_LOG_TEXT("VI exception"), kLibrary, kAlarmHostFamily},
    {kException, 0x26, KELO_LOG_TEXT("Format hard disk error"), kLibrary, kAlarmHostFamily},
    {kException, 0x27, KELO_LOG_TEXT("USB error"), kLibrary, kAlarmHostFamily},
    {kException, 0x28, KELO_LOG_TEXT("USB restore"), kLibrary, kAlarmHostFamily},
    {kException, 0x29, KELO_LOG_TEXT("Print error"), kLibrary, kAlarmHostFamily},
    {kException, 0x2A, KELO_LOG_TEXT("Print restore"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x01, KELO_LOG_TEXT("Arming"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x02, KELO_LOG_TEXT("Disarming"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x03, KELO_LOG_TEXT("Bypass"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x04, KELO_LOG_TEXT("Hostage"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x05, KELO_LOG_TEXT("Local restart"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x06, KELO_LOG_TEXT("Remote reset"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x07, KELO_LOG_TEXT("Local upgrade"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x08, KELO_LOG_TEXT("Remote upgrade"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x09, KELO_LOG_TEXT("Restore default parameters"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x0A, KELO_LOG_TEXT("Alarm output"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x0B, KELO_LOG_TEXT("Control access to open"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x0C, KELO_LOG_TEXT("Control access to close"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x0D, KELO_LOG_TEXT("Open control alarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x0E, KELO_LOG_TEXT("Control alarm off"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x0F, KELO_LOG_TEXT("Modified zone setting"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x10, KELO_LOG_TEXT("Control alarm output configuration"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x11, KELO_LOG_TEXT("Modification of analog quantity allocation"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x12, KELO_LOG_TEXT("Modification of the 485 channel configuration"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x13, KELO_LOG_TEXT("Modification of dialing configuration"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x14, KELO_LOG_TEXT("Add the manager"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x15, KELO_LOG_TEXT("Moidfy manager parameters"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x16, KELO_LOG_TEXT("delete the manager"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x17, KELO_LOG_TEXT("Add the back operator"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x18, KELO_LOG_TEXT("Modify  the back operator"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x19, KELO_LOG_TEXT("Delete the back operator"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x1A, KELO_LOG_TEXT("Add the front operator"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x1B, KELO_LOG_TEXT("Modify the front operator"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x1C, KELO_LOG_TEXT("delete the front operator"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x1D, KELO_LOG_TEXT("Add the keyboard / reader users"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x1E, KELO_LOG_TEXT("delete  the keyboard / reader users"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x1F, KELO_LOG_TEXT("Remote login"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x20, KELO_LOG_TEXT("Remote logout"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x21, KELO_LOG_TEXT("Arm Software Remotely"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x22, KELO_LOG_TEXT("Disarm Software Remotely"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x23, KELO_LOG_TEXT("Modifying the host configuration"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x24, KELO_LOG_TEXT("Bypass recovery"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x25, KELO_LOG_TEXT("Alarm out open"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x26, KELO_LOG_TEXT("Alarm out close"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x27, KELO_LOG_TEXT("Modify subsystem param"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x28, KELO_LOG_TEXT("Group bypass"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x29, KELO_LOG_TEXT("restore group bypass"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x2A, KELO_LOG_TEXT("Modify GRPS param"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x2B, KELO_LOG_TEXT("Modify net report param"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x2C, KELO_LOG_TEXT("Modify report param"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x2D, KELO_LOG_TEXT("Modify gateway param"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x2E, KELO_LOG_TEXT("Start remote record"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x2F, KELO_LOG_TEXT("Stop remote record"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x30, KELO_LOG_TEXT("Start transport"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x31, KELO_LOG_TEXT("Stop transport"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x32, KELO_LOG_TEXT("Start talking"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x33, KELO_LOG_TEXT("Stop talking"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x34, KELO_LOG_TEXT("Remote playback by file"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x35, KELO_LOG_TEXT("Remote playback by time"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x36, KELO_LOG_TEXT("Remote PTZ ctrl"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x37, KELO_LOG_TEXT("Remote format HD"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x38, KELO_LOG_TEXT("Remote lock file"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x39, KELO_LOG_TEXT("Remote unLock file"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x3A, KELO_LOG_TEXT("Remote export config file"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x3B, KELO_LOG_TEXT("Remote import config file"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x3C, KELO_LOG_TEXT("Remote export record file"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x3D, KELO_LOG_TEXT("Stay SetupAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x3E, KELO_LOG_TEXT("Quick SetupAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x3F, KELO_LOG_TEXT("Automatic SetupAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x40, KELO_LOG_TEXT("Automatic CloseAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x41, KELO_LOG_TEXT("KeySwitch SetupAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x42, KELO_LOG_TEXT("KeySwitch CloseAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x43, KELO_LOG_TEXT("ClearAlarm"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x44, KELO_LOG_TEXT("Modify fault config"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x45, KELO_LOG_TEXT("Modify event trigger AlarmOut"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x46, KELO_LOG_TEXT("Search external module"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x47, KELO_LOG_TEXT("Register external module"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x48, KELO_LOG_TEXT("Close keyboard alarm sound"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x49, KELO_LOG_TEXT("Modify 3G Config"), kLibrary, kAlarmHostFamily},
    {kOperation, 0x4A, KELO_LOG_TEXT("Modify printer config"), kLibrary, kAlarmHostFamily},
    {kInformation, 0x01, KELO_LOG_TEXT("B code Synchronization"), kLibrary, kAlarmHostFamily},
    {kInformation, 0x02, KELO_LOG_TEXT("SDK Synchronization"), kLibrary, kAlarmHostFamily},
    {kInformation, 0x03, KELO_LOG_TEXT("Timed Synchronization"), kLibrary, kAlarmHostFamily},
};
// clang-format on

const char* const kMajorTexts[] = {
    KELO_LOG_TEXT("Alarm"),
    KELO_LOG_TEXT("Exception"),
    KELO_LOG_TEXT("Operation"),
    KELO_LOG_TEXT("Information"),
};

#undef KELO_LOG_TEXT

// Exactly one bit, chosen when the binary is compiled, so the two builds load different subsets of
// the same table. With kLibrary (2), alarm 0x14 of the device family is left out because its mask
// is 1 and 1 & 2 is 0; with kProgram (1), alarm 0x16 is left out because 2 & 1 is 0. A row marked
// kBoth (3) passes either way.
constexpr unsigned kThisBinary = kKeloLibraryBuild ? kLibrary : kProgram;

// Family, major type and minor code in one key; majors are 1 to 4.
unsigned long long MinorKey(ELogFamily family, int major, int minor) {
    // The minor takes bits 0 to 31, the major bits 32 to 39 and the family the bits from 40 up, so
    // no two different triples of valid values share a key. Operation 0x41 gives 0x300000041 for a
    // device and 0x10300000041 for an alarm host. The values are widened to 64 bits before the
    // shift, since shifting a 32-bit value by 32 or 40 is undefined. The casts to unsigned char
    // and unsigned stop a negative int from being sign-extended over the fields above it.
    return (static_cast<unsigned long long>(family) << 40) |
           (static_cast<unsigned long long>(static_cast<unsigned char>(major)) << 32) | static_cast<unsigned>(minor);
}

// This binary's rows by key; built once, only read afterwards.
const std::unordered_map<unsigned long long, const char*>& MinorTexts() {
    // The lambda is called at once and its result initialises the static, so the map is filled on
    // the first lookup, not at program start. C++ guarantees that this initialisation runs once
    // even if several threads arrive together; the others wait until it is done. After that the
    // map is const, so concurrent lookups need no lock. Keep it that way: a change made later
    // would need one.
    static const std::unordered_map<unsigned long long, const char*> texts = [] {
        // The key is 64 bits wide because the family begins at bit 40. The value is the
        // untranslated literal and not a finished QString, so the map does not freeze the language
        // that was active when it was built.
        std::unordered_map<unsigned long long, const char*> byCode;
        // Walks the whole table, both families included, so their rows end up in one map and are
        // told apart by the key alone. The row is taken by reference, as only its key and pointer
        // are needed.
        for (const SLogTextRow& row : kMinorRows) {
            // Dropping the other binary's rows here, before the insertion, is what makes the codes
            // with two rows work. Exception 0x31 to 0x37 appear once per binary with identical
            // keys; if this test came later or were removed, the rows standing first, those of
            // kProgram, would answer in the library as well.
            if ((row.variants & kThisBinary) != 0) {
                // emplace leaves an existing entry alone, so among rows with the same key the
                // first in the table wins and a later one vanishes without any error. Before
                // adding a row, look for one with the same family, major, minor and a shared
                // binary bit. With unique keys the order of the table has no influence on the
                // result.
                byCode.emplace(MinorKey(row.family, row.major, row.minor), row.text);
            }
        }
        // Only now does the map reach the const static, so no caller can see it half filled.
        return byCode;
    }();
    // The reference stays valid after the return because the map is static and never modified, and
    // so do the iterators that callers obtain from it.
    return texts;
}

// Asks Qt on every call, so a text follows the translators installed at that moment and a language
// change takes effect with the next lookup. Strings handed out earlier keep their old language. If
// there is no translation, Qt returns the source text, so a known code still shows its English
// wording and not an empty string.
QString Translated(const char* text) { return QCoreApplication::translate("QObject", text); }

// The one lookup behind all minor texts. It builds the key, searches the map of this binary and
// translates what it finds. An empty result covers three cases alike: a negative code, a code in
// no row, and a code whose row belongs to the other binary. A caller that wants to show something
// for unknown codes has to test for the empty string and supply its own text.
QString FamilyMinorText(ELogFamily family, int major, int minor) {
    // Settles negative codes before the cast in MinorKey, which would turn -1 into 0xFFFFFFFF and
    // look for a large positive code. It also means that a lookup with such a code does not build
    // the map.
    if (minor < 0) {
        return QString();
    }
    // Binding by reference matters: a plain auto would copy the whole map on each lookup, and the
    // iterator below would then refer to that copy.
    const auto& texts = MinorTexts();
    // find() is used because a missing code is an ordinary case. The map is const, so operator[]
    // is not available, and at() would throw for each code without a row.
    const auto found = texts.find(MinorKey(family, major, minor));
    // The end iterator must be ruled out before `second` is read. For example, device operation
    // 0x6E falls in the gap between 0x6D and 0x70 and returns the empty string here, while 0x70
    // goes on to be translated as "Remote Login".
    return found == texts.end() ? QString() : Translated(found->second);
}

// Fixes the device family for the four methods that each stand for one major, so none of them can
// reach an alarm host row by mistake.
QString MinorText(int major, int minor) { return FamilyMinorText(kDeviceFamily, major, minor); }

}  // namespace

// The layout of the date and time is decided entirely by DeviceTimeText; a change of format
// belongs there and not here. The call is qualified because that function lives in the GUI
// namespace and this class in the core one.
QString CRemoteLogTrans::GetLogTime(NET_DVR_TIME time) const { return KELO_GUI_NS::DeviceTimeText(time); }

// Works from the small array and not from the map, so the result does not depend on the binary or
// on the family: both numberings share the same four majors. An unknown major gives an empty
// string, like an unknown minor.
QString CRemoteLogTrans::GetLogMajorType(int major) const {
    // This check protects the array access below. Major 0 would become index -1 and major 5 index
    // 4, both outside the four entries.
    if (major < kAlarm || major > kInformation) {
        return QString();
    }
    // Majors start at 1 and the array at 0, hence the subtraction: kOperation is 3, 3 - 1 = 2, and
    // entry 2 is "Operation". The entries must therefore stand in the order of the constants;
    // reordering them would mislabel records without any error.
    return Translated(kMajorTexts[major - kAlarm]);
}

// Entry for a record whose major is known only at run time. It reads the code in the device
// numbering and has no means of noticing that the record came from an alarm host. For such a
// record the caller has to use AlarmHostMinorText: alarm 0x05 reads "Video Tampering Starts" here
// but "Password error" there.
QString CRemoteLogTrans::GetLogMinorType(int major, int minor) const {
    switch (major) {
        // The cases go through the public-style method of each major and not straight to
        // MinorText, so a caller that uses such a method directly gets the same answer as one that
        // comes in through this switch.
        case kAlarm:
            return GetAlarmLogMinorType(minor);
        case kException:
            return GetExceptionLogMinorType(minor);
        case kOperation:
            return GetOperationLogMinorType(minor);
        case kInformation:
            return GetInformaionLogMinorType(minor);
        // Takes every major outside 1 to 4, so an invalid one never reaches MinorKey from here,
        // where just its low 8 bits would be kept.
        default:
            return QString();
    }
}

// Some codes answer in one binary only: 0x14 and 0x15 have device rows just for kProgram, and 0x16
// up to 0x36 just for kLibrary. The other build returns an empty string for them.
QString CRemoteLogTrans::GetAlarmLogMinorType(int minor) const { return MinorText(kAlarm, minor); }

// The one major where the same device code has different texts in the two binaries: 0x31 to 0x37
// have a row for each. In the library 0x31 reads "Fan Exception", while the program gets the text
// of its own row.
QString CRemoteLogTrans::GetExceptionLogMinorType(int minor) const { return MinorText(kException, minor); }

// Covers the longest and most scattered range of device codes, from 0x41 to 0x211B, with wide gaps
// between the groups. Codes in a gap are normal input and give an empty string, so the range
// cannot be checked with a pair of bounds.
QString CRemoteLogTrans::GetOperationLogMinorType(int minor) const { return MinorText(kOperation, minor); }

// The codes up to 0x47 are carried by the library alone, so 0x03 is "Decoder Stop Watchdog" there
// and empty in the program. From 0xA1 on the two builds share part of the rows, for example "HDD
// Information" for 0xA1 itself.
QString CRemoteLogTrans::GetInformaionLogMinorType(int minor) const { return MinorText(kInformation, minor); }

// The counterpart of GetLogMinorType for alarm hosts. It takes the major as a parameter and needs
// no switch, because the major goes directly into the key; 0 or 5 match no row and give an empty
// string. The alarm host rows are all marked kLibrary, so in the program build this method returns
// an empty string for every code. To show these texts there, the rows would have to be marked
// kBoth.
QString CRemoteLogTrans::AlarmHostMinorText(int major, int minor) {
    // Naming the family is the sole difference from the device path. Operation 0x41 is "KeySwitch
    // SetupAlarm" here and "Turn On" through GetOperationLogMinorType; the test for negative codes
    // and the translation are shared.
    return FamilyMinorText(kAlarmHostFamily, major, minor);
}

}  // namespace KELO_CORE_NS
