#ifndef KELO_MODULE_INFOMGR_SYSTEMCFGMGR_CEMAILCFG_H
#define KELO_MODULE_INFOMGR_SYSTEMCFGMGR_CEMAILCFG_H

#include <shared_mutex>
#include <string>

#include "InfoMgr/DataProcess/CEmailDataProcess.h"

namespace Kelo7310 {

// The SMTP account of the alarm e-mails, mirroring the e-mail settings row.
// The password is kept only to be handed to the mail library: it is never
// logged, and the table stores it protected.
class CEmailCfg {
public:
    explicit CEmailCfg(const tagEmailData& data);
    // Saves pending changes.
    ~CEmailCfg();
    CEmailCfg(const CEmailCfg&) = delete;
    CEmailCfg& operator=(const CEmailCfg&) = delete;

    // Texts are kept to their field's width; an empty text is allowed.
    bool SetSMTPAddr(const std::string& address);
    bool SetSMTPUserName(const std::string& user);
    bool SetSMTPPwd(const std::string& password);
    bool SetEmailFrom(const std::string& sender);
    bool SetEmailTo(const std::string& recipients);
    void SetSMTPPort(unsigned short port);
    void SetSSL(bool on);

    // Writes the row when anything changed. False while the password is not
    // stored (the key at hand refused it; every other setting is stored):
    // it serves until the program ends, and later Saves keep the stored one
    // until another password is set.
    bool Save();
    // Deletes the row and returns to the empty settings (port 25, no SSL);
    // nothing is pending afterwards.
    void Clear();

    tagEmailData GetEmailData() const;
    std::string GetSMTPAddr() const;
    unsigned short GetSMTPPort() const;
    std::string GetSMTPUserName() const;
    std::string GetSMTPPwd() const;
    std::string GetEmailFrom() const;
    std::string GetEmailTo() const;
    bool GetSSL() const;
    bool IsChanged() const;
    // The password set this run could not be stored.
    bool IsPasswordForThisRunOnly() const;

private:
    template <size_t N>
    bool SetText(char (tagEmailData::*field)[N], const std::string& text);

    mutable std::shared_mutex m_lock;
    tagEmailData m_data;
    bool m_bChanged = false;
};

}  // namespace Kelo7310

#endif
