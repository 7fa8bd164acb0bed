#ifndef YK_CONFIG_CAPABILITY_EVENTAUDIOENCODETYPE_H
#define YK_CONFIG_CAPABILITY_EVENTAUDIOENCODETYPE_H

#include "StreamAudioEncodeType.h"

#include <string>

namespace KELO_CORE_NS {

// The audio encodings of a channel's event stream.
class EventAudioEncodeType : public StreamAudioEncodeType {
public:
    using StreamAudioEncodeType::StreamAudioEncodeType;
};

}  // namespace KELO_CORE_NS

#endif
