#ifndef YK_CONFIG_CAPABILITY_VIDEORESOLUTIONENTRYOFAVCI_H
#define YK_CONFIG_CAPABILITY_VIDEORESOLUTIONENTRYOFAVCI_H

#include "CBaseCapability.h"
#include "MinMaxOrRangeElement.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

// One resolution a stream offers, with the frame rates and bit rates it
// allows there; capable when a frame-rate list or the bit rate is. The
// program's older documents have neither the read-only mark nor the second
// frame-rate list.
class VideoResolutionEntryOfAVCI : public CBaseCapability {
public:
    explicit VideoResolutionEntryOfAVCI(const std::string& xml = std::string());
    ~VideoResolutionEntryOfAVCI() override;

    void Parse(const std::string& xml);

    int Index = -1;  // the resolution code; -1 when the device gave none
    std::string Name;
    std::string Resolution;
    bool indexReadOnly = false;  // the attri attribute of Index is exactly "readonly"
    std::vector<int> VideoFrameRate;
    std::vector<int> VideoFrameRateN;
    MinMaxOrRangeElement VideoBitrate;
};

}  // namespace KELO_CORE_NS

#endif
