#include "Public/CHandleException.h"

namespace Kelo7310 {

CHandleException::CHandleException(const std::string& message) : m_strMessage(message) {}

const char* CHandleException::what() const noexcept { return m_strMessage.c_str(); }

}  // namespace Kelo7310
