/*
 * Reads and edits a server's IP channel record in memory; nothing here talks to the server. Each
 * slot's stream type tells which member of its source union is valid, so the functions look at the
 * type before they touch the source. Direct slots hold a 1-based number into a device table that
 * several slots can share, while the other types carry the whole source in the slot. PlaceCamera
 * picks a free slot and hands it to the writer for the camera's kind, and ClearSlot undoes this,
 * releasing a shared device entry with its last user.
 */
#include "ServerManage/CNVRIpChannels.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

#include "Public/AddressValidate.h"
#include "Public/GuiTextCodec.h"
#include "Public/IpChannelRecordRules.h"

namespace {

// The direct type is the lowest of these, which IsListed relies on when it compares with `>`.
constexpr int kIpcDirect = NET_DVR_STREAM_FROM_DEVICE;
constexpr int kIpcMediaServer = NET_DVR_STREAM_FROM_MEDIA_SERVER;
constexpr int kIpcIpServer = NET_DVR_STREAM_FROM_IP_SERVER;
constexpr int kIpcDdns = NET_DVR_STREAM_FROM_DDNS;
// Where a device reached through an IP Server or the dynamic DNS service
// answers; the client keeps no port for them.
constexpr WORD kIpcIpServerPort = 7071;
constexpr WORD kIpcDdnsPort = 80;

using IpcRecord = Kelo7310::IpChannelRecordRules;

// Slots are 0-based, so kSlots itself is already outside.
bool IpcValidSlot(int slot) { return slot >= 0 && slot < CNVRIpChannels::kSlots; }

// A fixed text field of the record, which need not be terminated.
template <size_t N>
std::string IpcFieldText(const char (&field)[N]) {
    return IpcRecord::FieldText(field);
}

// The leading text of `source` (at most its own size) into a fixed field,
// the rest of the field zero. Client records are larger than the fields, so
// a long text is cut, never read past its own record.
template <size_t N, size_t M>
size_t IpcPutField(char (&field)[N], const char (&source)[M]) {
    // The limit is the smaller of the two sizes: a 32-byte field fed from a 128-byte source reads
    // at most 32 bytes. The returned length is that of the text after the cut, which callers store
    // in the record's length fields.
    const std::string text = IpcRecord::FieldText(source, std::min(N, M));
    IpcRecord::StoreField(field, text);
    return text.size();
}

template <size_t N>
size_t IpcPutField(char (&field)[N], const QByteArray& source) {
    // A byte array may be shorter than the field, so its own size limits the read as well; an
    // empty one leaves an empty text and returns 0.
    const std::string text = IpcRecord::FieldText(source.constData(), std::min(N, static_cast<size_t>(source.size())));
    IpcRecord::StoreField(field, text);
    return text.size();
}

template <size_t N>
void IpcClearField(char (&field)[N]) {
    std::memset(field, 0, N);
}

// The device's name as the server's 8-bit name field takes it.
QByteArray IpcNameBytes(const Kelo7310::tagDeviceData& device) {
    // The length is bounded by strnlen because the name may fill its array without a terminating
    // zero.
    const QString name = QString::fromLatin1(device.Name, static_cast<int>(strnlen(device.Name, sizeof(device.Name))));
    return qKelo7310::ConvertFromUnicodeByteArray(name, false);
}

void IpcClearSourceBytes(NET_DVR_STREAM_MODE& mode, size_t bytes) {
    // Capped at the size of the union, so a byte count larger than the source part cannot reach
    // the next slot's entry.
    std::memset(&mode.uGetStream, 0, std::min(bytes, sizeof(mode.uGetStream)));
}

// The device numbers written here name entries of the slot's own table (1
// to 64).
void IpcSetDeviceNumber(NET_DVR_STREAM_MODE& mode, int number, int channelNo) {
    IpcRecord::Bind(mode, number);
    mode.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(channelNo);
}

bool IpcMatchesDirect(const NET_DVR_IPPARACFG_V40& record, int slot, const CNVRIpChannels::SCameraSource& camera,
                      CNVRIpChannels::MatchRule rule) {
    // DeviceNumber gives 0 for anything outside the table, and the return below keeps `number - 1`
    // from becoming -1.
    const int number = CNVRIpChannels::DeviceNumber(record, slot);
    if (number == 0) {
        return false;
    }
    const NET_DVR_IPDEVINFO& device = record.struIPDevInfo[number - 1];
    const NET_DVR_IPCHANINFO& chan = record.struStreamMode[slot].uGetStream.struChanInfo;
    // Port and channel must agree under every rule; the rules differ only in how the address and
    // the login type count.
    if (device.wPort != camera.port || chan.byChannel != camera.channelNo) {
        return false;
    }
    // The camera has one address text, whichever kind it is, so it is compared with both address
    // fields and, below, with the domain.
    const bool byAddress =
        IpcFieldText(device.struIP.sIpV4) == camera.address || IpcFieldText(device.struIP.sIpV6) == camera.address;
    const bool byDomain = IpcFieldText(device.sDomain) == camera.address;
    if (rule == CNVRIpChannels::SaveRule) {
        // A device the client reaches by domain name is recorded by its
        // domain name: an address that happens to equal it is another device.
        switch (camera.loginType) {
            case 0:
                return byAddress || byDomain;
            case 1:
                return byDomain;
            // Cameras registered by serial number (login types 2 and 3) do not match a direct
            // slot, whatever address they carry.
            default:
                return false;
        }
    }
    // The other two rules let a domain camera match by address too. With login type 1 and a text
    // equal to the entry's IPv4 field but not to its domain, SaveRule says no and these say yes.
    return (camera.loginType == 0 || camera.loginType == 1) && (byAddress || byDomain);
}

// The login type plays no part here: a slot fed through a media server matches on the camera's
// port, channel and address alone, under every rule.
bool IpcMatchesMediaServer(const NET_DVR_STREAM_SERVER_SOURCE& source, const CNVRIpChannels::SCameraSource& camera) {
    return source.wDevPort == camera.port && source.byChannel == camera.channelNo &&
           (IpcFieldText(source.struDevIP.sIpV4) == camera.address ||
            IpcFieldText(source.struDevIP.sIpV6) == camera.address || IpcFieldText(source.sDomain) == camera.address);
}

template <class Source>
bool IpcMatchesSerial(const Source& source, const CNVRIpChannels::SCameraSource& camera, int loginType,
                      CNVRIpChannels::MatchRule rule) {
    // InformationRule accepts any login type as long as serial number and channel agree; the other
    // rules also need the type that belongs to the slot's source, 2 or 3.
    if (rule != CNVRIpChannels::InformationRule && camera.loginType != loginType) {
        return false;
    }
    return IpcFieldText(source.sSerialNumber) == camera.identifier && source.byChannel == camera.channelNo;
}

// Places a device reached by address (login type 0) or domain name (1) into
// `slot` through an entry of the IP device table.
CNVRIpChannels::PlaceResult IpcPlaceDirect(NET_DVR_IPPARACFG_V40& record, int slot,
                                           const CNVRIpChannels::SPlacement& camera) {
    const Kelo7310::tagDeviceData& device = camera.device;
    const std::string address(device.Address, strnlen(device.Address, sizeof(device.Address)));
    const bool byDomain = device.LoginType == 1;
    int found = 0;
    int firstUnused = 0;
    // One pass looks for the device's own entry and remembers the first disabled one. With entry 3
    // disabled and a match at 5, `found` is 5 and `firstUnused` stays unused; the loop ends at the
    // first match.
    for (int n = 1; n <= CNVRIpChannels::kDevices && found == 0; ++n) {
        const NET_DVR_IPDEVINFO& entry = record.struIPDevInfo[n - 1];
        const bool same =
            entry.wPort == device.Port &&
            (byDomain ? IpcFieldText(entry.sDomain) == address
                      : (IpcFieldText(entry.struIP.sIpV4) == address || IpcFieldText(entry.struIP.sIpV6) == address));
        if (same) {
            found = n;
        } else if (firstUnused == 0 && entry.byEnable == 0) {
            firstUnused = n;
        }
    }
    if (found != 0) {
        // A known device may feed many slots, but each of its channels only one. If device 5
        // already feeds a slot with channel 1, placing channel 1 again is refused while channel 2
        // goes on to the new slot.
        for (int other = 0; other < CNVRIpChannels::kSlots; ++other) {
            if (CNVRIpChannels::StreamType(record, other) == kIpcDirect &&
                CNVRIpChannels::DeviceNumber(record, other) == found &&
                record.struStreamMode[other].uGetStream.struChanInfo.byChannel == camera.channelNo) {
                return CNVRIpChannels::AlreadyPresent;
            }
        }
        // The existing entry is shared as it stands: its user name and password are not rewritten
        // from the camera being placed.
        IpcSetDeviceNumber(record.struStreamMode[slot], found, camera.channelNo);
        return CNVRIpChannels::Placed;
    }
    // Nothing has been written up to this point, so the refusals above and here leave the record
    // unchanged.
    if (firstUnused == 0) {
        return CNVRIpChannels::NoFreeDevice;
    }
    NET_DVR_IPDEVINFO& entry = record.struIPDevInfo[firstUnused - 1];
    entry.byEnable = 1;
    entry.byProtocolType = 0;
    entry.byQuickAdd = 0;
    IpcPutField(entry.sUserName, device.UserName);
    IpcPutField(entry.sPassword, device.UserPwd);
    // The field not in use is emptied because the matching functions compare the domain as well as
    // the addresses; old text left there could match another camera.
    if (byDomain) {
        IpcPutField(entry.sDomain, device.Address);
        IpcClearField(entry.struIP.sIpV4);
    } else {
        IpcClearField(entry.sDomain);
        if (qKelo7310::ParseIpv6(QString::fromLatin1(address.c_str()))) {
            IpcPutField(entry.struIP.sIpV6, device.Address);
        } else {
            IpcPutField(entry.struIP.sIpV4, device.Address);
        }
    }
    entry.wPort = device.Port;
    // The slot gets the 1-based number, while the entry was written at `firstUnused - 1`.
    IpcSetDeviceNumber(record.struStreamMode[slot], firstUnused, camera.channelNo);
    return CNVRIpChannels::Placed;
}

// The IP server and DDNS records end alike: the device's serial number, its
// login and the camera's channel.
template <class Source>
void IpcPutSerialLogin(Source& source, const CNVRIpChannels::SPlacement& camera) {
    const Kelo7310::tagDeviceData& device = camera.device;
    // The length counts the bytes kept after the cut to the field's size, not those of the
    // client's text.
    source.wSerialNumberLen = static_cast<WORD>(IpcPutField(source.sSerialNumber, device.Identifier));
    IpcPutField(source.sUserName, device.UserName);
    IpcPutField(source.sPassword, device.UserPwd);
    source.byChannel = static_cast<BYTE>(camera.channelNo);
}

void IpcPlaceIpServer(NET_DVR_STREAM_MODE& mode, const CNVRIpChannels::SPlacement& camera) {
    const Kelo7310::tagDeviceData& device = camera.device;
    // The type is set together with the union member it selects; readers such as Matches and
    // IsFree pick the member by this value.
    mode.byGetStreamType = kIpcIpServer;
    NET_DVR_IPSERVER_SOURCE& source = mode.uGetStream.struIPServerSource;
    // Without this flag IsFree would offer the slot again for the next camera.
    source.byEnable = 1;
    IpcPutField(source.struServerIP.sIpV4, device.IPServerAddr);
    source.wServerPort = kIpcIpServerPort;
    source.wDevNameLen = static_cast<WORD>(IpcPutField(source.sDevName, IpcNameBytes(device)));
    IpcPutSerialLogin(source, camera);
}

void IpcPlaceDdns(NET_DVR_STREAM_MODE& mode, const CNVRIpChannels::SPlacement& camera) {
    const Kelo7310::tagDeviceData& device = camera.device;
    mode.byGetStreamType = kIpcDdns;
    NET_DVR_DDNS_SOURCE& source = mode.uGetStream.struDDNSSource;
    // IsFree tests this flag for slots of this type, so setting it takes the slot.
    source.byEnable = 1;
    IpcPutField(source.sServerAddress, device.IPServerAddr);
    source.wServerPort = kIpcDdnsPort;
    // The alias length stays as it was: the server takes the alias as text.
    IpcPutField(source.sAlias, IpcNameBytes(device));
    IpcPutSerialLogin(source, camera);
}

void IpcPlaceMediaServer(NET_DVR_STREAM_MODE& mode, const CNVRIpChannels::SPlacement& camera) {
    const Kelo7310::tagDeviceData& device = camera.device;
    mode.byGetStreamType = kIpcMediaServer;
    NET_DVR_STREAM_SERVER_SOURCE& source = mode.uGetStream.struServerSource;
    // Marks the slot as taken for IsFree, which looks at this flag and not at the addresses.
    source.byServerValid = 1;
    QByteArray serverAddress = QByteArray::fromStdString(camera.mediaServerAddress);
    IpcPutField(source.struServerIP.sIpV4, serverAddress);
    source.wServerPort = camera.mediaServerPort;
    source.byServerTransmitType = static_cast<BYTE>(camera.mediaServerProtocol);
    const QString address =
        QString::fromLatin1(device.Address, static_cast<int>(strnlen(device.Address, sizeof(device.Address))));
    // The text is tried as IPv4, then as IPv6, and whatever is neither is kept as a domain name.
    // IpcMatchesMediaServer compares all three fields, so a domain left from an earlier source
    // would match the wrong camera.
    if (qKelo7310::IsAvailableIpv4(address)) {
        IpcPutField(source.struDevIP.sIpV4, device.Address);
        IpcClearField(source.sDomain);
    } else if (qKelo7310::ParseIpv6(address)) {
        IpcPutField(source.struDevIP.sIpV6, device.Address);
        IpcClearField(source.sDomain);
    } else {
        IpcClearField(source.struDevIP.sIpV4);
        std::memset(source.struDevIP.sIpV6, 0, NET_DVR_IPV4_ADDR_LEN);
        IpcPutField(source.sDomain, device.Address);
    }
    // This is the camera's own port, compared when matching; the media server's port was stored
    // above in `wServerPort`.
    source.wDevPort = device.Port;
    source.byChannel = static_cast<BYTE>(camera.channelNo);
    source.byTransProtocol = static_cast<BYTE>(camera.protocol);
    source.byStreamType = static_cast<BYTE>(camera.streamType);
    source.byMakerCode = 0;
    IpcPutField(source.sUserName, device.UserName);
    IpcPutField(source.sPassword, device.UserPwd);
}

}  // namespace

// Builds the key that Matches and FindMatch compare. Address and identifier may fill their arrays
// without a terminating zero, hence the bounded lengths.
CNVRIpChannels::SCameraSource CNVRIpChannels::SourceOf(const Kelo7310::tagDeviceData& device, int channelNo) {
    SCameraSource source;
    source.address.assign(device.Address, strnlen(device.Address, sizeof(device.Address)));
    source.port = device.Port;
    source.identifier.assign(device.Identifier, strnlen(device.Identifier, sizeof(device.Identifier)));
    source.loginType = device.LoginType;
    source.channelNo = channelNo;
    return source;
}

// The -1 for a slot outside the table equals no stream type, so callers that switch on the result
// fall into their default case without a range check of their own.
int CNVRIpChannels::StreamType(const NET_DVR_IPPARACFG_V40& record, int slot) {
    return IpcValidSlot(slot) ? record.struStreamMode[slot].byGetStreamType : -1;
}

// The type is checked first because the same bytes mean something else in the other union members.
int CNVRIpChannels::DeviceNumber(const NET_DVR_IPPARACFG_V40& record, int slot) {
    if (StreamType(record, slot) != kIpcDirect) {
        return 0;
    }
    const int number = IpcRecord::DeviceId(record.struStreamMode[slot]);
    return number >= 1 && number <= kDevices ? number : 0;
}

bool CNVRIpChannels::IsInUse(const NET_DVR_IPPARACFG_V40& record, int slot) {
    switch (StreamType(record, slot)) {
        case kIpcDirect:
            // The stored byte is tested rather than DeviceNumber, so a number past the table still
            // counts as in use even though DeviceNumber turns it into 0.
            return record.struStreamMode[slot].uGetStream.struChanInfo.byIPID != 0;
        case kIpcMediaServer:
        case kIpcIpServer:
        case kIpcDdns:
            return true;
        default:
            return false;
    }
}

// Wider than IsInUse: a type above 0 that the other functions do not know is listed but not
// counted as in use. The -1 of an invalid slot fails both tests.
bool CNVRIpChannels::IsListed(const NET_DVR_IPPARACFG_V40& record, int slot) {
    const int type = StreamType(record, slot);
    return type > kIpcDirect || (type == kIpcDirect && record.struStreamMode[slot].uGetStream.struChanInfo.byIPID != 0);
}

// This is not the opposite of IsInUse. A media server slot whose valid flag is 0 counts as in use
// and is also free for a new camera. Unknown types are never free, so they are not overwritten.
bool CNVRIpChannels::IsFree(const NET_DVR_IPPARACFG_V40& record, int slot) {
    if (!IpcValidSlot(slot)) {
        return false;
    }
    const NET_DVR_STREAM_MODE& mode = record.struStreamMode[slot];
    switch (mode.byGetStreamType) {
        case kIpcDirect:
            return mode.uGetStream.struChanInfo.byIPID == 0;
        case kIpcMediaServer:
            return mode.uGetStream.struServerSource.byServerValid == 0;
        case kIpcIpServer:
            return mode.uGetStream.struIPServerSource.byEnable == 0;
        case kIpcDdns:
            return mode.uGetStream.struDDNSSource.byEnable == 0;
        default:
            return false;
    }
}

int CNVRIpChannels::CountInUse(const NET_DVR_IPPARACFG_V40& record) {
    int count = 0;
    // Counts from slot 0, not from FirstSlot, so slots before the first digital channel are
    // included.
    for (int slot = 0; slot < kSlots; ++slot) {
        count += IsInUse(record, slot) ? 1 : 0;
    }
    return count;
}

long CNVRIpChannels::FirstChannel(const NET_DVR_IPPARACFG_V40& record) { return record.lStartDigitalChan; }

int CNVRIpChannels::FirstSlot(const NET_DVR_IPPARACFG_V40& record) {
    // Widened before the subtraction so that an extreme value cannot overflow. With 64 slots, a
    // first channel of 33 gives slot 32, 0 gives -1 and is raised to 0, and 100 gives 99 and is
    // lowered to 64.
    const int64_t first = static_cast<int64_t>(record.lStartDigitalChan) - 1;
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(first, 0), kSlots));
}

std::vector<int> CNVRIpChannels::ListedSlots(const NET_DVR_IPPARACFG_V40& record) {
    std::vector<int> listed;
    // When FirstSlot returns kSlots the loop does not run and the list is empty.
    for (int slot = FirstSlot(record); slot < kSlots; ++slot) {
        if (IsListed(record, slot)) {
            listed.push_back(slot);
        }
    }
    return listed;
}

long CNVRIpChannels::ListNumber(const NET_DVR_IPPARACFG_V40& record, int slot) {
    // With a first channel of 33, slot 32 gives 32 - 33 + 2 = 1 and slot 34 gives 3. Gaps between
    // listed slots therefore remain visible in the numbers.
    return static_cast<long>(static_cast<int64_t>(slot) - record.lStartDigitalChan + 2);
}

int CNVRIpChannels::SlotOfPosition(const NET_DVR_IPPARACFG_V40& record, long position) {
    // With a first channel of 33, position 0 gives slot 32 and position 32 gives 64, which is
    // outside and becomes -1. Unlike FirstSlot nothing is clamped: a first channel of 0 makes
    // position 0 return -1.
    const int64_t slot = static_cast<int64_t>(record.lStartDigitalChan) - 1 + position;
    return slot >= 0 && slot < kSlots ? static_cast<int>(slot) : -1;
}

bool CNVRIpChannels::Matches(const NET_DVR_IPPARACFG_V40& record, int slot, const SCameraSource& camera,
                             MatchRule rule) {
    // The rule is not passed for media server slots, since they are compared the same way under
    // each.
    switch (StreamType(record, slot)) {
        case kIpcDirect:
            return IpcMatchesDirect(record, slot, camera, rule);
        case kIpcMediaServer:
            return IpcMatchesMediaServer(record.struStreamMode[slot].uGetStream.struServerSource, camera);
        case kIpcIpServer:
            return IpcMatchesSerial(record.struStreamMode[slot].uGetStream.struIPServerSource, camera, 2, rule);
        case kIpcDdns:
            return IpcMatchesSerial(record.struStreamMode[slot].uGetStream.struDDNSSource, camera, 3, rule);
        default:
            return false;
    }
}

int CNVRIpChannels::FindMatch(const NET_DVR_IPPARACFG_V40& record, const SCameraSource& camera, MatchRule rule,
                              int firstSlot) {
    // A negative start counts as 0 and one past the table finds nothing. To look for further
    // matches, pass the last result plus 1.
    for (int slot = std::max(firstSlot, 0); slot < kSlots; ++slot) {
        if (Matches(record, slot, camera, rule)) {
            return slot;
        }
    }
    return -1;
}

int CNVRIpChannels::FindFreeSlot(const NET_DVR_IPPARACFG_V40& record) {
    for (int slot = FirstSlot(record); slot < kSlots; ++slot) {
        if (IsFree(record, slot)) {
            return slot;
        }
    }
    return -1;
}

CNVRIpChannels::PlaceResult CNVRIpChannels::PlaceCamera(NET_DVR_IPPARACFG_V40& record, const SPlacement& camera,
                                                        int* slot) {
    // The slot is looked for before the camera is examined, so a full record answers NoFreeSlot
    // even for a camera that is already present.
    const int free = FindFreeSlot(record);
    if (free < 0) {
        return NoFreeSlot;
    }
    NET_DVR_STREAM_MODE& mode = record.struStreamMode[free];
    PlaceResult result = Placed;
    if (camera.viaMediaServer) {
        // Checked before the writer runs, because the writer fills the slot without any way to
        // refuse.
        if (!camera.mediaServerFound) {
            return MediaServerGone;
        }
        IpcPlaceMediaServer(mode, camera);
    } else {
        switch (camera.device.LoginType) {
            case 0:
            case 1:
                // The only writer that can refuse, as it also needs an entry in the device table;
                // the others write into the slot alone.
                result = IpcPlaceDirect(record, free, camera);
                break;
            case 2:
                IpcPlaceIpServer(mode, camera);
                break;
            case 3:
                IpcPlaceDdns(mode, camera);
                break;
            default:
                // No stored device has another login type; one that does is not
                // listed as a channel that records nothing.
                return UnknownLoginType;
        }
    }
    // `slot` may be null, and it is left untouched unless the camera was placed.
    if (result == Placed && slot != nullptr) {
        *slot = free;
    }
    return result;
}

void CNVRIpChannels::ClearSlot(NET_DVR_IPPARACFG_V40& record, int slot) {
    if (!IpcValidSlot(slot)) {
        return;
    }
    NET_DVR_STREAM_MODE& mode = record.struStreamMode[slot];
    switch (mode.byGetStreamType) {
        case kIpcDirect: {
            // The number must be read before the source bytes are cleared, since it is stored in
            // them.
            const int number = DeviceNumber(record, slot);
            IpcClearSourceBytes(mode, kDevicePartBytes);
            if (number == 0) {
                return;
            }
            // The slot just cleared no longer names the device, so it needs no exception here. If
            // slots 4 and 9 share device 2, clearing slot 4 stops at slot 9 and keeps the entry;
            // clearing slot 9 afterwards finds no user and zeroes entry index 1.
            for (int other = 0; other < kSlots; ++other) {
                if (DeviceNumber(record, other) == number) {
                    return;
                }
            }
            std::memset(&record.struIPDevInfo[number - 1], 0, sizeof(NET_DVR_IPDEVINFO));
            return;
        }
        case kIpcMediaServer:
            // Back to the direct type with a zeroed source, which is how an empty slot looks: its
            // device number is 0, so it is free and neither in use nor listed.
            mode.byGetStreamType = kIpcDirect;
            IpcClearSourceBytes(mode, kMediaServerPartBytes);
            return;
        case kIpcIpServer:
            mode.byGetStreamType = kIpcDirect;
            IpcClearSourceBytes(mode, kIpServerPartBytes);
            return;
        case kIpcDdns:
            mode.byGetStreamType = kIpcDirect;
            IpcClearSourceBytes(mode, kDdnsPartBytes);
            return;
        default:
            // An unknown type says nothing about the layout of its source, so the slot is left
            // alone.
            return;
    }
}
