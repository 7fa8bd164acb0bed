/*
 * Returns one fixed text, so what() carries no path or cause.
 */
#include "Playback/Private/StorageStream/CStorageException.h"

namespace KELO_CORE_NS {

const char* CStorageException::what() const noexcept { return "Write file exception."; }

}  // namespace KELO_CORE_NS
