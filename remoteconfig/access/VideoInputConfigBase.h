#ifndef YK_CONFIG_ACCESS_VIDEOINPUTCONFIGBASE_H
#define YK_CONFIG_ACCESS_VIDEOINPUTCONFIGBASE_H

#include "AbsStreamConfigWithSameGet.h"

namespace YKConfig {

class VideoPicAbility;

// A channel's video input effect record, and the channel's video-picture
// capability document, which tells the camera page whether to use this
// record or the plain picture colour values.
class VideoInputConfigBase : public AbsStreamConfigWithSameGet<NET_DVR_VIDEO_INPUT_EFFECT> {
public:
    using AbsStreamConfigWithSameGet<NET_DVR_VIDEO_INPUT_EFFECT>::AbsStreamConfigWithSameGet;
    using AbstractStreamConfig<NET_DVR_VIDEO_INPUT_EFFECT>::GetAbility;

    // 1 with `ability` filled; else 0 with the request's error recorded as
    // an SDK error (43 when the answer never fitted its buffer).
    virtual int GetAbility(VideoPicAbility& ability, int channel);
};

}  // namespace YKConfig

#endif
