#include "InfoMgr/UserMgr/CUserMgr.h"

#include "InfoMgr/DataProcess/CDBTransaction.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CError.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

using UserMgrLock = std::lock_guard<std::recursive_mutex>;

const std::size_t kUserMgrNameLength = sizeof(tagUserData::Name) - 1;

long UserMgrNowSeconds() { return static_cast<long>(ZUL_GetWallTime() / 1000); }

}  // namespace

void CUserMgr::InitUserMgr() {
    UserMgrLock lock(m_mutex);
    m_iCurrent = -1;
    m_vecUsers.clear();
    std::vector<tagUserData> rows;
    CUserDataProcess::SelectAll(rows);
    if (!rows.empty() && rows.front().Type != tagUserData::SuperAdmin) {
        throw CError(4, "数据库数据异常enumLevel == USER_DATA::SuperAdmin");
    }
    for (const tagUserData& row : rows) {
        m_vecUsers.emplace_back(row);
    }
    // An older version kept passwords in clear; none stays so past start-up.
    CDBTransaction transaction;
    for (CUser& user : m_vecUsers) {
        user.RehashIfClear();
    }
    transaction.Commit();
}

void CUserMgr::UninitUserMgr() {
    UserMgrLock lock(m_mutex);
    m_iCurrent = -1;
    m_vecUsers.clear();
}

CUser* CUserMgr::RegisterSuperAdmin(const std::string& name, const std::string& password) {
    UserMgrLock lock(m_mutex);
    if (!m_vecUsers.empty()) {
        return nullptr;
    }
    const auto created = CreateUser(name, password, tagUserData::SuperAdmin);
    if (created == m_vecUsers.end()) {
        return nullptr;
    }
    LogIn(created);
    return &*created;
}

CUser* CUserMgr::RegisterUser(const std::string& name, const std::string& password, tagUserData::UserLevel level) {
    UserMgrLock lock(m_mutex);
    if ((level != tagUserData::Admin && level != tagUserData::Operator) || m_iCurrent < 0) {
        return nullptr;
    }
    const auto created = CreateUser(name, password, level);
    return created == m_vecUsers.end() ? nullptr : &*created;
}

std::vector<CUser>::iterator CUserMgr::CreateUser(const std::string& name, const std::string& password,
                                                  tagUserData::UserLevel level) {
    if (name.empty() || password.empty() || FindUserPosByName(name) != m_vecUsers.end()) {
        return m_vecUsers.end();
    }
    tagUserData data;
    CopyFieldText(data.Name, name.substr(0, kUserMgrNameLength));
    CopyFieldText(data.Password, password);
    data.Type = level;
    data.LoginTimes = 0;
    data.LastLoginTime = 0;
    CUserDataProcess::InsertInto(data);
    if (data.LSH == 0xFFFFFFFFu) {
        return m_vecUsers.end();
    }
    m_vecUsers.emplace_back(data);
    return m_vecUsers.end() - 1;
}

bool CUserMgr::UnregisterUser(const std::string& name) {
    UserMgrLock lock(m_mutex);
    if (m_iCurrent < 0) {
        return false;
    }
    const auto found = FindUserPosByName(name);
    if (found == m_vecUsers.end() || found - m_vecUsers.begin() == m_iCurrent ||
        found->GetUserLevel() == tagUserData::SuperAdmin) {
        return false;
    }
    const unsigned int lsh = found->GetLSH();
    {
        // A later user may get the key again; it must not inherit these rights.
        CDBTransaction transaction;
        CPermissionDataProcess::Delete(lsh);
        CUserDataProcess::DeleteByLSH(lsh);
        transaction.Commit();
    }
    if (found - m_vecUsers.begin() < m_iCurrent) {
        --m_iCurrent;
    }
    m_vecUsers.erase(found);
    return true;
}

bool CUserMgr::Login(const std::string& name, const std::string& password) {
    UserMgrLock lock(m_mutex);
    if (name.empty() || password.empty()) {
        return false;
    }
    const auto found = FindUserPosByName(name);
    if (found == m_vecUsers.end() || !found->CheckPassword(password)) {
        return false;
    }
    LogIn(found);
    return true;
}

bool CUserMgr::AutoLogin(CUser* user) {
    UserMgrLock lock(m_mutex);
    if (user == nullptr) {
        return false;
    }
    const auto found = FindUserPosByLSH(user->GetLSH());
    if (found == m_vecUsers.end()) {
        return false;
    }
    LogIn(found);
    return true;
}

void CUserMgr::LogIn(std::vector<CUser>::iterator user) {
    m_iCurrent = static_cast<int>(user - m_vecUsers.begin());
    // Saving also replaces a password still kept in clear by its hash.
    user->SetLastLoginTime(UserMgrNowSeconds(), true);
}

bool CUserMgr::CheckPassword(const std::string& name, const std::string& password) {
    UserMgrLock lock(m_mutex);
    const CUser* user = FindUserByName(name);
    return user != nullptr && !password.empty() && user->CheckPassword(password);
}

CUser* CUserMgr::FindLastLogin() {
    UserMgrLock lock(m_mutex);
    CUser* best = nullptr;
    long bestTime = -1;
    for (CUser& user : m_vecUsers) {
        if (best == nullptr || user.GetLastLoginTime() > bestTime) {
            best = &user;
            bestTime = user.GetLastLoginTime();
        }
    }
    return best;
}

bool CUserMgr::VerifyCurUserPermis(tagPermissionData::PermissionType type, unsigned int target) const {
    UserMgrLock lock(m_mutex);
    return m_iCurrent >= 0 && m_vecUsers[static_cast<std::size_t>(m_iCurrent)].VerifyPermis(type, target);
}

bool CUserMgr::GetCurrentUserData(tagUserData& data) const {
    UserMgrLock lock(m_mutex);
    if (m_iCurrent < 0) {
        return false;
    }
    data = m_vecUsers[static_cast<std::size_t>(m_iCurrent)].GetData();
    return true;
}

CUser* CUserMgr::Current() { return m_iCurrent < 0 ? nullptr : &m_vecUsers[static_cast<std::size_t>(m_iCurrent)]; }

bool CUserMgr::SetCurUserName(const std::string& name) {
    UserMgrLock lock(m_mutex);
    CUser* user = Current();
    return user != nullptr && user->SetName(name);
}

bool CUserMgr::SetCurUserPassword(const std::string& password) {
    UserMgrLock lock(m_mutex);
    CUser* user = Current();
    return user != nullptr && user->SetPassword(password);
}

void CUserMgr::GetAllUsers(std::vector<CUser*>& users) {
    UserMgrLock lock(m_mutex);
    users.clear();
    for (CUser& user : m_vecUsers) {
        users.push_back(&user);
    }
}

CUser* CUserMgr::FindUserByName(const std::string& name) {
    UserMgrLock lock(m_mutex);
    const auto found = FindUserPosByName(name);
    return found == m_vecUsers.end() ? nullptr : &*found;
}

CUser* CUserMgr::FindUserByLSH(unsigned int lsh) {
    UserMgrLock lock(m_mutex);
    const auto found = FindUserPosByLSH(lsh);
    return found == m_vecUsers.end() ? nullptr : &*found;
}

std::vector<CUser>::iterator CUserMgr::FindUserPosByName(const std::string& name) {
    if (name.empty()) {
        return m_vecUsers.end();
    }
    const std::string cut = name.substr(0, kUserMgrNameLength);
    for (auto it = m_vecUsers.begin(); it != m_vecUsers.end(); ++it) {
        if (it->GetName() == cut) {
            return it;
        }
    }
    return m_vecUsers.end();
}

std::vector<CUser>::iterator CUserMgr::FindUserPosByLSH(unsigned int lsh) {
    for (auto it = m_vecUsers.begin(); it != m_vecUsers.end(); ++it) {
        if (it->GetLSH() == lsh) {
            return it;
        }
    }
    return m_vecUsers.end();
}

}  // namespace Kelo7310
