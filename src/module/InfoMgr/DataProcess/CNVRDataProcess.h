#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CNVRDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CNVRDATAPROCESS_H

#include <string>
#include <vector>

#include "InfoMgr/DataProcess/LoginType.h"
#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_NVR, a storage server. The record carries the login
// password in clear; the table keeps it protected (CStoredSecret).
struct tagNVRData {
    unsigned int LSH = static_cast<unsigned int>(-1);
    char Name[65] = {0};
    char Address[65] = {0};  // IP address (login type 0) or domain name (1)
    char UserName[65] = {0};
    char UserPwd[65] = {0};
    unsigned short Port = 8000;
    char Identifier[257] = {0};   // serial number reported at the last login
    char IPServerAddr[65] = {0};  // IP server of login type 2
    Kelo7310::LoginType::Type LoginType = Kelo7310::LoginType::IPAddress;
    char IDForLoginIPServer[257] = {0};  // the name the IP server knows it by
    // The stored password cannot be revealed with the key at hand (another
    // or a missing key): UserPwd is empty and a write keeps the stored value
    // while UserPwd stays empty. Never stored in the table.
    bool UserPwdUnrevealable = false;
    // UserPwd was given since the row was read and the key at hand refused
    // to protect it: the row keeps the password it holds, and every write
    // keeps it without asking the key again. Never stored in the table.
    bool UserPwdNotStored = false;
    // The row holds UserPwd, not empty, in a form that can be used (read
    // from it, or stored since). Never stored.
    bool UserPwdInRow = false;
};

// The storage servers (table TInfo_NVR).
class CNVRDataProcess {
public:
    CNVRDataProcess() = delete;

    static void SelectAll(std::vector<tagNVRData>& out);
    // Whether a server other than `lsh` has exactly this serial number.
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh);
    // Stores the record and gives it the new row's key. False, nothing
    // stored and the key as it was, when the row could not be stored (also
    // when the key at hand refused its password).
    static bool InsertInto(tagNVRData& rec);
    // Rewrites the row of the record's key; the password is stored protected,
    // also when the row still held it in clear. False when the key at hand
    // refused the password: every other column is stored and the row keeps
    // the password it holds.
    static bool Update(const tagNVRData& rec);
    static void Delete(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
