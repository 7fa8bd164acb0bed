#include "InfoMgr/DataProcess/CUserDataProcess.h"

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CError.h"
#include "Public/CPasswordHash.h"

namespace Kelo7310 {

ZUL_Mutex CUserDataProcess::m_mutex;

namespace {

// The longest password a user can have; older databases compare clear
// passwords on this many characters.
const std::size_t kUserPasswordLength = 64;

// Second-level code of CError 3 when a password could not be hashed.
const int kUserHashFailedCode = -2;

// Never falls back to storing the password itself. False when hashing failed
// and a receiver took the error: nothing may be written then.
bool UserHashPassword(const std::string& password, std::string& hash) {
    hash = CPasswordHash::Hash(password);
    if (!hash.empty()) {
        return true;
    }
    return CBaseProcess::RaiseError(CError(3,
                                           "A user's password could not be hashed (the system is short of memory or "
                                           "random numbers), so it was not stored. Close other programs and set the "
                                           "password again.",
                                           kUserHashFailedCode));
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
    std::string hash;
    if (!UserHashPassword(FieldText(user.Password), hash)) {
        return;
    }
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

bool CUserDataProcess::Update(tagUserData& user) {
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
    std::string hash = stored;
    if (!keep && !UserHashPassword(given, hash)) {
        return false;
    }
    const bool written = CBaseProcess::Execute(
        "UPDATE TInfo_User Set Name = ?, Password = ?, Type = ?, LoginTimes = ?, LastLoginTime = ? WHERE (LSH = ?)",
        {FieldText(user.Name), hash, static_cast<int>(user.Type), user.LoginTimes,
         FormatDateTimeText(user.LastLoginTime), user.LSH});
    if (hasRow && written) {
        CopyFieldText(user.Password, hash);
    }
    return hasRow && written;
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
