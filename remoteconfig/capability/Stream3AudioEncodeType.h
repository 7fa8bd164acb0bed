#ifndef YK_CONFIG_CAPABILITY_STREAM3AUDIOENCODETYPE_H
#define YK_CONFIG_CAPABILITY_STREAM3AUDIOENCODETYPE_H

#include "StreamAudioEncodeType.h"

#include <string>

namespace KELO_CORE_NS {

// The audio encodings of a channel's third stream.
class Stream3AudioEncodeType : public StreamAudioEncodeType {
public:
    using StreamAudioEncodeType::StreamAudioEncodeType;
};

}  // namespace KELO_CORE_NS

#endif
