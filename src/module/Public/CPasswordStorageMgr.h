#ifndef KELO_MODULE_PUBLIC_CPASSWORDSTORAGEMGR_H
#define KELO_MODULE_PUBLIC_CPASSWORDSTORAGEMGR_H

#include <string>

#include "Zul.h"

namespace Kelo7310 {

// One user name and password pair of the core, persisted in the table
// TSpecial1 of the configuration database. Reached through
// CSingleton<CPasswordStorageMgr>::Instance(); the core start creates it.
class CPasswordStorageMgr {
public:
    // Makes sure the table and its one row exist, and loads the pair from
    // it. A database error (CError, first-level code 3) reaches the caller.
    CPasswordStorageMgr();
    ~CPasswordStorageMgr();
    CPasswordStorageMgr(const CPasswordStorageMgr&) = delete;
    CPasswordStorageMgr& operator=(const CPasswordStorageMgr&) = delete;

    // Keeps the pair and writes it; nothing happens when both equal the held
    // values. The new values stay in memory even when the write fails.
    void SetUserAndPassword(const std::string& user, const std::string& password);

private:
    std::string m_strUser;
    std::string m_strPassword;
    ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
