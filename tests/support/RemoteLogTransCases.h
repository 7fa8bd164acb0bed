#ifndef KELO_TESTS_SUPPORT_REMOTELOGTRANSCASES_H
#define KELO_TESTS_SUPPORT_REMOTELOGTRANSCASES_H

// The device log texts of both binaries, one table: the program's storage
// server pages and the library's device log pages read the same rows but
// for the codes where they differ.
namespace kelotest {

struct SRemoteLogTextCase {
    int major;
    int minor;
    const char* program;  // the minor text in the program
    const char* library;  // the minor text in the library
};

// clang-format off
inline constexpr SRemoteLogTextCase kRemoteLogTextCases[] = {
    {0, 0x41, "", ""},
    {5, 0x41, "", ""},
    {0, 0, "", ""},
    {1, 1, "Alarm Input", "Alarm Input"},
    {1, 11, "", ""},
    {1, 20, "IP Channel Alarm Starts", ""},
    {1, 21, "IP Channel Alarm Stops", ""},
    {1, 0x36, "", "Sudden Change of Sound Intensity Stops"},
    {2, 44, "", ""},
    {2, 47, "Input/recording resolution mismatch", "Input/recording resolution mismatch"},
    {2, 48, "", "Decoder exception"},
    {2, 49, "shipin zonghe pingtai", "Fan Exception"},
    {2, 52, "shipin zonghe pingtai", "DSP Exception(Buzzer)"},
    {2, 55, "shipin zonghe pingtai", "File Status Execption"},
    {2, 0xBF, "", "Disk Error Information V2"},
    {3, 64, "", ""},
    {3, 65, "Turn On", "Turn On"},
    {3, 147, "shen xun zhuan yong", "shen xun zhuan yong"},
    {3, 150, "Remote Operation: Export Picture File", "Remote Operation: Export Picture File"},
    {3, 0x9A, "", "Remote Operation: Delete HDD"},
    {3, 162, "", "Matrix Switch to Stop Trans Video"},
    {3, 310, "Remote Operation: Operate Tag", "Remote Operation: Operate Tag"},
    {3, 311, "", ""},
    {3, 0x2117, "", "Set Volumn"},
    {3, -1, "", ""},
    {4, 162, "SMART Information", "SMART Information"},
    {4, 170, "", "Server Status Information"},
    {4, 181, "Delete Expired Picture Files", "Delete Expired Picture Files"},
    {4, 0xBE, "", "Buffer State"},
};
// clang-format on

}  // namespace kelotest

#endif
