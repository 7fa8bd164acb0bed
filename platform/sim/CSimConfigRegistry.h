#ifndef KELOSIM_CSIMCONFIGREGISTRY_H
#define KELOSIM_CSIMCONFIGREGISTRY_H

#include <cstdint>
#include <vector>

namespace kelosim {

class CSimDevice;
class CSimWorld;

// What the channel argument of a configuration command addresses.
enum class EConfigScope {
    Device,          // nothing: device-wide block, the argument is ignored
    Channel,         // an analog or IP channel number
    IpGroup,         // a group of 64 IP channels, counted from 0
    AlarmIn,         // an alarm input number, counted from 0
    AlarmOut,        // an alarm output number, counted from 0
    ZeroChannel,     // a zero-channel number, counted from 1
    PanelItem,       // an alarm panel's item (centre, port...) or a voice-talk channel, from 0
    DisplayChannel,  // a display channel number of the device's encoder cards
    // An alarm panel's points, as its description has them (SimPanelDesc.h).
    PanelZone,       // a zone, from 0
    PanelTrigger,    // a trigger, from 0
    PanelSiren,      // a siren, from 1
    PanelSensor,     // an analog sensor, from 1
    PanelGateway,    // a gateway, from 1
    PanelSubsystem,  // a subsystem, from 1
    PanelRs485Port,  // an RS-485 port, from 1
    PanelRs485Slot,  // (port << 16) | slot, each from 1
    PanelModule,     // an expansion module's address
    // A serial port of a panel: RS-485 port n as n, RS-232 port n as n with
    // bit 31 set; the two are kept apart.
    PanelSerialPort,
};

struct SConfigContext {
    CSimDevice* device = nullptr;
    CSimWorld* world = nullptr;  // null while defaults are made
    int64_t now = 0;             // simulated time, ms since the epoch
};

// Defaults of a fresh block; the block is zeroed (size word set) already.
using SimFillFn = void (*)(const SConfigContext& ctx, int32_t channel, uint8_t* block);
// A block derived from other state instead of kept as it is.
using SimReadFn = void (*)(SConfigContext& ctx, int32_t channel, uint8_t* out);
// Live values laid over the kept block on every read.
using SimOverlayFn = void (*)(const SConfigContext& ctx, int32_t channel, uint8_t* out);
// A write with side effects; returns 0 or the error to report.
using SimWriteFn = uint32_t (*)(SConfigContext& ctx, int32_t channel, const uint8_t* in);

// One configuration block kind: its read and write commands (0 = none),
// its fixed size, what its channel argument means and how it behaves.
// Blocks without special behaviour are kept per device and channel from
// their first use, so a write is seen by every later read.
struct SConfigRow {
    uint32_t getCommand;
    uint32_t setCommand;
    uint32_t size;
    EConfigScope scope;
    bool sizeWord;      // the block begins with its own size
    uint32_t storeKey;  // 0: its own; else the row whose block it shares
    SimFillFn fill;
    SimReadFn read;
    SimOverlayFn overlay;
    SimWriteFn write;
    // The overlay gives way for good once a test writes the block
    // (simctl::WriteDeviceConfig): it then answers as written.
    bool overlayUntilWritten = false;
};

class CSimConfigRegistry {
public:
    static const SConfigRow* FindRead(uint32_t command);
    static const SConfigRow* FindWrite(uint32_t command);
    static const std::vector<SConfigRow>& Rows();
    // The key under which a device keeps the row's block.
    static uint32_t StoreKey(const SConfigRow& row);
    // A block made from the row's defaults and the device's scenario patches.
    static std::vector<uint8_t> DefaultBlock(const SConfigRow& row, const SConfigContext& ctx, int32_t channelKey);
};

}  // namespace kelosim

#endif
