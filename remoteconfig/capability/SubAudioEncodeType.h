#ifndef YK_CONFIG_CAPABILITY_SUBAUDIOENCODETYPE_H
#define YK_CONFIG_CAPABILITY_SUBAUDIOENCODETYPE_H

#include "StreamAudioEncodeType.h"

#include <string>

namespace KELO_CORE_NS {

// The audio encodings of a channel's sub stream.
class SubAudioEncodeType : public StreamAudioEncodeType {
public:
    using StreamAudioEncodeType::StreamAudioEncodeType;
};

}  // namespace KELO_CORE_NS

#endif
