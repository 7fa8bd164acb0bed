#include "Public/CompressionAbilityNodes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace KELO_CORE_NS {

std::vector<CompressionAbilityNodes::List> CompressionAbilityNodes::ListsOfType(
    const NET_DVR_COMPRESSIONCFG_ABILITY& answer, unsigned int type) {
    std::vector<List> lists;
    // The counts come from the device: they never reach past the record.
    const DWORD listCount = std::min<DWORD>(static_cast<DWORD>(answer.dwAbilityNum), NET_DVR_MAX_ABILITY_LISTS);
    for (DWORD l = 0; l < listCount; ++l) {
        const NET_DVR_ABILITY_LIST& list = answer.struAbilityNode[l];
        if (list.dwAbilityType != type) {
            continue;
        }
        List nodes;
        const DWORD nodeCount = std::min<DWORD>(static_cast<DWORD>(list.dwNodeNum), NET_DVR_MAX_ABILITY_NODES);
        nodes.reserve(nodeCount);
        for (DWORD n = 0; n < nodeCount; ++n) {
            const NET_DVR_DESC_NODE& node = list.struDescNode[n];
            const auto* bytes = reinterpret_cast<const char*>(node.byDescribe);
            const auto* end = static_cast<const char*>(std::memchr(bytes, 0, sizeof(node.byDescribe)));
            SNode read;
            read.value = static_cast<int>(node.iValue);
            read.description.assign(bytes, end != nullptr ? end : bytes + sizeof(node.byDescribe));
            nodes.push_back(std::move(read));
        }
        lists.push_back(std::move(nodes));
    }
    return lists;
}

}  // namespace KELO_CORE_NS
