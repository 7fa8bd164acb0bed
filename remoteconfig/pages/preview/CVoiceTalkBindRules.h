#ifndef YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDRULES_H
#define YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDRULES_H

#include "BasicCapability.h"
#include "xrnetsdk/NetSdkChannelSettings.h"

namespace YKConfig {

// The two-way audio page's rules, without widgets: which voice-talk
// channel the binding is kept under, what a binding shows and the record
// Apply stores.
class CVoiceTalkBindRules {
public:
    // The last "1" or "2" among the device's voice-talk channels; 0 when it
    // lists neither.
    static int VoiceChannel(const BasicCapability& basic);

    struct Shown {
        bool enable = false;
        // The camera to select; with `enable` false the first item is.
        int camera = 0;
    };
    static Shown FromRecord(const NET_DVR_VIDEO_AUDIOIN_CFG& record);
    // A fresh record: its reserved bytes are zero whatever the device sent.
    static NET_DVR_VIDEO_AUDIOIN_CFG Built(int camera, bool enable);
};

}  // namespace YKConfig

#endif
