#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3ERROR_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSQLITE3ERROR_H

#include <exception>
#include <string>

namespace Kelo7310 {

// An SQLite failure as the wrappers throw it: the SQLite result code (extended
// codes are on for every connection) and SQLite's message.
class CSQlite3Error : public std::exception {
public:
    // Writes one line to the runtime's debug output, so that a failure is
    // visible to a developer even when a caller swallows it.
    CSQlite3Error(int code, const std::string& message);
    ~CSQlite3Error() override;

    const char* what() const noexcept override;
    int GetCode() const { return m_iCode; }

private:
    int m_iCode;
    std::string m_strMessage;
};

}  // namespace Kelo7310

#endif
