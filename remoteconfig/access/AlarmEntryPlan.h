#ifndef YK_CONFIG_ACCESS_ALARMENTRYPLAN_H
#define YK_CONFIG_ACCESS_ALARMENTRYPLAN_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace YKConfig {

// Which alarm entries a read asks the device for, and under which SDK
// channel; which entries a write sends. Pure functions of the device's
// records, so the rules are tested without a device.

struct SAlarmEntryRead {
    int index;    // entry of the accessor's arrays
    int channel;  // SDK channel argument
    bool operator==(const SAlarmEntryRead& other) const { return index == other.index && channel == other.channel; }
};

// IP alarm inputs and outputs are numbered from 32, after the analog ones.
constexpr int kFirstIpAlarmNumber = 32;
// The IP alarm tables (1050, 1052): a size word, then 20-byte entries whose
// first byte is the IP device the input or output belongs to (0: unused).
constexpr size_t kIpAlarmTableEntries = 4;
constexpr size_t kIpAlarmEntryBytes = 20;
// The most entries the large alarm input list holds.
constexpr int kMaxAlarmInV40Entries = 4128;

// Device parameter fields the alarm reads use.
struct SAlarmDeviceCounts {
    int analogInputs;      // byte 116
    int analogOutputs;     // byte 117
    int ipChannels;        // byte 131 + 256 x byte 170
    int firstAnalogInput;  // byte 166
};
SAlarmDeviceCounts AlarmDeviceCounts(const void* deviceParameters180);

// Fixed numbering (160 inputs, 96 outputs): entry i is number i. An analog
// entry is read when i is below the analog count and below 32; an IP entry
// when the IP table marks entry i - 32 as used. `ipTable` may be null
// (nothing used).
std::vector<SAlarmEntryRead> PlanFixedAlarmReads(int entries, int analog, const uint8_t* ipTable, size_t ipTableBytes);

// The large alarm input list: analog inputs first, numbered from the
// device's first alarm input, then the IP inputs numbered from 32.
int AlarmInV40EntryCount(int analog, int64_t ipInputs);
int AlarmInV40Channel(int index, int analog, int firstAnalog);
std::vector<SAlarmEntryRead> PlanAlarmInV40Reads(int analog, int firstAnalog, int64_t ipInputs);

// The entries a write sends: not empty (first 32-bit word set) and not equal
// to the device's entry. Without a device array every non-empty entry counts.
std::vector<int> PlanAlarmSends(const uint8_t* working, const uint8_t* device, int entries, size_t entryBytes);

}  // namespace YKConfig

#endif
