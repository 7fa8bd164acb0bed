#include "InfoMgr/DataProcess/CEmailDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/DataProcess/LoginColumns.h"

namespace Kelo7310 {

bool CEmailDataProcess::Select(tagEmailData& mail) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TCFG_Email;", rs);
    mail = tagEmailData();
    if (rs.m_bEOF) {
        return false;
    }
    CopyFieldText(mail.SMTPAddr, rs.GetString(0));
    mail.SMTPPort = static_cast<unsigned short>(rs.GetInt(1));
    CopyFieldText(mail.SMTPUserName, rs.GetString(2));
    // Revealed before it is cut: the stored form is longer than the field.
    std::string password;
    mail.SMTPPwdUnrevealable = !CSecretKeyGuard::Reveal(rs.GetString(3), "TCfg_Email", "SMTPPwd", password);
    CopyFieldText(mail.SMTPPwd, password);
    CopyFieldText(mail.EmailFrom, rs.GetString(4));
    CopyFieldText(mail.EmailTo, rs.GetString(5));
    mail.IsSSL = rs.GetInt(6) != 0;
    return true;
}

bool CEmailDataProcess::Update(const tagEmailData& mail) {
    CSQLite3Value password;
    const bool stored = PasswordColumnValue(FieldText(mail.SMTPPwd), mail.SMTPPwdUnrevealable, mail.SMTPPwdNotStored,
                                            false, "TCfg_Email", "SMTPPwd", password);
    const CSQLite3Params params = {
        FieldText(mail.SMTPAddr), mail.SMTPPort, FieldText(mail.SMTPUserName), password, FieldText(mail.EmailFrom),
        FieldText(mail.EmailTo),  mail.IsSSL};
    tagEmailData existing;
    if (Select(existing)) {
        CBaseProcess::Execute(
            "UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, SMTPUserName = ?, SMTPPwd = COALESCE(?, SMTPPwd), "
            "EmailFrom = ?, "
            "EmailTo = ?, IsSSL = ?;",
            params);
    } else {
        CBaseProcess::Execute("INSERT INTO TCfg_Email VALUES (?, ?, ?, COALESCE(?, ''), ?, ?, ?); ", params);
    }
    return stored;
}

void CEmailDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TCFG_Email;"); }

}  // namespace Kelo7310
