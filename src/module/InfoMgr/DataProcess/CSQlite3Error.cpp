/*
 * Carries an SQLite result code and message as an exception, and writes both to the debug output
 * when it is constructed.
 */
#include "InfoMgr/DataProcess/CSQlite3Error.h"

#include "Zul.h"

namespace Kelo7310 {

CSQlite3Error::CSQlite3Error(int code, const std::string& message) : m_iCode(code), m_strMessage(message) {
    ZUL_OutputDebug(" ======= sqlite error, code[%d], message[%s] ======= ", m_iCode, m_strMessage.c_str());
}

CSQlite3Error::~CSQlite3Error() = default;

const char* CSQlite3Error::what() const noexcept { return m_strMessage.c_str(); }

}  // namespace Kelo7310
