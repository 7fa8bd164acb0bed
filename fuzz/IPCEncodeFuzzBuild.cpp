// The program's reading of a channel's encoding ability document, for the
// fuzz target: only the program has it.

#include <string>

#include "DeviceConfig/CStreamCfgBusiness.h"

namespace Kelo7310 {

void RunIPCEncodeFuzzInput(const std::string& text) {
    _tagIPCEncodeParameters params = CStreamCfgBusiness::DefaultIPCEncodeParameters();
    CStreamCfgBusiness::ParseIPCEncodeInfo(text, &params);
}

}  // namespace Kelo7310
