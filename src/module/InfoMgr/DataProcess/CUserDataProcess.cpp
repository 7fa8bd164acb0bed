#include "InfoMgr/DataProcess/CUserDataProcess.h"

#include <stdexcept>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CPasswordHash.h"

namespace Kelo7310 {

ZUL_Mutex CUserDataProcess::m_mutex;

namespace {

// The longest password a user can have; older databases compare clear
// passwords on this many characters.
const std::size_t kUserPasswordLength = 64;

// Never falls back to storing the password itself.
std::string UserHashPassword(const std::string& password) {
    std::string hash = CPasswordHash::Hash(password);
    if (hash.empty()) {
        throw std::runtime_error("CUserDataProcess: the password could not be hashed");
    }
    return hash;
}

}  // namespace

void CUserDataProcess::SelectAll(std::vector<tagUserData>& users) {
    users.clear();
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TInfo_User ORDER BY LSH;", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tagUserData rec;
        rec.LSH = static_cast<unsigned int>(rs.GetInt(0));
        CopyFieldText(rec.Name, rs.GetString(1));
        CopyFieldText(rec.Password, rs.GetString(2));
        rec.Type = static_cast<tagUserData::UserLevel>(rs.GetInt(3));
        rec.LoginTimes = rs.GetInt(4);
        rec.LastLoginTime = static_cast<long>(rs.GetDateTime(5));
        users.push_back(rec);
    }
}

void CUserDataProcess::InsertInto(tagUserData& user) {
    const std::string hash = UserHashPassword(FieldText(user.Password));
    int key = static_cast<int>(user.LSH);
    const bool inserted = CBaseProcess::InsertAndReadKey(
        m_mutex, "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) VALUES (?, ?, ?, ?, ?);",
        {FieldText(user.Name), hash, static_cast<int>(user.Type), user.LoginTimes,
         FormatDateTimeText(user.LastLoginTime)},
        "TInfo_User", key);
    if (inserted) {
        user.LSH = static_cast<unsigned int>(key);
        CopyFieldText(user.Password, hash);
    }
}

void CUserDataProcess::Update(const tagUserData& user) {
    const std::string given = FieldText(user.Password);
    std::string stored;
    bool hasRow = false;
    {
        CSQLite3Recordset rs;
        CBaseProcess::Execute("SELECT Password FROM TInfo_User WHERE (LSH = ?);", {user.LSH}, rs);
        if (!rs.m_bEOF) {
            hasRow = true;
            stored = rs.GetString(0);
        }
    }
    const bool keep = hasRow && given == stored && CPasswordHash::IsHash(stored);
    CBaseProcess::Execute(
        "UPDATE TInfo_User Set Name = ?, Password = ?, Type = ?, LoginTimes = ?, LastLoginTime = ? WHERE (LSH = ?)",
        {FieldText(user.Name), keep ? stored : UserHashPassword(given), static_cast<int>(user.Type), user.LoginTimes,
         FormatDateTimeText(user.LastLoginTime), user.LSH});
}

void CUserDataProcess::DeleteByLSH(unsigned int lsh) {
    CBaseProcess::Execute("DELETE FROM TInfo_User WHERE (LSH = ?);", {lsh});
}

void CUserDataProcess::DeleteAll() { CBaseProcess::Execute("DELETE FROM TInfo_User;"); }

bool CUserDataProcess::CheckPassword(const std::string& stored, const std::string& typed) {
    if (CPasswordHash::IsHash(stored)) {
        return CPasswordHash::Verify(stored, typed);
    }
    return stored.substr(0, kUserPasswordLength) == typed.substr(0, kUserPasswordLength);
}

}  // namespace Kelo7310
