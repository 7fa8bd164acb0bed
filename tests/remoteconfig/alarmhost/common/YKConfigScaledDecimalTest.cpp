/*
 * Checks the conversion between scaled integers and decimal text in both directions, and the
 * packing of a serial port and its slot into one channel number.
 */
#include "common/ScaledDecimal.h"

#include <gtest/gtest.h>

#include <climits>

#include "common/SerialPortChannel.h"

// The value conversions every alarm-host page shares with its neighbours.
namespace scaleddecimal {
namespace {

using YKConfig::ScaledDecimalText;
using YKConfig::ScaledDecimalValue;
using YKConfig::SerialPortChannel;

TEST(ScaledDecimalTest, TextsShowEveryFractionDigitAndOneMinus) {
    struct Case {
        int value;
        int divisor;
        const char* text;
    };
    // The fraction is padded to the divisor's digits, so 7 / 100 gives "0.07". For -5 / 10 the
    // whole part is 0 and carries no sign, so the minus has to be added separately. A divisor of 0
    // acts like 1, and INT_MIN has no positive counterpart in int.
    const Case cases[] = {
        {253, 10, "25.3"}, {-105, 10, "-10.5"},    {-5, 10, "-0.5"},
        {7, 100, "0.07"},  {-500, 1000, "-0.500"}, {12345, 1000, "12.345"},
        {42, 1, "42"},     {42, 0, "42"},          {INT_MIN, 1000, "-2147483.648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledDecimalText(c.value, c.divisor), QString::fromLatin1(c.text)) << c.value << " / " << c.divisor;
    }
}

TEST(ScaledDecimalTest, ValuesRoundToTheNearestUnitAndRefuseWhatIsNoNumber) {
    struct Case {
        const char* text;
        int factor;
        bool ok;
        int value;
    };
    // Rounding matters because 1.004 has no exact binary form. "3000000" times 1000 exceeds the
    // range of int and is refused.
    const Case cases[] = {
        {"1.004", 1000, true, 1004}, {"0.251", 1000, true, 251},  {"-1.5", 1000, true, -1500}, {"50.5", 10, true, 505},
        {" 25.3 ", 10, true, 253},   {"-10.5", 10, true, -105},   {"", 10, false, 0},          {"abc", 10, false, 0},
        {"1e400", 10, false, 0},     {"3000000", 1000, false, 0},
    };
    for (const Case& c : cases) {
        // The marker -77 shows that a refused text leaves the output untouched.
        int value = -77;
        EXPECT_EQ(ScaledDecimalValue(QString::fromLatin1(c.text), c.factor, &value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -77) << c.text;
    }
}

TEST(ScaledDecimalTest, AShownValueReadsBackToItsInteger) {
    for (int value : {-100000, -1501, -1, 0, 1, 999, 1004, 250, 123456}) {
        for (int divisor : {10, 100, 1000}) {
            int back = 0;
            ASSERT_TRUE(ScaledDecimalValue(ScaledDecimalText(value, divisor), divisor, &back));
            EXPECT_EQ(back, value) << value << " / " << divisor;
        }
    }
}

TEST(SerialPortChannelTest, PortInTheHighWordSlotInTheLow) {
    EXPECT_EQ(SerialPortChannel(2, 3), 2u * 65536u + 3u);
    EXPECT_EQ(SerialPortChannel(1, 1), 0x10001u);
    // A slot never spills into the port's half.
    EXPECT_EQ(SerialPortChannel(1, 0x10002), 0x10002u);
}

}  // namespace
}  // namespace scaleddecimal
