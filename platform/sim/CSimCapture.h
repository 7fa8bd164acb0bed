#ifndef KELOSIM_CSIMCAPTURE_H
#define KELOSIM_CSIMCAPTURE_H

#include <cstdint>
#include <string>
#include <vector>

namespace kelosim {

// Pictures that a device takes of one of its channels, and the capture
// ability that lists the picture sizes the channel takes (the scenario's
// "pictureSizes", else every code 0-19). Operations return 0 or the SDK
// error number.
class CSimCapture {
public:
    // The picture of the camera now (its clock, its PTZ position) at the
    // size of the code; 0xFFFF: the main stream's size.
    static uint32_t Capture(int32_t login, int32_t channel, uint16_t sizeCode, uint16_t quality,
                            const std::string& path);
    // The 160,232-byte capture ability of a channel.
    static uint32_t Ability(int32_t login, int32_t channel, void* out, uint32_t size);
    // Width and height of a size code; false for an unknown one.
    static bool SizeOf(int code, int* width, int* height);

private:
    static uint32_t SizesOf(int32_t login, int32_t channel, std::vector<int>* sizes);
};

}  // namespace kelosim

#endif
