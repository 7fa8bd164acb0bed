#ifndef YK_CONFIG_PAGES_DECODER_DECODERCONFIGRULES_H
#define YK_CONFIG_PAGES_DECODER_DECODERCONFIGRULES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// What the decoder window makes of its device without widgets: the texts of
// its information page, the type it holds for the device, which tree items
// a device and its capabilities leave out, and which page an item opens.
namespace DecoderConfigRules {

// Offsets the window relies on in the 180-byte device parameters.
static_assert(sizeof(NET_DVR_DEVICECFG_V40) == 180, "device parameters are 180 bytes");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, sSerialNumber) == 44, "serial at 44");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwSoftwareVersion) == 92, "software version at 92");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwDSPSoftwareVersion) == 100, "encoder version at 100");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwPanelVersion) == 108, "panel version at 108");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, byAlarmInPortNum) == 116, "alarm inputs at 116");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, byChanNum) == 124, "channels at 124");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, wDevType) == 138, "device type at 138");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, byDevTypeName) == 140, "type name at 140");

// The device types that change what the window offers.
constexpr int kTypeNoSerialPorts = 201;
constexpr int kTypeUnsetDevice = 255;
constexpr int kTypeGuessedDecoder = 701;

// "V1.2 build 230405" for a version word whose top byte is 0,
// "V1.2.3 build 230405" otherwise.
QString SoftwareVersionText(uint32_t version, uint32_t buildDate);
// Empty unless both the version and its build date are given.
QString EncoderVersionText(uint32_t version, uint32_t buildDate);
QString PanelVersionText(uint32_t version);
QString HardwareVersionText(uint32_t version);

// The fixed text fields as the device gave them, cut at their first zero
// byte and never read past the field: a full field has no terminator.
QByteArray SerialNumberBytes(const NET_DVR_DEVICECFG_V40& device);
QByteArray TypeNameBytes(const NET_DVR_DEVICECFG_V40& device);

// The device type the window works with: a device that reports 255 and
// whose serial carries "64" at its fourth and fifth characters is a 701
// decoder; every other type stays. The record itself keeps what the device
// said, so saving it never writes the guess back.
int HeldDeviceType(const NET_DVR_DEVICECFG_V40& device);

// A tree item (item, group), or a whole group when `item` is -1.
struct STreeItem {
    int item = 0;
    int group = 0;
    bool operator==(const STreeItem& other) const { return item == other.item && group == other.group; }
};

// What the window knows of the device once its parameters are read.
struct SLoadedDevice {
    int deviceType = 0;   // the hub's device type
    bool matrixBoard = false;
    int alarmInputs = 0;
    int alarmOutputs = 0;
};

// What the capability documents and the decoder's own record say.
struct SParsedDevice {
    int notSupportLogSearch = 0;
    bool autoRebootSupported = true;
    unsigned int rs485Count = 0;
};

// The items a loaded device does without, in the order they are taken out.
std::vector<STreeItem> HiddenAtLoad(const SLoadedDevice& device);
// The items its capabilities leave out once they are parsed.
std::vector<STreeItem> HiddenAfterParse(const SParsedDevice& device);
// Whether the general page lets the operator change the device number.
bool DeviceNumberEditable(const SLoadedDevice& device);
// Whether the information page shows the channel and alarm counts.
bool ShowsCounts(const SLoadedDevice& device);

enum class EDecoderPage {
    Status,
    General,
    Time,
    Maintenance,
    RS232,
    RS485,
    Log,
    AutoReboot,
    User,
    NetworkGeneral,
    DDNS,
    NetworkAdvance,
    Exception,
    Alarm,
};

struct SDecoderPageRow {
    int group = 0;
    int item = 0;
    EDecoderPage page = EDecoderPage::Status;
    // Untranslated, in the window's translation context.
    const char* header = nullptr;
    // Made by the window on its first visit rather than built into its form.
    bool shared = false;
};

const std::vector<SDecoderPageRow>& PageRows();
// The page a tree click opens: a group click (parent -1) opens the group's
// item 0. Null for a pair the window has no page for.
const SDecoderPageRow* FindPage(int iID, int iParentID);

}  // namespace DecoderConfigRules

}  // namespace YKConfig

#endif
