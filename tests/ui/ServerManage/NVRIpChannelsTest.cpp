#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ServerManage/CNVRIpChannels.h"

namespace nvripchannels {

using Slots = std::vector<int>;

// A zeroed record whose first digital channel is `first`.
NET_DVR_IPPARACFG_V40 Record(long first) {
    NET_DVR_IPPARACFG_V40 record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.lStartDigitalChan = first;
    return record;
}

void Direct(NET_DVR_IPPARACFG_V40& record, int slot, int device, int channel) {
    NET_DVR_STREAM_MODE& mode = record.struStreamMode[slot];
    mode.byGetStreamType = NET_DVR_STREAM_FROM_DEVICE;
    mode.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(device);
    mode.uGetStream.struChanInfo.byChannel = static_cast<BYTE>(channel);
}

void Device(NET_DVR_IPPARACFG_V40& record, int number, const char* ipv4, const char* domain, WORD port) {
    NET_DVR_IPDEVINFO& entry = record.struIPDevInfo[number - 1];
    entry.byEnable = 1;
    std::strncpy(entry.struIP.sIpV4, ipv4, sizeof(entry.struIP.sIpV4));
    std::strncpy(entry.sDomain, domain, sizeof(entry.sDomain));
    entry.wPort = port;
}

template <size_t N>
std::string Text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

const unsigned char* Bytes(const void* record) { return static_cast<const unsigned char*>(record); }

// A device record as the client stores it.
Kelo7310::tagDeviceData DeviceData(int loginType, const char* address, unsigned short port = 8000) {
    Kelo7310::tagDeviceData device;
    std::strncpy(device.Name, "Yard NVR", sizeof(device.Name));
    std::memcpy(device.Address, address, std::min(sizeof(device.Address), std::strlen(address) + 1));
    std::strncpy(device.UserName, "admin", sizeof(device.UserName));
    std::strncpy(device.UserPwd, "Pass1234", sizeof(device.UserPwd));
    device.Port = port;
    std::strncpy(device.Identifier, "SN-YARD-7", sizeof(device.Identifier));
    std::strncpy(device.IPServerAddr, "192.0.2.99", sizeof(device.IPServerAddr));
    device.LoginType = loginType;
    return device;
}

CNVRIpChannels::SPlacement Camera(int loginType, const char* address, int channel, unsigned short port = 8000) {
    CNVRIpChannels::SPlacement camera;
    camera.device = DeviceData(loginType, address, port);
    camera.channelNo = channel;
    camera.streamType = 1;
    camera.protocol = 3;
    return camera;
}

TEST(NVRIpChannels, TheChannelPageListsFromTheFirstDigitalChannelAndNumbersFromOne) {
    const struct {
        long first;
        Slots used;
        Slots listed;
        std::vector<long> numbers;
    } cases[] = {
        {1, {0, 5, 63}, {0, 5, 63}, {1, 6, 64}},
        {33, {3, 32, 40}, {32, 40}, {1, 9}},
        // Numberings the page is not written for stay inside the table.
        {0, {0, 1}, {0, 1}, {2, 3}},
        {-7, {0}, {0}, {9}},
        {64, {62, 63}, {63}, {1}},
        {65, {63}, {}, {}},
        {70, {0, 63}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        NET_DVR_IPPARACFG_V40 record = Record(c.first);
        for (int slot : c.used) {
            Device(record, 1, "192.0.2.21", "", 8000);
            Direct(record, slot, 1, slot + 1);
        }
        EXPECT_EQ(CNVRIpChannels::ListedSlots(record), c.listed);
        std::vector<long> numbers;
        for (int slot : c.listed) {
            numbers.push_back(CNVRIpChannels::ListNumber(record, slot));
        }
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(CNVRIpChannels::CountInUse(record), static_cast<int>(c.used.size())) << "all 64 count";
    }

    // The schedule and file pages count positions from the first digital channel.
    const struct {
        long first;
        long position;
        int slot;
    } positions[] = {{1, 0, 0}, {1, 2, 2}, {33, 0, 32}, {33, 31, 63}, {33, 32, -1}, {0, 0, -1}, {0, 1, 0}, {70, 0, -1}};
    for (const auto& p : positions) {
        EXPECT_EQ(CNVRIpChannels::SlotOfPosition(Record(p.first), p.position), p.slot) << p.first << " " << p.position;
    }
}

TEST(NVRIpChannels, SlotKindsAreListedCountedAndFreedByTheirOwnFlags) {
    const struct {
        const char* what;
        int type;
        int flagOrDevice;  // kind 0: device number; 1: valid flag; 2, 5: enable flag
        bool listed;
        bool inUse;
        bool free;
        int deviceNumber;
    } cases[] = {
        {"direct, no device", 0, 0, false, false, true, 0},
        {"direct, device 3", 0, 3, true, true, false, 3},
        {"direct, device 64", 0, 64, true, true, false, 64},
        {"direct, device 65 past the table", 0, 65, true, true, false, 0},
        {"direct, device 255", 0, 255, true, true, false, 0},
        {"media server, invalid", 1, 0, true, true, true, 0},
        {"media server, valid", 1, 1, true, true, false, 0},
        {"IP Server, disabled", 2, 0, true, true, true, 0},
        {"IP Server, enabled", 2, 1, true, true, false, 0},
        {"dynamic DNS, disabled", 5, 0, true, true, true, 0},
        {"dynamic DNS, enabled", 5, 1, true, true, false, 0},
        {"type 3", 3, 0, true, false, false, 0},
        {"type 4", 4, 1, true, false, false, 0},
        {"type 6", 6, 1, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_IPPARACFG_V40 record = Record(1);
        NET_DVR_STREAM_MODE& mode = record.struStreamMode[9];
        mode.byGetStreamType = static_cast<BYTE>(c.type);
        switch (c.type) {
            case 0:
                mode.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(c.flagOrDevice);
                break;
            case 1:
                mode.uGetStream.struServerSource.byServerValid = static_cast<BYTE>(c.flagOrDevice);
                break;
            default:
                mode.uGetStream.struIPServerSource.byEnable = static_cast<BYTE>(c.flagOrDevice);
                break;
        }
        EXPECT_EQ(CNVRIpChannels::IsListed(record, 9), c.listed);
        EXPECT_EQ(CNVRIpChannels::IsInUse(record, 9), c.inUse);
        EXPECT_EQ(CNVRIpChannels::IsFree(record, 9), c.free);
        EXPECT_EQ(CNVRIpChannels::DeviceNumber(record, 9), c.deviceNumber);
        EXPECT_EQ(CNVRIpChannels::CountInUse(record), c.inUse ? 1 : 0);
    }
    NET_DVR_IPPARACFG_V40 record = Record(1);
    record.struStreamMode[2].uGetStream.struChanInfo.byIPID = 4;
    record.struStreamMode[2].uGetStream.struChanInfo.byIPIDHigh = 1;
    EXPECT_EQ(CNVRIpChannels::DeviceNumber(record, 2), 0) << "device 260 is past the table";
    for (int slot : {-1, 64, 1000}) {
        EXPECT_FALSE(CNVRIpChannels::IsInUse(record, slot));
        EXPECT_FALSE(CNVRIpChannels::IsFree(record, slot));
    }
}

// Which slot records a camera under each of the three rules.
TEST(NVRIpChannels, TheThreeMatchRulesDifferInLoginTypesAndAddressFields) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    Device(record, 2, "192.0.2.21", "cam.example", 8000);
    std::strncpy(record.struIPDevInfo[1].struIP.sIpV6, "2001:db8::21", NET_DVR_IPV6_ADDR_LEN);
    Direct(record, 0, 2, 1);
    NET_DVR_STREAM_SERVER_SOURCE& relayed = record.struStreamMode[1].uGetStream.struServerSource;
    record.struStreamMode[1].byGetStreamType = 1;
    relayed.byServerValid = 1;
    std::strncpy(relayed.struDevIP.sIpV4, "192.0.2.22", sizeof(relayed.struDevIP.sIpV4));
    std::strncpy(relayed.sDomain, "relay.example", sizeof(relayed.sDomain));
    relayed.wDevPort = 8000;
    relayed.byChannel = 2;
    record.struStreamMode[2].byGetStreamType = 2;
    std::strncpy(record.struStreamMode[2].uGetStream.struIPServerSource.sSerialNumber, "SN-2", 48);
    record.struStreamMode[2].uGetStream.struIPServerSource.byChannel = 3;
    record.struStreamMode[3].byGetStreamType = 5;
    std::strncpy(record.struStreamMode[3].uGetStream.struDDNSSource.sSerialNumber, "SN-5", 48);
    record.struStreamMode[3].uGetStream.struDDNSSource.byChannel = 4;
    // Type 3 carries the same bytes as a direct slot would; it never matches.
    record.struStreamMode[4] = record.struStreamMode[0];
    record.struStreamMode[4].byGetStreamType = 3;
    // Direct slots naming no device of the table.
    for (int slot : {5, 6, 7}) {
        Direct(record, slot, slot == 5 ? 0 : (slot == 6 ? 65 : 255), 1);
    }

    const struct {
        const char* address;
        unsigned short port;
        const char* serial;
        int loginType;
        int channel;
        int information;
        int save;
        int table;
    } cases[] = {
        {"192.0.2.21", 8000, "", 0, 1, 0, 0, 0},
        {"2001:db8::21", 8000, "", 0, 1, 0, 0, 0},
        {"cam.example", 8000, "", 0, 1, 0, 0, 0},
        {"cam.example", 8000, "", 1, 1, 0, 0, 0},
        {"192.0.2.21", 8000, "", 1, 1, 0, -1, 0},
        {"192.0.2.21", 8000, "", 2, 1, -1, -1, -1},
        {"192.0.2.21", 8001, "", 0, 1, -1, -1, -1},
        {"192.0.2.21", 8000, "", 0, 2, -1, -1, -1},
        {"192.0.2.22", 8000, "", 3, 2, 1, 1, 1},
        {"relay.example", 8000, "", 0, 2, 1, 1, 1},
        {"192.0.2.22", 8000, "", 0, 3, -1, -1, -1},
        {"x", 0, "SN-2", 0, 3, 2, -1, -1},
        {"x", 0, "SN-2", 2, 3, 2, 2, 2},
        {"x", 0, "SN-2", 2, 4, -1, -1, -1},
        {"x", 0, "SN-5", 2, 4, 3, -1, -1},
        {"x", 0, "SN-5", 3, 4, 3, 3, 3},
        {"", 0, "", 0, 1, -1, -1, -1},
    };
    for (const auto& c : cases) {
        CNVRIpChannels::SCameraSource camera;
        camera.address = c.address;
        camera.port = c.port;
        camera.identifier = c.serial;
        camera.loginType = c.loginType;
        camera.channelNo = c.channel;
        SCOPED_TRACE(std::string(c.address) + " " + c.serial + " login " + std::to_string(c.loginType));
        EXPECT_EQ(CNVRIpChannels::FindMatch(record, camera, CNVRIpChannels::InformationRule), c.information);
        EXPECT_EQ(CNVRIpChannels::FindMatch(record, camera, CNVRIpChannels::SaveRule), c.save);
        EXPECT_EQ(CNVRIpChannels::FindMatch(record, camera, CNVRIpChannels::TableRule), c.table);
    }
}

TEST(NVRIpChannels, ACameraIsPlacedByItsDevicesLoginTypeOrItsMediaServer) {
    using Check = void (*)(const NET_DVR_IPPARACFG_V40&, const NET_DVR_STREAM_MODE&);
    const struct {
        const char* what;
        CNVRIpChannels::SPlacement camera;
        int type;
        Check check;
    } cases[] = {
        {"by IPv4 address", Camera(0, "192.0.2.21", 2), 0,
         [](const NET_DVR_IPPARACFG_V40& r, const NET_DVR_STREAM_MODE& m) {
             EXPECT_EQ(m.uGetStream.struChanInfo.byIPID, 1);
             EXPECT_EQ(m.uGetStream.struChanInfo.byChannel, 2);
             const NET_DVR_IPDEVINFO& d = r.struIPDevInfo[0];
             EXPECT_EQ(d.byEnable, 1);
             EXPECT_EQ(Text(d.struIP.sIpV4), "192.0.2.21");
             EXPECT_EQ(Text(d.struIP.sIpV6), "");
             EXPECT_EQ(Text(d.sDomain), "");
             EXPECT_EQ(d.wPort, 8000);
             EXPECT_EQ(Text(d.sUserName), "admin");
             EXPECT_EQ(Text(d.sPassword), "Pass1234");
         }},
        {"by IPv6 address", Camera(0, "2001:db8::21", 1), 0,
         [](const NET_DVR_IPPARACFG_V40& r, const NET_DVR_STREAM_MODE&) {
             EXPECT_EQ(Text(r.struIPDevInfo[0].struIP.sIpV6), "2001:db8::21");
             EXPECT_EQ(Text(r.struIPDevInfo[0].struIP.sIpV4), "");
         }},
        {"by domain name", Camera(1, "yard.example", 1), 0,
         [](const NET_DVR_IPPARACFG_V40& r, const NET_DVR_STREAM_MODE&) {
             EXPECT_EQ(Text(r.struIPDevInfo[0].sDomain), "yard.example");
             EXPECT_EQ(Text(r.struIPDevInfo[0].struIP.sIpV4), "");
         }},
        {"through an IP Server", Camera(2, "", 3), 2,
         [](const NET_DVR_IPPARACFG_V40&, const NET_DVR_STREAM_MODE& m) {
             const NET_DVR_IPSERVER_SOURCE& s = m.uGetStream.struIPServerSource;
             EXPECT_EQ(s.byEnable, 1);
             EXPECT_EQ(Text(s.struServerIP.sIpV4), "192.0.2.99");
             EXPECT_EQ(s.wServerPort, 7071);
             EXPECT_EQ(Text(s.sDevName), "Yard NVR");
             EXPECT_EQ(s.wDevNameLen, 8);
             EXPECT_EQ(Text(s.sSerialNumber), "SN-YARD-7");
             EXPECT_EQ(s.wSerialNumberLen, 9);
             EXPECT_EQ(Text(s.sUserName), "admin");
             EXPECT_EQ(Text(s.sPassword), "Pass1234");
             EXPECT_EQ(s.byChannel, 3);
         }},
        {"through dynamic DNS", Camera(3, "", 4), 5,
         [](const NET_DVR_IPPARACFG_V40&, const NET_DVR_STREAM_MODE& m) {
             const NET_DVR_DDNS_SOURCE& s = m.uGetStream.struDDNSSource;
             EXPECT_EQ(s.byEnable, 1);
             EXPECT_EQ(Text(s.sServerAddress), "192.0.2.99");
             EXPECT_EQ(s.wServerPort, 80);
             EXPECT_EQ(Text(s.sAlias), "Yard NVR");
             EXPECT_EQ(s.wAliasLen, 0) << "the alias length stays as it was";
             EXPECT_EQ(Text(s.sSerialNumber), "SN-YARD-7");
             EXPECT_EQ(s.wSerialNumberLen, 9);
             EXPECT_EQ(s.byChannel, 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NET_DVR_IPPARACFG_V40 record = Record(1);
        int slot = -1;
        ASSERT_EQ(CNVRIpChannels::PlaceCamera(record, c.camera, &slot), CNVRIpChannels::Placed);
        EXPECT_EQ(slot, 0);
        EXPECT_EQ(record.struStreamMode[0].byGetStreamType, c.type);
        c.check(record, record.struStreamMode[0]);
        EXPECT_TRUE(CNVRIpChannels::IsInUse(record, 0));
        EXPECT_FALSE(CNVRIpChannels::IsFree(record, 0));
    }
}

TEST(NVRIpChannels, ACameraThroughAMediaServerTakesTheServerAndTheDeviceAddressByItsForm) {
    const struct {
        int loginType;
        const char* address;
        const char* ipv4;
        const char* ipv6;
        const char* domain;
    } cases[] = {
        {0, "192.0.2.21", "192.0.2.21", "", ""},
        // The IPv4 text of an IPv6 device stays as the server had it.
        {0, "2001:db8::21", "203.0.113.9", "2001:db8::21", ""},
        {1, "yard.example", "", "", "yard.example"},
        {2, "yard.example", "", "", "yard.example"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        NET_DVR_IPPARACFG_V40 record = Record(1);
        // Left-overs of an earlier source in the free slot.
        record.struStreamMode[0].byGetStreamType = 1;
        NET_DVR_STREAM_SERVER_SOURCE& s = record.struStreamMode[0].uGetStream.struServerSource;
        std::strncpy(s.struDevIP.sIpV4, "203.0.113.9", sizeof(s.struDevIP.sIpV4));
        std::strncpy(s.sDomain, "old.example", sizeof(s.sDomain));
        CNVRIpChannels::SPlacement camera = Camera(c.loginType, c.address, 5, 8010);
        camera.viaMediaServer = true;
        camera.mediaServerFound = true;
        camera.mediaServerAddress = "192.0.2.60";
        camera.mediaServerPort = 554;
        camera.mediaServerProtocol = 2;
        int slot = -1;
        ASSERT_EQ(CNVRIpChannels::PlaceCamera(record, camera, &slot), CNVRIpChannels::Placed);
        ASSERT_EQ(record.struStreamMode[0].byGetStreamType, 1);
        EXPECT_EQ(s.byServerValid, 1);
        EXPECT_EQ(Text(s.struServerIP.sIpV4), "192.0.2.60");
        EXPECT_EQ(s.wServerPort, 554);
        EXPECT_EQ(s.byServerTransmitType, 2);
        EXPECT_EQ(Text(s.struDevIP.sIpV4), c.ipv4);
        if (c.ipv6[0] != '\0' || c.domain[0] != '\0') {
            EXPECT_EQ(Text(s.struDevIP.sIpV6), c.ipv6);
        }
        EXPECT_EQ(Text(s.sDomain), c.domain);
        EXPECT_EQ(s.wDevPort, 8010);
        EXPECT_EQ(s.byChannel, 5);
        EXPECT_EQ(s.byTransProtocol, 3);
        EXPECT_EQ(s.byStreamType, 1);
        EXPECT_EQ(s.byMakerCode, 0);
        EXPECT_EQ(Text(s.sUserName), "admin");
        EXPECT_EQ(Text(s.sPassword), "Pass1234");
        EXPECT_EQ(record.struIPDevInfo[0].byEnable, 0) << "no device entry for a relayed camera";
    }
}

TEST(NVRIpChannels, ACameraThatCannotBePlacedLeavesTheRecordAsItWas) {
    NET_DVR_IPPARACFG_V40 record = Record(1);
    int slot = -1;
    CNVRIpChannels::SPlacement gone = Camera(0, "192.0.2.21", 1);
    gone.viaMediaServer = true;
    const struct {
        const char* what;
        CNVRIpChannels::SPlacement camera;
        CNVRIpChannels::PlaceResult result;
    } cases[] = {
        {"media server gone", gone, CNVRIpChannels::MediaServerGone},
        {"login type 4", Camera(4, "192.0.2.21", 1), CNVRIpChannels::UnknownLoginType},
        {"login type -1", Camera(-1, "192.0.2.21", 1), CNVRIpChannels::UnknownLoginType},
    };
    for (const auto& c : cases) {
        const NET_DVR_IPPARACFG_V40 before = record;
        EXPECT_EQ(CNVRIpChannels::PlaceCamera(record, c.camera, &slot), c.result) << c.what;
        EXPECT_EQ(std::memcmp(&before, &record, sizeof(record)), 0) << c.what;
    }

    // Every device entry taken by other devices: a new device has none.
    for (int n = 1; n <= 64; ++n) {
        Device(record, n, "198.51.100.1", "", static_cast<WORD>(9000 + n));
    }
    NET_DVR_IPPARACFG_V40 before = record;
    EXPECT_EQ(CNVRIpChannels::PlaceCamera(record, Camera(0, "192.0.2.21", 1), &slot), CNVRIpChannels::NoFreeDevice);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof(record)), 0);

    // Every slot in use: no camera finds one.
    record = Record(33);
    for (int s = 32; s < 64; ++s) {
        record.struStreamMode[s].byGetStreamType = 2;
        record.struStreamMode[s].uGetStream.struIPServerSource.byEnable = 1;
    }
    before = record;
    EXPECT_EQ(CNVRIpChannels::PlaceCamera(record, Camera(2, "", 1), &slot), CNVRIpChannels::NoFreeSlot)
        << "the slots below the first digital channel are not offered";
    EXPECT_EQ(std::memcmp(&before, &record, sizeof(record)), 0);
}

TEST(NVRIpChannels, ADevicesCamerasShareItsEntryAndAPresentChannelIsNotPlacedTwice) {
    NET_DVR_IPPARACFG_V40 record = Record(33);
    // Entry 1 is taken by another device, entry 2 is free: the next device gets 2.
    Device(record, 1, "198.51.100.7", "", 8000);
    const struct {
        CNVRIpChannels::SPlacement camera;
        CNVRIpChannels::PlaceResult result;
        int slot;
        int device;
    } steps[] = {
        {Camera(0, "192.0.2.21", 1), CNVRIpChannels::Placed, 32, 2},
        {Camera(0, "192.0.2.21", 2), CNVRIpChannels::Placed, 33, 2},
        {Camera(0, "192.0.2.21", 1), CNVRIpChannels::AlreadyPresent, -1, 0},
        {Camera(0, "192.0.2.21", 1, 8001), CNVRIpChannels::Placed, 34, 3},
        {Camera(1, "yard.example", 1), CNVRIpChannels::Placed, 35, 4},
        {Camera(1, "yard.example", 1), CNVRIpChannels::AlreadyPresent, -1, 0},
        // The same channel through an IP Server is another source: placed again.
        {Camera(2, "", 1), CNVRIpChannels::Placed, 36, 0},
        {Camera(2, "", 1), CNVRIpChannels::Placed, 37, 0},
    };
    for (const auto& step : steps) {
        int slot = -1;
        ASSERT_EQ(CNVRIpChannels::PlaceCamera(record, step.camera, &slot), step.result) << step.slot;
        if (step.result == CNVRIpChannels::Placed) {
            EXPECT_EQ(slot, step.slot);
            EXPECT_EQ(CNVRIpChannels::DeviceNumber(record, slot), step.device);
        }
    }
    EXPECT_EQ(CNVRIpChannels::CountInUse(record), 6);
    EXPECT_EQ(Text(record.struIPDevInfo[0].struIP.sIpV4), "198.51.100.7") << "the other device's entry is kept";
}

// Removing a slot clears exactly its type's part, and a device entry only
// with its last user.
TEST(NVRIpChannels, RemovingASlotClearsExactlyItsPart) {
    const struct {
        int type;
        int cleared;  // bytes from entry byte 4
        int typeAfter;
    } cases[] = {{1, 492, 0}, {2, 298, 0}, {5, 216, 0}, {3, 0, 3}, {4, 0, 4}, {7, 0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        NET_DVR_IPPARACFG_V40 record = Record(1);
        std::memset(&record.struStreamMode[4], 0xAB, sizeof(NET_DVR_STREAM_MODE));
        record.struStreamMode[4].byGetStreamType = static_cast<BYTE>(c.type);
        const NET_DVR_IPPARACFG_V40 before = record;
        CNVRIpChannels::ClearSlot(record, 4);
        const unsigned char* entry = Bytes(&record.struStreamMode[4]);
        EXPECT_EQ(entry[0], c.typeAfter);
        for (int i = 1; i < 496; ++i) {
            const bool cleared = i >= 4 && i < 4 + c.cleared;
            ASSERT_EQ(entry[i], cleared ? 0 : 0xAB) << "byte " << i;
        }
        EXPECT_EQ(std::memcmp(&before, &record, offsetof(NET_DVR_IPPARACFG_V40, struStreamMode[4])), 0);
        EXPECT_EQ(std::memcmp(Bytes(&before.struStreamMode[5]), Bytes(&record.struStreamMode[5]),
                              sizeof(record) - offsetof(NET_DVR_IPPARACFG_V40, struStreamMode[5])),
                  0);
    }

    // Direct slots: the 36 bytes of the part, then the device entry once no
    // other direct slot uses it.
    NET_DVR_IPPARACFG_V40 record = Record(1);
    std::memset(&record.struIPDevInfo[1], 0xCD, sizeof(NET_DVR_IPDEVINFO));
    for (int slot : {3, 8}) {
        std::memset(&record.struStreamMode[slot], 0xAB, sizeof(NET_DVR_STREAM_MODE));
        Direct(record, slot, 2, slot);
        record.struStreamMode[slot].uGetStream.struChanInfo.byIPIDHigh = 0;
    }
    CNVRIpChannels::ClearSlot(record, 3);
    const unsigned char* entry = Bytes(&record.struStreamMode[3]);
    EXPECT_EQ(entry[0], 0);
    for (int i = 1; i < 496; ++i) {
        ASSERT_EQ(entry[i], (i >= 4 && i < 40) ? 0 : 0xAB) << "byte " << i;
    }
    EXPECT_EQ(record.struIPDevInfo[1].byEnable, 0xCD) << "slot 8 still uses device 2";
    CNVRIpChannels::ClearSlot(record, 8);
    const unsigned char* device = Bytes(&record.struIPDevInfo[1]);
    for (size_t i = 0; i < sizeof(NET_DVR_IPDEVINFO); ++i) {
        ASSERT_EQ(device[i], 0) << "device byte " << i;
    }
    EXPECT_EQ(record.struIPDevInfo[0].byEnable, 0);
    EXPECT_EQ(record.struIPDevInfo[2].byEnable, 0);

    // Device numbers that name no entry clear the slot and nothing else.
    for (int number : {0, 65, 255}) {
        NET_DVR_IPPARACFG_V40 odd = Record(1);
        for (int n = 1; n <= 64; ++n) {
            Device(odd, n, "198.51.100.1", "", 8000);
        }
        Direct(odd, 63, number, 1);
        const NET_DVR_IPPARACFG_V40 before = odd;
        CNVRIpChannels::ClearSlot(odd, 63);
        EXPECT_EQ(std::memcmp(&before, &odd, offsetof(NET_DVR_IPPARACFG_V40, struStreamMode)), 0) << number;
        EXPECT_EQ(odd.struStreamMode[63].uGetStream.struChanInfo.byIPID, 0) << number;
    }
    NET_DVR_IPPARACFG_V40 same = Record(1);
    CNVRIpChannels::ClearSlot(same, -1);
    CNVRIpChannels::ClearSlot(same, 64);
}

}  // namespace nvripchannels
