#include "network/CMSConfigRules.h"

#include <cstddef>
#include <cstring>

#include <QCoreApplication>

#include "Public/AddressValidate.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "common/AlarmHostPageHelper.h"

namespace YKConfig {

// clang-format off
NET_DVR_LAYOUT(offsetof(NET_DVR_CMS_PARAM, byRes) == 4, "CMS fields follow the size word");
NET_DVR_LAYOUT(CMSConfigRules::kIpv6 == CMSConfigRules::kIpv4 + CMSConfigRules::kIpv4Width, "IPv6 at 20");
NET_DVR_LAYOUT(CMSConfigRules::kPort == CMSConfigRules::kIpv6 + CMSConfigRules::kIpv6Width, "port at 148");
NET_DVR_LAYOUT(CMSConfigRules::kDeviceId == 152 && CMSConfigRules::kPassword == 184, "device ID at 152, password at 184");
NET_DVR_LAYOUT(CMSConfigRules::kPassword + CMSConfigRules::kPasswordWidth <= sizeof(NET_DVR_CMS_PARAM), "password inside");
// clang-format on

namespace {

QString CmsText(const char* text) { return QCoreApplication::translate("YKConfig::CMSConfigWidget", text); }

const BYTE* At(const NET_DVR_CMS_PARAM& record, size_t offset) {
    return reinterpret_cast<const BYTE*>(&record) + offset;
}

BYTE* At(NET_DVR_CMS_PARAM& record, size_t offset) { return reinterpret_cast<BYTE*>(&record) + offset; }

QString FieldText(const NET_DVR_CMS_PARAM& record, size_t offset, size_t width) {
    return DeviceFieldBytesText(At(record, offset), width, false);
}

void StoreText(NET_DVR_CMS_PARAM& record, size_t offset, size_t width, const QString& text) {
    StoreDeviceFieldBytes(At(record, offset), width, text.trimmed(), false);
}

void AddRun(std::vector<unsigned>& indexes, unsigned first, unsigned last, unsigned long long offset) {
    for (unsigned long long n = first; n <= last && indexes.size() < CMSConfigRules::kMaxIndexes; ++n) {
        const unsigned long long value = n + offset;
        if (value > 0xFFFFFFFFull) {
            return;
        }
        indexes.push_back(static_cast<unsigned>(value));
    }
}

std::vector<SCmsOption> Entries(const OptElement& element, const char* first, const char* firstText, int firstValue,
                                const char* second, const char* secondText, int secondValue) {
    std::vector<SCmsOption> options;
    if (!element.m_bCapable || element.m_options.empty()) {
        return options;
    }
    const auto holds = [&element](const char* token) {
        for (const std::string& option : element.m_options) {
            if (option == token) {
                return true;
            }
        }
        return false;
    };
    if (holds(first)) {
        options.push_back({CmsText(firstText), firstValue});
    }
    if (holds(second)) {
        options.push_back({CmsText(secondText), secondValue});
    }
    return options;
}

}  // namespace

std::vector<unsigned> CMSConfigRules::Indexes(const CMS& cms) {
    std::vector<unsigned> indexes;
    if (cms.cmsNo.m_bCapable) {
        AddRun(indexes, cms.cmsNo.m_nMin, cms.cmsNo.m_nMax, 0);
    }
    if (cms.pelonNo.m_bCapable) {
        const unsigned long long base = cms.cmsNo.m_bCapable ? cms.cmsNo.m_nMax : 0;
        AddRun(indexes, cms.pelonNo.m_nMin, cms.pelonNo.m_nMax, base);
    }
    return indexes;
}

SCmsRows CMSConfigRules::Rows(const CmsParam& param) {
    SCmsRows rows;
    rows.ipv4 = param.serverIpv4;
    rows.ipv6 = param.serverIpv6;
    rows.port = param.serverPort.m_bCapable;
    rows.protocol = param.serverProtocolType.m_bCapable && !param.serverProtocolType.m_options.empty();
    rows.status = param.deviceStatus.m_bCapable && !param.deviceStatus.m_options.empty();
    rows.deviceId = param.deviceIdLength.m_bCapable;
    return rows;
}

std::vector<SCmsOption> CMSConfigRules::Protocols(const OptElement& element) {
    return Entries(element, "private", QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget", "Private"), 1, "Pelon",
                   QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget", "Pelon"), 2);
}

std::vector<SCmsOption> CMSConfigRules::Statuses(const OptElement& element) {
    return Entries(element, "offline", QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget", "Offline"), 1, "online",
                   QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget", "Online"), 2);
}

SCmsForm CMSConfigRules::View(const NET_DVR_CMS_PARAM& record) {
    SCmsForm form;
    form.ipv4 = FieldText(record, kIpv4, kIpv4Width);
    form.ipv6 = FieldText(record, kIpv6, kIpv6Width);
    WORD port = 0;
    std::memcpy(&port, At(record, kPort), sizeof(port));
    form.port = QString::number(port);
    form.protocol = *At(record, kProtocol);
    form.status = *At(record, kStatus);
    // The panel keeps its id in its own code page, as it keeps its names.
    form.deviceId = DeviceFieldBytesText(At(record, kDeviceId), kDeviceIdWidth, true);
    form.password = FieldText(record, kPassword, kPasswordWidth);
    return form;
}

SCmsRefusal CMSConfigRules::Check(const SCmsForm& form, const SCmsRows& rows, const CmsParam& param) {
    const QString ipNotCorrect = CmsText(QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget", "IP address is not correct."));
    if (rows.ipv4) {
        const QString ipv4 = form.ipv4.trimmed();
        if (ipv4.isEmpty()) {
            return {ECmsField::Ipv4,
                    CmsText(QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget", "IP address cannot be Empty."))};
        }
        if (!IsAvailableIpv4(ipv4)) {
            return {ECmsField::Ipv4, ipNotCorrect};
        }
    }
    if (rows.ipv6) {
        const QString ipv6 = form.ipv6.trimmed();
        if (ipv6 != QLatin1String("::") && !ParseIpv6(ipv6)) {
            return {ECmsField::Ipv6, ipNotCorrect};
        }
    }
    if (rows.port) {
        bool number = false;
        unsigned port = form.port.trimmed().toUInt(&number);
        port = number ? port : 0;
        if (port < param.serverPort.m_nMin || port > param.serverPort.m_nMax) {
            return {ECmsField::Port, BuildInputToolTipStr(static_cast<int>(param.serverPort.m_nMin),
                                                          static_cast<int>(param.serverPort.m_nMax))};
        }
    }
    if (rows.deviceId) {
        const unsigned length = static_cast<unsigned>(form.deviceId.trimmed().length());
        if (length < param.deviceIdLength.m_nMin || length > param.deviceIdLength.m_nMax) {
            return {ECmsField::DeviceId, QCoreApplication::translate("QObject", "Length ranges from %1 to %2.")
                                             .arg(param.deviceIdLength.m_nMin)
                                             .arg(param.deviceIdLength.m_nMax)};
        }
        // A letter the panel's code page lacks would be stored as "?".
        if (!CanEncodeText(form.deviceId.trimmed(), true)) {
            return {ECmsField::DeviceId,
                    CmsText(QT_TRANSLATE_NOOP("YKConfig::CMSConfigWidget",
                                              "The device ID contains characters the device cannot store."))};
        }
    }
    return {};
}

void CMSConfigRules::Store(NET_DVR_CMS_PARAM& record, const SCmsForm& form, const SCmsRows& rows) {
    // A field the operator left as shown keeps the panel's bytes: its text
    // need not give them back (a full field, bytes after the terminator).
    const SCmsForm shown = View(record);
    record.dwSize = sizeof(record);
    if (rows.ipv4 && form.ipv4 != shown.ipv4) {
        StoreDeviceFieldRaw(At(record, kIpv4), kIpv4Width, form.ipv4.trimmed().toLatin1());
    }
    if (rows.ipv6 && form.ipv6 != shown.ipv6) {
        StoreDeviceFieldRaw(At(record, kIpv6), kIpv6Width, form.ipv6.trimmed().toLatin1());
    }
    if (rows.port && form.port != shown.port) {
        bool number = false;
        const unsigned value = form.port.trimmed().toUInt(&number);
        const WORD port = number && value <= 0xFFFF ? static_cast<WORD>(value) : 0;
        std::memcpy(At(record, kPort), &port, sizeof(port));
    }
    if (rows.deviceId && form.deviceId != shown.deviceId) {
        StoreDeviceFieldBytes(At(record, kDeviceId), kDeviceIdWidth, form.deviceId.trimmed(), true);
    }
    if (form.password != shown.password) {
        StoreText(record, kPassword, kPasswordWidth, form.password);
    }
}

}  // namespace YKConfig
