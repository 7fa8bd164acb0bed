#ifndef YK_CONFIG_PAGES_EVENT_CEVENTBATCHRULES_H
#define YK_CONFIG_PAGES_EVENT_CEVENTBATCHRULES_H

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"
#include "event/CEventLinkageRules.h"

namespace YKConfig {

// What the defocus and audio exception pages read and write of their batch
// items, without widgets: the channel's condition, the item against the
// page's form, when switching a detection on arms it all day, and the live
// audio level's condition and messages. Both items keep their output list
// as numbers plus 1 and the audio item its record channels as they are
// (the event pages' batch list forms).
class CEventBatchRules {
public:
    CEventBatchRules() = delete;

    static constexpr int kDefocusId = 3364;
    static constexpr int kAudioId = 3366;
    static constexpr int kLevelCommand = 3370;
    static constexpr int kLevelConditionSize = 68;
    // The chart's height: the device's levels are pixels of it.
    static constexpr int kLevelTop = 150;

    typedef CEventLinkageRules::BoxStates BoxStates;

    // A channel's item: size word, the channel, group 1.
    static NET_DVR_CHANNEL_GROUP Condition(int channel);
    // Zeroed items with their size words, as read into.
    static NET_VCA_DEFOCUSPARAM BlankDefocus();
    static NET_DVR_AUDIO_EXCEPTION BlankAudio();

    // ---- defocus ----

    struct SDefocusForm {
        bool enabled = false;
        BoxStates boxes;
        std::set<int> outputs;  // output numbers the list marks
    };
    static SDefocusForm DefocusFormOf(const NET_VCA_DEFOCUSPARAM& item);
    // The form over the item as read: every byte the page does not own
    // stays. A storage server has no monitor warning: its bit is written 0.
    static void StoreDefocus(bool enabled, const BoxStates& boxes, const std::vector<int>& outputs, bool storageServer,
                             NET_VCA_DEFOCUSPARAM& item);

    // ---- audio exception ----

    struct SAudioForm {
        bool exception = false;
        bool abnormal = false;
        int sensitivity = 0;
        int threshold = 0;
        BoxStates boxes;
        std::set<int> outputs;
        std::set<int> records;  // channel numbers
    };
    static SAudioForm AudioFormOf(const NET_DVR_AUDIO_EXCEPTION& item);
    // The form over the item as read; the week is not the form's.
    static void StoreAudio(const SAudioForm& form, const std::vector<int>& outputs, const std::vector<int>& records,
                           bool storageServer, NET_DVR_AUDIO_EXCEPTION& item);
    // Switching a detection on arms the item all day only while the device
    // holds both detections off: a stored week that one of them uses is the
    // operator's, and stays.
    static bool ArmsAllDay(const NET_DVR_AUDIO_EXCEPTION& stored);
    static void SetAllDay(NET_DVR_AUDIO_EXCEPTION& item);
    static ScheduleWeek ShowWeek(const NET_DVR_AUDIO_EXCEPTION& item);
    static void StoreWeek(const ScheduleWeek& week, NET_DVR_AUDIO_EXCEPTION& item);

    // ---- live level ----

    // Size word 68, the channel's low byte at 4.
    static std::array<uint8_t, kLevelConditionSize> LevelCondition(int channel);
    // The level a message carries: its first four bytes, a short message's
    // missing bytes as zero.
    static int32_t LevelOf(const void* buffer, uint32_t length);
    // The chart's threshold for a slider value: the fraction of the
    // capability's maximum; false when there is no maximum to divide by.
    static bool ThresholdFraction(int value, unsigned int maximum, float* fraction);
};

}  // namespace YKConfig

#endif
