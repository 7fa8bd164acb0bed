#include "InfoMgr/SystemCfgMgr/CEmailCfg.h"

#include <cstring>
#include <mutex>

#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Log/logmodule.h"
#include "Public/CError.h"

namespace Kelo7310 {

CEmailCfg::CEmailCfg(const tagEmailData& data) : m_data(data) {}

CEmailCfg::~CEmailCfg() {
    try {
        Save();
    } catch (const CError& error) {
        KELO_LOG(ERR, "[tq][CEmailCfg]Saving the e-mail settings failed: '%s'", error.GetMessage().c_str());
    }
}

template <size_t N>
bool CEmailCfg::SetText(char (tagEmailData::*field)[N], const std::string& text) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (std::strncmp(m_data.*field, text.c_str(), N - 1) != 0) {
        CopyFieldText(m_data.*field, text);
        m_bChanged = true;
    }
    return true;
}

bool CEmailCfg::SetSMTPAddr(const std::string& address) { return SetText(&tagEmailData::SMTPAddr, address); }
bool CEmailCfg::SetSMTPUserName(const std::string& user) { return SetText(&tagEmailData::SMTPUserName, user); }
bool CEmailCfg::SetSMTPPwd(const std::string& password) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (std::strncmp(m_data.SMTPPwd, password.c_str(), sizeof(m_data.SMTPPwd) - 1) != 0) {
        CopyFieldText(m_data.SMTPPwd, password);
        // A new password: the next Save asks the key again.
        m_data.SMTPPwdNotStored = false;
        m_bChanged = true;
    }
    return true;
}
bool CEmailCfg::SetEmailFrom(const std::string& sender) { return SetText(&tagEmailData::EmailFrom, sender); }
bool CEmailCfg::SetEmailTo(const std::string& recipients) { return SetText(&tagEmailData::EmailTo, recipients); }

void CEmailCfg::SetSMTPPort(unsigned short port) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_data.SMTPPort != port) {
        m_data.SMTPPort = port;
        m_bChanged = true;
    }
}

void CEmailCfg::SetSSL(bool on) {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_data.IsSSL != on) {
        m_data.IsSSL = on;
        m_bChanged = true;
    }
}

bool CEmailCfg::Save() {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_bChanged) {
        // The other settings are stored whatever the key says of the
        // password; a refused one is kept for this run and not offered to
        // the key again, which would tell the operator again.
        m_data.SMTPPwdNotStored = !CEmailDataProcess::Update(m_data);
        m_bChanged = false;
    }
    return !m_data.SMTPPwdNotStored;
}

void CEmailCfg::Clear() {
    std::unique_lock<std::shared_mutex> lock(m_lock);
    CEmailDataProcess::DeleteAll();
    m_data = tagEmailData();
    m_bChanged = false;
}

tagEmailData CEmailCfg::GetEmailData() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data;
}

std::string CEmailCfg::GetSMTPAddr() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.SMTPAddr);
}

unsigned short CEmailCfg::GetSMTPPort() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data.SMTPPort;
}

std::string CEmailCfg::GetSMTPUserName() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.SMTPUserName);
}

std::string CEmailCfg::GetSMTPPwd() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.SMTPPwd);
}

std::string CEmailCfg::GetEmailFrom() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.EmailFrom);
}

std::string CEmailCfg::GetEmailTo() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FieldText(m_data.EmailTo);
}

bool CEmailCfg::GetSSL() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data.IsSSL;
}

bool CEmailCfg::IsPasswordForThisRunOnly() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_data.SMTPPwdNotStored;
}

bool CEmailCfg::IsChanged() const {
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_bChanged;
}

}  // namespace Kelo7310
