#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDECODERDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDECODERDATAPROCESS_H

#include <string>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Decoder, a video decoder that drives the TV wall. The
// record carries the login password in clear; the table keeps it protected
// (CStoredSecret). The fields after DecodingResolution are kept in memory
// only; the table does not hold them.
struct tagDecoderData {
    int LSH = -1;
    char Name[65] = {0};
    char Address[65] = {0};
    char UserName[65] = {0};
    char UserPwd[65] = {0};
    unsigned short Port = 8000;
    char Identifier[257] = {0};  // serial number
    char IPServerAddr[65] = {0};
    int LoginType = 0;
    int BNCOutputNum = 0;
    int VGAOutputNum = 0;
    int HDMIOutputNum = 0;
    int DVIOutputNum = 0;
    int Reserved1 = 1;
    int Reserved2 = 9;
    int Reserved3 = 25;
    int Reserved4 = 29;
    int DecodingResolution = 1;
    int Reserved5 = -1;
    int Reserved6 = -1;
    unsigned short Reserved7 = 0;
    unsigned char Reserved8[16] = {0};
    int Reserved9 = 1;
    int Reserved10 = 0;
    int Reserved11 = 1;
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

// The video decoders (table TInfo_Decoder).
class CDecoderDataProcess {
public:
    CDecoderDataProcess() = delete;

    static void SelectAll(std::vector<tagDecoderData>& out);
    // Stores the record and gives it the new row's key. False, nothing
    // stored and the key as it was, when the row could not be stored (also
    // when the key at hand refused its password).
    static bool InsertInto(tagDecoderData& rec);
    // Whether a decoder other than `lsh` has exactly this serial number.
    static bool IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh);
    // Rewrites the row of the record's key; the password is stored protected,
    // also when the row still held it in clear. False when the key at hand
    // refused the password: every other column is stored and the row keeps
    // the password it holds.
    static bool Update(const tagDecoderData& rec);
    static void Delete(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
