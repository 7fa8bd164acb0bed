#ifndef KELOSIM_SIMVIDEOFORMAT_H
#define KELOSIM_SIMVIDEOFORMAT_H

namespace kelosim {

// The picture of one stream type of the simulated cameras.
struct SSimVideoFormat {
    int width;
    int height;
    int fps;
};

}  // namespace kelosim

#endif
