#ifndef KELOSIM_CSIMSCENARIO_H
#define KELOSIM_CSIMSCENARIO_H

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SimLanSearchDesc.h"
#include "SimPanelDesc.h"

namespace kelosim {

enum class EChannelKind { Analog, Ip };

// A video channel as the device presents it. IP channels that take their
// picture from another device of the world carry its address and login.
struct SChannelDesc {
    int number = 0;
    EChannelKind kind = EChannelKind::Analog;
    std::string name;
    bool ptz = false;
    bool fisheye = false;
    // A fisheye camera's mounting: "ceiling", "wall" or "floor".
    std::string fisheyeMount = "ceiling";
    // Picture size codes a device capture takes, in the order the capture
    // ability lists them; empty: every known code.
    std::vector<int> pictureSizes;
    std::string sourceId;  // IP channel: the camera device, empty when unbound
    std::string sourceAddress;
    uint16_t sourcePort = 0;
    std::string sourceUser;
    std::string sourcePassword;
    int sourceChannel = 1;
};

struct SDiskDesc {
    uint32_t capacityMB = 0;
    uint32_t freeMB = 0;
    uint32_t state = 0;
    uint32_t type = 0;  // 0 local, 1 eSATA, 2 NAS, 3 iSCSI
};

// An alarm input that a recorder takes over from one of its IP devices: an
// entry of its IP alarm input table, answered as alarm input 32 + index.
struct SIpAlarmInDesc {
    int index = 0;     // 0-127 in the table; the table may have gaps
    int ipDevice = 1;  // the IP device's number in the IP parameters
    int input = 1;     // the input's number on that device
    std::string name;  // the configured name (32 bytes), may be empty
};

// A disk array the device has when the scenario starts.
struct SRaidArrayDesc {
    std::string name;
    int level = 5;           // a level code: 1 RAID0 to 9 RAID60, 5 RAID5
    std::vector<int> disks;  // physical disk slots, from 0
};

// A virtual disk on one of those arrays.
struct SRaidVirtualDiskDesc {
    std::string name;
    int array = 0;  // index in SRaidDesc::arrays
    uint32_t capacityMB = 0;
};

// The device's RAID: its physical disks, arrays, virtual disks and spare
// disks. A device without it (or "supported": false) answers RAID calls as
// a device without RAID does.
struct SRaidDesc {
    bool supported = false;
    int physicalDisks = 0;
    uint32_t diskCapacityMB = 2000000;
    std::vector<SRaidArrayDesc> arrays;
    std::vector<SRaidVirtualDiskDesc> virtualDisks;
    std::vector<int> spareDisks;
    // The level codes (1 RAID0 to 9 RAID60) the adapter reports it builds;
    // none listed: all nine.
    std::vector<int> levels;
};

// A network disk of the device (an entry of its network disk block).
// One IPv6 address of NIC 1 that the device lists (remote configuration
// 3236), with how it was obtained: 0 router advertisement, 1 manual, 2 DHCP.
struct SIpv6AddressDesc {
    std::string address;
    int source = 0;
};

// A partner of the device in its N+1 hot-standby group, as the device
// lists it (remote configuration 6222): a working machine ("kind" 0) with
// its link, work and backup states and its synchronisation, or the
// standby machine (any other kind) with its work and backup states and
// port. Times are "YYYY-MM-DD hh:mm:ss", empty for none.
struct SNPlusOnePartnerDesc {
    std::string address;
    int kind = 0;
    int link = 1;
    int work = 0;
    int backup = 0;
    int progress = 0;
    std::string begin;
    std::string end;
    std::string serial;
    uint32_t version = 0;
    std::string typeText;
    uint16_t port = 8000;
};

// The device's N+1 role (0 working, 1 standby) and its partners.
struct SNPlusOneDesc {
    int mode = 0;
    std::vector<SNPlusOnePartnerDesc> partners;
};

struct SNetDiskDesc {
    int index = 0;  // 0-15
    std::string address;
    std::string directory;  // not empty: what marks the entry as in use
    uint16_t port = 2049;   // accepted for older scenarios; the record has no port
    int diskType = 0;       // 0 NAS, 1 IP SAN
    int mountType = 0;      // 1 NFS, 2 CIFS, 0 not chosen
    std::string userName;   // CIFS
    std::string password;
};

// A tag the device keeps on a channel's recordings of every recorded day,
// at the same local time.
struct SRecordingTagDesc {
    int channel = 1;
    int secondOfDay = 0;
    std::string name;
};

// A window of an encoder card's display channel that shows a code channel
// from the start (until a client stops it).
struct SDisplayWindowDesc {
    int display = 1;
    int window = 1;
    uint32_t codeChannel = 1;
    bool audio = false;
};

// An alarm the device raises again and again while a client holds its
// alarm channel open.
struct SPeriodicAlarmDesc {
    int32_t command = 0x4000;  // a message command of the SDK
    uint32_t type = 3;         // alarm type; event type or kind of the smart events
    int channel = 1;           // channel number
    int intervalSec = 30;
};

struct SUserDesc {
    std::string name;
    std::string password;
    int level = 2;  // 0 guest, 1 operator, 2 administrator
};

// Bytes laid over a configuration block before anyone reads it.
struct SConfigPatch {
    uint32_t command = 0;
    bool allChannels = true;
    int32_t channel = 0;
    uint32_t offset = 0;
    std::vector<uint8_t> bytes;
};

// One capability answer of the device: to an ability type, and, when
// `request` is given, only to requests whose root element has that name
// (type 17 serves many documents). Either a text or an error number.
struct SAbilityDesc {
    uint32_t type = 0;
    std::string request;
    std::string text;
    uint32_t error = 0;
    // A built-in fixture: a per-channel document (compression, camera
    // parameters) holds one template entry per channel list, which the
    // answer repeats for each channel the request asks for.
    bool fixture = false;
    // A binary record answered instead of a text (size word first); empty
    // for a text answer.
    std::vector<uint8_t> record;
};

// A board in a slot of a matrix's main panel: a device of the world
// ("device", whose address, port, account and serial the slot's record
// carries) or, for a server board, only an address.
struct SMatrixBoardDesc {
    int slot = 0;
    int type = 0;  // 1 decoder, 2 encoder, 6 alarm, 12 server
    std::string deviceId;
    std::string address;
    uint16_t port = 8000;
    std::string user;
    std::string password;
    std::string serial;
};

struct SDeviceDesc {
    std::string id;
    std::string name;
    std::string address;
    uint16_t port = 8000;
    std::string user = "admin";
    std::string password;
    bool activated = true;
    bool online = true;
    std::string serial;
    std::array<uint8_t, 6> mac{};
    uint16_t deviceType = 0;
    std::string deviceTypeName;
    int analogChannels = 0;
    // The channels a recorder that asks the device for them (6165) finds,
    // whatever the device's own inputs; -1: its analog channels. An
    // encoder of many channels, or one that claims any count.
    int64_t offeredChannels = -1;
    int firstChannel = 1;
    int ipChannels = 0;
    int firstIpChannel = 33;
    int zeroChannels = 0;
    int alarmInputs = 0;
    int alarmOutputs = 0;
    int audioChannels = 0;
    uint8_t support = 0;
    uint32_t softwareVersion = 0x00040001;
    uint32_t buildDate = 0x00180615;
    uint32_t hardwareVersion = 0;
    uint32_t panelVersion = 0;
    std::vector<SDiskDesc> disks;
    std::vector<SUserDesc> users;        // users[0] is the login of user/password
    std::vector<SChannelDesc> channels;  // analog channels, then IP channels
    std::set<uint32_t> unsupportedCommands;
    std::vector<SConfigPatch> config;
    std::vector<SIpAlarmInDesc> ipAlarmInputs;  // in table order
    // The IP alarm output table (1052), answered as alarm output 32 + index;
    // `input` is the output's number on its IP device.
    std::vector<SIpAlarmInDesc> ipAlarmOutputs;
    // The number of the first analog alarm input (device parameters byte
    // 166): the analog inputs answer from it on.
    int firstAlarmInput = 0;
    SRaidDesc raid;
    std::vector<SNetDiskDesc> netDisks;
    std::vector<SPeriodicAlarmDesc> alarms;
    int latencyMs = 0;
    // Network cards (1161 byte 5) and whether they work as one bond (1254
    // byte 4); the flow test measures each card, or the bond.
    int networkCards = 1;
    bool bonding = false;
    // The work mode of several cards: 0 fault tolerance and 1 load
    // balancing (with bonding: 1254's mode, marked valid), 3 internal and
    // external network (1161 byte 6); -1 or 2 leave both as they are.
    int workMode = -1;
    std::vector<SIpv6AddressDesc> ipv6Addresses;
    SNPlusOneDesc nPlusOne;
    // A matrix main panel's boards, in slot order as given; empty: the
    // panel's fixed board list.
    std::vector<SMatrixBoardDesc> boards;
    // The panel reports NAT support (platform ability byte 6).
    bool nat = false;
    // How long a restarted device takes no logins (simulated time).
    int rebootMs = 60000;
    int64_t clockOffsetMs = 0;
    // Recordings on the device's disks: how many local days back (0: none)
    // and the seed of their layout (0: taken from the serial number).
    int recordingDays = 7;
    uint32_t recordingSeed = 0;
    // An ATM recorder's bank cards: its seeded alarm recordings carry them
    // in turn (none: no card numbers).
    std::vector<std::string> recordingCards;
    std::vector<SRecordingTagDesc> recordingTags;
    std::vector<SAbilityDesc> abilities;  // in scenario order; the first match answers
    std::vector<SDisplayWindowDesc> displayWindows;
    SLanSearchDesc search;  // what the device search library reports
    SPanelDesc panel;       // what an alarm panel has

    const SChannelDesc* FindChannel(int number) const;
};

struct SMediaServerDesc {
    // Where the server takes its configuration clients (MF_*); fixed.
    static constexpr uint16_t kManagementPort = 11119;

    std::string id;
    std::string name;
    std::string address;
    uint16_t port = 554;  // RTSP listen port of the sessions
    std::string user;
    std::string password;
    uint16_t portPoolLower = 10000;  // ports of the relayed streams
    uint16_t portPoolUpper = 12000;
    // Cut off by simctl::DropConnection: it takes no client until restored.
    bool online = true;
};

// A device as an address server knows it: by its registered name, by its
// serial number, or by both.
struct SAddressEntryDesc {
    std::string deviceId;
    std::string name;  // empty: not registered by name
    bool bySerial = true;
};

struct SAddressServerDesc {
    std::string id;
    std::string address;
    uint16_t port = 7071;
    std::vector<SAddressEntryDesc> devices;
};

struct SScenario {
    std::vector<SDeviceDesc> devices;
    std::vector<SMediaServerDesc> mediaServers;
    std::vector<SAddressServerDesc> addressServers;
};

// Reads scenarios from JSON. Every error message names the line (syntax)
// or the field path (content), e.g. "devices[2].deviceType: ...".
class CSimScenario {
public:
    static bool ParseText(const std::string& json, SScenario* out, std::string* error);
    static bool ParseFile(const std::string& path, SScenario* out, std::string* error);
    // One device object; `known` resolves the IP cameras it names.
    static bool ParseDevice(const std::string& json, const std::vector<SDeviceDesc>& known, SDeviceDesc* out,
                            std::string* error);
    static std::string DemoText();
    // Where a device answers; addresses compare without case.
    static std::string EndpointKey(const std::string& address, uint16_t port);
};

}  // namespace kelosim

#endif
