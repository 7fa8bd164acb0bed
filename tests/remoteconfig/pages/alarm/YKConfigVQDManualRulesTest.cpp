// The manual diagnosis rules on byte fixtures: the cameras a device's
// parameters offer, the result record's fields at their offsets, the fault
// texts compared whole, the time text and the channel names around the
// first IP channel.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alarm/CVQDManual.h"
#include "alarm/CVQDManualRules.h"

namespace {

using YKConfig::CVQDManualRules;

void VqdPutWord(void* record, size_t offset, uint32_t value) {
    std::memcpy(static_cast<uint8_t*>(record) + offset, &value, sizeof(value));
}

TEST(VQDManualRulesTest, OffersOneTickableRowPerAnalogCameraOfTheDeviceParameters) {
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    EXPECT_TRUE(CVQDManualRules::ChannelRows(device).empty());

    reinterpret_cast<uint8_t*>(&device)[124] = 8;
    const std::vector<CVQDManualRules::SChannelRow> eight = CVQDManualRules::ChannelRows(device);
    ASSERT_EQ(8u, eight.size());
    for (unsigned i = 0; i < eight.size(); ++i) {
        EXPECT_EQ(i + 1, eight[i].number);
        EXPECT_EQ("Camera 0" + std::to_string(i + 1), eight[i].text.toStdString());
    }

    // The byte is unsigned: 200 cameras, not a negative count.
    reinterpret_cast<uint8_t*>(&device)[124] = 200;
    const std::vector<CVQDManualRules::SChannelRow> many = CVQDManualRules::ChannelRows(device);
    ASSERT_EQ(200u, many.size());
    EXPECT_EQ("Camera 12", many[11].text.toStdString());
    EXPECT_EQ("Camera 100", many[99].text.toStdString());
    EXPECT_EQ(200u, many.back().number);
}

TEST(VQDManualRulesTest, ReadsTheResultRecordAtItsOffsets) {
    uint8_t bytes[64];
    std::memset(bytes, 0xA5, sizeof(bytes));
    const uint32_t fields[][2] = {{4, 33}, {8, 64}, {12, 2015}, {16, 3}, {20, 7}, {24, 9}, {28, 5}, {32, 0}};
    for (const auto& field : fields) {
        VqdPutWord(bytes, field[0], field[1]);
    }
    NET_DVR_VQD_DIAGNOSE_INFO info;
    static_assert(sizeof(info) == sizeof(bytes), "the record is 64 bytes");
    std::memcpy(&info, bytes, sizeof(info));
    const CVQDManualRules::SResult result = CVQDManualRules::ResultOf(info);
    EXPECT_EQ("33", result.channel.toStdString());
    EXPECT_EQ("64", result.type.toStdString());
    EXPECT_EQ("2015-03-07 09:05:00", result.time.toStdString());

    // Codes and channels are unsigned on the device.
    VqdPutWord(bytes, 4, 0x80000001u);
    VqdPutWord(bytes, 8, 0xFFFFFFFFu);
    std::memcpy(&info, bytes, sizeof(info));
    EXPECT_EQ("2147483649", CVQDManualRules::ResultOf(info).channel.toStdString());
    EXPECT_EQ("4294967295", CVQDManualRules::ResultOf(info).type.toStdString());
}

TEST(VQDManualRulesTest, TimeTextPadsAllButTheYear) {
    const struct {
        uint32_t year, month, day, hour, minute, second;
        const char* text;
    } cases[] = {
        {2015, 3, 7, 9, 5, 0, "2015-03-07 09:05:00"},
        {2026, 12, 31, 23, 59, 59, "2026-12-31 23:59:59"},
        {999, 1, 1, 0, 0, 0, "999-01-01 00:00:00"},
        {0, 0, 0, 0, 0, 0, "0-00-00 00:00:00"},
    };
    for (const auto& c : cases) {
        NET_DVR_VQD_DIAGNOSE_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.dwYear = c.year;
        info.dwMonth = c.month;
        info.dwDay = c.day;
        info.dwHour = c.hour;
        info.dwMinute = c.minute;
        info.dwSecond = c.second;
        EXPECT_EQ(c.text, CVQDManualRules::TimeText(info).toStdString());
    }
}

TEST(VQDManualRulesTest, FaultCodesAreComparedWhole) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "Normal Status"},  {1, "Blurred Image"}, {2, "Abnormal Brightness"}, {4, "Color Cast"},
        {8, "Snow Noise"},     {16, "Stripe Noise"}, {32, "Freeze Frame"},       {64, "Video Lost"},
        {128, "PTZ Abnormal"}, {3, "Unknown error"}, {65, "Unknown error"},      {256, "Unknown error"},
        {-1, "Unknown error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, CVQDManualRules::ExceptionTypeText(c.code).toStdString()) << c.code;
        EXPECT_EQ(c.text, YKConfig::CVQDManual::GetVQDExceptionType(c.code).toStdString()) << c.code;
    }
}

TEST(VQDManualRulesTest, ChannelsFromTheFirstIpChannelAreIpCameras) {
    const struct {
        int channel;
        bool read;
        unsigned first;
        const char* name;
    } cases[] = {
        {33, true, 33, "IP Camera 1"}, {40, true, 33, "IP Camera 8"}, {5, true, 33, "Camera 5"},
        {32, true, 33, "Camera 32"},   {33, false, 33, "Camera 33"},  {1, true, 1, "IP Camera 1"},
        {17, true, 17, "IP Camera 1"}, {16, true, 17, "Camera 16"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, CVQDManualRules::ChannelName(c.channel, c.read, c.first).toStdString())
            << c.channel << " from " << c.first;
    }

    std::vector<uint8_t> params(sizeof(NET_DVR_IPPARACFG_V40), 0);
    static_assert(sizeof(NET_DVR_IPPARACFG_V40) == 50792, "the IP channel parameters are 50792 bytes");
    VqdPutWord(params.data(), 16, 33);
    NET_DVR_IPPARACFG_V40 block;
    std::memcpy(&block, params.data(), sizeof(block));
    EXPECT_EQ(33u, CVQDManualRules::FirstIpChannel(block));
}

}  // namespace
