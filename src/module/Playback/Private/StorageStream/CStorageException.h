#ifndef KELO_MODULE_PLAYBACK_PRIVATE_STORAGESTREAM_CSTORAGEEXCEPTION_H
#define KELO_MODULE_PLAYBACK_PRIVATE_STORAGESTREAM_CSTORAGEEXCEPTION_H

#include <exception>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// A stream file that could not be written or put under its final name; the
// clip writer also throws it to abandon a clip.
class CStorageException : public std::exception {
public:
    const char* what() const noexcept override;
};

}  // namespace KELO_CORE_NS

#endif
