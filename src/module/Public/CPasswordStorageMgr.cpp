#include "Public/CPasswordStorageMgr.h"

#include <openssl/crypto.h>

#include "InfoMgr/DataProcess/CSpencialTablePassword.h"

namespace Kelo7310 {

CPasswordStorageMgr::CPasswordStorageMgr() {
    if (!CSpencialTablePassword::IsTableCreate()) {
        CSpencialTablePassword::CreateTable();
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    } else if (CSpencialTablePassword::HasValues()) {
        CSpencialTablePassword::Select(m_strUser, m_strPassword);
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
    CSpencialTablePassword::Update(m_strUser, m_strPassword);
}

}  // namespace Kelo7310
