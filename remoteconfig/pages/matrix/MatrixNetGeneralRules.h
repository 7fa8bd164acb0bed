#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXNETGENERALRULES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXNETGENERALRULES_H

#include <cstddef>
#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// What the matrix's general network page makes of the matrix's network
// parameters without widgets: the form it shows, its checks and the bytes
// an Apply sends. Everything the form does not edit is carried unchanged.
namespace MatrixNetGeneralRules {

static_assert(sizeof(NET_DVR_NETCFG_V30) == 1956, "network parameters are 1956 bytes");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].address.sIpV4) == 4, "address at 4");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].mask.sIpV4) == 148, "mask at 148");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].dwNetInterface) == 292, "NIC type at 292");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].devicePort) == 296, "port at 296");
static_assert(offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].mac) == 300, "MAC at 300");
static_assert(offsetof(NET_DVR_NETCFG_V30, httpPortNo) == 1406, "HTTP port at 1406");
static_assert(offsetof(NET_DVR_NETCFG_V30, gateway.sIpV4) == 1552, "gateway at 1552");

// The NIC type combo's items in order: text (untranslated, the form's
// context) and the type word it stands for.
struct SNicItem {
    const char* text;
    int type;
};
const std::vector<SNicItem>& NicItems();
// The item showing this type; -1 when none does.
int NicItemOf(DWORD type);

// The form's texts as the page shows them; `nicItem` is the combo row.
struct SForm {
    int nicItem = -1;
    QString ip;
    QString port;
    QString mask;
    QString gateway;
    QString mac;
    QString httpPort;
};
SForm FormOf(const NET_DVR_NETCFG_V30& net);

// The checked fields in form order.
enum EField { kNoField = -1, kFieldIp = 0, kFieldPort, kFieldMask, kFieldGateway };
// The first refused field and its message (translated); kNoField and an
// empty message when all pass. Texts are trimmed before they are judged.
// The hidden HTTP port is not judged: the user cannot see or change it,
// and it is sent back as it was read.
struct SCheck {
    EField field = kNoField;
    QString message;
};
SCheck Check(const SForm& form);

// Writes an accepted form into a copy of the record as read: address,
// mask, gateway and device port. The NIC type and the HTTP port are the
// device's and stay as read. False, with the record untouched, for a form
// Check refuses.
bool Fill(const SForm& form, NET_DVR_NETCFG_V30* net);

// Whether an Apply has anything to send.
bool Differs(const NET_DVR_NETCFG_V30& a, const NET_DVR_NETCFG_V30& b);

}  // namespace MatrixNetGeneralRules

}  // namespace YKConfig

#endif
