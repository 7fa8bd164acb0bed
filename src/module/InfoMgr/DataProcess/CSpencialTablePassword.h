#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSPENCIALTABLEPASSWORD_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSPENCIALTABLEPASSWORD_H

#include <string>

namespace Kelo7310 {

// The one-row table TSpecial1 of the password store. The user name is kept
// as its Base64 text without the trailing "=" and its length in bytes; the
// password in the protected form of CStoredSecret and its length in clear.
// A password that an older database keeps in the user name's plain Base64
// form is still read, and is protected at the next write.
class CSpencialTablePassword {
public:
    CSpencialTablePassword() = delete;

    static void CreateTable();
    static bool IsTableCreate();
    static bool HasValues();
    // 0.
    static int InsertInto(const std::string& user, const std::string& password);
    // Every row; the table holds one. `keepPassword` leaves the stored
    // password as it is (one that could not be revealed). Nothing is written
    // when the password may not be stored and a receiver took the error.
    static void Update(const std::string& user, const std::string& password, bool keepPassword = false);
    // The first row's values; false and both texts unchanged without a row.
    static bool Select(std::string& user, std::string& password);
    // The same, telling whether the stored password could not be revealed
    // (the password is then empty).
    static bool Select(std::string& user, std::string& password, bool& passwordUnrevealable);

    // Base64 of the bytes without line breaks and without the trailing "=";
    // the empty text for no bytes.
    static std::string EncodePlain(const std::string& value);
    // The `length` bytes of a text written by EncodePlain (padded with "="
    // again before decoding); stops at a zero byte. Empty for a length below 1.
    static std::string DecodePlain(const std::string& text, int length);
};

}  // namespace Kelo7310

#endif
