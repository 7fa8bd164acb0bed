#ifndef YK_CONFIG_PAGES_MATRIX_MATRIXNATRULES_H
#define YK_CONFIG_PAGES_MATRIX_MATRIXNATRULES_H

#include <array>
#include <cstddef>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// What the matrix's NAT page makes of its NAT association record without
// widgets: the eight address texts it shows, their checks in form order and
// the bytes Apply writes back.
namespace MatrixNatRules {

// The record carries two network-parameter blocks, NAT1 then NAT2, in the
// room before the switch; the page touches only five 16-byte texts of each.
constexpr std::size_t kNatRecordBytes = 3980;
constexpr std::size_t kBlockBytes = sizeof(NET_DVR_NETCFG_V30);
constexpr std::size_t kFirstBlock = offsetof(tagNET_DVR_NATASSOCIATECFG, struNatIpAddress);
constexpr std::size_t kEnableOffset = offsetof(tagNET_DVR_NATASSOCIATECFG, natEnabled);
constexpr std::size_t kTextBytes = 16;
constexpr std::size_t kAddressInBlock = offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].address);
constexpr std::size_t kMaskInBlock = offsetof(NET_DVR_NETCFG_V30, struEtherNet[0].mask);
constexpr std::size_t kInternalAddressInBlock = offsetof(NET_DVR_NETCFG_V30, struEtherNet[1].address);
constexpr std::size_t kInternalMaskInBlock = offsetof(NET_DVR_NETCFG_V30, struEtherNet[1].mask);
constexpr std::size_t kGatewayInBlock = offsetof(NET_DVR_NETCFG_V30, gateway);

static_assert(sizeof(tagNET_DVR_NATASSOCIATECFG) == kNatRecordBytes, "NAT association is 3980 bytes");
static_assert(kFirstBlock == 4, "NAT1 block at 4");
static_assert(sizeof(static_cast<tagNET_DVR_NATASSOCIATECFG*>(nullptr)->struNatIpAddress) == 2 * kBlockBytes,
              "two network blocks before the switch");
static_assert(offsetof(tagNET_DVR_NATASSOCIATECFG, struNatIpAddress[1]) == 1960, "NAT2 block at 1960");
static_assert(kBlockBytes == 1956, "a network block is 1956 bytes");
static_assert(kFirstBlock + kBlockBytes == 1960, "NAT2 block at 1960");
static_assert(kEnableOffset == 3916, "NAT switch at 3916");
static_assert(kAddressInBlock == 4, "NAT address at 4 of a block");
static_assert(kMaskInBlock == 148, "NAT mask at 148 of a block");
static_assert(kInternalAddressInBlock == 308, "internal address at 308 of a block");
static_assert(kInternalMaskInBlock == 452, "internal mask at 452 of a block");
static_assert(kGatewayInBlock == 1552, "gateway at 1552 of a block");

// The page's fields in form order, which is also the order of the checks.
enum EField {
    kNoField = -1,
    kNat1Ip = 0,
    kNat1Mask,
    kNat1Gateway,
    kNat2Ip,
    kNat2Mask,
    kNat2Gateway,
    kInternalIp,
    kInternalMask,
    kFieldCount
};
using SForm = std::array<QString, kFieldCount>;

// The absolute offset of a field's 16-byte text in NAT block 0 or 1.
std::size_t TextOffset(EField field, int block);

// NAT counts as on only for the enable byte 1.
bool IsOn(const tagNET_DVR_NATASSOCIATECFG& nat);
// The eight texts the page shows, each cut at its first zero byte and never
// read past its 16 bytes; the internal address from the NAT1 block.
SForm FormOf(const tagNET_DVR_NATASSOCIATECFG& nat);

// The first refused field (texts trimmed) and its translated message;
// kNoField and an empty message when all pass. A part with a leading zero
// is refused at its field.
struct SCheck {
    EField field = kNoField;
    QString message;
};
SCheck Check(const SForm& form);

// What Apply makes of the record: size 3980 and the enable byte; with NAT on
// also the eight texts (trimmed, each text cleared first, the internal ones
// into both blocks). False, with the record untouched, when NAT is on and
// Check refuses the form.
bool Apply(const SForm& form, bool natOn, tagNET_DVR_NATASSOCIATECFG* nat);

// Whether two records differ in any of their 3980 bytes.
bool Differs(const tagNET_DVR_NATASSOCIATECFG& a, const tagNET_DVR_NATASSOCIATECFG& b);

}  // namespace MatrixNatRules

}  // namespace YKConfig

#endif
