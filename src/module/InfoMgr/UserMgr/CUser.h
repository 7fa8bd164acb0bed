#ifndef KELO_MODULE_INFOMGR_USERMGR_CUSER_H
#define KELO_MODULE_INFOMGR_USERMGR_CUSER_H

#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"
#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// One local user. A plain value: CUserMgr keeps users in a vector, so a
// CUser* stays valid only until the next insertion or removal. Every change
// is written at once; the record's Password holds the stored hash only.
// The last-error pair is the one the notification service shows; the
// setters refuse without setting it.
class CUser : public CBaseErrorCode {
public:
    using UserLevel = tagUserData::UserLevel;
    using PermissionType = tagPermissionData::PermissionType;

    // The target of a general right.
    static const unsigned int s_uNoneParam = 0xFFFFFFFFu;

    explicit CUser(const tagUserData& data);

    const tagUserData& GetData() const { return m_data; }
    unsigned int GetLSH() const { return m_data.LSH; }
    std::string GetName() const;
    UserLevel GetUserLevel() const { return m_data.Type; }
    int GetLoginTimes() const { return m_data.LoginTimes; }
    long GetLastLoginTime() const { return m_data.LastLoginTime; }

    bool SetName(const std::string& name);
    bool SetPassword(const std::string& password);
    bool SetUserLevel(UserLevel level);
    void SetLastLoginTime(long now, bool countLogin);
    // Whether the password is this user's.
    bool CheckPassword(const std::string& password) const;
    // Replaces a password an older database kept in clear by its hash.
    void RehashIfClear();

    bool VerifyPermis(PermissionType type, unsigned int target) const;
    void GetAssignedPermises(std::vector<tagPermissionWrap>& rights) const;
    // Replaces every stored right by the list (types the level may not hold
    // are skipped); 0 when committed, else nothing changed.
    int SetAssignedPermises(const std::vector<tagPermissionWrap>& rights);
    void DelAllPermises();
    bool SetPermis(PermissionType type, unsigned int target);
    bool DelPermis(PermissionType type, unsigned int target);
    void SetAllPermises();
    void SetDefaultPermises();

    // The types a level may hold, and those a new user of the level gets.
    // Throw CError 2 for an unknown level.
    static std::vector<PermissionType> DefaultPermisTypes(UserLevel level);
    static std::vector<PermissionType> DefaultGivenPermisTypes(UserLevel level);
    static bool HasDefaultPermises(UserLevel level, PermissionType type);

private:
    // Writes the record; on failure puts `before` back and answers false.
    bool Save(const tagUserData& before);

    tagUserData m_data;
};

}  // namespace Kelo7310

#endif
