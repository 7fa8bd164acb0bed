#ifndef YK_CONFIG_CAPABILITY_STREAMAUDIOENCODETYPE_H
#define YK_CONFIG_CAPABILITY_STREAMAUDIOENCODETYPE_H

#include "CBaseCapability.h"
#include "OptElement.h"
#include "RangeElement.h"

#include <string>

namespace KELO_CORE_NS {

// The audio encodings one stream of a channel offers, with the bit rates of
// each: the reading the four per-stream classes share. Children are looked
// up under whatever element the text holds. The program's older documents
// give only the encodings.
class StreamAudioEncodeType : public CBaseCapability {
public:
    explicit StreamAudioEncodeType(const std::string& xml = std::string());
    ~StreamAudioEncodeType() override;

    void Parse(const std::string& xml);

    RangeElement Range;  // encoding type codes, optional Default
    OptElement OggVorbisAudioBitRate;
    OptElement G711UAudioBitRate;
    OptElement G711AAudioBitRate;
    OptElement MP2L2AudioBitRate;
    OptElement G726AudioBitRate;
};

}  // namespace KELO_CORE_NS

#endif
