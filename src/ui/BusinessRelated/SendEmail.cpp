#include "BusinessRelated/SendEmail.h"

#include "BusinessRelated/OperationLog.h"
#include "CBusinessInterfaceMgr.h"
#include "ClientConfigMgr.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Postrel.h"
#include "Public/CErrorMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"

#include <QByteArray>
#include <QObject>
#include <QTextCodec>

#include <openssl/crypto.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const unsigned int kSendEmailNoKey = 0xFFFFFFFFu;
const Kelo7310::tagOperationLog::LogType kEmailSent = Kelo7310::tagOperationLog::LogType(1600);
const Kelo7310::tagOperationLog::LogType kEmailFailed = Kelo7310::tagOperationLog::LogType(1601);

// The step that failed: the e-mail error numbers the operator is shown.
enum SendEmailFailure { SendEmailOk = 0, SendEmailConstruct = 1, SendEmailAttach = 2, SendEmailSend = 3 };

// Copies a text into an account field with its terminator. A longer text
// is refused rather than cut: a cut address could reach someone else.
template <size_t N>
bool SendEmailFill(char (&field)[N], const std::string& text) {
    if (text.size() >= N || text.find('\0') != std::string::npos) {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

// The password is copied only for the send call; the copy is wiped after.
class SendEmailSecret {
public:
    explicit SendEmailSecret(std::string text) : m_text(std::move(text)) {}
    ~SendEmailSecret() {
        if (!m_text.empty()) {
            OPENSSL_cleanse(&m_text[0], m_text.size());
        }
    }
    SendEmailSecret(const SendEmailSecret&) = delete;
    SendEmailSecret& operator=(const SendEmailSecret&) = delete;
    const char* c_str() const { return m_text.c_str(); }

private:
    std::string m_text;
};

// Subject and body are written in the client's locale codec; the message
// names that codec, so that a reader decodes them as they were written.
QByteArray SendEmailCharset() {
    QTextCodec* codec = Kelo7310::CSingleton<ClientConfigMgr>::Instance()->GetLocaleCodec();
    if (codec == nullptr) {
        codec = QTextCodec::codecForLocale();
    }
    return codec != nullptr ? codec->name() : QByteArray("gb2312");
}

void SendEmailShowFailure(SendEmailFailure step, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(
            Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_EMAIL, Kelo7310::CErrorMgr::EMS_CLIENT),
            static_cast<unsigned int>(step), QString(), QString(), parent);
    }
}

SendEmailFailure SendEmailThroughLibrary(tagPostrelMail& mail, const QString& subject, const QString& body,
                                         const QStringList& files) {
    const Kelo7310::CEmailCfg* settings =
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    const QByteArray subjectText = qKelo7310::ConvertFromUnicodeByteArray(subject, false);
    const QByteArray bodyText = qKelo7310::ConvertFromUnicodeByteArray(body, false);

    std::vector<QByteArray> paths;
    std::vector<const char*> pathPointers;
    for (const QString& file : files) {
        paths.push_back(qKelo7310::ConvertFromUnicodeByteArray(file, false));
    }
    for (const QByteArray& path : paths) {
        pathPointers.push_back(path.constData());
    }

    tagPostrelSender sender;
    tagPostrelReceiver receiver;
    std::memset(&sender, 0, sizeof(sender));
    std::memset(&receiver, 0, sizeof(receiver));
    const std::string from = settings->GetEmailFrom();
    const std::string to = settings->GetEmailTo();
    if (!SendEmailFill(sender.szUserName, settings->GetSMTPUserName()) || !SendEmailFill(sender.szAddress, from) ||
        !SendEmailFill(sender.szDisplayName, from) || !SendEmailFill(receiver.szAddress, to) ||
        !SendEmailFill(receiver.szDisplayName, to)) {
        return SendEmailConstruct;
    }

    if (construct_mail(&mail, &sender, &receiver, 1, subjectText.constData(), "3", bodyText.constData(),
                       SendEmailCharset().constData(), POSTREL_BODY_PLAIN) < 0) {
        return SendEmailConstruct;
    }
    if (!pathPointers.empty() &&
        add_local_file(&mail, pathPointers.data(), static_cast<int>(pathPointers.size())) < 0) {
        return SendEmailAttach;
    }
    const std::string server = settings->GetSMTPAddr();
    const SendEmailSecret password(settings->GetSMTPPwd());
    const auto send = settings->GetSSL() ? send_mail_SSL : send_mail;
    // Any negative result is a failure, not only -1.
    if (send(server.c_str(), settings->GetSMTPPort(), sender.szAddress, password.c_str(), &mail) < 0) {
        return SendEmailSend;
    }
    return SendEmailOk;
}

}  // namespace

void SendEmail(QString subject, QString body, QStringList files, QWidget* parent) {
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::SendEmail, Kelo7310::CUser::s_uNoneParam)) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(QObject::tr("No email privilege."), parent);
        }
        return;
    }
    tagPostrelMail mail;
    std::memset(&mail, 0, sizeof(mail));
    const SendEmailFailure failure = SendEmailThroughLibrary(mail, subject, body, files);
    if (failure != SendEmailOk) {
        SendEmailShowFailure(failure, parent);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(QObject::tr("Email send successful."), parent, false);
    }
    const QString content = failure != SendEmailOk ? QObject::tr("Email send failed") : QObject::tr("Email send success");
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kSendEmailNoKey, kSendEmailNoKey, kSendEmailNoKey, static_cast<long>(ZUL_GetWallTime() / 1000),
        failure != SendEmailOk ? kEmailFailed : kEmailSent, qKelo7310::ConvertFromUnicodeQString(content, false),
        g_LoggedInUserKey(), false, kSendEmailNoKey, false, kSendEmailNoKey);
    release_attachment(&mail);
}
