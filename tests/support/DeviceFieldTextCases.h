#ifndef KELO_TESTS_UI_DEVICEFIELDTEXTCASES_H
#define KELO_TESTS_UI_DEVICEFIELDTEXTCASES_H

// The device-text helper is built into the program (qKelo7310) and into
// the library (YKConfig); one table of cases serves both test executables.
// `Show`, `Store` and `Encode` are the build's DeviceFieldText,
// StoreDeviceField and ConvertFromUnicodeQString on the device code page.

#include <cstring>
#include <string>

#include <QString>

#include <gtest/gtest.h>

namespace kelotest {

struct DeviceTextRecord {
    char field[16];
    char next[8];  // what follows the field in its record
};

template <class Show, class Store, class Encode>
void CheckDeviceFieldTexts(Show show, Store store, Encode encode) {
    DeviceTextRecord record;
    std::memcpy(record.field, "ABCDEFGHIJKLMNOP", 16);
    std::memset(record.next, 'Z', sizeof(record.next));
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOP"), show(record.field)) << "a full field reads whole, no further";

    std::memset(record.field, 0xAA, sizeof(record.field));
    EXPECT_TRUE(store(record.field, QStringLiteral("abc")));
    EXPECT_EQ(std::string("abc") + std::string(13, '\0'), std::string(record.field, 16));
    EXPECT_EQ(std::string(8, 'Z'), std::string(record.next, 8)) << "nothing written past the field";
    EXPECT_EQ(QStringLiteral("abc"), show(record.field));

    // A character of two bytes in the device code page.
    QString wide;
    for (const char* candidate : {"\xe5\x95\x8a", "\xc3\xa9"}) {
        if (encode(QString::fromUtf8(candidate)).size() == 2) {
            wide = QString::fromUtf8(candidate);
            break;
        }
    }
    if (wide.isEmpty()) {
        GTEST_SKIP() << "the device code page has no two-byte character to cut";
    }
    const QString fits = QString(14, QLatin1Char('x')) + wide;
    EXPECT_TRUE(store(record.field, fits));
    EXPECT_EQ(fits, show(record.field)) << "exactly the width: no terminator, read whole";

    const QString tooLong = QString(15, QLatin1Char('x')) + wide;
    EXPECT_FALSE(store(record.field, tooLong));
    EXPECT_EQ(std::string(15, 'x') + std::string(1, '\0'), std::string(record.field, 16))
        << "cut before the character, never inside it";
    EXPECT_EQ(QString(15, QLatin1Char('x')), show(record.field));
    EXPECT_EQ(std::string(8, 'Z'), std::string(record.next, 8));
}

}  // namespace kelotest

#endif
