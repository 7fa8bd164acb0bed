/*
 * Turns an SDK error code into display text by searching two code-to-text tables in turn. The
 * shared table holds source texts only: QT_TRANSLATE_NOOP marks each literal for the translation
 * tools under the context "QObject" and leaves it unchanged, so the translating is left to the
 * lookup. A catalogue finds an entry by context and exact source text, so rewording a literal
 * here, even its spacing, loses its translation until the catalogues follow. The codes have gaps,
 * such as 5, 51, 65 to 68 and 223 to 400, so an entry is found by its code and not by its index.
 */
#ifndef KELO_UI_PUBLIC_NETSDKERRORTEXTS_H
#define KELO_UI_PUBLIC_NETSDKERRORTEXTS_H

#include "Public/TranslatedTextTable.h"

// The network device SDK's error texts that the program and the library word
// alike. Each build keeps the texts it words its own way, and the codes only
// it explains, in a table of its own that is looked up first.
inline const TranslatedText kNetSdkSharedErrorTexts[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Username and password error. Please check the username or password.")},
    {2, QT_TRANSLATE_NOOP(
            "QObject",
            "No privilege. The registered user has no permission to perform the current operation of the device.")},
    {3,
     QT_TRANSLATE_NOOP(
         "QObject", "SDK is uninitialized. Please call the ROV_OVO_Dazo() interface before calling other interfaces.")},
    {4, QT_TRANSLATE_NOOP(
            "QObject",
            "Channel number error. The device doesn't have corresponded channel, or this channel has been disabled.")},
    {6, QT_TRANSLATE_NOOP("QObject", "Version not match between SDK and device.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Failed to connect to the device.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Failed to send data to the device.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Failed to receive the data from the device.")},
    {10, QT_TRANSLATE_NOOP("QObject", "Due to a busy device or network, response to the request timeout.")},
    {11, QT_TRANSLATE_NOOP(
             "QObject",
             "The data transmitted is incorrect. The data send to equipment or received from the device error.")},
    {12, QT_TRANSLATE_NOOP("QObject", "The called order error.")},
    {13, QT_TRANSLATE_NOOP(
             "QObject",
             "No privilege. The registered user has no permission to perform the current operation of the device.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Device command time out.")},
    {15, QT_TRANSLATE_NOOP(
             "QObject",
             "Serial port number error. When send data to the serial port, the specified serial port does not exist.")},
    {16, QT_TRANSLATE_NOOP("QObject", "Alarm port number error.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Parameter error.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Channel is in error status.")},
    {19, QT_TRANSLATE_NOOP("QObject", "There is no hard disk.")},
    {20, QT_TRANSLATE_NOOP("QObject", "HDD number error. The HDD number does not exist when format the HDD.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Device hark disk is full.")},
    {22, QT_TRANSLATE_NOOP("QObject", "Device HDD error.")},
    {23, QT_TRANSLATE_NOOP("QObject", "Device doesn't support this function.")},
    {24, QT_TRANSLATE_NOOP("QObject", "Device is busy. Multi-decoder-dedicated.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Failed to modify in the device.")},
    {26, QT_TRANSLATE_NOOP("QObject", "The password inputting format is not correct.")},
    {27, QT_TRANSLATE_NOOP("QObject", "Hard disk is formatting, operation cannot be done.")},
    {28, QT_TRANSLATE_NOOP("QObject", "Resources allocation error. Device's memory may be not enough.")},
    {29, QT_TRANSLATE_NOOP("QObject", "Device operation failed.")},
    {30,
     QT_TRANSLATE_NOOP(
         "QObject",
         "The software failed to capture voice or open audio output while doing voice talk or voice broadcasting.")},
    {31, QT_TRANSLATE_NOOP("QObject", "Device is doing voice talk  with other client software.")},
    {32, QT_TRANSLATE_NOOP("QObject", "Time input is not correct.")},
    {33, QT_TRANSLATE_NOOP("QObject", "There is no appointed file when playback.")},
    {34, QT_TRANSLATE_NOOP("QObject", "Failed to create a file.")},
    {35, QT_TRANSLATE_NOOP("QObject", "Failed to open a file.")},
    {36, QT_TRANSLATE_NOOP("QObject", "The last operation is not finished.")},
    {37, QT_TRANSLATE_NOOP("QObject", "Failed to get the current play time.")},
    {38, QT_TRANSLATE_NOOP("QObject", "Failed to play.")},
    {39, QT_TRANSLATE_NOOP("QObject", "The file input format is not correct.")},
    {40, QT_TRANSLATE_NOOP("QObject", "The path is error.")},
    {41, QT_TRANSLATE_NOOP("QObject", "Resources allocation error. PC's memory may be not enough.")},
    {42, QT_TRANSLATE_NOOP(
             "QObject", "Sound card mode error. The audio play mode in use does not match the one in configuration.")},
    {43, QT_TRANSLATE_NOOP("QObject", "Buffer is not enough.")},
    {44, QT_TRANSLATE_NOOP("QObject", "Failed to establish socket.")},
    {45, QT_TRANSLATE_NOOP("QObject", "Failed to set socket.")},
    {46, QT_TRANSLATE_NOOP("QObject",
                           "The number of registration connections or the number of  preview connections exceeds the "
                           "maximum number of SDK supports.")},
    {47, QT_TRANSLATE_NOOP("QObject", "The user does not exist. Registered User ID has written off or not available.")},
    {48, QT_TRANSLATE_NOOP("QObject", "Failed to write on the device's flash during upgrade.")},
    {49, QT_TRANSLATE_NOOP("QObject", "Failed to upgrade device.")},
    {50, QT_TRANSLATE_NOOP("QObject", "The decode card is initialed.")},
    {52, QT_TRANSLATE_NOOP("QObject", "The number of login users has reached the maximum number.")},
    {53, QT_TRANSLATE_NOOP("QObject", "Failed to get the local PC's IP or MAC.")},
    {54, QT_TRANSLATE_NOOP("QObject", "The channel of the device did not start coding.")},
    {55, QT_TRANSLATE_NOOP("QObject", "IP address does not match.")},
    {56, QT_TRANSLATE_NOOP("QObject", "MAC address does not match.")},
    {57, QT_TRANSLATE_NOOP("QObject",
                           "Language mismatch. Language of the firmware does not match the language of the device.")},
    {58, QT_TRANSLATE_NOOP("QObject", "The number of play channel has reached the maximum number.")},
    {59, QT_TRANSLATE_NOOP("QObject", "There is no enough space to backup file.")},
    {60, QT_TRANSLATE_NOOP("QObject", "There is no backup device.")},
    {61, QT_TRANSLATE_NOOP("QObject", "The bits of picture does not match.")},
    {62, QT_TRANSLATE_NOOP("QObject", "The dimension is over 128*256.")},
    {63, QT_TRANSLATE_NOOP("QObject", "The size of picture is over 100K.")},
    {64, QT_TRANSLATE_NOOP("QObject", "Failed to load to the current directory Player SDK.")},
    {69, QT_TRANSLATE_NOOP("QObject", "Sound card is used exclusively by other application.")},
    {70, QT_TRANSLATE_NOOP("QObject", "Failed to join the multicast group.")},
    {71, QT_TRANSLATE_NOOP("QObject", "Failed to create log file.")},
    {72, QT_TRANSLATE_NOOP("QObject", "Failed to bind socket.")},
    {73, QT_TRANSLATE_NOOP("QObject", "Socket is closed.")},
    {74, QT_TRANSLATE_NOOP("QObject", "The user ID is operating.")},
    {75, QT_TRANSLATE_NOOP("QObject", "Failed to listen.")},
    {76, QT_TRANSLATE_NOOP("QObject", "SDK program exception.")},
    {77, QT_TRANSLATE_NOOP("QObject", "Write file failed.")},
    {78, QT_TRANSLATE_NOOP("QObject", "Formating read-only HDD is forbidden.")},
    {79, QT_TRANSLATE_NOOP("QObject",
                           "There exist a user with the same name as in the remote user configuration structures.")},
    {80, QT_TRANSLATE_NOOP("QObject", "Device model does not match when importing parameters.")},
    {81, QT_TRANSLATE_NOOP("QObject", "The language does not match when importing parameters.")},
    {82, QT_TRANSLATE_NOOP("QObject", "The software version does not match when importing parameter.")},
    {83, QT_TRANSLATE_NOOP("QObject", "IP channel isn't online when previewing.")},
    {87, QT_TRANSLATE_NOOP("QObject", "This record file insert the record label to limit.")},
    {200, QT_TRANSLATE_NOOP("QObject", "Existing name.")},
    {201, QT_TRANSLATE_NOOP("QObject", "Number of arrays has reached its limit.")},
    {202, QT_TRANSLATE_NOOP("QObject", "Number of virtual disks has reached its limit.")},
    {203, QT_TRANSLATE_NOOP("QObject", "Virtual disk slot is full.")},
    {204, QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is with error status.")},
    {205, QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is specified as spare drive.")},
    {206, QT_TRANSLATE_NOOP("QObject", "Physical disk for rebuilding array is not idle.")},
    {207, QT_TRANSLATE_NOOP("QObject", "Unable to migrate from the current array type to the new array type.")},
    {208, QT_TRANSLATE_NOOP("QObject", "The migration operation has been paused.")},
    {209, QT_TRANSLATE_NOOP("QObject", "The migration operation has been canceled.")},
    {210, QT_TRANSLATE_NOOP("QObject", "Operation failed! Please delete the virtual disk existed in the array first.")},
    {211, QT_TRANSLATE_NOOP("QObject", "Target physical disk is part of the virtual disk and is functional.")},
    {212, QT_TRANSLATE_NOOP("QObject", "Specified physical disk is assigned to a virtual disk.")},
    {213, QT_TRANSLATE_NOOP("QObject", "Number of physical disks doesn't fit the specified RAID level.")},
    {214, QT_TRANSLATE_NOOP("QObject", "Specified virtual disk is functional.")},
    {215, QT_TRANSLATE_NOOP("QObject", "BGA is running.")},
    {216, QT_TRANSLATE_NOOP("QObject", "Can not create virtual disk with ATAPI drive.")},
    {217, QT_TRANSLATE_NOOP("QObject", "Migration is not necessary.")},
    {218, QT_TRANSLATE_NOOP("QObject", "Physical disks are not of the same type.")},
    {219, QT_TRANSLATE_NOOP("QObject", "No virtual disk exist on the specified array.")},
    {220, QT_TRANSLATE_NOOP("QObject", "Disk space is too small to be assigned as spare drive.")},
    {221, QT_TRANSLATE_NOOP("QObject", "Disk is already assigned as a spare drive for an array.")},
    {222, QT_TRANSLATE_NOOP("QObject", "Disk is missing from an array.")},
    {401, QT_TRANSLATE_NOOP("QObject", "Not enough permissions.")},
};

// The translated text of an SDK error code: the build's own wording first,
// then the shared one; empty when neither has the code.
template <std::size_t N>
QString NetSdkErrorTextOf(const TranslatedText (&own)[N], int64_t code) {
    // The table is taken by reference to an array, so its length N is deduced and no count can get
    // out of step with it; a pointer to a table does not compile here. Passing the build's own
    // table first lets it override single entries: if it words code 7 itself, that text is
    // returned and the shared "Failed to connect to the device." is not looked up.
    const QString text = TranslatedTextOf(own, code);
    // An empty text is the only sign of a miss, so an own entry whose text comes out empty cannot
    // silence a shared one: the shared wording is returned instead. Code 401 absent from the own
    // table falls through to "Not enough permissions.", while code 5, which the shared table lacks
    // too, ends empty. A caller that must show something for every code has to test for the empty
    // result and supply its own fallback.
    return text.isEmpty() ? TranslatedTextOf(kNetSdkSharedErrorTexts, code) : text;
}

#endif
