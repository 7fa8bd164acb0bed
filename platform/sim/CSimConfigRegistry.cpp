/*
 * Builds the parameter blocks a simulated recorder, camera or alarm panel hands out, and says
 * which command reads or writes each one. The row table ties a read and a write command to a block
 * size, a scope and optional functions; DefaultBlock makes a fresh block from a row, and the
 * lookups find the row for a command. Fill functions set defaults, overlays put live state on top,
 * and read and write functions translate older layouts onto a newer kept block. The views reach
 * that kept block through the device, so both layouts share one state.
 */
#include "CSimConfigRegistry.h"

#include <arpa/inet.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>

#include "CSimClock.h"
#include "CSimCodeCards.h"
#include "CSimDevice.h"
#include "CSimFishEye.h"
#include "CSimMedia.h"
#include "CSimWorld.h"
#include "SimAccounts.h"
#include "SimAlarmPanel.h"
#include "CSimAlarmPanelState.h"
#include "SimBytes.h"
#include "SimAlarmBlocks.h"
#include "SimAuxAlarmDefaults.h"
#include "SimCameraImageDefaults.h"
#include "SimDomeLensDefaults.h"
#include "SimEsataUsageDefaults.h"
#include "SimPtzDefaults.h"
#include "SimPtzParkAction.h"
#include "SimChannelBlocks.h"
#include "SimDeviceOps.h"
#include "SimFishEyeMount.h"
#include "SimIpChannelStates.h"
#include "SimMatrixBlocks.h"
#include "SimExceptionDefaults.h"
#include "SimNetServiceDefaults.h"
#include "SimNPlusOneDefaults.h"
#include "SimPanelUsers.h"
#include "SimRaidModel.h"
#include "SimStorageModeDefaults.h"
#include "SimStorageServer.h"
#include "xrnetsdk/NetSdkChannelSettings.h"
#include "xrnetsdk/NetSdkCompression.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkDevice.h"
#include "xrnetsdk/NetSdkCameraSettings.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "xrnetsdk/NetSdkIpParam.h"
#include "xrnetsdk/NetSdkUser.h"
#include "simctl/SimBackupControl.h"

namespace kelosim {

namespace {

// Accepts just the four-part dotted form: a host name, an IPv6 address or a three-part number
// fails. Callers test this before they cut the text at its last dot, since the same cut in a host
// name would yield a meaningless gateway or host part.
bool RegistryIsIPv4(const std::string& text) {
    in_addr address;
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

std::string RegistryChannelName(const CSimDevice& device, int32_t channel) {
    // A channel the device does not have yields an empty name rather than an error, so a picture
    // block can still be filled for it, with a blank title.
    const SChannelDesc* desc = device.Desc().FindChannel(channel);
    return desc != nullptr ? desc->name : std::string();
}

// ---- defaults ----

void RegistryFillDeviceV40(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // The block arrives zeroed with its size word already set by DefaultBlock, so this sets only
    // what differs from zero. RegistryReadDeviceCfg serves the front of this same block as the
    // older layout, so a default changed here shows in both reads.
    const SDeviceDesc& s = ctx.device->Desc();
    auto* cfg = reinterpret_cast<NET_DVR_DEVICECFG_V40*>(block);
    PutText(cfg->sDVRName, 0, sizeof(cfg->sDVRName), s.name);
    cfg->dwDVRID = 255;
    cfg->dwRecycleRecord = 1;
    PutText(cfg->sSerialNumber, 0, sizeof(cfg->sSerialNumber), s.serial);
    cfg->dwSoftwareVersion = s.softwareVersion;
    cfg->dwSoftwareBuildDate = s.buildDate;
    cfg->dwDSPSoftwareVersion = 0x00050000;
    cfg->dwDSPSoftwareBuildDate = s.buildDate;
    cfg->dwPanelVersion = s.panelVersion;
    cfg->dwHardwareVersion = s.hardwareVersion;
    cfg->byAlarmInPortNum = static_cast<BYTE>(s.alarmInputs);
    cfg->byAlarmOutPortNum = static_cast<BYTE>(s.alarmOutputs);
    cfg->byRS232Num = 1;
    // An alarm panel counts its own ports; the bus behind a module is not one.
    cfg->byRS485Num = static_cast<BYTE>(s.panel.given ? s.panel.localRs485 : 1);
    cfg->byNetworkPortNum = 1;
    // One controller is reported as soon as there is any disk, and none on a diskless device, so
    // the two counts cannot contradict each other.
    cfg->byDiskCtrlNum = s.disks.empty() ? 0 : 1;
    cfg->byDiskNum = static_cast<BYTE>(s.disks.size());
    // This byte holds only the low eight bits of the type; wDevType below carries the whole value.
    // A type of 300 shows as 44 here and as 300 there.
    cfg->byDVRType = static_cast<BYTE>(s.deviceType);
    cfg->byChanNum = static_cast<BYTE>(s.analogChannels);
    cfg->byStartChan = static_cast<BYTE>(s.firstChannel);
    cfg->byAudioNum = static_cast<BYTE>(s.audioChannels);
    // The IP channel count is split over two bytes, low part first: 300 channels give 44 here and
    // 1 in the high byte, and a reader gets 44 + 1 * 256 back. Both lines have to change together.
    cfg->byIPChanNum = static_cast<BYTE>(s.ipChannels & 0xFF);
    cfg->byHighIPChanNum = static_cast<BYTE>(s.ipChannels >> 8);
    cfg->byZeroChanNum = static_cast<BYTE>(s.zeroChannels);
    cfg->wDevType = s.deviceType;
    PutText(cfg->byDevTypeName, 0, sizeof(cfg->byDevTypeName), s.deviceTypeName);
    cfg->byAnalogAlarmInPortNum = static_cast<BYTE>(s.alarmInputs);
    cfg->byStartAlarmInNo = static_cast<BYTE>(s.firstAlarmInput);
}

void RegistryFillUsers(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // Takes the accounts from the device description in their order, one table entry each.
    // Accounts past the table's end are dropped, and unused entries stay zero, so they read as
    // blank names.
    const SDeviceDesc& s = ctx.device->Desc();
    auto* table = reinterpret_cast<NET_DVR_USER_V30*>(block);
    for (size_t i = 0; i < s.users.size() && i < NET_DVR_MAX_USERNUM_V30; ++i) {
        const SUserDesc& user = s.users[i];
        NET_DVR_USER_INFO_V30& entry = table->struUser[i];
        PutText(entry.sUserName, 0, sizeof(entry.sUserName), user.name);
        PutText(entry.sPassword, 0, sizeof(entry.sPassword), user.password);
        PutText(reinterpret_cast<uint8_t*>(entry.struUserIP.sIpV4), 0, sizeof(entry.struUserIP.sIpV4), "0.0.0.0");
        entry.byPriority = static_cast<BYTE>(user.level);
        // Guests watch and play back; operators also steer, record and back up;
        // administrators may do everything, parameter settings included.
        std::memset(entry.byNetPreviewRight, 1, sizeof(entry.byNetPreviewRight));
        std::memset(entry.byNetPlaybackRight, 1, sizeof(entry.byNetPlaybackRight));
        std::memset(entry.byLocalPlaybackRight, 1, sizeof(entry.byLocalPlaybackRight));
        // A guest gets this one remote right and no other. The blocks below only add to it by
        // level, so the order runs from the fewest rights to the most.
        entry.byRemoteRight[0] = 1;
        if (user.level >= 1) {
            std::memset(entry.byNetPTZRight, 1, sizeof(entry.byNetPTZRight));
            std::memset(entry.byLocalPTZRight, 1, sizeof(entry.byLocalPTZRight));
            std::memset(entry.byNetRecordRight, 1, sizeof(entry.byNetRecordRight));
            std::memset(entry.byLocalRecordRight, 1, sizeof(entry.byLocalRecordRight));
            std::memset(entry.byLocalBackupRight, 1, sizeof(entry.byLocalBackupRight));
            // Sets the first 14 remote rights in one go, then takes entry 3 back for an operator.
            // An administrator passes through here too and gets entry 3 again in the next block,
            // so level 1 ends with 13 of these rights and level 2 with all 14.
            std::memset(entry.byRemoteRight, 1, 14);
            std::memset(entry.byLocalRight, 1, 10);
            entry.byRemoteRight[3] = 0;
        }
        if (user.level >= 2) {
            entry.byRemoteRight[3] = 1;
        }
    }
}

void RegistryFillNetwork(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // Writes by byte offset into the zeroed block, whose size word fills the first four bytes.
    // RegistryFillNetMulti repeats the address, DNS, alarm host and MTU values for its first card,
    // so a default changed here has to change there as well.
    const SDeviceDesc& s = ctx.device->Desc();
    // A device may be described by a host name. An address field can't hold that, so both the
    // address and the gateway then stay at the all-zero address.
    const bool numeric = RegistryIsIPv4(s.address);
    PutText(block, 4, 16, numeric ? s.address : "0.0.0.0");
    PutText(block, 148, 16, "255.255.255.0");
    PutU32(block, 292, 5);
    PutU16(block, 296, s.port);
    std::memcpy(block + 300, s.mac.data(), s.mac.size());
    PutU8(block, 1050, 0);
    PutText(block, 1052, 16, "192.0.2.1");
    std::string gateway = "0.0.0.0";
    if (numeric) {
        gateway = s.address.substr(0, s.address.rfind('.')) + ".1";
    }
    PutText(block, 1552, 16, gateway);
    // NIC 1's IPv6 address and prefix, and the rest a recorder leaves set.
    const std::string host = numeric ? s.address.substr(s.address.rfind('.') + 1) : std::string("10");
    PutText(block, 20, 128, "2001:db8::" + host);
    PutText(block, 164, 128, "ffff:ffff:ffff:ffff::");
    PutU16(block, 298, 1500);
    PutText(block, 900, 16, "192.0.2.200");
    PutText(block, 916, 128, "2001:db8::200");
    PutU16(block, 1048, 7200);
    PutText(block, 1068, 128, "2001:db8::53");
    PutText(block, 1196, 16, "192.0.2.2");
    PutText(block, 1212, 128, "2001:db8::54");
    PutU16(block, 1406, 80);
    PutText(block, 1408, 16, "0.0.0.0");
    PutText(block, 1568, 128, "2001:db8::1");
    // PPPoE off, its account kept and the address of its last dial-up.
    PutText(block, 1700, 32, "kelo-dsl@isp.example");
    PutText(block, 1732, 16, "Dial2024");
    PutText(block, 1748, 16, "203.0.113.45");
}

// 554 is the standard RTSP port. It goes at 4, right behind the size word that the row for
// kSimRtspBlock asks for.
void RegistryFillRtsp(const SConfigContext&, int32_t, uint8_t* block) { PutU16(block, 4, 554); }

// The demo panel's live sensor readings: the boiler room's temperature, a
// humidity past its first upper limit; read at the world's clock.
void RegistryFillSensorReading(const SConfigContext&, int32_t sensor, uint8_t* block) {
    // The clock's value is divided by 1000 to fit the 32-bit time word at 4. The words here are
    // copied byte by byte, because the block is a plain byte buffer with no promise about
    // alignment.
    const uint32_t now = static_cast<uint32_t>(CSimClock().Now() / 1000);
    std::memcpy(block + 4, &now, sizeof(now));
    float value = 0;
    if (sensor == 1) {
        // Copies the 11 letters without a terminator; the zeroed block supplies it, as byte 19 is
        // not written by anything else here.
        std::memcpy(block + 8, "Boiler Room", 11);
        block[41] = 1;
        block[42] = 0;
        block[43] = 14;
        value = 23.456F;
    } else if (sensor == 2) {
        block[41] = 2;
        block[42] = 4;
        block[43] = 14;
        value = 71.5F;
    }
    // Runs for every sensor, so one that is neither 1 nor 2 still gets the time and a reading of
    // 0, with its name and the bytes from 41 to 43 left zero.
    std::memcpy(block + 44, &value, sizeof(value));
}

// A panel's management platforms: the first two registered and online, the
// others offline and empty.
void RegistryFillCmsParam(const SConfigContext&, int32_t index, uint8_t* block) {
    // Platforms are counted from 1. For any other index only the state byte is set, here to 1 for
    // offline, and the address, port and key stay zero. The state can't be left at zero, since
    // offline has a value of its own.
    if (index != 1 && index != 2) {
        PutU8(block, 151, 1);
        return;
    }
    PutText(block, 4, 16, "198.51.100.30");
    PutText(block, 20, 128, "2001:db8::30");
    PutU16(block, 148, 7660);
    PutU8(block, 150, 1);  // private
    PutU8(block, 151, 2);  // online
    PutText(block, 152, 32, "AP8Z-0001");
    PutText(block, 184, 16, "Pl4tform-Key");
}

// A panel uploads by channel until told otherwise.
void RegistryFillDataUploadMode(const SConfigContext&, int32_t, uint8_t* block) { block[4] = 1; }

// Bonjour announces the device under its own name.
void RegistryFillBonjour(const SConfigContext& ctx, int32_t, uint8_t* block) {
    PutU8(block, 4, 1);
    // Spaces and dots become hyphens, since a dot separates labels in a DNS name: "Front Gate 2.0"
    // is announced as "Front-Gate-2-0". Other characters go through unchanged, and a device
    // without a name is announced as "Recorder".
    std::string name;
    for (char c : ctx.device->Desc().name) {
        name += (c == ' ' || c == '.') ? '-' : c;
    }
    PutText(block, 8, 64, name.empty() ? std::string("Recorder") : name);
}

void RegistryFillPicture(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    // The detector defaults go in first, so the name and date settings below have the last word on
    // any field both should touch. RegistryFillPictureV40 sets the same title and date positions
    // in the newer layout, and the two should stay in step.
    SimFillPictureDetectorsV30(block);
    // An unknown channel gives an empty title here, while the flag that shows the name is still
    // set.
    PutText(block, 4, 32, RegistryChannelName(*ctx.device, channel));
    PutU32(block, 104, 1);  // show the name
    PutU16(block, 108, 512);
    PutU16(block, 110, 512);
    PutU32(block, 7676, 1);  // show the date
    PutU16(block, 7680, 0);
    PutU16(block, 7682, 32);
    PutU8(block, 7685, 1);  // with the week day
    // A device's text is always drawn some way: transparent, not flashing,
    // as the newer picture block says.
    PutU8(block, 7686, 2);
}

void RegistryFillCompression(const SConfigContext&, int32_t, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_COMPRESSIONCFG_V30*>(block);
    // Both recording streams, normal and event, are filled with the same flag and so start out
    // equal; the network stream gets the other choice. SimFillStreamEncoding holds the actual
    // values.
    SimFillStreamEncoding(cfg->struNormHighRecordPara, true);
    SimFillStreamEncoding(cfg->struEventRecordPara, true);
    SimFillStreamEncoding(cfg->struNetPara, false);
}

// What a device's voice talk encodes with: G.711 u-law, the first code
// every encoding capability of the demo offers.
void RegistryFillAudioCompression(const SConfigContext&, int32_t, uint8_t* block) {
    reinterpret_cast<NET_DVR_COMPRESSION_AUDIO*>(block)->byAudioEncType = 1;
}

// The picture settings of a fresh channel: its name, PAL, and the name and
// the date shown.
// The detectors' defaults (SimFillPictureV40) with the name and date shown.
void RegistryFillPictureV40(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    // Has to come first: it fills the block as a whole for the channel, and the lines below then
    // adjust the title and date. Called last, it could undo them.
    SimFillPictureV40(ctx, channel, block);
    auto* cfg = reinterpret_cast<NET_DVR_PICCFG_V40*>(block);
    cfg->wShowNameTopLeftX = 512;
    cfg->wShowNameTopLeftY = 512;
    cfg->dwShowOsd = 1;
    cfg->wOSDTopLeftX = 0;
    cfg->wOSDTopLeftY = 32;
    cfg->byDispWeek = 1;
    // A device's text is always drawn some way: transparent, not flashing.
    cfg->byOSDAttrib = 2;
}

// A microphone at half volume with the noise filter on.
void RegistryFillAudioInput(const SConfigContext&, int32_t, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_AUDIO_INPUT_PARAM*>(block);
    cfg->byAudioInputType = 0;
    cfg->byVolume = 50;
    cfg->byEnableNoiseFilter = 0;
}

void RegistryFillAudioOut(const SConfigContext&, int32_t, uint8_t* block) {
    reinterpret_cast<NET_DVR_AUDIOOUT_VOLUME*>(block)->byAudioOutVolume = 60;
}

void RegistryFillAlarmIn(const SConfigContext& ctx, int32_t channel, uint8_t* block) {
    // The alarm input key covers both the device's own inputs and those of its IP cameras. An IP
    // input is filled elsewhere as a whole, and the early return keeps the local label from
    // overwriting what was written.
    if (SimHasIpAlarmInput(ctx.device->Desc(), channel)) {
        SimFillIpAlarmInput(ctx, channel, block);
        return;
    }
    char name[32];
    // The key counts from 0 and the label from 1, so key 0 reads "Alarm Input 1". The longest
    // possible number still fits in the 32 bytes.
    std::snprintf(name, sizeof(name), "Alarm Input %d", channel + 1);
    PutText(block, 4, 32, name);
}

void RegistryFillZeroChannel(const SConfigContext&, int32_t, uint8_t* block) { PutU8(block, 4, 1); }

// A fresh channel's text overlays: one line shown near the picture's foot.
void RegistryFillShowString(const SConfigContext&, int32_t, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_SHOWSTRING_V30*>(block);
    cfg->dwSize = sizeof(*cfg);
    // Only the first line of the array is set; the others stay zero and so are not shown.
    NET_DVR_SHOWSTRINGINFO& line = cfg->struStringInfo[0];
    static const char kLine[] = "Entrance";
    // PutText takes the block's start and an offset, so the place of the text is the array's
    // offset plus that of the text within one entry. The sum is right for entry 0 only; another
    // line would need the size of the entries before it added.
    PutText(block, offsetof(NET_DVR_SHOWSTRING_V30, struStringInfo) + offsetof(NET_DVR_SHOWSTRINGINFO, sString),
            sizeof(line.sString), kLine);
    line.wShowString = 1;
    // The length leaves out the terminator: "Entrance" takes 9 bytes as an array and is stated as
    // 8.
    line.wStringSize = static_cast<WORD>(sizeof(kLine) - 1);
    line.wShowStringTopLeftX = 32;
    line.wShowStringTopLeftY = 480;
}

// A fresh channel's logo: off, at the top right of a 704-wide picture.
void RegistryFillLogoOverlay(const SConfigContext&, int32_t, uint8_t* block) {
    auto* cfg = reinterpret_cast<NET_DVR_LOGO_OVERLAYCFG*>(block);
    cfg->dwSize = sizeof(*cfg);
    cfg->byEnable = 0;
    // With the width of 128 set below, the logo spans 560 to 688 and so ends 16 short of the
    // 704-wide picture's right edge. Changing the width means moving this value too.
    cfg->dwCoordinateX = 560;
    cfg->dwCoordinateY = 32;
    cfg->wPicWidth = 128;
    cfg->wPicHeight = 64;
}

void RegistryFillDisks(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // The disk list comes straight from the device description, and its order gives each disk its
    // number and letter. A device without disks gets a count of 0 and an empty table.
    const std::vector<SDiskDesc>& disks = ctx.device->Desc().disks;
    auto* cfg = reinterpret_cast<NET_DVR_HDCFG*>(block);
    cfg->dwHDCount = static_cast<DWORD>(disks.size());
    for (size_t i = 0; i < disks.size() && i < NET_DVR_MAX_DISKNUM_V30; ++i) {
        NET_DVR_SINGLE_HD& entry = cfg->struHDInfo[i];
        // Disks are numbered from 0, unlike groups, which start at 1. The letter set below follows
        // the same index: disk 0 is C and disk 1 is D.
        entry.dwHDNo = static_cast<DWORD>(i);
        entry.dwCapacity = disks[i].capacityMB;
        entry.dwFreeSpace = disks[i].freeMB;
        entry.dwHdStatus = disks[i].state;
        // RegistryFillDiskGroups describes exactly this group 1, so a disk placed in another group
        // would need an entry there too.
        entry.dwHdGroup = 1;
        entry.byRecycling = 1;
        entry.byHDType = static_cast<BYTE>(disks[i].type);
        entry.byDiskDriver = static_cast<BYTE>('C' + i);
    }
}

// Every disk lies in group 1, so the device keeps that one group, recording
// every channel it has; free list entries are -1.
void RegistryFillDiskGroups(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // The steps build on each other: the limit and the empty lists are set for every device, then
    // the one group only when a disk exists. A diskless device therefore reports 16 possible
    // groups, a count of 0 and lists holding nothing but -1.
    const SDeviceDesc& s = ctx.device->Desc();
    auto* groups = reinterpret_cast<NET_DVR_HDGROUP_CFG_V40*>(block);
    groups->dwMaxHDGroupNum = 16;
    for (NET_DVR_SINGLE_HDGROUP_V40& group : groups->struHDGroupAttr) {
        // Filling every byte with 0xFF makes each 32-bit entry read as -1, the mark of a free
        // entry. Zeroed entries would read as channel number 0 instead.
        std::memset(group.byHDGroupChans, 0xFF, sizeof(group.byHDGroupChans));
    }
    if (s.disks.empty()) {
        return;
    }
    groups->dwHDGroupCount = 1;
    NET_DVR_SINGLE_HDGROUP_V40& first = groups->struHDGroupAttr[0];
    first.dwHDGroupNo = 1;
    size_t entry = 0;
    for (const SChannelDesc& channel : s.channels) {
        // The list is declared as bytes, so its capacity in channels is its size divided by four.
        // Channels beyond that are left out rather than written past the end.
        if (entry >= sizeof(first.byHDGroupChans) / sizeof(int32_t)) {
            break;
        }
        const int32_t number = channel.number;
        // Copies each number into its four bytes, as the array has byte type. Channels 1, 2 and 33
        // land at byte offsets 0, 4 and 8, and everything from 12 on keeps its -1.
        std::memcpy(first.byHDGroupChans + sizeof(int32_t) * entry++, &number, sizeof(number));
    }
}

// The bond takes NIC 1's settings; a bonded work mode marks its mode valid.
void RegistryFillBonding(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // Fills in three stages: the on or off flag, the count of bonds, and then the bond's own
    // settings only while bonding is on. With bonding off the address, port and MAC fields stay
    // zero.
    const SDeviceDesc& s = ctx.device->Desc();
    auto* bond = reinterpret_cast<NET_DVR_NETWORK_BONDING*>(block);
    bond->bondingEnabled = s.bonding ? 1 : 0;
    // A device of several cards has its one bond, in use or not.
    if (s.bonding || s.networkCards > 1) {
        // The count says that a bond exists, not that it is in use. Two cards without bonding give
        // a count of 1 with the enabled flag at 0, while a single card without bonding gives 0 for
        // both.
        bond->bondCount = 1;
    }
    if (!s.bonding) {
        return;
    }
    // Only work modes 0 and 1 name a bond mode. Any other mode leaves the valid flag at 0, which
    // matters because an untouched mode of 0 would otherwise look like a real choice of mode 0.
    if (s.workMode == 0 || s.workMode == 1) {
        bond->bondMode = static_cast<BYTE>(s.workMode);
        bond->bondValid = 1;
    }
    const bool numeric = RegistryIsIPv4(s.address);
    PutText(block, offsetof(NET_DVR_NETWORK_BONDING, bondIpv4), 16, numeric ? s.address : "0.0.0.0");
    PutText(block, offsetof(NET_DVR_NETWORK_BONDING, bondMask), 16, "255.255.255.0");
    PutText(block, offsetof(NET_DVR_NETWORK_BONDING, bondGateway), 16,
            numeric ? s.address.substr(0, s.address.rfind('.')) + ".1" : std::string("0.0.0.0"));
    bond->bondDevicePort = s.port;
    bond->bondMtu = 1500;
    // The shorter of the two lengths bounds the copy, so neither the description's MAC nor the
    // field is overrun; bytes left over stay zero.
    std::memcpy(bond->bondMac, s.mac.data(), std::min(s.mac.size(), sizeof(bond->bondMac)));
}

// Each card on its own network 198.51.100.0/24 + card, the last MAC byte
// counting up from NIC 1's.
void RegistryFillNetMulti(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // Works in two passes: the loop gives each card invented settings by its index, then the part
    // after it replaces those of NIC 1 that the plain network block also shows. The order matters,
    // because the loop writes NIC 1's IPv6 fields too.
    const SDeviceDesc& s = ctx.device->Desc();
    auto* multi = reinterpret_cast<NET_DVR_NETCFG_MULTI*>(block);
    multi->nicCount = static_cast<BYTE>(s.networkCards);
    multi->innerOuter = s.workMode == 3 ? 1 : 0;
    multi->multiDevicePort = s.port;
    multi->multiHttpPort = 80;
    // std::min needs both arguments to have the same type, hence the cast. The cap keeps the loop
    // inside the array when the description names more cards than it has room for.
    const int cards = std::min(s.networkCards, static_cast<int>(NET_DVR_MAX_NETCFG_MULTI_NICS));
    for (int i = 0; i < cards; ++i) {
        NET_DVR_NETCFG_MULTI_NIC& nic = multi->nic[i];
        const std::string net = "198.51." + std::to_string(100 + i) + ".";
        // Only card 0 can carry the device's real address, and only if that is numeric. Otherwise
        // it gets host 10 of its invented network like the others, with host 1 as the gateway.
        const bool first = i == 0 && RegistryIsIPv4(s.address);
        PutText(reinterpret_cast<uint8_t*>(nic.nicIpv4), 0, sizeof(nic.nicIpv4), first ? s.address : net + "10");
        PutText(reinterpret_cast<uint8_t*>(nic.nicIpv6), 0, sizeof(nic.nicIpv6),
                "2001:db8:" + std::to_string(i + 1) + "::10");
        PutText(reinterpret_cast<uint8_t*>(nic.nicMask), 0, sizeof(nic.nicMask), "255.255.255.0");
        nic.nicType = 5;
        nic.nicMtu = 1500;
        std::memcpy(nic.nicMac, s.mac.data(), std::min(s.mac.size(), sizeof(nic.nicMac)));
        // Only the last byte changes, and the cast makes it wrap without a carry: with a base
        // ending in 0xFE, card 1 ends in 0xFF and card 2 in 0x00. Cards 0, 1 and 2 thus stay
        // distinct.
        nic.nicMac[5] = static_cast<BYTE>(nic.nicMac[5] + i);
        PutText(reinterpret_cast<uint8_t*>(nic.nicGateway), 0, sizeof(nic.nicGateway),
                first ? s.address.substr(0, s.address.rfind('.')) + ".1" : net + "1");
        PutText(reinterpret_cast<uint8_t*>(nic.nicGatewayIpv6), 0, sizeof(nic.nicGatewayIpv6),
                "2001:db8:" + std::to_string(i + 1) + "::1");
    }
    // A device without cards has no NIC 1, so its entry and the shared alarm host settings below
    // stay zero.
    if (cards < 1) {
        return;
    }
    // NIC 1 is the network record's NIC 1: one state of the device, which
    // both records show alike, with the network record's DNS servers, alarm
    // host and multicast address.
    const std::string host = RegistryIsIPv4(s.address) ? s.address.substr(s.address.rfind('.') + 1) : "10";
    NET_DVR_NETCFG_MULTI_NIC& first = multi->nic[0];
    PutText(reinterpret_cast<uint8_t*>(first.nicIpv6), 0, sizeof(first.nicIpv6), "2001:db8::" + host);
    PutText(reinterpret_cast<uint8_t*>(first.nicGatewayIpv6), 0, sizeof(first.nicGatewayIpv6), "2001:db8::1");
    PutText(reinterpret_cast<uint8_t*>(first.nicDns1.sIpV4), 0, sizeof(first.nicDns1.sIpV4), "192.0.2.1");
    PutText(reinterpret_cast<uint8_t*>(first.nicDns1.sIpV6), 0, sizeof(first.nicDns1.sIpV6), "2001:db8::53");
    PutText(reinterpret_cast<uint8_t*>(first.nicDns2.sIpV4), 0, sizeof(first.nicDns2.sIpV4), "192.0.2.2");
    PutText(reinterpret_cast<uint8_t*>(first.nicDns2.sIpV6), 0, sizeof(first.nicDns2.sIpV6), "2001:db8::54");
    PutText(reinterpret_cast<uint8_t*>(multi->multiAlarmHostAddress.sIpV4), 0,
            sizeof(multi->multiAlarmHostAddress.sIpV4), "192.0.2.200");
    PutText(reinterpret_cast<uint8_t*>(multi->multiAlarmHostAddress.sIpV6), 0,
            sizeof(multi->multiAlarmHostAddress.sIpV6), "2001:db8::200");
    multi->multiAlarmHostPort = 7200;
    PutText(reinterpret_cast<uint8_t*>(multi->multiMulticastAddress.sIpV4), 0,
            sizeof(multi->multiMulticastAddress.sIpV4), "0.0.0.0");
}

// IP channels of one group of 64: each distinct camera gets one device
// entry, each bound channel a stream entry taking its picture from it.
void RegistryFillIpV40(const SConfigContext& ctx, int32_t group, uint8_t* block) {
    // Runs over all channels once and fills two linked tables: the cameras, and the streams that
    // point at them by a number counted from 1. Camera numbers start again in each group, so a
    // camera with channels in two groups has an entry in both.
    const SDeviceDesc& s = ctx.device->Desc();
    auto* cfg = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(block);
    // This is how many groups the device has, not which one was asked for; the group asked for
    // decides only which channels are listed below.
    cfg->lGroupNum = ctx.device->IpGroupCount();
    cfg->dwAnalogChanNum = static_cast<DWORD>(s.analogChannels);
    cfg->dwDigitalChanNum = static_cast<DWORD>(s.ipChannels);
    cfg->lStartDigitalChan = s.firstIpChannel;
    for (int i = 0; i < s.analogChannels && i < NET_DVR_MAX_CHANNUM_V30; ++i) {
        cfg->byAnalogChanEnable[i] = 1;
    }
    // Maps a source to its place in the camera table. Channels with the same source id share an
    // entry, so the address and account are taken from the first such channel and those of later
    // ones are not looked at.
    std::map<std::string, int> deviceIndex;
    for (const SChannelDesc& channel : s.channels) {
        // The slot counts IP channels from 0 across all groups. With the first IP channel at 33,
        // channel 97 has slot 64, which puts it in group 1 (64 / 64) at stream entry 0 (64 % 64).
        const int slot = channel.number - s.firstIpChannel;
        // Unbound IP channels are skipped too, which leaves their stream entry zero. The kind is
        // tested as well as the slot because an analog channel below the first IP channel has a
        // negative slot, and division rounds that towards zero, into group 0.
        if (channel.kind != EChannelKind::Ip || channel.sourceId.empty() || slot / 64 != group) {
            continue;
        }
        auto known = deviceIndex.find(channel.sourceId);
        if (known == deviceIndex.end()) {
            // The map's size is read before the insertion, so the first camera gets index 0, the
            // second 1, and the entries stay without gaps.
            const int index = static_cast<int>(deviceIndex.size());
            known = deviceIndex.emplace(channel.sourceId, index).first;
            NET_DVR_IPDEVINFO& dev = cfg->struIPDevInfo[index];
            dev.byEnable = 1;
            PutText(reinterpret_cast<uint8_t*>(dev.sUserName), 0, sizeof(dev.sUserName), channel.sourceUser);
            PutText(reinterpret_cast<uint8_t*>(dev.sPassword), 0, sizeof(dev.sPassword), channel.sourcePassword);
            // The address goes into one of two fields, and the other stays zero.
            // RegistryOverlayIpV40 depends on this: it turns to the domain only when the IP field
            // is empty or all zero.
            if (RegistryIsIPv4(channel.sourceAddress)) {
                PutText(reinterpret_cast<uint8_t*>(dev.struIP.sIpV4), 0, sizeof(dev.struIP.sIpV4),
                        channel.sourceAddress);
            } else {
                PutText(reinterpret_cast<uint8_t*>(dev.sDomain), 0, sizeof(dev.sDomain), channel.sourceAddress);
            }
            dev.wPort = channel.sourcePort;
        }
        // Ids count from 1 so that 0 can mean no camera, which is how the overlay recognises an
        // unbound entry. The id is stored in two bytes below, low part first.
        const int id = known->second + 1;
        NET_DVR_STREAM_MODE& mode = cfg->struStreamMode[slot % 64];
        mode.byGetStreamType = NET_DVR_STREAM_FROM_DEVICE;
        mode.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(id & 0xFF);
        mode.uGetStream.struChanInfo.byIPIDHigh = static_cast<BYTE>(id >> 8);
        mode.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(channel.sourceChannel);
    }
}

// Whether each IP channel's camera answers right now.
void RegistryOverlayIpV40(const SConfigContext& ctx, int32_t, uint8_t* block) {
    // Works from the block alone, not from the device description, so a camera written by a client
    // is checked just like one from the scenario. Only the enable byte of bound streams changes.
    auto* cfg = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(block);
    for (NET_DVR_STREAM_MODE& mode : cfg->struStreamMode) {
        NET_DVR_IPCHANINFO& chan = mode.uGetStream.struChanInfo;
        // Puts the id back together from its two bytes. A low byte of 2 and a high byte of 0 give
        // id 2, whose camera is entry 1 of the table.
        const int id = chan.byIPID | (chan.byIPIDHigh << 8);
        // An id of 0 or one past the table must be passed over, since id - 1 is used as an index
        // right below. Such entries keep the enable byte they have.
        if (mode.byGetStreamType != NET_DVR_STREAM_FROM_DEVICE || id == 0 || id > NET_DVR_MAX_IP_DEVICE_V40) {
            continue;
        }
        const NET_DVR_IPDEVINFO& dev = cfg->struIPDevInfo[id - 1];
        const auto* ip = reinterpret_cast<const uint8_t*>(dev.struIP.sIpV4);
        std::string address = GetText(ip, 0, sizeof(dev.struIP.sIpV4));
        if (address.empty() || address == "0.0.0.0") {
            address = GetText(reinterpret_cast<const uint8_t*>(dev.sDomain), 0, sizeof(dev.sDomain));
        }
        // A camera counts as online only if its entry is enabled, there is a world to ask, and the
        // address, port, user name and password are accepted together. Without a world every bound
        // channel reads as offline. The tests stop at the first failure, so the null world is not
        // reached into.
        const bool online =
            dev.byEnable != 0 && ctx.world != nullptr &&
            ctx.world->IsReachableLocked(
                address, dev.wPort, GetText(reinterpret_cast<const uint8_t*>(dev.sUserName), 0, sizeof(dev.sUserName)),
                GetText(reinterpret_cast<const uint8_t*>(dev.sPassword), 0, sizeof(dev.sPassword)));
        chan.byEnable = online ? 1 : 0;
    }
}

// The bandwidth a recorder spends now, in kbps: each live stream it sends
// and each playback at the nominal rate of its stream, and the main stream
// it takes from every bound IP camera.
const uint32_t kRegistryMainStreamKbps = 4096;
// Every live stream that is not a main stream is counted at this rate. One main and two other live
// streams come to 4096 + 2 * 512 = 5120 kbps.
const uint32_t kRegistryOtherStreamKbps = 512;

void RegistryOverlayNetUsing(const SConfigContext& ctx, int32_t, uint8_t* out) {
    // Nothing here is kept: the stream counts come from the media part at each call and the camera
    // count from the description, so the result changes as streams start and stop.
    const SDeviceDesc& s = ctx.device->Desc();
    int mainLive = 0;
    int otherLive = 0;
    int playbacks = 0;
    CSimMedia::Instance().DeviceUsage(s.id, &mainLive, &otherLive, &playbacks);
    uint32_t cameras = 0;
    for (const SChannelDesc& channel : s.channels) {
        // Counts every bound IP channel, whether or not its camera answers, and counts one camera
        // twice when two channels take their picture from it. Three bound channels give 3 * 4096 =
        // 12288 kbps.
        cameras += channel.kind == EChannelKind::Ip && !channel.sourceId.empty() ? 1 : 0;
    }
    auto* usage = reinterpret_cast<NET_DEVICE_NET_USING_INFO*>(out);
    usage->dwPreview = static_cast<DWORD>(mainLive) * kRegistryMainStreamKbps +
                       static_cast<DWORD>(otherLive) * kRegistryOtherStreamKbps;
    // Each playback is charged at the main stream's rate, whatever it actually plays.
    usage->dwPlayback = static_cast<DWORD>(playbacks) * kRegistryMainStreamKbps;
    usage->dwIPCModule = cameras * kRegistryMainStreamKbps;
}

// ---- derived blocks ----

const SConfigRow& RegistryRow(uint32_t getCommand) { return *CSimConfigRegistry::FindRead(getCommand); }

void RegistryReadDeviceCfg(SConfigContext& ctx, int32_t, uint8_t* out) {
    // The older layout is the front part of the newer one, so reading is a plain copy of its first
    // 132 bytes. RegistryRow dereferences its lookup without a test, so it may be used only with
    // read commands the table holds, as this one is.
    const std::vector<uint8_t>& v40 = ctx.device->Block(RegistryRow(NET_DVR_GET_DEVICECFG_V40), 0, ctx);
    std::memcpy(out, v40.data(), sizeof(NET_DVR_DEVICECFG));
    // The copy brought along the newer block's size word of 180, which has to be replaced by the
    // older layout's 132.
    PutU32(out, 0, sizeof(NET_DVR_DEVICECFG));
}

uint32_t RegistryWriteDeviceCfg(SConfigContext& ctx, int32_t, const uint8_t* in) {
    // Held by reference so that the write lands in the block the device keeps. A copy here would
    // lose the settings without any error.
    std::vector<uint8_t>& v40 = ctx.device->Block(RegistryRow(NET_DVR_GET_DEVICECFG_V40), 0, ctx);
    // Skips the caller's size word and copies the 128 bytes behind it. The kept block goes on
    // stating 180, and its last 48 bytes, which the older layout doesn't know, keep their values.
    std::memcpy(v40.data() + 4, in + 4, sizeof(NET_DVR_DEVICECFG) - 4);
    return 0;
}

void RegistryReadTime(SConfigContext& ctx, int32_t, uint8_t* out) {
    // The device's clock is not stored as a time but as an offset in milliseconds to the world's,
    // so it runs on by itself. The result is split in the local time zone, the same one
    // RegistryWriteTime uses; differing zones would shift each time read back.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(ctx.now + ctx.device->ClockOffsetMs(), Qt::LocalTime);
    auto* time = reinterpret_cast<NET_DVR_TIME*>(out);
    time->dwYear = static_cast<DWORD>(now.date().year());
    time->dwMonth = static_cast<DWORD>(now.date().month());
    time->dwDay = static_cast<DWORD>(now.date().day());
    time->dwHour = static_cast<DWORD>(now.time().hour());
    time->dwMinute = static_cast<DWORD>(now.time().minute());
    time->dwSecond = static_cast<DWORD>(now.time().second());
}

uint32_t RegistryWriteTime(SConfigContext& ctx, int32_t, const uint8_t* in) {
    const auto* time = reinterpret_cast<const NET_DVR_TIME*>(in);
    const QDate date(static_cast<int>(time->dwYear), static_cast<int>(time->dwMonth), static_cast<int>(time->dwDay));
    const QTime clock(static_cast<int>(time->dwHour), static_cast<int>(time->dwMinute),
                      static_cast<int>(time->dwSecond));
    // The year is bounded separately because QDate accepts years far outside this range, and
    // isValid then rejects dates such as 31 February and hours such as 25. A refused time leaves
    // the offset as it was.
    if (time->dwYear < 1970 || time->dwYear > 2100 || !date.isValid() || !clock.isValid()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    const int64_t target = QDateTime(date, clock, Qt::LocalTime).toMSecsSinceEpoch();
    // Stores only the difference. If the world stands at 1,000,000 ms and the time set is
    // 1,060,000 ms, the offset is 60,000, and a read 5 seconds later shows 1,065,000 ms.
    ctx.device->SetClockOffsetMs(target - ctx.now);
    return 0;
}

// The older IP channel block is a view of the first 32 channels of group 0.
void RegistryReadIpV31(SConfigContext& ctx, int32_t, uint8_t* out) {
    // A copy on purpose: the overlay below writes the cameras' present state into it, and that
    // must not end up in the block the device keeps.
    std::vector<uint8_t> block = ctx.device->Block(RegistryRow(NET_DVR_GET_IPPARACFG_V40), 0, ctx);
    // A derived row brings no overlay of its own, so the online state is worked out here before
    // the stream entries are copied.
    RegistryOverlayIpV40(ctx, 0, block.data());
    const auto* v40 = reinterpret_cast<const NET_DVR_IPPARACFG_V40*>(block.data());
    auto* v31 = reinterpret_cast<NET_DVR_IPPARACFG_V31*>(out);
    v31->dwSize = sizeof(NET_DVR_IPPARACFG_V31);
    // The lengths come from the older structure, whose tables are the smaller ones, so only the
    // cameras and channels that fit it are copied.
    std::memcpy(v31->byAnalogChanEnable, v40->byAnalogChanEnable, sizeof(v31->byAnalogChanEnable));
    std::memcpy(v31->struIPDevInfo, v40->struIPDevInfo, sizeof(v31->struIPDevInfo));
    for (int j = 0; j < NET_DVR_MAX_IP_CHANNEL; ++j) {
        // The channel details are one member of a union, so they are taken only where the stream
        // really comes from a device; for another type the same bytes would mean something else.
        if (v40->struStreamMode[j].byGetStreamType == NET_DVR_STREAM_FROM_DEVICE) {
            v31->struIPChanInfo[j] = v40->struStreamMode[j].uGetStream.struChanInfo;
        }
    }
}

uint32_t RegistryWriteIpV31(SConfigContext& ctx, int32_t, const uint8_t* in) {
    // A reference to the kept block, unlike the copy in the read above. The online state is not
    // worked out here, because the next read does so anyway.
    std::vector<uint8_t>& block = ctx.device->Block(RegistryRow(NET_DVR_GET_IPPARACFG_V40), 0, ctx);
    auto* v40 = reinterpret_cast<NET_DVR_IPPARACFG_V40*>(block.data());
    const auto* v31 = reinterpret_cast<const NET_DVR_IPPARACFG_V31*>(in);
    // Only the part the older layout covers is replaced. Cameras beyond its table and channels
    // past its last one keep what the newer layout stored.
    std::memcpy(v40->byAnalogChanEnable, v31->byAnalogChanEnable, sizeof(v31->byAnalogChanEnable));
    std::memcpy(v40->struIPDevInfo, v31->struIPDevInfo, sizeof(v31->struIPDevInfo));
    for (int j = 0; j < NET_DVR_MAX_IP_CHANNEL; ++j) {
        // The whole entry is cleared first, because its union may hold a longer setting of another
        // stream type whose remains would otherwise survive behind the channel details.
        std::memset(&v40->struStreamMode[j], 0, sizeof(v40->struStreamMode[j]));
        // Every one of these channels becomes a device stream, even one without a camera. That one
        // carries id 0, and the overlay passes over it.
        v40->struStreamMode[j].byGetStreamType = NET_DVR_STREAM_FROM_DEVICE;
        v40->struStreamMode[j].uGetStream.struChanInfo = v31->struIPChanInfo[j];
    }
    return 0;
}

using RegistryScope = EConfigScope;

// Read command, write command (0 = none), size, channel argument, size
// word, shared block, then the behaviour. Rows without behaviour are plain
// kept blocks, zero apart from their size word and scenario patches.
const std::vector<SConfigRow> kBaseRegistryRows = {
    // device parameters, clock, accounts, network
    {100, 101, 132, RegistryScope::Device, true, 1100, nullptr, RegistryReadDeviceCfg, nullptr, RegistryWriteDeviceCfg},
    {1100, 1101, 180, RegistryScope::Device, true, 0, RegistryFillDeviceV40, nullptr, nullptr, nullptr},
    {118, 119, 24, RegistryScope::Device, false, 0, nullptr, RegistryReadTime, nullptr, RegistryWriteTime},
    {1006, 1007, 25348, RegistryScope::Device, true, 0, RegistryFillUsers, nullptr, nullptr, nullptr},
    {1000, 1001, 1956, RegistryScope::Device, true, 0, RegistryFillNetwork, nullptr, nullptr, nullptr},
    {1161, 1162, 3848, RegistryScope::Device, true, 0, RegistryFillNetMulti, nullptr, nullptr, nullptr},
    {1254, 1255, 1000, RegistryScope::Device, true, 0, RegistryFillBonding, nullptr, nullptr, nullptr},
    {1010, 1011, 1900, RegistryScope::Device, false, 0, SimFillDdns, nullptr, nullptr, nullptr},
    {224, 225, 80, RegistryScope::Device, false, 0, SimFillNtp, nullptr, nullptr, nullptr},
    {128, 129, 68, RegistryScope::Device, true, 0, SimFillZoneAndDst, nullptr, nullptr, nullptr},
    {1012, 1013, 564, RegistryScope::Device, true, 0, SimFillEmail, nullptr, nullptr, nullptr},
    {307, 306, 296, RegistryScope::Device, true, 0, SimFillWifi, nullptr, nullptr, nullptr},
    {309, 308, 8, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {305, 0, 1048, RegistryScope::Device, true, 0, SimFillApList, nullptr, nullptr, nullptr},
    {134, 135, 108, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6103, 6104, 108, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1112, 1113, 244, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1114, 1115, 320, RegistryScope::Device, true, 0, SimFillSnmp, nullptr, nullptr, nullptr},
    {6111, 6112, 360, RegistryScope::Device, true, 0, SimFillNat, nullptr, nullptr, nullptr},
    {6127, 6128, 200, RegistryScope::Device, true, 0, RegistryFillBonjour, nullptr, nullptr, nullptr},
    {6130, 6131, 392, RegistryScope::Device, true, 0, SimFillSocks, nullptr, nullptr, nullptr},
    {6132, 6133, 136, RegistryScope::Device, true, 0, SimFillQos, nullptr, nullptr, nullptr},
    {6134, 6135, 132, RegistryScope::Device, true, 0, SimFillHttps, nullptr, nullptr, nullptr},
    {3218, 3219, 36, RegistryScope::Device, true, 0, SimFillWps, nullptr, nullptr, nullptr},
    {3221, 3223, 44, RegistryScope::Device, true, 0, SimFillWpsPin, nullptr, nullptr, nullptr},
    {3232, 3233, 1048, RegistryScope::Device, true, 0, SimFillIpFilter, nullptr, nullptr, nullptr},
    {3249, 3250, 752, RegistryScope::Device, true, 0, SimFillGbtAccess, nullptr, nullptr, nullptr},
    {3257, 3258, 260, RegistryScope::Device, true, 0, SimFillDevServer, nullptr, nullptr, nullptr},
    {1306, 1307, 44, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    // a matrix main panel's own settings, subsystem list and platform ability
    {1110, 1111, 3980, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1130, 1131, 2364, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {simctl::kMatrixSubsystems, simctl::kMatrixSubsystems, 87852, RegistryScope::Device, true, 0,
     SimFillMatrixSubsystems, nullptr, nullptr, nullptr},
    {simctl::kMatrixAbility, 0, 25624, RegistryScope::Device, true, 0, SimFillMatrixAbility, nullptr, nullptr, nullptr},
    // system, users in the larger layout, exceptions, serial ports
    {1034, 1035, 3204, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6177, 6178, 530824, RegistryScope::Device, true, 0, SimFillExceptionHandling, nullptr, nullptr, nullptr},
    {6187, 6188, 536584, RegistryScope::Device, true, 0, SimFillUsersV40, nullptr, SimOverlayUsersV40,
     SimWriteUsersV40},
    {1036, 1037, 492, RegistryScope::Device, true, 0, SimFillRs232, nullptr, nullptr, nullptr},
    {1240, 1241, 2340, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1710, 1711, 20, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {9108, 9109, 68, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {3239, 0, 116, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1028, 0, 1372, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6401, 6402, 80, RegistryScope::DisplayChannel, true, 0, CSimCodeCards::FillOutput, nullptr, nullptr, nullptr},
    // storage
    {1054, 1055, 4760, RegistryScope::Device, true, 0, RegistryFillDisks, nullptr, nullptr, nullptr},
    {6122, 6123, 4760, RegistryScope::Device, true, 1054, nullptr, nullptr, nullptr, nullptr},
    {1056, 1057, 1224, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6192, 6193, 33996, RegistryScope::Device, true, 0, RegistryFillDiskGroups, nullptr, nullptr, nullptr},
    {230, 231, 1156, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1038, 1039, 5508, RegistryScope::Device, true, 0, SimFillNetDisks, nullptr, nullptr, nullptr},
    {1134, 1135, 48, RegistryScope::Device, true, 0, SimFillRaidAdapter, nullptr, nullptr, nullptr},
    {6001, 6002, 40, RegistryScope::Device, true, 0, SimFillSoftRaid, nullptr, nullptr, nullptr},
    {6109, 6110, 68, RegistryScope::Device, true, 0, SimFillDrawFrameQuota, nullptr, nullptr, nullptr},
    {6120, 6121, 148, RegistryScope::Device, true, 0, SimFillEsataUsage, nullptr, nullptr, nullptr},
    {6168, 6169, 132, RegistryScope::Device, true, 0, SimFillNPlusOneMode, nullptr, nullptr, nullptr},
    {6170, 6171, 132, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6175, 6176, 132, RegistryScope::Device, true, 0, SimFillRaidTaskSpeed, nullptr, nullptr, nullptr},
    {6214, 6215, 40, RegistryScope::Device, true, 0, SimFillMachineMaxNum, nullptr, nullptr, nullptr},
    {6218, 6219, 36, RegistryScope::Device, true, 0, SimFillDataCallback, nullptr, nullptr, nullptr},
    {6301, 6302, 40, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    // IP channels and their alarms
    {1062, 1063, 50792, RegistryScope::IpGroup, true, 0, RegistryFillIpV40, nullptr, RegistryOverlayIpV40,
     SimWriteIpChannels},
    {1060, 1061, 10660, RegistryScope::Device, true, 1062, nullptr, RegistryReadIpV31, nullptr, RegistryWriteIpV31},
    {1050, 0, 2564, RegistryScope::Device, true, 0, SimFillIpAlarmInTable, nullptr, nullptr, nullptr},
    {1052, 0, 1284, RegistryScope::Device, true, 0, SimFillIpAlarmOutTable, nullptr, nullptr, nullptr},
    {6183, 0, 164104, RegistryScope::Device, true, 0, SimFillIpAlarmInList, nullptr, nullptr, nullptr},
    {6185, 0, 164104, RegistryScope::Device, true, 0, SimFillIpAlarmOutList, nullptr, nullptr, nullptr},
    {6005, 6006, 12, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6126, 6126, 580, RegistryScope::Device, true, 0, nullptr, nullptr, SimOverlayIpChannelStates, nullptr, true},
    {13001, 13001, 1400, RegistryScope::Device, true, 0, nullptr, nullptr, SimOverlayIpChannelSecurity, nullptr, true},
    {6013, 6014, 1028, RegistryScope::IpGroup, true, 0, nullptr, nullptr, SimOverlayGroupRecordStatus, nullptr, true},
    {6136, 6137, 36, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    // zero channels
    {1102, 1103, 48, RegistryScope::ZeroChannel, true, 0, RegistryFillZeroChannel, nullptr, nullptr, nullptr},
    {1104, 1105, 288, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1107, 1106, 76, RegistryScope::ZeroChannel, true, 0, nullptr, nullptr, nullptr, nullptr},
    // alarm inputs and outputs
    {1024, 1025, 1020, RegistryScope::AlarmIn, true, 0, RegistryFillAlarmIn, nullptr, nullptr, nullptr},
    {1248, 1249, 276, RegistryScope::AlarmIn, true, 0, SimFillHolidayHandle, nullptr, nullptr, nullptr},
    {6181, 6182, 31920, RegistryScope::AlarmIn, true, 0, SimFillAlarmInV40, nullptr, nullptr, nullptr},
    {1026, 1027, 280, RegistryScope::AlarmOut, true, 0, SimFillAlarmOut, nullptr, nullptr, nullptr},
    {1250, 1251, 276, RegistryScope::AlarmOut, true, 0, SimFillHolidayHandle, nullptr, nullptr, nullptr},
    // per channel: picture, encoding, recording, PTZ, events
    {1002, 1003, 7752, RegistryScope::Channel, true, 0, RegistryFillPicture, nullptr, nullptr, nullptr},
    {6179, 6180, 77140, RegistryScope::Channel, true, 0, RegistryFillPictureV40, nullptr, nullptr, SimWritePictureV40},
    {1040, 1041, 116, RegistryScope::Channel, true, 0, RegistryFillCompression, nullptr, nullptr, nullptr},
    {1058, 1059, 8, RegistryScope::Channel, false, 0, RegistryFillAudioCompression, nullptr, nullptr, nullptr},
    {3201, 3202, 8, RegistryScope::Channel, false, 0, RegistryFillAudioInput, nullptr, nullptr, nullptr},
    {3237, 3238, 68, RegistryScope::Channel, true, 0, RegistryFillAudioOut, nullptr, nullptr, nullptr},
    {6118, 6119, 36, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1004, 1005, 508, RegistryScope::Channel, true, 0, SimFillRecordSchedule, nullptr, nullptr, nullptr},
    // An alarm panel's data upload mode is the whole panel's, asked for with
    // channel -1; its CMS centres and transparent ports are items.
    {2061, 2062, 36, RegistryScope::Device, true, 0, RegistryFillDataUploadMode, nullptr, nullptr, nullptr},
    {2070, 2071, 440, RegistryScope::PanelItem, true, 0, RegistryFillCmsParam, nullptr, nullptr, nullptr},
    {10003, 10004, 1000, RegistryScope::PanelSerialPort, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1252, 1253, 92, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1278, 1279, 160, RegistryScope::Channel, true, 0, SimFillDiskQuota, nullptr, nullptr, nullptr},
    {1280, 1281, 1840, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {1282, 1283, 596, RegistryScope::Channel, true, 0, SimFillCaptureSchedule, nullptr, nullptr, nullptr},
    {1030, 1031, 420, RegistryScope::Channel, true, 0, RegistryFillShowString, nullptr, nullptr, nullptr},
    {3234, 3235, 36, RegistryScope::Channel, true, 0, RegistryFillLogoOverlay, nullptr, nullptr, nullptr},
    {1042, 1043, 784, RegistryScope::Channel, true, 0, SimFillPtzDecoder, nullptr, nullptr, nullptr},
    {1286, 1287, 248, RegistryScope::Channel, true, 0, SimFillVideoInputEffect, nullptr, nullptr, nullptr},
    // A fisheye camera's virtual PTZ point, kept with its presets.
    {3245, 3246, 8, RegistryScope::Channel, false, 0, nullptr, CSimFishEye::ReadPointRow, nullptr,
     CSimFishEye::WritePointRow},
    {1242, 1243, 276, RegistryScope::Channel, true, 0, SimFillHolidayHandle, nullptr, nullptr, nullptr},
    {1244, 1245, 276, RegistryScope::Channel, true, 0, SimFillHolidayHandle, nullptr, nullptr, nullptr},
    {1246, 1247, 276, RegistryScope::Channel, true, 0, SimFillHolidayHandle, nullptr, nullptr, nullptr},
    {6124, 6125, 132, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6201, 0, 68, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {0, 6008, 68, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, SimWriteIpcPassword},
    {0, 6012, 276, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, SimWriteIpcNetwork},
    {3211, 3212, 68, RegistryScope::Channel, true, 0, SimFillFishEyeMount, nullptr, nullptr, nullptr},
    // keyed by the voice-talk channel (0, 1, 2), not a video channel
    {9118, 9119, 40, RegistryScope::PanelItem, true, 0, SimFillVoiceTalkBind, nullptr, nullptr, nullptr},
    {3360, 3361, 1440, RegistryScope::Channel, true, 0, SimFillTraversePlane, nullptr, nullptr, nullptr},
    {3362, 3363, 1696, RegistryScope::Channel, true, 0, SimFillFieldDetection, nullptr, nullptr, nullptr},
    {3364, 3365, 364, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {3366, 3367, 920, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {3381, 3380, 1476, RegistryScope::Channel, true, 0, SimFillPtzTimeTask, nullptr, nullptr, nullptr},
    // camera image (the channel of an IP camera)
    {3255, 3256, 2012, RegistryScope::Channel, true, 0, SimFillCameraImage, nullptr, nullptr, nullptr},
    {1067, 1068, 152, RegistryScope::Channel, true, 0, SimFillCameraParam, nullptr, nullptr, nullptr},
    {3203, 3204, 12, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {3303, 3304, 72, RegistryScope::Channel, true, 0, SimFillDomeLowLight, nullptr, nullptr, nullptr},
    {3305, 3306, 76, RegistryScope::Channel, true, 0, SimFillDomeFocus, nullptr, nullptr, nullptr},
    {3307, 3308, 72, RegistryScope::Channel, true, 0, SimFillDomeInfrared, nullptr, nullptr, nullptr},
    {3309, 3310, 92, RegistryScope::Channel, true, 0, SimFillDomeAeMode, nullptr, nullptr, nullptr},
    {3354, 3355, 132, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {3228, 3229, 68, RegistryScope::Channel, true, 0, nullptr, nullptr, nullptr, nullptr},
    {3314, 3315, 144, RegistryScope::Channel, true, 0, SimFillPtzParkAction, nullptr, nullptr, nullptr},
    {3209, 3210, 15332, RegistryScope::Channel, true, 0, SimFillAuxAlarms, nullptr, nullptr, nullptr},
    // device settings of the program's direct wrappers; custom protocols on channels 1-16
    {6114, 6115, 272, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6009, 0, 52, RegistryScope::Device, true, 0, nullptr, nullptr, RegistryOverlayNetUsing, nullptr, true},
    {155649, 155650, 68, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {6116, 6117, 812, RegistryScope::PanelItem, true, 0, nullptr, nullptr, nullptr, nullptr},
    // an alarm panel's analog sensors
    {2063, 0, 80, RegistryScope::PanelItem, true, 0, RegistryFillSensorReading, nullptr, nullptr, nullptr},
    // settings of the calls of their own (SimDeviceOps.h)
    {kSimRtspBlock, kSimRtspBlock, 60, RegistryScope::Device, true, 0, RegistryFillRtsp, nullptr, nullptr, nullptr},
    {kSimScaleBlock, kSimScaleBlock, 20, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {kSimAtmFrameBlock, kSimAtmFrameBlock, 2084, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {kSimAtmProtocolBlock, 0, 36920, RegistryScope::Device, true, 0, nullptr, nullptr, nullptr, nullptr},
    {kSimIpcProtoBlock, 0, 1016, RegistryScope::Device, true, 0, SimFillIpcProtoList, nullptr, nullptr, nullptr},
    {kSimUpnpStateBlock, 0, 3992, RegistryScope::Device, false, 0, nullptr, nullptr, SimOverlayUpnpState, nullptr,
     true},
    {kSimPhyDiskBlock, 0, 2760, RegistryScope::Device, false, 0, SimFillRaidDisks, nullptr, nullptr, nullptr},
    {kSimArrayListBlock, 0, 1544, RegistryScope::Device, false, 0, SimFillRaidArrays, nullptr, nullptr, nullptr},
    {kSimVirtualDiskBlock, 0, 33800, RegistryScope::Device, true, 0, SimFillRaidVirtualDisks, nullptr, nullptr,
     nullptr},
    {kSimArraySpaceBlock, 0, 2052, RegistryScope::PanelItem, true, 0, nullptr, nullptr, nullptr, nullptr},
    {kSimVideoEffectBlock, kSimVideoEffectBlock, 16, RegistryScope::Channel, false, 0, SimFillVideoEffect, nullptr,
     nullptr, nullptr},
    {kSimPtzProtocolBlock, 0, 4016, RegistryScope::Device, true, 0, SimFillPtzProtocols, nullptr, nullptr, nullptr},
    {kSimPtzProtocolExBlock, 0, 4016, RegistryScope::Channel, true, 0, SimFillPtzChannelProtocols, nullptr, nullptr,
     nullptr},
    {kSimPanelUserBlock, kSimPanelUserBlock, 440, RegistryScope::PanelItem, true, 0, SimFillPanelNetUser, nullptr,
     nullptr, nullptr},
    {kSimOperatorBlock, kSimOperatorBlock, 116, RegistryScope::PanelItem, true, 0, SimFillPanelKeypadUser, nullptr,
     nullptr, nullptr},
    {kSimDefaultEffectBlock, 0, 36, RegistryScope::Channel, true, 0, SimFillDefaultEffect, nullptr, nullptr, nullptr},
    // FTP servers by index (device-config calls 6162/6163, server 0 and 1)
    {6162, 6163, 588, RegistryScope::PanelItem, true, 0, SimFillFtp, nullptr, nullptr, nullptr},
    {kSimWpsConnectBlock, kSimWpsConnectBlock, 80, RegistryScope::Device, false, 0, nullptr, nullptr, nullptr, nullptr},
    {kSimWifiCertBlock, kSimWifiCertBlock, 4, RegistryScope::Device, false, 0, nullptr, nullptr, nullptr, nullptr},
};

// The base rows and the alarm panel's, which keep a file of their own.
const std::vector<SConfigRow>& RegistryRows() {
    // Put together once, on first use, and not changed afterwards, because RegistryIndex keeps
    // pointers to its elements. The first call has to come after kBaseRegistryRows is constructed,
    // so not from the initialiser of a global in another source.
    static const std::vector<SConfigRow> rows = [] {
        std::vector<SConfigRow> all = kBaseRegistryRows;
        const std::vector<SConfigRow>& panel = SimAlarmPanelRows();
        // The order counts when a command appears twice: the index lets a later row replace an
        // earlier one, so panel rows win over base rows, and panel status rows over both.
        all.insert(all.end(), panel.begin(), panel.end());
        const std::vector<SConfigRow>& panelStatus = SimAlarmPanelStatusRows();
        all.insert(all.end(), panelStatus.begin(), panelStatus.end());
        return all;
    }();
    return rows;
}

// Reads and writes have separate maps because a command number may serve both directions with one
// row, or just one of them. The pointers belong to the vector behind RegistryRows and live as long
// as the program.
struct SRegistryIndex {
    std::map<uint32_t, const SConfigRow*> reads;
    std::map<uint32_t, const SConfigRow*> writes;
};

const SRegistryIndex& RegistryIndex() {
    // Built once from all rows, so a lookup costs a map search instead of a walk through the
    // table.
    static const SRegistryIndex index = [] {
        SRegistryIndex built;
        for (const SConfigRow& row : RegistryRows()) {
            // A command of 0 means that the row lacks that direction, so it is not entered. The
            // row for 6008, for instance, can be written but not read, and asking for command 0
            // finds nothing.
            if (row.getCommand != 0) {
                built.reads[row.getCommand] = &row;
            }
            if (row.setCommand != 0) {
                built.writes[row.setCommand] = &row;
            }
        }
        return built;
    }();
    return index;
}

}  // namespace

const SConfigRow* CSimConfigRegistry::FindRead(uint32_t command) {
    // Returns null for a command with no read row, which callers have to test. RegistryRow does
    // not, and so is for known commands only.
    const auto& reads = RegistryIndex().reads;
    auto found = reads.find(command);
    return found == reads.end() ? nullptr : found->second;
}

const SConfigRow* CSimConfigRegistry::FindWrite(uint32_t command) {
    // Looks only at write commands: 1101 finds the row that FindRead gives for 1100, while 1100
    // itself finds nothing here.
    const auto& writes = RegistryIndex().writes;
    auto found = writes.find(command);
    return found == writes.end() ? nullptr : found->second;
}

const std::vector<SConfigRow>& CSimConfigRegistry::Rows() { return RegistryRows(); }

uint32_t CSimConfigRegistry::StoreKey(const SConfigRow& row) {
    // A row naming a shared block is kept under that block's key, so 6122 and 1054 both lead to
    // 1054, and a change made through one is seen through the other.
    if (row.storeKey != 0) {
        return row.storeKey;
    }
    // The read command is the usual key. A write-only row has none and falls back on its write
    // command, so 6008 is kept under 6008 and not under 0, where all such rows would meet.
    return row.getCommand != 0 ? row.getCommand : row.setCommand;
}

std::vector<uint8_t> CSimConfigRegistry::DefaultBlock(const SConfigRow& row, const SConfigContext& ctx,
                                                      int32_t channelKey) {
    // The layers go on in a fixed order: zeros, the size word, the row's defaults, then the
    // scenario's patches. Each may overwrite the one before, and the fill functions count on
    // fields they don't touch being zero.
    std::vector<uint8_t> block(row.size, 0);
    // Some layouts begin directly with data, like the clock block, whose first word is the year,
    // so the size is written only where the row asks for it.
    if (row.sizeWord) {
        PutU32(block.data(), 0, row.size);
    }
    if (row.fill != nullptr) {
        row.fill(ctx, channelKey, block.data());
    }
    // Patches are matched by storage key and not by the command a client sends. One for the disk
    // table must name 1054; a patch naming 6122 matches no row, since that row's key is 1054 as
    // well.
    const uint32_t key = StoreKey(row);
    for (const SConfigPatch& patch : ctx.device->Desc().config) {
        // A patch applies if it names this block and either covers all channels or gives exactly
        // this key. The key is whatever the row's scope counts, such as a channel, an alarm input
        // or a group of IP channels.
        if (patch.command != key || (!patch.allChannels && patch.channel != channelKey)) {
            continue;
        }
        // Patches go on in the order of the description, so where two overlap the later one wins.
        // They come after the fill, which lets a scenario replace any default, the size word
        // included.
        std::memcpy(block.data() + patch.offset, patch.bytes.data(), patch.bytes.size());
    }
    return block;
}

}  // namespace kelosim
