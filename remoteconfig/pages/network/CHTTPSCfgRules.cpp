#include "network/CHTTPSCfgRules.h"

#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigInputCheck.h"
#include "TouchedFields.h"
#include "xrnetsdk/NetSdkTransfer.h"

namespace YKConfig {

namespace {

QString HttpsText(const char* text) { return QCoreApplication::translate("YKConfig::CHTTPSCfg", text); }
QString CertDialogText(const char* text) {
    return QCoreApplication::translate("YKConfig::CCreateCertificateDlg", text);
}

const int kHttpsMinPort = 1;
const int kHttpsMaxPort = 65535;

QString HttpsCertTime(const NET_DVR_TIME_EX& time) {
    const QDate date(time.wYear, time.byMonth, time.byDay);
    const QTime clock(time.byHour, time.byMinute, time.bySecond);
    // A date with an invalid time would pass as its midnight.
    if (!date.isValid() || !clock.isValid()) {
        return QString();
    }
    return QDateTime(date, clock).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace

int CHTTPSCfgRules::EnabledState(const NET_DVR_HTTPS_CFG& record) {
    return record.byEnable == 0 || record.byEnable == 1 ? record.byEnable : -1;
}

QString CHTTPSCfgRules::Port(const NET_DVR_HTTPS_CFG& record) { return QStringLiteral("%1").arg(record.wHttpsPort); }

QString CHTTPSCfgRules::CheckPort(const QString& port) {
    bool number = false;
    const int value = port.trimmed().toInt(&number);
    if (!number || value < kHttpsMinPort || value > kHttpsMaxPort) {
        return HttpsText("Port ranges from 1 to 65535.");
    }
    return QString();
}

void CHTTPSCfgRules::Store(bool enabled, const QString& port, NET_DVR_HTTPS_CFG& record) {
    record.byEnable = enabled ? 1 : 0;
    record.wHttpsPort = static_cast<WORD>(port.trimmed().toUInt());
}

void CHTTPSCfgRules::Store(bool enabled, const QString& port, bool shownEnabled, const QString& shownPort,
                           NET_DVR_HTTPS_CFG& record) {
    NET_DVR_HTTPS_CFG edited = record;
    Store(enabled, port, edited);
    using R = NET_DVR_HTTPS_CFG;
    TakeTouched(enabled != shownEnabled, edited, &R::byEnable, record);
    TakeTouched(port != shownPort, edited, &R::wHttpsPort, record);
}

SCertificateRefusal CHTTPSCfgRules::Fill(const SCertificateInput& input, NET_DVR_CERT_INFO& record) {
    SCertificateRefusal refusal;
    if (input.country.trimmed().size() != 2) {
        refusal.field = ECertificateField::Country;
        refusal.message = CertDialogText("Country is not correct.");
        return refusal;
    }
    if (input.commonName.trimmed().isEmpty()) {
        refusal.field = ECertificateField::CommonName;
        refusal.message = CertDialogText("IP/Domain name cannot be empty.");
        return refusal;
    }
    // A character the device code page lacks would be stored as "?", in a
    // certificate that then names someone else.
    const struct {
        const QString& text;
        ECertificateField field;
        const char* message;
    } texts[] = {
        {input.country, ECertificateField::Country,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The country contains characters the device cannot store.")},
        {input.commonName, ECertificateField::CommonName,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The host name or IP contains characters the device cannot store.")},
        {input.password, ECertificateField::Password,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The password contains characters the device cannot store.")},
        {input.state, ECertificateField::State,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The state or province contains characters the device cannot store.")},
        {input.locality, ECertificateField::Locality,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The locality contains characters the device cannot store.")},
        {input.organization, ECertificateField::Organization,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The organization contains characters the device cannot store.")},
        {input.unit, ECertificateField::Unit,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The organizational unit contains characters the device cannot store.")},
        {input.email, ECertificateField::Email,
         QT_TRANSLATE_NOOP("YKConfig::CCreateCertificateDlg",
                           "The e-mail contains characters the device cannot store.")},
    };
    for (const auto& t : texts) {
        if (!CanEncodeText(t.text.trimmed(), true)) {
            refusal.field = t.field;
            refusal.message = CertDialogText(t.message);
            return refusal;
        }
    }
    record.dwSize = sizeof(NET_DVR_CERT_INFO);
    record.struCertParam.dwSize = sizeof(NET_DVR_CERT_PARAM);
    record.struCertParam.wCertFunc = NET_DVR_CERT_FUNC_HTTPS;
    record.struCertParam.byFileType = 0;
    if (input.selfSigned) {
        const int days = input.validity.toInt();
        if (days < kMinDays || days > kMaxDays) {
            refusal.field = ECertificateField::Validity;
            refusal.message = CertDialogText("Validity ranges from 1 to 5000.");
            return refusal;
        }
        record.dwValidDays = static_cast<DWORD>(days);
        record.struCertParam.wCertType = kInstalled;
    } else {
        record.struCertParam.wCertType = kRequest;
    }
    NET_DVR_CERT_NAME& name = record.struCertName;
    StoreDeviceField(name.byCountry, input.country.trimmed(), true);
    StoreDeviceField(name.byCommonName, input.commonName.trimmed(), true);
    StoreDeviceField(record.byPassword, input.password.trimmed(), true);
    StoreDeviceField(name.byState, input.state.trimmed(), true);
    StoreDeviceField(name.byLocality, input.locality.trimmed(), true);
    StoreDeviceField(name.byOrganization, input.organization.trimmed(), true);
    StoreDeviceField(name.byUnit, input.unit.trimmed(), true);
    const QString email = input.email.trimmed();
    if (!email.isEmpty() && !CheckEmailAddress(email)) {
        refusal.field = ECertificateField::Email;
        refusal.message = CertDialogText("Address is illegal.");
        return refusal;
    }
    StoreDeviceField(name.byEmail, email, true);
    return refusal;
}

NET_DVR_CERT_PARAM CHTTPSCfgRules::Param(int kind) {
    NET_DVR_CERT_PARAM param{};
    param.dwSize = sizeof(param);
    param.wCertFunc = NET_DVR_CERT_FUNC_HTTPS;
    param.wCertType = static_cast<WORD>(kind);
    return param;
}

QString CHTTPSCfgRules::NameLine(const QString& lead, const NET_DVR_CERT_NAME& name) {
    QString line = lead + QStringLiteral(" C: %1").arg(DeviceFieldText(name.byCountry, true));
    const struct {
        const char* label;
        const BYTE* field;
        QString text;
    } optional[] = {
        {", ST: %1", name.byState, DeviceFieldText(name.byState, true)},
        {", L: %1", name.byLocality, DeviceFieldText(name.byLocality, true)},
        {", O: %1", name.byOrganization, DeviceFieldText(name.byOrganization, true)},
        {", OU: %1", name.byUnit, DeviceFieldText(name.byUnit, true)},
    };
    for (const auto& part : optional) {
        if (part.field[0] != 0) {
            line += QString::fromLatin1(part.label).arg(part.text);
        }
    }
    line += QStringLiteral(", H/IP: %1").arg(DeviceFieldText(name.byCommonName, true));
    const QString email = DeviceFieldText(name.byEmail, true);
    if (!email.isEmpty()) {
        line += QStringLiteral(", EM: %1").arg(email);
    }
    return line;
}

QString CHTTPSCfgRules::ValidityLine(const NET_DVR_CERT_INFO& info) {
    return QStringLiteral("Validity: ") + HttpsCertTime(info.struBeginTime) + QStringLiteral(" ~ ") +
           HttpsCertTime(info.struEndTime);
}

QString CHTTPSCfgRules::SubjectLine(const NET_DVR_CERT_INFO& info) {
    return NameLine(QStringLiteral("Subject:"), info.struCertName);
}

QString CHTTPSCfgRules::InstalledText(const NET_DVR_CERT_INFO& info) {
    return QStringList{SubjectLine(info), NameLine(QStringLiteral("Issuer:"), info.struIssuerName), ValidityLine(info)}
        .join(QLatin1Char('\n'));
}

ECertState CHTTPSCfgRules::ReadState(int read, DWORD failure) {
    if (read == 0) {
        return ECertState::Present;
    }
    return read == -1 && failure == NET_DVR_DVROPRATEFAILED ? ECertState::Absent : ECertState::Unread;
}

SHttpsButtons CHTTPSCfgRules::Buttons(ECertState installed, ECertState request, bool httpsOn) {
    SHttpsButtons buttons;
    buttons.createSelfSigned = !httpsOn && installed == ECertState::Absent;
    buttons.removeSelfSigned = !httpsOn && installed == ECertState::Present;
    buttons.createRequest = request == ECertState::Absent;
    buttons.removeRequest = request == ECertState::Present;
    buttons.download = request == ECertState::Present;
    buttons.upload = installed == ECertState::Absent && request == ECertState::Present;
    return buttons;
}

ETransferEnd CHTTPSCfgRules::TransferEnd(LONG state) { return CTransferPoll::End(state); }

QString CHTTPSCfgRules::DefaultFilter() { return HttpsText("Certificate") + QStringLiteral("(*.pem)"); }

bool CHTTPSCfgRules::Filters(const NetAppAbility& capability, QString* upload, QString* download) {
    const std::vector<std::string>& types = capability.https.certificate.fileType.m_options;
    if (!capability.m_bCapable || types.empty()) {
        return false;
    }
    QStringList patterns;
    QStringList downloads;
    for (const std::string& type : types) {
        const QString pattern = QStringLiteral("*.") + QString::fromStdString(type);
        patterns << pattern;
        downloads << HttpsText("Certificate") + QStringLiteral("(%1)").arg(pattern);
    }
    if (upload != nullptr) {
        *upload = HttpsText("Certificate") + QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
    }
    if (download != nullptr) {
        *download = downloads.join(QStringLiteral(";;"));
    }
    return true;
}

QString CHTTPSCfgRules::CheckPath(const QString& path, std::string* local) {
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) {
        return HttpsText("Certificate file path cannot be empty.");
    }
    const std::string carried = ConvertFromUnicodeQString(trimmed, false);
    if (trimmed.contains(QChar(0)) || ConvertToUnicode(carried.c_str(), false) != trimmed) {
        return HttpsText("Certificate file path is not valid.");
    }
    if (local != nullptr) {
        *local = carried;
    }
    return QString();
}

}  // namespace YKConfig
