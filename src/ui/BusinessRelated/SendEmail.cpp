#include "BusinessRelated/SendEmail.h"

#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PostrelMail.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Public/ClientConfigMgr.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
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

void SendEmailShowFailure(SendEmailFailure step, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(
            Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_EMAIL, Kelo7310::CErrorMgr::EMS_CLIENT),
            static_cast<unsigned int>(step), QString(), QString(), parent);
    }
}

SendEmailFailure SendEmailThroughLibrary(const QString& subject, const QString& body, const QStringList& files) {
    const Kelo7310::CEmailCfg* settings = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetEmailCfg();
    tagPostrelAccount account;
    account.server = settings->GetSMTPAddr();
    account.port = settings->GetSMTPPort();
    account.userName = settings->GetSMTPUserName();
    account.password = settings->GetSMTPPwd();
    account.from = settings->GetEmailFrom();
    account.to = settings->GetEmailTo();
    account.ssl = settings->GetSSL();
    std::vector<QByteArray> paths;
    for (const QString& file : files) {
        paths.push_back(qKelo7310::ConvertFromUnicodeByteArray(file, false));
    }
    const PostrelMailStep step = SendPostrelMail(account, qKelo7310::ConvertFromUnicodeByteArray(subject, false),
                                                 qKelo7310::ConvertFromUnicodeByteArray(body, false), paths, false);
    OPENSSL_cleanse(&account.password[0], account.password.size());
    switch (step) {
        case PostrelMailStep::Sent:
            return SendEmailOk;
        case PostrelMailStep::Construct:
            return SendEmailConstruct;
        case PostrelMailStep::Attach:
            return SendEmailAttach;
        case PostrelMailStep::Send:
            break;
    }
    return SendEmailSend;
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
    const SendEmailFailure failure = SendEmailThroughLibrary(subject, body, files);
    if (failure != SendEmailOk) {
        SendEmailShowFailure(failure, parent);
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(QObject::tr("Email send successful."), parent, false);
    }
    const QString content =
        failure != SendEmailOk ? QObject::tr("Email send failed") : QObject::tr("Email send success");
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kSendEmailNoKey, kSendEmailNoKey, kSendEmailNoKey, static_cast<long>(ZUL_GetWallTime() / 1000),
        failure != SendEmailOk ? kEmailFailed : kEmailSent, qKelo7310::ConvertFromUnicodeQString(content, false),
        g_LoggedInUserKey(), false, kSendEmailNoKey, false, kSendEmailNoKey);
}
