#ifndef KELO_TESTS_SUPPORT_PTZDECODERCONVERTCASES_H
#define KELO_TESTS_SUPPORT_PTZDECODERCONVERTCASES_H

// The PTZ decoder record and protocol list rules are built into the program
// and into the library from one source; both test executables replay these
// cases against the build they link (KELO_CORE_NS).

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Public/GuiVariant.h"
#include "Public/PtzDecoderConvert.h"

namespace kelotest {

inline void ExpectPtzDecoderRulesOfThisBuild() {
    // The record's line fields come out as the form's values, and go back
    // without touching the camera's preset, patrol and pattern tables.
    NET_DVR_DECODERCFG_V30 record{};
    record.dwSize = sizeof(record);
    record.dwBaudRate = 14;
    record.byDataBit = 3;
    record.byStopBit = 1;
    record.byParity = 2;
    record.byFlowcontrol = 1;
    record.wDecoderType = 0x1234;
    record.wDecoderAddress = 300;
    for (int i = 0; i < 256; ++i) {
        record.bySetPreset[i] = static_cast<BYTE>(i);
        record.bySetCruise[i] = static_cast<BYTE>(255 - i);
        record.bySetTrack[i] = static_cast<BYTE>(i ^ 0x5A);
    }
    const KELO_CORE_NS::PtzDecoderForm form = KELO_CORE_NS::PtzDecoderToForm(record);
    EXPECT_EQ(14u, form.baudRate);
    EXPECT_EQ(3, form.dataBit);
    EXPECT_EQ(1, form.stopBit);
    EXPECT_EQ(2, form.parity);
    EXPECT_EQ(1, form.flowControl);
    EXPECT_EQ(0x1234u, form.decoderType);
    EXPECT_EQ(300u, form.address);

    NET_DVR_DECODERCFG_V30 written = record;
    KELO_CORE_NS::PtzDecoderForm changed = form;
    changed.baudRate = 9;
    changed.parity = 0;
    changed.address = 12;
    KELO_CORE_NS::PtzDecoderFromForm(changed, written);
    const auto* before = reinterpret_cast<const unsigned char*>(&record);
    const auto* after = reinterpret_cast<const unsigned char*>(&written);
    for (size_t offset = 0; offset < sizeof(record); ++offset) {
        const bool field = (offset >= 4 && offset < 8) || offset == 10 || (offset >= 14 && offset < 16);
        if (!field) {
            EXPECT_EQ(before[offset], after[offset]) << "byte " << offset << " is no form field";
        }
    }
    EXPECT_EQ(9u, written.dwBaudRate);
    EXPECT_EQ(0, written.byParity);
    EXPECT_EQ(12, written.wDecoderAddress);

    const struct {
        const char* text;
        unsigned int address;
    } addresses[] = {{" 12 ", 12}, {"", 0},   {"   ", 0}, {"0", 0},  {"255", 255},  {"65535", 65535},
                     {"65536", 0}, {"-3", 0}, {"1 2", 0}, {"x7", 0}, {"\t40\n", 40}};
    for (const auto& c : addresses) {
        EXPECT_EQ(c.address, KELO_CORE_NS::PtzAddressFromText(c.text)) << "'" << c.text << "'";
    }
}

inline void ExpectPtzProtocolListOfThisBuild() {
    NET_DVR_PTZCFG record{};
    record.struPtz[0].dwType = 2;
    std::memcpy(record.struPtz[0].byDescribe, "PELCO-C", 7);
    record.struPtz[1].dwType = 9;
    // Sixteen bytes without an end: the name stops at the field's end.
    std::memcpy(record.struPtz[1].byDescribe, "ABCDEFGHIJKLMNOP", 16);
    record.struPtz[2].dwType = 3;
    record.dwPtzNum = 2;
    std::vector<KELO_CORE_NS::PtzProtocolEntry> list = KELO_CORE_NS::PtzProtocolList(record);
    ASSERT_EQ(2u, list.size()) << "only the first count entries";
    EXPECT_EQ(2u, list[0].number);
    EXPECT_EQ("PELCO-C", list[0].name);
    EXPECT_EQ(9u, list[1].number);
    EXPECT_EQ("ABCDEFGHIJKLMNOP", list[1].name);

    // A count past the record's 200 entries never reads beyond them; the
    // count itself, right after the last entry, is never taken as a name.
    for (DWORD count : {200u, 201u, 0xFFFFFFFFu}) {
        NET_DVR_PTZCFG full{};
        for (int i = 0; i < 200; ++i) {
            full.struPtz[i].dwType = static_cast<DWORD>(i);
            std::memset(full.struPtz[i].byDescribe, 'a' + i % 26, 16);
        }
        full.dwPtzNum = count;
        list = KELO_CORE_NS::PtzProtocolList(full);
        ASSERT_EQ(200u, list.size()) << count;
        EXPECT_EQ(199u, list.back().number);
        EXPECT_EQ(std::string(16, static_cast<char>('a' + 199 % 26)), list.back().name);
    }
    record.dwPtzNum = 0;
    EXPECT_TRUE(KELO_CORE_NS::PtzProtocolList(record).empty());
}

}  // namespace kelotest

#endif
