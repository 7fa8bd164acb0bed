#include "SimDeviceOps.h"

#include "SimBytes.h"

namespace kelosim {

void SimFillVideoEffect(const SConfigContext&, int32_t, uint8_t* block) {
    for (size_t value = 0; value < 4; ++value) {
        PutU32(block, 4 * value, 128);
    }
}

}  // namespace kelosim
