#ifndef KELO_MODULE_PLAYBACK_LOCKEDTYPE_H
#define KELO_MODULE_PLAYBACK_LOCKEDTYPE_H

namespace Kelo7310 {

// Which recordings a search asks for by their lock state; passed to the
// device as it stands.
struct LockedType {
    enum Type : unsigned {
        Unlocked = 0,
        Locked = 1,
        All = 0xFF,
    };
};

}  // namespace Kelo7310

#endif
