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
    // values. The new values stay in memory even when the write fails. While
    // the stored password cannot be revealed and no new one is given (an
    // empty password), the stored one is kept.
    void SetUserAndPassword(const std::string& user, const std::string& password);

    // The held pair, for handing to a library that mounts with it; never to
    // be logged or shown.
    void GetUserAndPassword(std::string& user, std::string& password) const;

    // Whether the stored password could not be revealed with the key at hand.
    bool IsPasswordUnrevealable() const;

private:
    std::string m_strUser;
    std::string m_strPassword;
    bool m_bPasswordUnrevealable = false;
    mutable ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
