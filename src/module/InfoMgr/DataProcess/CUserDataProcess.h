#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CUSERDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CUSERDATAPROCESS_H

#include <string>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_User, a local user of the client.
//
// `Password` holds either a password (given by a caller, or still kept in
// clear by an older database) or the stored salted hash of one; the table
// never stores a password, only its hash, and a password is only ever checked
// (CUserDataProcess::CheckPassword), never given back.
struct tagUserData {
    enum UserLevel : int {
        SuperAdmin = 0,
        Admin = 1,
        Operator = 2,
    };

    unsigned int LSH = 0xFFFFFFFFu;
    char Name[65] = {0};
    char Password[257] = {0};  // a password of at most 64 characters, or its stored hash
    UserLevel Type = SuperAdmin;
    int LoginTimes = 0;
    long LastLoginTime = 0;  // seconds since 1970; -1 for a stored "0000-00-00 00:00:00"
};

// The local users (table TInfo_User).
class CUserDataProcess {
public:
    CUserDataProcess() = delete;

    // Every user in ascending key order, so the super user comes first. The
    // password field holds the stored value as it is.
    static void SelectAll(std::vector<tagUserData>& users);
    // Stores the user with a salted hash of the record's password and gives
    // the record the new row's key and that stored hash (so the clear
    // password does not stay in the caller's record, and a later Update of
    // the record keeps the hash). When the insert did not happen the key is
    // left as it was.
    static void InsertInto(tagUserData& user);
    // Rewrites the row of the record's key. The stored hash is kept when the
    // record holds exactly that hash; anything else is a password (a changed
    // one, or one an older database kept in clear) and is stored as a new
    // salted hash. The record then holds the stored hash, so a password
    // given to it does not stay in memory and a later Update keeps the hash.
    // False when the row was not written (none, or the database refused).
    static bool Update(tagUserData& user);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteAll();

    // Whether `typed` is the password of the stored value: checked against
    // the hash, or, for a password an older database still keeps in clear,
    // compared on at most the first 64 characters.
    static bool CheckPassword(const std::string& stored, const std::string& typed);

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
