#ifndef YK_CONFIG_CAPABILITY_MAINAUDIOENCODETYPE_H
#define YK_CONFIG_CAPABILITY_MAINAUDIOENCODETYPE_H

#include "StreamAudioEncodeType.h"

#include <string>

namespace KELO_CORE_NS {

// The audio encodings of a channel's main stream.
class MainAudioEncodeType : public StreamAudioEncodeType {
public:
    using StreamAudioEncodeType::StreamAudioEncodeType;
};

}  // namespace KELO_CORE_NS

#endif
