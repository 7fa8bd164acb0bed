#ifndef YK_CONFIG_FRAME_SDKLOG_H
#define YK_CONFIG_FRAME_SDKLOG_H

namespace YKConfig {

// A text with the network SDK's last error number, on the runtime's debug
// output.
class SdkLog {
public:
    // Writes "<text>, error code[<n>]." and a line feed.
    static void Print(const char* text);
};

}  // namespace YKConfig

#endif
