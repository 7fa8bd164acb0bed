#ifndef KELO_MODULE_PREVIEWEX_COTHERWORKSTATE_H
#define KELO_MODULE_PREVIEWEX_COTHERWORKSTATE_H

#include "PreviewEx/CWorkState.h"

namespace Kelo7310 {

// The uses of the playback windows, counted in the work-state registry
// under the module Other.
class COtherWorkState {
public:
    COtherWorkState() = delete;

    static bool AddStreamWorkState(const CHandle<CStream>& stream);
    static void DelStreamWorkState(unsigned int streamKey);
    static void AddGroupWorkState(unsigned int groupKey);
    static void DelGroupWorkState(unsigned int groupKey);
};

}  // namespace Kelo7310

#endif
