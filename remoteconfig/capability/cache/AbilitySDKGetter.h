#ifndef YK_CONFIG_CAPABILITY_ABILITYSDKGETTER_H
#define YK_CONFIG_CAPABILITY_ABILITYSDKGETTER_H

#include "AbilityGetter.h"

#include <cstdint>

static_assert(kKeloLibraryBuild, "the ability getters are the library's own");

namespace YKConfig {

// The sixteen texts asked from the device. A kind the device does not
// offer (11, 23, 1000) reads as an empty text and counts as read, except
// the basic document, without which a device is never cached. Failures go
// to the library's last-error store.
class AbilitySDKGetter : public AbilityGetter {
public:
    AbilitySDKGetter();

    bool Initialize(int userID) override;

private:
    bool ReadCamera();
    bool ReadFixed(Kind kind, uint32_t type, bool notSupportedIsEmpty);
    bool ReadLooped(Kind kind);
};

}  // namespace YKConfig

#endif
