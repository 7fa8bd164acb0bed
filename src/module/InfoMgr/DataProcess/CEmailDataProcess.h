#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CEMAILDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CEMAILDATAPROCESS_H

namespace Kelo7310 {

// The e-mail settings row (table TCfg_Email). The record always carries the
// account password in clear, because the mail sending needs it; the table
// keeps it protected (CStoredSecret).
struct tagEmailData {
    char SMTPAddr[257] = {0};
    unsigned short SMTPPort = 25;
    char SMTPUserName[65] = {0};
    char SMTPPwd[65] = {0};
    char EmailFrom[257] = {0};
    char EmailTo[257] = {0};
    bool IsSSL = false;
    // As UserPwdUnrevealable of the device record, for SMTPPwd.
    bool SMTPPwdUnrevealable = false;
    // As UserPwdNotStored of the device record, for SMTPPwd.
    bool SMTPPwdNotStored = false;
};

// The SMTP account for alarm and test e-mails: at most one row, no key.
class CEmailDataProcess {
public:
    CEmailDataProcess() = delete;

    // The row with its password in clear; false, with empty texts, port 25
    // and SSL off, when there is none.
    static bool Select(tagEmailData& mail);
    // Writes the row (inserting it when there is none), the password
    // protected; a password an older database kept in clear is protected
    // from then on. False when the key at hand refused the password: the
    // other settings are stored and the row keeps the password it holds.
    static bool Update(const tagEmailData& mail);
    static void DeleteAll();
};

}  // namespace Kelo7310

#endif
