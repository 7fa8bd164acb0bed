#ifndef KELOSIM_SIMVIDEOFORMAT_H
#define KELOSIM_SIMVIDEOFORMAT_H

namespace kelosim {

// Load tests ask for fast streams (pictures replayed, see SetLiveReplay):
// 16 cameras must together offer more than a many-core machine decodes.
constexpr int kSimMaxFps = 4000;

// The picture of one stream type of the simulated cameras.
struct SSimVideoFormat {
    int width;
    int height;
    int fps;
};

}  // namespace kelosim

#endif
