// libFuzzer entry. The input's first byte picks one family of a few steps:
// capability document classes of the program's build or of the library's
// build, or the program's reading of a channel's encoding ability; the rest
// of the input is the text they read. Running every class on every input
// made an input cost hundreds of parses, so a minute's run tried a few
// hundred inputs. The seed corpus holds one input per family
// (fuzz/corpus/family-*); the test executables replay every corpus file
// through all classes. An input that fails here goes into fuzz/corpus.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CapabilityFuzzFamilies.h"

namespace Kelo7310 {
std::size_t CapabilityFuzzSteps();
void RunCapabilityFuzzStep(std::size_t step, const std::string& text);
void RunIPCEncodeFuzzInput(const std::string& text);
}  // namespace Kelo7310
namespace YKConfig {
std::size_t CapabilityFuzzSteps();
void RunCapabilityFuzzStep(std::size_t step, const std::string& text);
}  // namespace YKConfig

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const kelofuzz::SFamily family = kelofuzz::FamilyOf(data[0]);
    switch (family.build) {
        case kelofuzz::EBuild::Program:
            for (std::size_t step : kelofuzz::StepsOf(family, Kelo7310::CapabilityFuzzSteps())) {
                Kelo7310::RunCapabilityFuzzStep(step, text);
            }
            break;
        case kelofuzz::EBuild::Library:
            for (std::size_t step : kelofuzz::StepsOf(family, YKConfig::CapabilityFuzzSteps())) {
                YKConfig::RunCapabilityFuzzStep(step, text);
            }
            break;
        case kelofuzz::EBuild::Encoding:
            Kelo7310::RunIPCEncodeFuzzInput(text);
            break;
    }
    return 0;
}
