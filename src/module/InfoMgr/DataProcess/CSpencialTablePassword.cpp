/*
 * Keeps one user name and password in TSpecial1, the name as unpadded Base64 and the password as
 * CSecretKeyGuard protects it. Each text has its clear length beside it, which decoding needs to
 * restore the padding and which marks an empty password. Update changes existing rows only, so the
 * table must have been created and filled by InsertInto first.
 */
#include "InfoMgr/DataProcess/CSpencialTablePassword.h"

#include <vector>

#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/Base64.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "Public/CStoredSecret.h"

namespace Kelo7310 {

std::string CSpencialTablePassword::EncodePlain(const std::string& value) {
    if (value.empty()) {
        return std::string();
    }
    // Three bytes make one group of four characters, rounded up. For 61 bytes that is 21 groups:
    // 84 characters, 4 for line breaks and 1 for the end, so a buffer of 89.
    const std::size_t groups = (value.size() + 2) / 3;
    // Room for the encoder's line breaks as well: values longer than 60 bytes
    // get them, and they are dropped below so the text decodes by its length.
    std::vector<char> buffer(groups * 4 + (groups / 20 + 1) * 2 + 1, '\0');
    const int written = Encrypt_Base64(value.data(), static_cast<int>(value.size()), buffer.data());
    std::string text;
    text.reserve(groups * 4);
    for (int i = 0; i < written; ++i) {
        if (buffer[i] != '\r' && buffer[i] != '\n') {
            text += buffer[i];
        }
    }
    // The padding can go because the length is stored as well: the 4 bytes abcd give YWJjZA==,
    // kept as YWJjZA.
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

std::string CSpencialTablePassword::DecodePlain(const std::string& text, int length) {
    if (length < 1) {
        return std::string();
    }
    const std::size_t groupsChars = ((static_cast<std::size_t>(length) + 2) / 3) * 4;
    // Surplus characters are cut and missing ones filled with "=": YWJjZA with length 4 needs 8
    // characters and becomes YWJjZA== again.
    std::string padded = text.substr(0, groupsChars);
    padded.resize(groupsChars, '=');
    // Sized for what the characters can hold, not for what the length
    // column claims: a damaged row must not write past the buffer.
    std::vector<char> buffer(groupsChars / 4 * 3 + 1, '\0');
    const int decoded = Decrypt_Base64(padded.data(), buffer.data(), static_cast<int>(padded.size()));
    std::size_t size = 0;
    while (size < static_cast<std::size_t>(decoded) && size < static_cast<std::size_t>(length) &&
           buffer[size] != '\0') {
        ++size;
    }
    return std::string(buffer.data(), size);
}

void CSpencialTablePassword::CreateTable() {
    CBaseProcess::Execute(
        "CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER)");
}

bool CSpencialTablePassword::IsTableCreate() {
    return CBaseProcess::HasRow("SELECT * FROM sqlite_master WHERE (type = 'table' and name = 'TSpecial1')");
}

bool CSpencialTablePassword::HasValues() { return CBaseProcess::HasRow("SELECT * FROM TSpecial1"); }

int CSpencialTablePassword::InsertInto(const std::string& user, const std::string& password) {
    std::string stored;
    // A refused password leaves the whole row unwritten, the user name included.
    if (CSecretKeyGuard::Protect(password, "TSpecial1", "Symbol2", stored)) {
        CBaseProcess::Execute(
            "INSERT INTO TSpecial1 VALUES(?, ?, ?, ?)",
            {EncodePlain(user), static_cast<int>(user.size()), stored, static_cast<int>(password.size())});
    }
    return 0;
}

void CSpencialTablePassword::Update(const std::string& user, const std::string& password, bool keepPassword) {
    // NULL keeps the stored password and its length.
    CSQLite3Value stored;
    CSQLite3Value size;
    if (!keepPassword) {
        std::string text;
        // Returning before the UPDATE keeps the old user name along with the old password, so the
        // two still belong together.
        if (!CSecretKeyGuard::Protect(password, "TSpecial1", "Symbol2", text)) {
            return;
        }
        stored = CSQLite3Value(text);
        size = CSQLite3Value(static_cast<int>(password.size()));
    }
    // COALESCE takes its first value that is not NULL, so a bound NULL writes the column's own
    // content back. Without a WHERE clause every row is changed, and an empty table stays empty.
    CBaseProcess::Execute(
        "UPDATE TSpecial1 SET Symbol1 = ?, Size1 = ?, Symbol2 = COALESCE(?, Symbol2), Size2 = COALESCE(?, Size2)",
        {EncodePlain(user), static_cast<int>(user.size()), stored, size});
}

bool CSpencialTablePassword::Select(std::string& user, std::string& password) {
    bool unrevealable = false;
    return Select(user, password, unrevealable);
}

bool CSpencialTablePassword::Select(std::string& user, std::string& password, bool& passwordUnrevealable) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute("SELECT * FROM TSpecial1", rs);
    if (rs.m_bEOF) {
        return false;
    }
    user = DecodePlain(rs.GetString(0), rs.GetInt(1));
    const std::string stored = rs.GetString(2);
    const int size = rs.GetInt(3);
    passwordUnrevealable = false;
    // The length is tested first, so an empty password never reaches the guard or has the key
    // judged.
    if (size < 1) {
        password.clear();
    } else if (CStoredSecret::IsProtected(stored)) {
        passwordUnrevealable = !CSecretKeyGuard::Reveal(stored, "TSpecial1", "Symbol2", password);
    } else {
        // The older plain form, which needs the stored length to be decoded.
        password = DecodePlain(stored, size);
    }
    return true;
}

}  // namespace Kelo7310
