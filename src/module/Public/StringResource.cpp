#include "Public/StringResource.h"

#include "Public/KeloUtility.h"

namespace Kelo7310 {

StringResource g_struStrResource;

void StoreAppPath() { g_struStrResource.strAppPath = GetCurExeDir(); }

std::string GetAppPath() {
    std::string folder = g_struStrResource.strAppPath;
    if (folder.empty()) {
        return GetCurExeDir();
    }
    if (folder.back() != '/' && folder.back() != '\\') {
        folder += '/';
    }
    return folder;
}

}  // namespace Kelo7310
