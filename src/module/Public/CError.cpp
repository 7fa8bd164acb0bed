#include "Public/CError.h"

namespace Kelo7310 {

CError::CError(int firstLevel, const std::string& message, int secondLevel)
    : m_iFirstLevelCode(firstLevel), m_iSecondLevelCode(secondLevel), m_strMessage(message) {}

}  // namespace Kelo7310
