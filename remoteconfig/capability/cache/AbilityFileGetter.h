#ifndef YK_CONFIG_CAPABILITY_ABILITYFILEGETTER_H
#define YK_CONFIG_CAPABILITY_ABILITYFILEGETTER_H

#include "AbilityGetter.h"
#include "AbilityType.h"

static_assert(kKeloLibraryBuild, "the ability getters are the library's own");

namespace YKConfig {

// The sixteen texts read from the device's cache folder, named by the
// serial given through SetDevSerial before Initialize. A missing document
// fails its kind: the cache keeps no empty documents, so most devices read
// some kinds as empty texts and Initialize reports false.
class AbilityFileGetter : public AbilityGetter {
public:
    AbilityFileGetter() = default;

    bool Initialize(int userID) override;

private:
    bool ReadKind(Kind kind, AbilityType type);
};

}  // namespace YKConfig

#endif
