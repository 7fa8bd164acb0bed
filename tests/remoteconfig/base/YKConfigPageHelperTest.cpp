#include "DVRTypeToString.h"
#include "Public/DeviceVersionText.h"
#include "QDateTimeToSDKTime.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstring>
#include <set>
#include <string>

namespace {

TEST(YKConfigPageHelper, VersionTextsInBothForms) {
    const unsigned int twoPart = (3u << 16) + 1u;
    const unsigned int threePart = (5u << 24) + (2u << 16) + 1u;
    const struct {
        unsigned int version;
        unsigned int date;
        const char* software;
        const char* dsp;
    } rows[] = {
        {twoPart, (12u << 16) + (10u << 8) + 5u, "V3.1 build 121005", "V3.1 build 121005"},
        {threePart, (15u << 16) + (1u << 8) + 2u, "V5.2.1 build 150102", "V1282.1 build 150102"},
        // A year that the device writes with its century stays whole.
        {twoPart, (2016u << 16) + (3u << 8) + 9u, "V3.1 build 20160309", "V3.1 build 20160309"},
        {0xFFFFFFu, 0, "V255.65535 build 000000", "V255.65535 build 000000"},
        {0x1000000u, 0, "V1.0.0 build 000000", "V256.0 build 000000"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(YKConfig::ConvertDeviceSoftwareVersionToStr(row.version, row.date), row.software) << row.version;
        EXPECT_EQ(YKConfig::ConvertDeviceDSPVersionToStr(row.version, row.date), row.dsp) << row.version;
    }
    EXPECT_EQ(YKConfig::GetVersionNum(0xFFFFFFu), 2);
    EXPECT_EQ(YKConfig::GetVersionNum(0x1000000u), 3);
    EXPECT_EQ(YKConfig::GetVersionNum(0), 2);
    EXPECT_EQ(YKConfig::GetVersionNum(0xFFFFFFFFu), 3);
}

TEST(YKConfigPageHelper, DeviceTypeTexts) {
    for (int code : {0, 33, -1, 43, 143, 203, 704, 706}) {
        EXPECT_EQ(YKConfig::DVRTypeToString(code), "Unknown") << code;
    }
    // Every named code has a text of its own but the two that share one.
    const int ranges[][2] = {{1, 32},    {40, 42},   {50, 50},   {60, 68},   {71, 74},   {76, 77},   {81, 88},
                             {90, 92},   {95, 98},   {100, 102}, {105, 115}, {120, 134}, {142, 142}, {145, 147},
                             {181, 183}, {185, 191}, {194, 198}, {200, 202}, {204, 205}, {705, 705}};
    int named = 0;
    std::set<std::string> texts;
    for (const auto& range : ranges) {
        for (int code = range[0]; code <= range[1]; ++code) {
            const std::string text = YKConfig::DVRTypeToString(code);
            EXPECT_NE(text, "Unknown") << code;
            EXPECT_FALSE(text.empty()) << code;
            texts.insert(text);
            ++named;
        }
    }
    EXPECT_EQ(named, 120);
    EXPECT_EQ(texts.size(), 119u);
}

TEST(YKConfigPageHelper, DateTimeFieldsAsShownWithoutZoneConversion) {
    const QDate date(2024, 2, 29);
    const QTime time(23, 59, 58, 999);
    // Whatever zone the date-time carries, the record gets what it shows.
    const QDateTime shown[] = {QDateTime(date, time, Qt::LocalTime), QDateTime(date, time, Qt::UTC),
                               QDateTime(date, time, QTimeZone(9 * 3600))};
    for (const QDateTime& value : shown) {
        NET_DVR_TIME record;
        std::memset(&record, 0xAB, sizeof(record));
        YKConfig::QDateTimeToSDKTime(value, record);
        EXPECT_EQ(record.dwYear, 2024u);
        EXPECT_EQ(record.dwMonth, 2u);
        EXPECT_EQ(record.dwDay, 29u);
        EXPECT_EQ(record.dwHour, 23u);
        EXPECT_EQ(record.dwMinute, 59u);
        EXPECT_EQ(record.dwSecond, 58u) << "milliseconds are dropped, not rounded";
    }
}

}  // namespace
