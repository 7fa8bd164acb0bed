#ifndef YK_CONFIG_PAGES_DECODER_DECODERCONFIGRULES_H
#define YK_CONFIG_PAGES_DECODER_DECODERCONFIGRULES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "DeviceConfig/HostedPageTable.h"
#include "SerialAbility.h"
#include "UserAbility.h"
#include "XRNetSDK.h"
#include "xrnetsdk/NetSdkDecoderSettings.h"

namespace YKConfig {

// What the decoder window makes of its device without widgets: the texts of
// its information page, the type it holds for the device, which tree items
// a device and its capabilities leave out, which page an item opens, and
// for its general, serial, automatic reboot and user pages the record bytes
// behind the controls, the lists the capabilities offer, the checks and
// what Apply writes.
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
static_assert(offsetof(NET_DVR_DEVICECFG_V40, sDVRName) == 4, "device name at 4");
static_assert(offsetof(NET_DVR_DEVICECFG_V40, dwDVRID) == 36, "device number at 36");
static_assert(sizeof(NET_DVR_RS232CFG_V30) == 492, "serial ports are 492 bytes");
static_assert(sizeof(NET_DVR_USER_V30) == 25348, "user table is 25348 bytes");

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
    int deviceType = 0;  // the hub's device type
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

// A page of the window's tree, as the one page table places it.
struct SDecoderPageRow {
    int group = 0;
    int item = 0;
    EHostedPage page = EHostedPage::DecoderStatus;
    // Untranslated, in the window's translation context.
    const char* header = nullptr;
    // Made by the window on its first visit rather than built into its form.
    bool shared = false;
};

// The decoder's places of the page table, in tree order.
const std::vector<SDecoderPageRow>& PageRows();
// The page a tree click opens: a group click (parent -1) opens the group's
// item 0. Null for a pair the window has no page for.
const SDecoderPageRow* FindPage(int iID, int iParentID);

// One entry of a combo box: the text shown (translated where the text is a
// word) and the value it stands for.
struct SComboEntry {
    QString text;
    int value = 0;
    bool operator==(const SComboEntry& other) const { return text == other.text && value == other.value; }
};

// ---- general page ----

constexpr int kDeviceNameBytes = 32;
// The device name in the device code page, as far as the 32-byte field
// holds it (a full field has no terminator): the code page every other
// window reads and writes the same record's name in.
QString DeviceNameText(const NET_DVR_DEVICECFG_V40& device);
// The refusal at the name field for a name the device code page cannot
// hold, else none.
std::optional<QString> DeviceNameRefusal(const QString& name);
// The trimmed text as a device number from 1 to 255; none otherwise.
std::optional<uint32_t> DeviceNumber(const QString& text);
// The refusal at the number field.
QString DeviceNumberRefusal();

// The entries of the modes the device lists, in its order; a value without
// a name adds none.
std::vector<SComboEntry> WorkModeEntries(const std::vector<int>& listed);
std::vector<SComboEntry> DisplayModeEntries(const std::vector<int>& listed);

// What the operator left on the general page.
struct SGeneralForm {
    QString name;
    QString number;
    // The current entries' values of visible combos; none for a combo that
    // is hidden or has no current entry, whose byte stays as read.
    std::optional<int> workMode;
    std::optional<int> displayMode;
};
// The form taken into the working copies: the trimmed name in the device
// code page, as many whole characters as the field holds, zero-filled.
// False, nothing changed, for a number out of range.
bool TakeGeneral(const SGeneralForm& form, NET_DVR_DEVICECFG_V40& device, NET_DVR_DEV_WORK_MODE& mode);
// Whether a successful write of the work mode makes the device reboot: its
// work mode byte changed and the capability says such a change reboots.
bool WorkModeWriteReboots(const NET_DVR_DEV_WORK_MODE& written, const NET_DVR_DEV_WORK_MODE& before,
                          int devWorkModeChange);

// ---- RS-232 page ----

enum class ESerialField { BaudRate, DataBits, StopBits, Parity, FlowControl, WorkMode };
// The entries a port's option tokens give the field, in the device's order;
// a token the field does not know adds none. The value is the index the
// record keeps.
std::vector<SComboEntry> SerialEntries(ESerialField field, const std::vector<std::string>& tokens);
// The lists a parsed serial capability fills, field by field, from its
// first RS-232 port: none at all without an RS-232 part, a port count or a
// port entry (the count never reaches past the entries given). The flow
// control list is given only when it has entries: an empty one leaves the
// combo as it was.
struct SSerialLists {
    bool filled = false;
    std::vector<SComboEntry> baudRate, dataBits, stopBits, parity, workMode;
    std::optional<std::vector<SComboEntry>> flowControl;
};
SSerialLists SerialLists(const SerialAbility& ability);
// The first port's field as the record holds it.
int SerialValue(const NET_DVR_RS232CFG_V30& serial, ESerialField field);
// Sets the first port's field; a field without a current entry (none)
// keeps what the device gave.
void SetSerialValue(NET_DVR_RS232CFG_V30& serial, ESerialField field, std::optional<int> value);
// Whether the first port's work mode differs between the two records.
bool SerialWorkModeChanged(const NET_DVR_RS232CFG_V30& written, const NET_DVR_RS232CFG_V30& before);

// ---- automatic reboot page ----

// A mode byte of 0 is weekly, any other monthly.
bool MonthlyReboot(const NET_DVR_AUTO_REBOOT_CFG& reboot);
// "Monday" to "Sunday" weekly, "1" to "31" monthly, each with its day
// number (1 on) as value.
std::vector<SComboEntry> RebootDayEntries(bool monthly);
// "Days:" monthly, "Week:" weekly.
QString RebootDayLabel(bool monthly);
struct SRebootForm {
    int dayIndex = -1;  // the current entry, -1 for none (the day stays as read)
    QString hour;
    QString minute;
};
// The fields let a number out of range stand while it is typed: an hour
// beyond 23 or a minute beyond 59 is refused before anything is taken. An
// empty field stands for 0.
enum class ERebootRefusal { None, Hour, Minute };
ERebootRefusal CheckReboot(const QString& hour, const QString& minute);
// Day = index + 1, hour and minute as numbers (an empty text gives 0).
void TakeReboot(const SRebootForm& form, NET_DVR_AUTO_REBOOT_CFG& reboot);

// ---- users page ----

constexpr int kUserSlots = NET_DVR_MAX_USERNUM_V30;
constexpr int kUserNameBytes = 32;
constexpr int kLevelGuest = 0;
constexpr int kLevelOperator = 1;
constexpr int kLevelAdministrator = 2;
constexpr int kLevelNone = 255;

// Who the logged-in account is and what it may do: an administrator (level
// 2, or level-less in slot 0) manages every account; an operator, a guest
// or a level-less account elsewhere only sees and changes its own. An
// account of a level the device does not define, and a login name in no
// slot, get no more than their own account: the first sees itself alone,
// the second nothing.
struct SUserView {
    bool allUsers = false;
    int ownSlot = -1;  // the logged-in account's slot, -1 when none
};
SUserView UserView(const NET_DVR_USER_V30& table, const QByteArray& loginName);
// The first slot whose 32 name bytes equal the name's (zero-padded), -1
// for none or an empty name.
int SlotOfName(const NET_DVR_USER_V30& table, const QByteArray& name);
// The slot of a row's name: the text in the device code page, as the
// record would hold it.
int SlotOfRowName(const NET_DVR_USER_V30& table, const QString& name);
// An account's name as the list shows it, in the device code page.
QString UserNameText(const NET_DVR_USER_INFO_V30& user);
bool SlotUsed(const NET_DVR_USER_INFO_V30& user);
int UsedSlots(const NET_DVR_USER_V30& table);
// A level-less device reads "Administrator" in slot 0, "Guest" elsewhere; a
// row just added reads "Guest". Empty for a level the device does not define.
QString LevelText(int level, int slot, bool justAdded);
QString MacText(const NET_DVR_USER_INFO_V30& user);
// Rows written after an add or a modify show a valid IPv6 binding where the
// IPv4 one is "0.0.0.0"; the list built from the table shows IPv4.
QString AddressText(const NET_DVR_USER_INFO_V30& user, bool afterEdit);
// The lowest free slot, -1 when none is free or the list already has a
// capable capability's non-zero `userNum` rows.
int AddSlot(const NET_DVR_USER_V30& table, const UserAbility& ability, int rows);
// Whether accounts have levels on the device: slot 0 has one.
bool LevelsOffered(const NET_DVR_USER_V30& table);
// The dialog's operate type for a modify.
int ModifyMode(bool allUsersView, int slot, int level);
// Remove on a selected row: never in the restricted view, never for "admin".
bool RemoveOffered(bool allUsersView, const QString& rowName);
// A deleted account: every byte zero but the IPv4 text "0.0.0.0".
void ClearUser(NET_DVR_USER_INFO_V30& user);

}  // namespace DecoderConfigRules

}  // namespace YKConfig

#endif
