#ifndef YK_CONFIG_PAGES_PREVIEW_STREAMCFGCOPYROWS_H
#define YK_CONFIG_PAGES_PREVIEW_STREAMCFGCOPYROWS_H

#include <QString>

#include <vector>

namespace YKConfig {

// The rows of the copy-to channel picker, without its widgets: every analog
// and IP channel a setting may be copied to, the edited one left out.
class StreamCfgCopyRows {
public:
    struct SRow {
        QString text;
        // The device's own channel number, the one the configuration hub takes.
        int channel = 0;
    };

    // The analog channels in their order, then the IP channels in theirs,
    // skipping the current channel. IP rows count from 1 from the first IP
    // channel, which serves the texts only.
    static std::vector<SRow> Rows(const std::vector<int>& analogChannels, const std::vector<int>& ipChannels,
                                  int currentChannel, int firstIpChannel);
};

}  // namespace YKConfig

#endif
