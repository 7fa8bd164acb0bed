#include "SimDeviceOps.h"

#include "SimBytes.h"

namespace kelosim {

// Brightness, contrast, saturation and hue as a camera keeps them: levels
// 1..10, apart so that a value put in another's place shows.
void SimFillVideoEffect(const SConfigContext&, int32_t, uint8_t* block) {
    const uint32_t levels[4] = {6, 5, 7, 4};
    for (size_t value = 0; value < 4; ++value) {
        PutU32(block, 4 * value, levels[value]);
    }
}

void SimFillVideoInputEffect(const SConfigContext&, int32_t, uint8_t* block) {
    PutU32(block, 0, 248);
    block[4] = 0;
    block[5] = 0;
    for (size_t value = 0; value < 4; ++value) {
        PutU32(block, 152 + 4 * value, 128);
    }
    PutU32(block, 168, 50);
    PutU32(block, 172, 50);
}

void SimFillDefaultEffect(const SConfigContext&, int32_t, uint8_t* block) {
    PutU32(block, 0, 36);
    for (size_t value = 0; value < 4; ++value) {
        PutU32(block, 4 + 4 * value, 128);
    }
    PutU32(block, 20, 50);
    PutU32(block, 24, 50);
}

void SimShiftDefaultEffect(uint32_t mode, uint8_t* answer) {
    if (mode < 1 || mode > 3) {
        return;
    }
    for (size_t value = 0; value < 4; ++value) {
        PutU32(answer, 4 + 4 * value, 128 + 16 * mode);
    }
}

}  // namespace kelosim
