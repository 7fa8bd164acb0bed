#include "Playback/Private/StorageStream/CStorageException.h"

namespace Kelo7310 {

const char* CStorageException::what() const noexcept { return "Write file exception."; }

}  // namespace Kelo7310
