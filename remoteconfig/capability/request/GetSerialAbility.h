#ifndef YK_CONFIG_CAPABILITY_GETSERIALABILITY_H
#define YK_CONFIG_CAPABILITY_GETSERIALABILITY_H

#include "Public/GuiVariant.h"

#include <string>

namespace KELO_CORE_NS {

class SerialAbility;

// The device's serial-port document, asked and reported as the getters of
// CCapabilityApp do (resets its target). sub: one part alone; empty for all.
bool GetSerialAbility(SerialAbility& target, unsigned int& error, int userID, std::string sub);

}  // namespace KELO_CORE_NS

#endif
