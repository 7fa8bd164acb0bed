#ifndef YK_CONFIG_ALARMHOST_WINDOWS_ALARMHOSTPAGERULES_H
#define YK_CONFIG_ALARMHOST_WINDOWS_ALARMHOSTPAGERULES_H

#include <functional>
#include <optional>

#include "AlarmHostAbility.h"
#include "BasicCapability.h"
#include "EventAbility.h"
#include "NetAppAbility.h"
#include "RecordAbility.h"
#include "SerialAbility.h"
#include "VideoPicAbility.h"

namespace YKConfig {

class CAlarmDeviceAbilityHelper;

// The counts of a panel the entries depend on, as the hub's counts object
// gives them.
struct SAlarmHostCounts {
    int localRS485 = 0;
    int extendRS485 = 0;
    int centerGroups = 0;
    int netCenters = 0;
    int telCenters = 0;
    int centers3G = 0;
    int centersGPRS = 0;
    int sirens = 0;
    int analogChannels = 0;
    int gates = 0;

    static SAlarmHostCounts Of(const CAlarmDeviceAbilityHelper& helper);
};

// What the alarm panel windows know of a panel when they trim their trees:
// the hub's parsed documents, the counts and the reads a few entries make.
// A document not given reads as absent. The reads are asked only by the
// entries that need them, in the order the entries name, so an entry that
// is decided by a document makes no device request.
struct SAlarmHostInputs {
    // Without the counts object (the hub never bound to the panel) every
    // entry is hidden: the pages could not size themselves.
    bool hasCounts = false;
    SAlarmHostCounts counts;

    const AlarmHostAbility* alarm = nullptr;
    const BasicCapability* basic = nullptr;
    const NetAppAbility* netApp = nullptr;
    const SerialAbility* serial = nullptr;
    const EventAbility* event = nullptr;
    const RecordAbility* record = nullptr;

    // Hard disks of the device information (config 8); 0 when the read failed.
    int diskCount = 0;
    // The panel's binary ability record: byte 72, or nothing when it was not
    // obtained.
    std::function<std::optional<int>()> hostAbilityByte72;
    // Whether the time zone configuration (config 52) could be read.
    std::function<bool()> timeZoneRead;
    // The video picture capability of channel 1; empty when refused.
    std::function<VideoPicAbility()> channelOnePicture;
};

// Which entries of the panel windows' trees a panel supports. Every entry
// names one rule; the windows remove the entries whose rule does not hold.
enum class EAlarmHostRule {
    Always,
    TimeSource,
    RS232,
    RS485Ports,
    VoiceUpload,
    DDNS,
    PPPoE,
    UPnP,
    CenterGroups,
    NetCenters,
    TelCenters,
    WirelessCenters,
    CMS,
    Disks,
    HistoryData,
    SubSystem,
    Zone,
    Trigger,
    Sirens,
    Sensor,
    AudioAssociate,
    SafetyCabin,
    OutputSchedule,
    FaultHandling,
    ExternalLimit,
    Printer,
    SensorValue,
    PointConfig,
    DataUpload,
    Gateway,
    Transparent,
    AnalogChannels,
    LED,
    LEDOperation,
    Motion,
    Tamper,
    VideoLoss,
    Exception,
    RecordSchedule,
    Traverse,
    FieldDetection,
    VoiceDetection,
    DefocusDetection,
    SirenControl,
    FaultAudioWarning,
    Gates,
    SirenStatus,
    BatteryVoltage,
    ExternalStatus,
};

class AlarmHostPageRules {
public:
    static bool Holds(EAlarmHostRule rule, const SAlarmHostInputs& in);
    // Whether an option list holds the word, compared whole and case by case.
    static bool HasOption(const OptElement& list, const char* word);
};

}  // namespace YKConfig

#endif
