#ifndef KELO_MODULE_INFOMGR_USERMGR_CUSERMGR_H
#define KELO_MODULE_INFOMGR_USERMGR_CUSERMGR_H

#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/UserMgr/CUser.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// The local users, super user first, and the one logged in. Users are made,
// changed, removed and logged in on the GUI thread; other threads only read
// (the log writers take the current user's record), so every operation takes
// the recursive mutex. A CUser* handed out is valid until the next insertion
// or removal.
class CUserMgr : public CSingleton<CUserMgr> {
    friend class CSingleton<CUserMgr>;

public:
    // Loads the users and stores a hash for every password an older
    // database kept in clear. Throws CError 4 when the first user is not the
    // super user.
    void InitUserMgr();
    void UninitUserMgr();

    // Only while no user exists; logs the new super user in.
    CUser* RegisterSuperAdmin(const std::string& name, const std::string& password);
    // An administrator or operator, only while a user is logged in.
    CUser* RegisterUser(const std::string& name, const std::string& password, tagUserData::UserLevel level);
    // Removes the user with its permission rows; never the current user or
    // the super user.
    bool UnregisterUser(const std::string& name);

    bool Login(const std::string& name, const std::string& password);
    // The start-up login without a password, when the system options ask
    // for it; the caller passes FindLastLogin().
    bool AutoLogin(CUser* user);
    // Whether the password is the named user's; the current user stays.
    bool CheckPassword(const std::string& name, const std::string& password);

    CUser* FindLastLogin();
    bool VerifyCurUserPermis(tagPermissionData::PermissionType type, unsigned int target) const;
    // A copy of the current user's record (its Password is the stored hash).
    bool GetCurrentUserData(tagUserData& data) const;
    bool SetCurUserName(const std::string& name);
    bool SetCurUserPassword(const std::string& password);

    void GetAllUsers(std::vector<CUser*>& users);
    CUser* FindUserByName(const std::string& name);
    CUser* FindUserByLSH(unsigned int lsh);

private:
    CUserMgr() = default;

    std::vector<CUser>::iterator CreateUser(const std::string& name, const std::string& password,
                                            tagUserData::UserLevel level);
    std::vector<CUser>::iterator FindUserPosByName(const std::string& name);
    std::vector<CUser>::iterator FindUserPosByLSH(unsigned int lsh);
    CUser* Current();
    void LogIn(std::vector<CUser>::iterator user);

    mutable std::recursive_mutex m_mutex;
    std::vector<CUser> m_vecUsers;
    int m_iCurrent = -1;
};

}  // namespace Kelo7310

#endif
