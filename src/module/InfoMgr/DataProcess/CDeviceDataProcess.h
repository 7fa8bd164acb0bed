#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDEVICEDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDEVICEDATAPROCESS_H

#include <string>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Device. The record always carries the login password in
// clear; the table keeps it protected (CStoredSecret).
struct tagDeviceData {
    int LSH = -1;
    char Name[65] = {0};
    char Address[65] = {0};  // IP address or DNS name
    char UserName[65] = {0};
    char UserPwd[65] = {0};
    unsigned short Port = 8000;
    char Identifier[257] = {0};   // serial number reported at the last login
    char IPServerAddr[65] = {0};  // name server of login types 2 and 3
    char MulticastAddr[41] = {0};
    int LoginType = 0;     // 0 IP, 1 DNS, 2 IP server, 3 dynamic DNS
    int InputChanNum = 0;  // given before the first login
    int InputIpChanNum = 0;
    int RealChanNum = 0;  // reported at the last login
    int RealIpChanNum = 0;
    int ZeroChanNum = 0;
    int StarChanNo = 1;
    int DVRType = -1;
    char IDForLoginIPServer[257] = {0};
    unsigned short ServerPort = 80;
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

// The managed devices (table TInfo_Device).
class CDeviceDataProcess {
public:
    CDeviceDataProcess() = delete;

    static void SelectAll(std::vector<tagDeviceData>& out);
    // False, and the record all zero bytes, when there is no such row.
    static bool SelectByLSH(tagDeviceData& rec, unsigned int lsh);
    // False and `lsh` all bits set when no device has that address and port.
    static bool SelectLSHByAddressPort(unsigned int& lsh, const std::string& address, unsigned short port);
    // Whether a device other than `lsh` has the name (the address and port,
    // the serial number); -1 compares with every device.
    static bool IsNameExistWithoutLSH(const std::string& name, unsigned int lsh);
    static bool IsAddressPortExistWithoutLSH(const std::string& address, unsigned short port, unsigned int lsh);
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh);
    // Stores the record and gives it the new row's key. False, nothing
    // stored and the key as it was, when the row could not be stored (also
    // when the key at hand refused its password).
    static bool InsertInto(tagDeviceData& rec);
    // Rewrites the row of the record's key; the password is stored protected,
    // also when the row still held it in clear. False when the key at hand
    // refused the password: every other column is stored and the row keeps
    // the password it holds.
    static bool Update(const tagDeviceData& rec);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
