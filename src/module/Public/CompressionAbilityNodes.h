#ifndef KELO_MODULE_PUBLIC_COMPRESSIONABILITYNODES_H
#define KELO_MODULE_PUBLIC_COMPRESSIONABILITYNODES_H

// The lists of a device's compression ability answer (picture sizes,
// resolutions, frame rates, bitrates), read with the answer's own counts
// held to what the record can hold. Both binaries build it; each reader
// decodes the description bytes as its dialog or page does.

#include <string>
#include <vector>

#include "Public/GuiVariant.h"
#include "xrnetsdk/NetSdkCapture.h"

namespace KELO_CORE_NS {

class CompressionAbilityNodes {
public:
    struct SNode {
        int value = 0;
        // Up to the first zero byte, at most the 32 bytes of the record: a
        // description that fills them has no zero.
        std::string description;
    };
    using List = std::vector<SNode>;

    CompressionAbilityNodes() = delete;

    // Every list of `type` in the answer's order, each with its nodes in
    // order; at most 12 lists and 256 nodes a list, whatever the counts say.
    static std::vector<List> ListsOfType(const NET_DVR_COMPRESSIONCFG_ABILITY& answer, unsigned int type);
};

}  // namespace KELO_CORE_NS

#endif
