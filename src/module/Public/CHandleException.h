#ifndef KELO_MODULE_PUBLIC_CHANDLEEXCEPTION_H
#define KELO_MODULE_PUBLIC_CHANDLEEXCEPTION_H

#include <exception>
#include <string>

namespace Kelo7310 {

// Base of the exceptions of dereferenced empty handles. Not a CError: the
// worker-thread base does not pass it on, so code that may meet a removed
// object catches it where it dereferences (or asks Empty() first).
class CHandleException : public std::exception {
public:
    explicit CHandleException(const std::string& message);

    const char* what() const noexcept override;

private:
    std::string m_strMessage;
};

}  // namespace Kelo7310

#endif
