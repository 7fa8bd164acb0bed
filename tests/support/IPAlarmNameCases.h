#ifndef KELO_TESTS_MODULE_PUBLIC_IPALARMNAMECASES_H
#define KELO_TESTS_MODULE_PUBLIC_IPALARMNAMECASES_H

// The IP alarm names are built twice from one source, into the program
// (Kelo7310) and into the library (YKConfig). One table serves both test
// executables: KELO_CORE_NS names whichever build this executable has, and a
// row gives the library's answer apart where the builds differ.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Public/GuiVariant.h"
#include "Public/IPAlarmName.h"

namespace kelotest {

// One recorder's IP channel records, as the rows below read them.
struct IPAlarmRecords {
    std::unique_ptr<tagNET_DVR_IPPARACFG_V31> v31{new tagNET_DVR_IPPARACFG_V31()};
    std::unique_ptr<tagNET_DVR_IPPARACFG_V40> v40{new tagNET_DVR_IPPARACFG_V40()};

    IPAlarmRecords() {
        v31->struIPChanInfo[0].byIPID = 7;
        v31->struIPChanInfo[2].byIPID = 5;
        v31->struIPChanInfo[4].byIPID = 5;  // the first channel of a device wins
        v31->struIPChanInfo[31].byIPID = 200;

        SetV40(0, NET_DVR_STREAM_FROM_DEVICE, 256);  // low byte 0, high byte 1
        SetV40(1, NET_DVR_STREAM_FROM_IP_SERVER, 300);
        SetV40(2, NET_DVR_STREAM_FROM_DEVICE, 5);
        SetV40(3, NET_DVR_STREAM_FROM_DEVICE, 300);
        SetV40(6, NET_DVR_STREAM_FROM_DEVICE, 5);
        SetV40(9, NET_DVR_STREAM_FROM_IP_SERVER, 6);
        SetV40(63, NET_DVR_STREAM_FROM_DEVICE, 64);
    }

    void SetV40(int index, BYTE kind, unsigned int deviceId) {
        NET_DVR_STREAM_MODE& entry = v40->struStreamMode[index];
        entry.byGetStreamType = kind;
        entry.uGetStream.struChanInfo.byIPID = static_cast<BYTE>(deviceId & 0xFF);
        entry.uGetStream.struChanInfo.byIPIDHigh = static_cast<BYTE>(deviceId >> 8);
    }
};

enum class IPAlarmCall {
    InV31,              // GetIPAlarmInName(V31, 8-bit input)
    OutV31,             // GetIPAlarmOutName(V31, 8-bit output)
    InV40,              // GetIPAlarmInName(V40, 8-bit input)
    OutV40,             // GetIPAlarmOutName(V40, 8-bit output)
    OutV40Pointer,      // GetIPAlarmOutName(V40*, 8-bit output)
    InWide,             // GetIPAlarmInName(V40, 32-bit input, group)
    OutWide,            // GetIPAlarmOutName(V40, 32-bit output, group)
    StorageIn,          // GetPCNVRIPAlarmInName(V40, 8-bit input)
    StorageOut,         // GetPCNVRIPAlarmOutName(V40, 8-bit output)
    StorageOutPointer,  // GetPCNVRIPAlarmOutName(V40*, 8-bit output)
    StorageOutWide,     // GetPCNVRIPAlarmOutName(V40*, 32-bit output)
};

struct IPAlarmNameCase {
    IPAlarmCall call;
    unsigned int id;      // the IP device number of the input or output
    unsigned int number;  // its alarm number on that device
    int group;            // the 32-bit forms' channel group
    bool nullRecord;      // the pointer forms given no record
    const char* program;
    const char* library;
};

// clang-format off
inline const IPAlarmNameCase kIPAlarmNameCases[] = {
    {IPAlarmCall::InV31, 5, 2, 0, false, "D3<-2", "D3<-2"},
    {IPAlarmCall::OutV31, 5, 2, 0, false, "D3->2", "D3->2"},
    {IPAlarmCall::InV31, 7, 255, 0, false, "D1<-255", "D1<-255"},
    {IPAlarmCall::OutV31, 200, 1, 0, false, "D32->1", "D32->1"},
    {IPAlarmCall::InV31, 9, 1, 0, false, "", ""},
    {IPAlarmCall::InV31, 0, 1, 0, false, "", ""},   // 0 never matches, although unused channels carry it
    {IPAlarmCall::OutV31, 0, 1, 0, false, "", ""},

    {IPAlarmCall::InV40, 5, 2, 0, false, "D3<-2", "D3<-2"},
    {IPAlarmCall::OutV40, 5, 2, 0, false, "D3->2", "D3->2"},
    {IPAlarmCall::OutV40, 64, 9, 0, false, "D64->9", "D64->9"},
    {IPAlarmCall::InV40, 6, 1, 0, false, "D10<-1", ""},  // only the library skips entries not fed by a device
    {IPAlarmCall::OutV40, 6, 1, 0, false, "D10->1", "D10->1"},
    {IPAlarmCall::InV40, 0, 1, 0, false, "", ""},
    {IPAlarmCall::OutV40, 65, 1, 0, false, "", ""},
    {IPAlarmCall::OutV40Pointer, 5, 2, 0, false, "D3->2", "D3->2"},
    {IPAlarmCall::OutV40Pointer, 5, 2, 0, true, "", ""},

    {IPAlarmCall::InWide, 256, 3, 0, false, "D1<-3", "D1<-3"},
    {IPAlarmCall::InWide, 256, 3, 1, false, "D65<-3", "D65<-3"},
    {IPAlarmCall::InWide, 300, 3, 0, false, "D4<-3", "D4<-3"},      // inputs skip entries not fed by a device
    {IPAlarmCall::InWide, 0, 3, 0, false, "", ""},
    {IPAlarmCall::OutWide, 300, 4, 0, false, "D2->4", "D2->4"},     // outputs do not
    {IPAlarmCall::OutWide, 300, 4, 2, false, "D130->4", "D130->4"},
    {IPAlarmCall::OutWide, 0, 4, 0, false, "", ""},
    {IPAlarmCall::OutWide, 70000, 4, 0, false, "", ""},             // beyond 16 bits: no entry carries it

    {IPAlarmCall::StorageIn, 0, 1, 0, false, "", ""},
    {IPAlarmCall::StorageIn, 1, 1, 0, false, "D1<-1", "D1<-1"},
    {IPAlarmCall::StorageIn, 63, 1, 0, false, "D63<-1", "D63<-1"},
    {IPAlarmCall::StorageIn, 64, 1, 0, false, "", ""},
    {IPAlarmCall::StorageIn, 255, 1, 0, false, "", ""},
    {IPAlarmCall::StorageOut, 1, 1, 0, false, "D1->1", "D1->1"},
    {IPAlarmCall::StorageOut, 64, 1, 0, false, "", ""},
    {IPAlarmCall::StorageOutPointer, 63, 1, 0, false, "D63->1", "D63->1"},
    {IPAlarmCall::StorageOutPointer, 12, 200, 0, true, "D12->200", "D12->200"},  // the record is not read
    {IPAlarmCall::StorageOutPointer, 0, 1, 0, true, "", ""},
    {IPAlarmCall::StorageOutWide, 63, 1, 0, true, "D63->1", "D63->1"},
    {IPAlarmCall::StorageOutWide, 64, 1, 0, true, "", ""},
};
// clang-format on

inline std::string IPAlarmNameOf(const IPAlarmRecords& records, const IPAlarmNameCase& row) {
    NET_DVR_IPALARMININFO in{};
    in.byIPID = static_cast<BYTE>(row.id);
    in.byAlarmIn = static_cast<BYTE>(row.number);
    NET_DVR_IPALARMOUTINFO out{};
    out.byIPID = static_cast<BYTE>(row.id);
    out.byAlarmOut = static_cast<BYTE>(row.number);
    tagNET_DVR_IPALARMININFO_V40 wideIn{};
    wideIn.dwIPID = row.id;
    wideIn.dwAlarmIn = row.number;
    tagNET_DVR_IPALARMOUTINFO_V40 wideOut{};
    wideOut.dwIPID = row.id;
    wideOut.dwAlarmOut = row.number;
    const tagNET_DVR_IPPARACFG_V40* v40 = row.nullRecord ? nullptr : records.v40.get();

    switch (row.call) {
        case IPAlarmCall::InV31:
            return KELO_CORE_NS::GetIPAlarmInName(*records.v31, in);
        case IPAlarmCall::OutV31:
            return KELO_CORE_NS::GetIPAlarmOutName(*records.v31, out);
        case IPAlarmCall::InV40:
            return KELO_CORE_NS::GetIPAlarmInName(*records.v40, in);
        case IPAlarmCall::OutV40:
            return KELO_CORE_NS::GetIPAlarmOutName(*records.v40, out);
        case IPAlarmCall::OutV40Pointer:
            return KELO_CORE_NS::GetIPAlarmOutName(v40, out);
        case IPAlarmCall::InWide:
            return KELO_CORE_NS::GetIPAlarmInName(*records.v40, wideIn, row.group);
        case IPAlarmCall::OutWide:
            return KELO_CORE_NS::GetIPAlarmOutName(*records.v40, wideOut, row.group);
        case IPAlarmCall::StorageIn:
            return KELO_CORE_NS::GetPCNVRIPAlarmInName(*records.v40, in);
        case IPAlarmCall::StorageOut:
            return KELO_CORE_NS::GetPCNVRIPAlarmOutName(*records.v40, out);
        case IPAlarmCall::StorageOutPointer:
            return KELO_CORE_NS::GetPCNVRIPAlarmOutName(v40, out);
        case IPAlarmCall::StorageOutWide:
            return KELO_CORE_NS::GetPCNVRIPAlarmOutName(v40, wideOut);
    }
    return "?";
}

// Every row, with the answer of the build this executable has.
inline void ExpectIPAlarmNamesOfThisBuild() {
    const IPAlarmRecords records;
    for (const IPAlarmNameCase& row : kIPAlarmNameCases) {
        EXPECT_EQ(IPAlarmNameOf(records, row), kKeloLibraryBuild ? row.library : row.program)
            << "call " << static_cast<int>(row.call) << ", id " << row.id << ", number " << row.number << ", group "
            << row.group << (row.nullRecord ? ", no record" : "");
    }
}

}  // namespace kelotest

#endif
