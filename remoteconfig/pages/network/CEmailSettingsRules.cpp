#include "network/CEmailSettingsRules.h"

#include <QCoreApplication>

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "YKConfigInputCheck.h"
#include "TouchedFields.h"

namespace YKConfig {

namespace {

QString PageText(const char* text) { return QCoreApplication::translate("YKConfig::CEmailSettings", text); }
QString DialogText(const char* text) { return QCoreApplication::translate("YKConfig::CEmailUserSettings", text); }

CEmailSettingsRules::SRefusal Refuse(CEmailSettingsRules::EField field, const QString& text) {
    CEmailSettingsRules::SRefusal refusal;
    refusal.field = field;
    refusal.text = text;
    return refusal;
}

CEmailSettingsRules::SRefusal CheckPort(const QString& text) {
    const QString port = text.trimmed();
    if (port.isEmpty()) {
        return Refuse(CEmailSettingsRules::EField::Port, PageText("Range cannot be empty."));
    }
    bool number = false;
    if (port.toUShort(&number) == 0 || !number) {
        return Refuse(CEmailSettingsRules::EField::Port, PageText("Port range is 1-65535."));
    }
    return {};
}

// Stored as it stands, a character the device code page lacks arrives as
// "?": an account or server the mail then fails on without a word.
CEmailSettingsRules::SRefusal CheckStorable(const CEmailSettingsRules::SForm& form) {
    using EField = CEmailSettingsRules::EField;
    const struct {
        const QString& text;
        EField field;
        const char* message;
    } texts[] = {
        {form.userName, EField::UserName,
         QT_TRANSLATE_NOOP("YKConfig::CEmailSettings", "The user name contains characters the device cannot store.")},
        {form.password, EField::Password,
         QT_TRANSLATE_NOOP("YKConfig::CEmailSettings", "The password contains characters the device cannot store.")},
        {form.server, EField::Server,
         QT_TRANSLATE_NOOP("YKConfig::CEmailSettings", "The SMTP server contains characters the device cannot store.")},
    };
    for (const auto& t : texts) {
        if (!CanEncodeText(t.text.trimmed(), true)) {
            return Refuse(t.field, PageText(t.message));
        }
    }
    return {};
}

CEmailSettingsRules::SRefusal CheckPasswords(const CEmailSettingsRules::SForm& form) {
    const CEmailSettingsRules::SRefusal unstorable = CheckStorable(form);
    if (unstorable.Refused()) {
        return unstorable;
    }
    if (form.password.trimmed() != form.confirmation.trimmed()) {
        return Refuse(CEmailSettingsRules::EField::ConfirmPassword, PageText("The password you typed do not match."));
    }
    return {};
}

// An empty server with nobody to send to is a page the operator has not set
// up; with an account it makes every mail fail on the device without a word.
CEmailSettingsRules::SRefusal CheckServer(const CEmailSettingsRules::SForm& form) {
    const QString server = form.server.trimmed();
    if (server.isEmpty()) {
        if (form.accounts || form.authentication) {
            return Refuse(CEmailSettingsRules::EField::Server, PageText("SMTP server cannot be empty."));
        }
        return {};
    }
    if (!IsServerAddress(server)) {
        return Refuse(CEmailSettingsRules::EField::Server, PageText("Address is illegal."));
    }
    return {};
}

}  // namespace

CEmailSettingsRules::SForm CEmailSettingsRules::FormOf(const NET_DVR_EMAILCFG_V30& record) {
    SForm form;
    form.authentication = record.bySmtpServerVerify != 0;
    form.userName = DeviceFieldText(record.sAccount, true);
    form.password = DeviceFieldText(record.sPassword, true);
    form.confirmation = form.password;
    form.server = DeviceFieldText(record.sSmtpServer, true);
    form.port = PortText(record);
    form.attachment = record.byAttachment != 0;
    form.interval = record.byMailInterval < kIntervalCount ? record.byMailInterval : -1;
    form.ssl = record.byEnableSSL != 0;
    form.accounts = HasAccount(record);
    return form;
}

bool CEmailSettingsRules::HasAccount(const NET_DVR_EMAILCFG_V30& record) {
    if (!PartyAddress(record.struSender).trimmed().isEmpty()) {
        return true;
    }
    for (const NET_DVR_EMAIL_PARTY& receiver : record.struReceiver) {
        if (!PartyAddress(receiver).trimmed().isEmpty()) {
            return true;
        }
    }
    return false;
}

CEmailSettingsRules::SRefusal CEmailSettingsRules::CheckSave(const SForm& form) {
    const SRefusal passwords = CheckPasswords(form);
    if (passwords.Refused()) {
        return passwords;
    }
    const SRefusal server = CheckServer(form);
    return server.Refused() ? server : CheckPort(form.port);
}

CEmailSettingsRules::SRefusal CEmailSettingsRules::CheckTest(const SForm& form, bool recorder) {
    const SRefusal passwords = CheckPasswords(form);
    if (passwords.Refused()) {
        return passwords;
    }
    const SRefusal server = CheckServer(form);
    if (server.Refused() || !recorder) {
        return server;
    }
    return CheckPort(form.port);
}

void CEmailSettingsRules::Fill(const SForm& form, NET_DVR_EMAILCFG_V30& record) {
    record.bySmtpServerVerify = form.authentication ? 1 : 0;
    StoreDeviceField(record.sAccount, form.userName.trimmed(), true);
    StoreDeviceField(record.sPassword, form.password.trimmed(), true);
    record.byAttachment = form.attachment ? 1 : 0;
    if (form.interval >= 0 && form.interval < kIntervalCount) {
        record.byMailInterval = static_cast<BYTE>(form.interval);
    }
    StoreDeviceField(record.sSmtpServer, form.server.trimmed(), true);
    bool number = false;
    const ushort port = form.port.trimmed().toUShort(&number);
    record.wSmtpPort = number ? port : 0;
    record.byEnableSSL = form.ssl ? 1 : 0;
}

void CEmailSettingsRules::Fill(const SForm& form, const SForm& shown, NET_DVR_EMAILCFG_V30& record) {
    NET_DVR_EMAILCFG_V30 edited = record;
    Fill(form, edited);
    using R = NET_DVR_EMAILCFG_V30;
    TakeTouched(form.authentication != shown.authentication, edited, &R::bySmtpServerVerify, record);
    TakeTouched(form.userName != shown.userName, edited, &R::sAccount, record);
    TakeTouched(form.password != shown.password, edited, &R::sPassword, record);
    TakeTouched(form.attachment != shown.attachment, edited, &R::byAttachment, record);
    TakeTouched(form.interval != shown.interval, edited, &R::byMailInterval, record);
    TakeTouched(form.server != shown.server, edited, &R::sSmtpServer, record);
    TakeTouched(form.port != shown.port, edited, &R::wSmtpPort, record);
    TakeTouched(form.ssl != shown.ssl, edited, &R::byEnableSSL, record);
}

NET_DVR_EMAIL_PARTY* CEmailSettingsRules::PartyOfRow(NET_DVR_EMAILCFG_V30& record, int row) {
    if (row == 0) {
        return &record.struSender;
    }
    const int receivers = static_cast<int>(sizeof(record.struReceiver) / sizeof(record.struReceiver[0]));
    return row > 0 && row <= receivers ? &record.struReceiver[row - 1] : nullptr;
}

QString CEmailSettingsRules::RowTitle(int row) {
    // Whole texts, so a language may word each row as it needs.
    switch (row) {
        case 0:
            return PageText("Sender");
        case 1:
            return PageText("Receiver01");
        case 2:
            return PageText("Receiver02");
        case 3:
            return PageText("Receiver03");
        default:
            return QString();
    }
}

QString CEmailSettingsRules::PartyName(const NET_DVR_EMAIL_PARTY& party) { return DeviceFieldText(party.sName, true); }

QString CEmailSettingsRules::PartyAddress(const NET_DVR_EMAIL_PARTY& party) {
    return DeviceFieldText(party.sAddress, true);
}

CEmailSettingsRules::SRefusal CEmailSettingsRules::CheckParty(const QString& name, const QString& address) {
    if (name.trimmed().isEmpty()) {
        return Refuse(EField::AccountName, DialogText("User Name cannot be empty."));
    }
    if (!CanEncodeText(name.trimmed(), true)) {
        return Refuse(EField::AccountName, DialogText("The user name contains characters the device cannot store."));
    }
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) {
        return Refuse(EField::AccountAddress, DialogText("Address cannot be empty."));
    }
    if (!CheckEmailAddress(trimmed)) {
        return Refuse(EField::AccountAddress, DialogText("Address is illegal."));
    }
    if (!CanEncodeText(trimmed, true)) {
        return Refuse(EField::AccountAddress, DialogText("The address contains characters the device cannot store."));
    }
    return {};
}

bool CEmailSettingsRules::StoreParty(const QString& name, const QString& address, NET_DVR_EMAIL_PARTY& party) {
    if (CheckParty(name, address).Refused()) {
        return false;
    }
    StoreDeviceField(party.sName, name.trimmed(), true);
    StoreDeviceField(party.sAddress, address.trimmed(), true);
    return true;
}

QString CEmailSettingsRules::SuccessText() { return PageText("Test Email successful."); }

QString CEmailSettingsRules::FailureText() {
    return PageText("Email test failed! Please check the settings and network status.");
}

}  // namespace YKConfig
