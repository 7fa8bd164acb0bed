#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXSUBSYSTEMRULES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXSUBSYSTEMRULES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "XRNetSDK.h"
#include "YKRemConfigApi.h"

class QWidget;

namespace YKConfig {

// What the matrix window and its address dialog make of the matrix's
// records without widgets: the rows of each board table, the login and the
// show request of a board's own window, the dialog's checks and the bytes
// it writes back.
namespace MatrixSubsystemRules {

static_assert(sizeof(NET_DVR_ALLSUBSYSTEMINFO_V40) == 87852, "all subsystems are 87852 bytes");
static_assert(sizeof(NET_DVR_SUBSYSTEMINFO_V40) == 732, "a subsystem is 732 bytes");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, bySlotNum) == 3, "slot at 3");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, struSubSystemIP) == 8, "address at 8");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, struSubSystemIPMask) == 152, "mask at 152");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, struGatewayIpAddr) == 296, "gateway at 296");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, wSubSystemPort) == 440, "port at 440");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, sUserName) == 448, "user at 448");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, sPassword) == 480, "password at 480");
static_assert(offsetof(NET_DVR_SUBSYSTEMINFO_V40, sSerialNumber) == 624, "serial at 624");
static_assert(sizeof(NET_DVR_NETCFG_V30) == 1956, "network parameters are 1956 bytes");
static_assert(offsetof(NET_DVR_NETCFG_V30, gateway) == 1552, "gateway at 1552");
static_assert(sizeof(tagNET_DVR_NATASSOCIATECFG) == 3980, "NAT association is 3980 bytes");
static_assert(offsetof(tagNET_DVR_NATASSOCIATECFG, natEnabled) == 3916, "NAT switch at 3916");

// The tree items of the window, which are also its tables.
enum EItem { kMainPanel = 0, kEncoders = 1, kDecoders = 2, kAlarms = 3, kServers = 4, kItemCount = 5 };
constexpr int kTypeDecoder = 1;
constexpr int kTypeEncoder = 2;
constexpr int kTypeAlarm = 6;
constexpr int kTypeServer = 12;
constexpr int kRecordCount = NET_DVR_MAX_SUBSYSTEM_NUM_V40;
constexpr int kColumnCount = 6;

// The subsystem type a table lists; -1 for the main panel and other items.
int TypeOfItem(int item);
// The caption above the table, untranslated (the window's context); null
// for an item that is none.
const char* CaptionOfItem(int item);
// The column headers, untranslated, and their widths.
const std::vector<const char*>& ColumnHeaders();
const std::vector<int>& ColumnWidths();

// One table row: the running number, the record it shows (-1 for the
// main panel) and the five texts of the columns after the number.
struct SRow {
    int number = 0;
    int record = -1;
    QString ip;
    QString port;
    QString mask;
    QString gateway;
    QString serial;
};

// A fixed text field as the device gave it: cut at its first zero byte and
// never read past the field, so a full field has no terminator.
QByteArray FieldBytes(const void* field, std::size_t width);
// The same converted with the device codec.
QString FieldText(const void* field, std::size_t width);

// The rows of the records whose type byte is `type`, numbered from 1 in
// record order over the rows shown.
std::vector<SRow> SubsystemRows(const NET_DVR_ALLSUBSYSTEMINFO_V40& all, int type);
// The main panel's one row from its network and device parameters.
SRow PanelRow(const NET_DVR_NETCFG_V30& net, const NET_DVR_DEVICECFG_V40& device);
// The tree items ShowFrame takes out for these record counts.
std::vector<int> HiddenItems(int alarmRecords, int serverRecords);
// A double-click leaves the address alone while NAT is both supported and
// on: the boards' addresses then belong to the NAT page.
bool NatHoldsAddresses(const tagNET_DVR_VIDEOPLATFORM_ABILITY_V40& ability, const tagNET_DVR_NATASSOCIATECFG& nat);
// A record index a row may carry: one of the 120 records.
bool IsRecordIndex(int index);

// The board's login, each text cut inside its field.
struct SBoardLogin {
    std::string address;
    uint16_t port = 0;
    std::string user;
    std::string password;
};
SBoardLogin BoardLogin(const NET_DVR_SUBSYSTEMINFO_V40& record);
// The request for the board's own window, nested in the matrix window.
tagYKRemDeviceCongfigIn NestedInput(const NET_DVR_SUBSYSTEMINFO_V40& record, QWidget* parent, int matrixLogin);

// ---- the address dialog ----

// The fields of the dialog in form order.
enum EField { kNoField = -1, kFieldIp = 0, kFieldPort, kFieldMask, kFieldGateway };
struct SAddressForm {
    QString ip;
    QString port;
    QString mask;
    QString gateway;
};
// What the dialog shows of a record.
SAddressForm FormOf(const NET_DVR_SUBSYSTEMINFO_V40& record);
// The first refused field in form order and its message (translated);
// kNoField and an empty message when all pass.
struct SCheck {
    EField field = kNoField;
    QString message;
};
SCheck Check(const SAddressForm& form);
// Writes an accepted form into the record: port, then the three texts into
// the first 16 bytes of their address records. False, with the record
// untouched, for a form Check refuses.
bool Write(const SAddressForm& form, NET_DVR_SUBSYSTEMINFO_V40* record);

// ---- every board readdressed at once ----

// The boards the batch gives addresses, in the order they are numbered.
constexpr int kBatchTypes[] = {kTypeEncoder, kTypeDecoder, kTypeAlarm, kTypeServer};
// The bytes of each address record the batch clears before its text.
constexpr std::size_t kBatchTextBytes = 64;

// How many addresses the range must hold: the platform's own count or, when
// it reports fewer (or was never read), the records the batch will address.
int BatchRecordCount(const NET_DVR_ALLSUBSYSTEMINFO_V40& all);
int RequiredAddresses(int abilityCount, const NET_DVR_ALLSUBSYSTEMINFO_V40& all);

// The batch dialog's fields in form order.
enum EBatchField { kNoBatchField = -1, kBatchStart = 0, kBatchEnd, kBatchPort, kBatchMask, kBatchGateway };
struct SBatchForm {
    QString startIp;
    QString endIp;
    QString port;
    QString mask;
    QString gateway;
};
struct SBatchCheck {
    EBatchField field = kNoBatchField;
    QString message;
};
// The dialog's checks in order against `required` addresses; the first
// refusal with its translated message.
SBatchCheck CheckBatch(const SBatchForm& form, int required);
// The port the dialog reads from its field: 0 when it is no number.
int BatchPort(const SBatchForm& form);

// While the start address is typed, the end address and the gateway follow
// it: a text without exactly three dots is copied into both; with three,
// both get its first three parts each ended by "." unless both already hold
// three dots. False, both untouched, when nothing follows.
bool FollowStartAddress(const QString& start, QString* end, QString* gateway);

// What an accepted dialog leaves with the NAT page.
struct SBatch {
    QString startIp;
    QString endIp;
    QString mask;
    QString gateway;
    int port = 0;
};
// Gives every record of `type` the next address from `octet` on, the
// batch's port, mask and gateway; returns the octet after the last one.
int SetSubsys(const SBatch& batch, int type, int octet, NET_DVR_ALLSUBSYSTEMINFO_V40* all);
// Whether every record the batch addresses gets a last part within the
// accepted end address and at most 254.
bool BatchFits(const SBatch& batch, const NET_DVR_ALLSUBSYSTEMINFO_V40& all);
// The whole batch in type order; false, with the records untouched, when it
// does not fit.
bool AssignBatch(const SBatch& batch, NET_DVR_ALLSUBSYSTEMINFO_V40* all);

}  // namespace MatrixSubsystemRules

}  // namespace YKConfig

#endif
