// libFuzzer entry: every input through the capability reader and documents
// of the program's build and of the library's build. An input that fails
// here goes into fuzz/corpus, which the test executables replay.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Kelo7310 {
void RunCapabilityFuzzInput(const std::string& text);
}
namespace YKConfig {
void RunCapabilityFuzzInput(const std::string& text);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Kelo7310::RunCapabilityFuzzInput(text);
    YKConfig::RunCapabilityFuzzInput(text);
    return 0;
}
