#ifndef YK_CONFIG_PAGES_DECODER_FISHEYEDISPLAYRULES_H
#define YK_CONFIG_PAGES_DECODER_FISHEYEDISPLAYRULES_H

#include <optional>
#include <vector>

#include <QString>

#include "FishEyeAbility.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The fisheye display page over the channel's display setting (68 bytes):
// the rows and choices the fisheye capability lists, and the two bytes
// Apply writes (mounting at 5, real-time output or stream mode at 6). No
// widgets.
namespace FisheyeDisplayRules {

constexpr int kChannel = 1;

struct SChoice {
    int value;  // what the byte holds
    QString text;
};

// Ceiling, Table, Wall in this order, each when its token is listed.
std::vector<SChoice> MountChoices(const FishEyeAbility& ability);
// The stream modes in the order the device lists them; without a list but
// with a real-time output, the two modes that byte 6 can hold as a switch.
std::vector<SChoice> StreamModeChoices(const FishEyeAbility& ability);
// Disable, Enable, each when its token is listed.
std::vector<SChoice> RealTimeChoices(const FishEyeAbility& ability);

// Which row byte 6 is taken from when both rows show it.
enum class ELastChanged { None, RealTimeOutput, StreamMode };

// The page as Apply reads it; nullopt for a row without a current item.
struct SForm {
    std::optional<int> mount;
    bool streamShown = false;
    std::optional<int> streamMode;
    std::optional<int> realTimeOutput;
    ELastChanged lastChanged = ELastChanged::None;
};

// Writes the form into the working copy. Nothing at all without a capable
// document. A row that is hidden or has no current item leaves its byte
// as read: writing 0 there would change a setting the operator never
// touched. With both rows listed, byte 6 comes from the one changed last
// (the real-time output when neither was).
void Apply(const FishEyeAbility& ability, const SForm& form, NET_DVR_PREVIEW_DISPLAYCFG& working);

}  // namespace FisheyeDisplayRules

}  // namespace YKConfig

#endif
