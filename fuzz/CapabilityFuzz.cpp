// libFuzzer entry: every input through the capability reader and documents
// of the program's build and of the library's build, and through the
// program's reading of a channel's encoding ability. An input that fails
// here goes into fuzz/corpus, which the test executables replay.

#include <cstddef>
#include <cstdint>
#include <string>

namespace Kelo7310 {
void RunCapabilityFuzzInput(const std::string& text);
void RunIPCEncodeFuzzInput(const std::string& text);
}  // namespace Kelo7310
namespace YKConfig {
void RunCapabilityFuzzInput(const std::string& text);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Kelo7310::RunCapabilityFuzzInput(text);
    Kelo7310::RunIPCEncodeFuzzInput(text);
    YKConfig::RunCapabilityFuzzInput(text);
    return 0;
}
