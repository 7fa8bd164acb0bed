#ifndef KELOSIM_SIMSEARCHPAGING_H
#define KELOSIM_SIMSEARCHPAGING_H

#include <cstddef>
#include <vector>

#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

// The answer of a search's next call from what the search found: "still
// searching" first, as the devices always take a moment, then one result a
// call, then "none found" or "no more". Called under the search's lock.
template <class T>
int SimNextResult(bool& asked, size_t& next, const std::vector<T>& results, T* out) {
    if (!asked) {
        asked = true;
        return NET_DVR_ISFINDING;
    }
    if (next < results.size()) {
        *out = results[next++];
        return NET_DVR_FILE_SUCCESS;
    }
    return results.empty() ? NET_DVR_FILE_NOFIND : NET_DVR_NOMOREFILE;
}

}  // namespace kelosim

#endif
