#ifndef YK_CONFIG_PAGES_ZHV_ZHVSERVERRULES_H
#define YK_CONFIG_PAGES_ZHV_ZHVSERVERRULES_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <QString>

#include "CStreamCfgBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The fields the ZHV server window reads and writes, where the device lays
// them out.
static_assert(sizeof(NET_DVR_DEVICECFG_V40) == 180, "device parameters are 180 bytes");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, sSerialNumber) == 44, "serial at 44");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareVersion) == 92, "software version at 92");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareBuildDate) == 96, "build date at 96");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, byChanNum) == 124, "channel count at 124");
static_assert(sizeof(NET_DVR_NETCFG_V30) == 1956, "network parameters are 1956 bytes");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet) + offsetof(NET_DVR_ETHERNET_V30, address) == 4,
              "first interface address at 4");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet) + offsetof(NET_DVR_ETHERNET_V30, devicePort) == 296,
              "first interface port at 296");
static_assert(sizeof(NET_DVR_USER_V30) == 25348, "user table is 25348 bytes");
static_assert(offsetof(NET_DVR_USER_V30, struUser) == 4, "first user at 4");
static_assert(sizeof(NET_DVR_USER_INFO_V30) == 792, "user record is 792 bytes");
static_assert(offsetof(NET_DVR_USER_INFO_V30, sPassword) == 32, "password 32 bytes into the record");
static_assert(sizeof(NET_DVR_COMPRESSIONCFG_V30) == 116, "compression parameters are 116 bytes");
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara) +
                      offsetof(NET_DVR_COMPRESSION_INFO_V30, byResolution) ==
                  5,
              "resolution at 5");
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara) +
                      offsetof(NET_DVR_COMPRESSION_INFO_V30, dwVideoBitrate) ==
                  8,
              "bitrate at 8");
static_assert(offsetof(NET_DVR_COMPRESSIONCFG_V30, struNormHighRecordPara) +
                      offsetof(NET_DVR_COMPRESSION_INFO_V30, dwVideoFrameRate) ==
                  12,
              "frame rate at 12");

// What the ZHV server window shows of its records and what its three
// Apply buttons write back, without widgets. Texts are translated in the
// window's context.
namespace ZHVServerRules {

constexpr int kPasswordBytes = 16;
constexpr int kAddressBytes = 16;
constexpr int kCustomBitrateMin = 32;
constexpr int kCustomBitrateMax = 8192;
constexpr int kPortMin = 2000;
constexpr int kPortMax = 65535;
// The item data of the custom bitrate item and of "More".
constexpr int kCustomCode = -1;
constexpr int kMoreCode = -1;
constexpr uint32_t kCustomBitrateFlag = 0x80000000u;

// "V2.2.4 build 241210": three parts when the version's top byte is set,
// two (upper and lower half) otherwise.
QString VersionText(const NET_DVR_DEVICECFG_V40& device);
// The serial as the device gave it, up to its first zero, never past its
// 48 bytes.
QString SerialText(const NET_DVR_DEVICECFG_V40& device);

// Frame-rate code -> text ("25" for 0; the codes do not rise with the rate).
const std::map<int, QString>& FrameRateTable();
// Bitrate code -> text, the custom row (-1) first.
const std::map<int, QString>& MaxBitRateTable();

struct SItem {
    QString text;
    int code = 0;
    bool operator==(const SItem& other) const { return text == other.text && code == other.code; }
};
// The four lists of the video-quality page, in the order they are shown.
struct SQualityLists {
    std::vector<SItem> resolutions;      // the known quality codes, then "More"
    std::vector<SItem> moreResolutions;  // the larger resolutions the device offers
    std::vector<SItem> frameRates;
    std::vector<SItem> bitrates;  // the custom item, then the presets in range
};
// The lists as the encoding options offer them, in the capability's order;
// codes the page does not know add nothing.
SQualityLists QualityLists(const _tagIPCEncodeParameters& options);
QString CustomBitrateText();

// The bitrate word: a preset code, or bit 31 with the rate in kbps in bits
// 10-30.
uint32_t CustomBitrateWord(int kbps);
bool IsCustomBitrate(uint32_t word);
int CustomBitrateKbps(uint32_t word);

// What the video-quality page selects for the stored record.
struct SQualityShown {
    int resolution = 0;
    int frameRate = 0;
    uint32_t bitrate = 0;
    bool custom = false;
    QString customText;  // the custom rate in kbps when `custom`
};
SQualityShown ShowQuality(const NET_DVR_COMPRESSIONCFG_V30& record);

// What the operator chose on the video-quality page; a list without a
// current item says so with its flag.
struct SQualityChoice {
    int resolution = 0;
    bool hasMoreResolution = false;
    int moreResolution = 0;
    bool hasFrameRate = false;
    int frameRate = 0;
    int bitrate = 0;
    QString customText;
};
bool CustomBitrateValid(const QString& text);
// Into the first compression record: the resolution (from the second list
// for "More", 0 when it has no current item), the bitrate word and the
// frame rate. A frame-rate list without a current item keeps the stored
// code, which the device may use without the page offering it.
void WriteQuality(NET_DVR_COMPRESSIONCFG_V30& record, const SQualityChoice& choice);

enum class EUserCheck { Ok, EmptyPassword, ApostropheInPassword, ApostropheInConfirmation, PasswordTooLong, Mismatch };
// The first rule the two texts break, in the order the operator meets them;
// the texts are taken as typed.
EUserCheck CheckUser(const QString& password, const QString& confirmation);
// The field the failure is shown at: true for the confirmation.
bool AtConfirmation(EUserCheck check);
QString UserCheckText(EUserCheck check);

// The first user's name and password as the device stores them.
QString UserName(const NET_DVR_USER_V30& users);
QString UserPassword(const NET_DVR_USER_V30& users);
// The password's UTF-8 bytes, NUL-padded, over the first user's password;
// nothing else of the table changes. A password CheckUser passed fits.
void WritePassword(NET_DVR_USER_V30& users, const QString& password);

bool PortValid(const QString& text);
QString AddressText(const NET_DVR_NETCFG_V30& network);
QString PortText(const NET_DVR_NETCFG_V30& network);
// The trimmed address (ASCII, at most 16 bytes, NUL-padded) and port of the
// first interface.
void WriteNetwork(NET_DVR_NETCFG_V30& network, const QString& address, const QString& port);

}  // namespace ZHVServerRules

}  // namespace YKConfig

#endif
