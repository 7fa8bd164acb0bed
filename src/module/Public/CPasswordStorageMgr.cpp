#include "Public/CPasswordStorageMgr.h"

#include <openssl/crypto.h>

#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/DataProcess/CSpencialTablePassword.h"

namespace Kelo7310 {

CPasswordStorageMgr::CPasswordStorageMgr() {
    // The core start judges the key of the stored passwords here: a new
    // installation gets its key, and the operator hears at once of stored
    // passwords that cannot be revealed.
    CSecretKeyGuard::GetState();
    if (!CSpencialTablePassword::IsTableCreate()) {
        CSpencialTablePassword::CreateTable();
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    } else if (CSpencialTablePassword::HasValues()) {
        CSpencialTablePassword::Select(m_strUser, m_strPassword, m_bPasswordUnrevealable);
    } else {
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    }
}

CPasswordStorageMgr::~CPasswordStorageMgr() {
    if (!m_strPassword.empty()) {
        OPENSSL_cleanse(&m_strPassword[0], m_strPassword.size());
    }
}

void CPasswordStorageMgr::SetUserAndPassword(const std::string& user, const std::string& password) {
    ZUL_AutoLock lock(m_mutex);
    if (user == m_strUser && password == m_strPassword) {
        return;
    }
    m_strUser = user;
    m_strPassword = password;
    m_bPasswordUnrevealable = m_bPasswordUnrevealable && password.empty();
    CSpencialTablePassword::Update(m_strUser, m_strPassword, m_bPasswordUnrevealable);
}

void CPasswordStorageMgr::GetUserAndPassword(std::string& user, std::string& password) const {
    ZUL_AutoLock lock(m_mutex);
    user = m_strUser;
    password = m_strPassword;
}

bool CPasswordStorageMgr::IsPasswordUnrevealable() const {
    ZUL_AutoLock lock(m_mutex);
    return m_bPasswordUnrevealable;
}

}  // namespace Kelo7310
