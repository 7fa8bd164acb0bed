#ifndef YK_CONFIG_CAPABILITY_SMARTCODECCAP_H
#define YK_CONFIG_CAPABILITY_SMARTCODECCAP_H

#include "CBaseCapability.h"
#include "H264.h"
#include "OptElement.h"

#include <string>

namespace KELO_CORE_NS {

// The smart codec options of a stream, per encoding. Children are looked up
// under whatever element the text holds.
class SmartCodecCap : public CBaseCapability {
public:
    explicit SmartCodecCap(const std::string& xml = std::string());
    ~SmartCodecCap() override;

    void Parse(const std::string& xml);

    OptElement supportCodeType;
    OptElement smartCodec;
    KELO_CORE_NS::H264 H264;
    KELO_CORE_NS::H264 H265;
};

}  // namespace KELO_CORE_NS

#endif
