#include "matrix/MatrixNatRules.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/GuiTextCodec.h"
#include "matrix/MatrixSubsystemRules.h"

namespace YKConfig {

namespace MatrixNatRules {

namespace {

QString NatPageText(const char* text) { return QCoreApplication::translate("YKConfig::CNATConfig", text); }

const char* const kNatGatewayAny = "0.0.0.0";

// The address check takes leading zeros, which the matrix may read as
// octal and which can stretch a text past its 16 bytes: a part written with
// a leading zero, or a text that would not end inside its field, is refused
// like any other bad address of its field.
bool NatFitsText(const QString& text) {
    if (ConvertFromUnicodeQString(text, false).size() >= kTextBytes) {
        return false;
    }
    for (const QString& part : text.split(QLatin1Char('.'))) {
        if (part.size() > 1 && part.startsWith(QLatin1Char('0'))) {
            return false;
        }
    }
    return true;
}

bool NatIsAddress(const QString& text) { return !text.isEmpty() && ParseIp4(text) && NatFitsText(text); }
bool NatIsMask(const QString& text) { return !text.isEmpty() && IsNetMask(text) && NatFitsText(text); }

std::size_t NatInBlock(EField field) {
    switch (field) {
        case kNat1Ip:
        case kNat2Ip:
            return kAddressInBlock;
        case kNat1Mask:
        case kNat2Mask:
            return kMaskInBlock;
        case kNat1Gateway:
        case kNat2Gateway:
            return kGatewayInBlock;
        case kInternalIp:
            return kInternalAddressInBlock;
        default:
            return kInternalMaskInBlock;
    }
}

void NatPutText(tagNET_DVR_NATASSOCIATECFG* nat, std::size_t offset, const std::string& bytes) {
    unsigned char* text = reinterpret_cast<unsigned char*>(nat) + offset;
    std::memset(text, 0, kTextBytes);
    std::memcpy(text, bytes.data(), std::min(bytes.size(), kTextBytes - 1));
}

}  // namespace

std::size_t TextOffset(EField field, int block) {
    return kFirstBlock + kBlockBytes * static_cast<std::size_t>(block == 1 ? 1 : 0) + NatInBlock(field);
}

bool IsOn(const tagNET_DVR_NATASSOCIATECFG& nat) { return nat.natEnabled == 1; }

SForm FormOf(const tagNET_DVR_NATASSOCIATECFG& nat) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&nat);
    SForm form;
    for (int i = 0; i < kFieldCount; ++i) {
        const EField field = static_cast<EField>(i);
        const int block = (field == kNat2Ip || field == kNat2Mask || field == kNat2Gateway) ? 1 : 0;
        form[i] = MatrixSubsystemRules::FieldText(bytes + TextOffset(field, block), kTextBytes);
    }
    return form;
}

SCheck Check(const SForm& raw) {
    SForm form;
    for (int i = 0; i < kFieldCount; ++i) {
        form[i] = raw[i].trimmed();
    }
    SCheck result;
    const auto refuse = [&result](EField field, const QString& message) {
        result.field = field;
        result.message = message;
        return result;
    };
    const QString badIp = NatPageText(QT_TRANSLATE_NOOP("YKConfig::CNATConfig", "IP address is not correct!"));
    const QString badMask = NatPageText(QT_TRANSLATE_NOOP("YKConfig::CNATConfig", "Mask address is not correct!"));
    const auto checkGateway = [&refuse](EField field, const QString& text, SCheck* out) {
        if (text == QLatin1String(kNatGatewayAny)) {
            return true;
        }
        if (text.isEmpty()) {
            *out = refuse(field, NatPageText(QT_TRANSLATE_NOOP("YKConfig::CNATConfig", "Gateway IP cannot be empty.")));
            return false;
        }
        if (!ParseIp4(text) || !NatFitsText(text)) {
            *out = refuse(field, NatPageText(QT_TRANSLATE_NOOP("YKConfig::CNATConfig", "Gateway IP is not correct.")));
            return false;
        }
        return true;
    };
    SCheck failed;
    for (const EField ip : {kNat1Ip, kNat2Ip}) {
        const EField mask = static_cast<EField>(ip + 1);
        const EField gateway = static_cast<EField>(ip + 2);
        if (!NatIsAddress(form[ip])) {
            return refuse(ip, badIp);
        }
        if (!NatIsMask(form[mask])) {
            return refuse(mask, badMask);
        }
        if (!checkGateway(gateway, form[gateway], &failed)) {
            return failed;
        }
    }
    if (form[kNat2Ip] == form[kNat1Ip]) {
        return refuse(kNat2Ip, NatPageText(QT_TRANSLATE_NOOP("YKConfig::CNATConfig",
                                                             "NAT1 and NAT2: IP address can not be the same!")));
    }
    if (!NatIsAddress(form[kInternalIp])) {
        return refuse(kInternalIp, badIp);
    }
    if (!NatIsMask(form[kInternalMask])) {
        return refuse(kInternalMask, badMask);
    }
    return result;
}

bool Apply(const SForm& form, bool natOn, tagNET_DVR_NATASSOCIATECFG* nat) {
    if (nat == nullptr || (natOn && Check(form).field != kNoField)) {
        return false;
    }
    nat->dwSize = static_cast<DWORD>(kNatRecordBytes);
    nat->natEnabled = natOn ? 1 : 0;
    if (!natOn) {
        return true;
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const EField field = static_cast<EField>(i);
        const std::string bytes = ConvertFromUnicodeQString(form[i].trimmed(), false);
        if (field == kInternalIp || field == kInternalMask) {
            NatPutText(nat, TextOffset(field, 0), bytes);
            NatPutText(nat, TextOffset(field, 1), bytes);
        } else {
            const int block = (field == kNat2Ip || field == kNat2Mask || field == kNat2Gateway) ? 1 : 0;
            NatPutText(nat, TextOffset(field, block), bytes);
        }
    }
    return true;
}

bool Differs(const tagNET_DVR_NATASSOCIATECFG& a, const tagNET_DVR_NATASSOCIATECFG& b) {
    return std::memcmp(&a, &b, sizeof(a)) != 0;
}

}  // namespace MatrixNatRules

}  // namespace YKConfig
