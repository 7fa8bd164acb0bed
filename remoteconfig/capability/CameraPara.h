#ifndef YK_CONFIG_CAPABILITY_CAMERAPARA_H
#define YK_CONFIG_CAPABILITY_CAMERAPARA_H

#include "CBaseCapability.h"
#include "CameraParaChannelEntry.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// The camera (image signal processor) parameters of a device's channels, one
// entry per channel in the device's order; the camera image page works on
// the first. A list's entries are all kept, capable or not; a CAMERAPARA
// without a list is one channel, kept only when it says something usable.
// Parse only appends: a holder that refills the document assigns an empty
// one first.
class CameraPara : public CBaseCapability {
public:
    explicit CameraPara(const std::string& xml = std::string());

    void Parse(const std::string& xml);

    std::vector<CameraParaChannelEntry> ChannelList;
};

}  // namespace KELO_CORE_NS

#endif
