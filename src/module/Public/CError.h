#ifndef KELO_MODULE_PUBLIC_CERROR_H
#define KELO_MODULE_PUBLIC_CERROR_H

#include <exception>
#include <string>

namespace Kelo7310 {

// A failure that ends an operation of the core and that its caller cannot
// repair. The first-level code tells the kind:
//   1 an observer threw while a subject notified (second level 0)
//   2 a value outside its enumeration (second level 0)
//   3 an SQLite call failed (second level: the SQLite result code)
//   4 database content contradicts itself (second level 0)
//   6 memory ran out on a worker thread (second level 1)
// Messages may be GB2312 bytes; they are kept as given.
class CError : public std::exception {
public:
    CError(int firstLevel, const std::string& message, int secondLevel = 0);

    int GetFirstLevelCode() const { return m_iFirstLevelCode; }
    int GetSecondLevelCode() const { return m_iSecondLevelCode; }
    const std::string& GetMessage() const { return m_strMessage; }

private:
    int m_iFirstLevelCode;
    int m_iSecondLevelCode;
    std::string m_strMessage;
};

}  // namespace Kelo7310

#endif
