/*
 * Pins the rules for importing and exporting an IP camera list against literal bytes and texts. A
 * path is judged by its encoded length and then laid into fixed-size, zero-filled buffers. An
 * error record built by IpcListRecord goes through ErrorLines, and the reasons in the expected
 * lines are the texts that GetErrorReason is tested for. Numeric states are turned into steps that
 * say whether to end, what label to show and, for an import, whether to collect errors. The last
 * test covers the bounded copy by which a session takes a record out of a raw buffer.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

#include <initializer_list>
#include <string>
#include <tuple>

#include "ipc/IpcListTransferRules.h"
#include "ipc/RemoteConfigSession.h"

namespace ykipclistrules {
namespace {

using YKConfig::IpcListTransferRules;
using Path = IpcListTransferRules::Path;

// Naming the codec keeps the byte count independent of the locale: one U+00E4 becomes two bytes on
// every machine, which the 254 and 256 byte cases depend on.
std::string IpcListUtf8(const QString& text) {
    return QTextCodec::codecForName("UTF-8")->fromUnicode(text).toStdString();
}

// An error record laid out byte by byte: entry k at 36 k, row at 0, reason at 2.
QByteArray IpcListRecord(std::initializer_list<std::tuple<int, int, int>> entries, int size = 2304) {
    // The default 2304 bytes are 64 entries of 36. Zero fill gives each entry that is not listed
    // row 0, which ErrorLines passes over. A smaller size must still reach offset 36 k + 4 of its
    // last entry, as 40 does for entry 0.
    QByteArray record(size, '\0');
    for (const auto& entry : entries) {
        const int offset = std::get<0>(entry) * 36;
        // Row and reason are stored low byte first whatever the host's byte order: row 0x1234
        // becomes 0x34, then 0x12.
        record[offset] = static_cast<char>(std::get<1>(entry) & 0xFF);
        record[offset + 1] = static_cast<char>(std::get<1>(entry) >> 8);
        record[offset + 2] = static_cast<char>(std::get<2>(entry) & 0xFF);
        record[offset + 3] = static_cast<char>(std::get<2>(entry) >> 8);
        // The unread tail of the entry.
        record[offset + 4] = 'x';
    }
    return record;
}

// The limit counts encoded bytes, not characters: 255 bytes pass, since a 256-byte field then
// still has room for the closing zero. 127 umlauts make 254 bytes and pass, while 128 make 256 and
// are too long. Text of blanks and tabs counts as empty, just like no text.
TEST(YKConfigIpcListTransferRulesTest, TheEncodedLengthOfAPathDecides) {
    const QString umlauts(128, QChar(0x00E4));
    const struct {
        const char* name;
        QString path;
        std::string encoded;
        Path verdict;
    } cases[] = {
        {"255 bytes", QString(255, 'a'), std::string(255, 'a'), Path::Ok},
        {"256 bytes", QString(256, 'a'), std::string(256, 'a'), Path::TooLong},
        {"128 umlauts are 256 UTF-8 bytes", umlauts, IpcListUtf8(umlauts), Path::TooLong},
        {"127 umlauts are 254", umlauts.left(127), IpcListUtf8(umlauts.left(127)), Path::Ok},
        {"blanks", QStringLiteral("   \t "), std::string(), Path::Empty},
        {"nothing", QString(), std::string(), Path::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.verdict, IpcListTransferRules::CheckPath(c.path, c.encoded));
    }
    // The first argument picks the wording, true for import and false for export. An accepted path
    // gives no tip at all.
    EXPECT_EQ(QStringLiteral("Import file path cannot be empty."), IpcListTransferRules::PathTip(true, Path::Empty));
    EXPECT_EQ(QStringLiteral("Export file path cannot be empty."), IpcListTransferRules::PathTip(false, Path::Empty));
    EXPECT_EQ(QStringLiteral("Import file path is too long."), IpcListTransferRules::PathTip(true, Path::TooLong));
    EXPECT_EQ(QStringLiteral("Export file path is too long."), IpcListTransferRules::PathTip(false, Path::TooLong));
    EXPECT_TRUE(IpcListTransferRules::PathTip(true, Path::Ok).isEmpty());
}

TEST(YKConfigIpcListTransferRulesTest, TheRequestHoldsThePathZeroTerminatedThenZeros) {
    // The bytes c3 a4 are one umlaut in UTF-8. The letter after a hex escape must not be a hex
    // digit, or the compiler would read it as part of the escape; the l of list ends it. The path
    // is 19 bytes long, so 273 zeros must follow it.
    const std::string path = "/home/op/\xc3\xa4list.xls";
    const QByteArray request = IpcListTransferRules::ImportRequest(path);
    ASSERT_EQ(292, request.size());
    EXPECT_EQ(QByteArray::fromStdString(path), request.left(static_cast<int>(path.size())));
    EXPECT_EQ(QByteArray(292 - static_cast<int>(path.size()), '\0'), request.mid(static_cast<int>(path.size())));
    // More than the field takes never runs into the reserved bytes.
    const QByteArray cut = IpcListTransferRules::ImportRequest(std::string(300, 'p'));
    ASSERT_EQ(292, cut.size());
    // Of 300 bytes 255 are kept. Byte 255 is the terminator, and the 36 bytes behind the 256-byte
    // path field stay zero: 255 + 37 = 292.
    EXPECT_EQ(QByteArray(255, 'p'), cut.left(255));
    EXPECT_EQ(QByteArray(37, '\0'), cut.mid(255));
    const QByteArray exportPath = IpcListTransferRules::ExportPath(path);
    ASSERT_EQ(256, exportPath.size());
    // An export sends the bare path field, byte for byte what an import request starts with.
    EXPECT_EQ(request.left(256), exportPath);
}

TEST(YKConfigIpcListTransferRulesTest, AnErrorRecordGivesALinePerRejectedRowInEntryOrder) {
    // Row 0 marks an unused entry, so a reason alone gives no line. Entry 63 starts at byte 2268,
    // and its row 0x1234 prints as 4660. The record cut to 38 bytes ends right after entry 1's row
    // at bytes 36 and 37, so the missing reason reads as 0.
    const struct {
        const char* name;
        QByteArray record;
        QString lines;
    } cases[] = {
        {"entries 0 and 5", IpcListRecord({{0, 3, 2}, {5, 9, 12}}),
         QStringLiteral("Row 3: IP camera number is duplicate.\nRow 9: Unknown error.\n")},
        {"all rows 0", IpcListRecord({{1, 0, 4}, {7, 0, 1}}), QString()},
        {"the last entry, a wide row", IpcListRecord({{63, 0x1234, 11}}),
         QStringLiteral("Row 4660: transmission prototocol is error.\n")},
        {"a short record reads as zero-filled", IpcListRecord({{0, 7, 5}}, 40),
         QStringLiteral("Row 7: IP camera address conflict with local IP.\n")},
        {"a record cut inside an entry's reason", IpcListRecord({{1, 8, 3}}).left(38),
         QStringLiteral("Row 8: No error.\n")},
        {"no record", QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines, IpcListTransferRules::ErrorLines(c.record));
    }
}

TEST(YKConfigIpcListTransferRulesTest, EveryReasonCodeHasItsText) {
    // The position in the array is the reason code, and the texts are compared character by
    // character, so any change in wording or punctuation has to be made here as well.
    const char* const texts[] = {
        "No error.",
        "IP camera number is error.",
        "IP camera number is duplicate.",
        "IP camera address or domain name is error.",
        "IP camera address or domain name is duplicate",
        "IP camera address conflict with local IP.",
        "the protocol is error.",
        "the management port is error.",
        "the device channel number is error.",
        "user name contains illegal characters.",
        "admin password contains illegal characters.",
        "transmission prototocol is error.",
    };
    for (int code = 0; code < 12; ++code) {
        EXPECT_EQ(QString::fromLatin1(texts[code]), IpcListTransferRules::GetErrorReason(code)) << code;
    }
    // One step outside each end of the table, and the largest value that a two-byte reason can
    // hold.
    for (int code : {-1, 12, 65535}) {
        EXPECT_EQ(QStringLiteral("Unknown error."), IpcListTransferRules::GetErrorReason(code)) << code;
    }
}

// The states 1000 to 1005 belong to an import. State 1002 asks for the error record while the
// import goes on and leaves the label alone. The neighbours 999 and 1006 are not taken, and their
// step does nothing.
TEST(YKConfigIpcListTransferRulesTest, EachImportStateHasItsLabelAndActions) {
    const struct {
        unsigned int state;
        bool taken;
        bool ends;
        bool collects;
        const char* label;  // null: the label stays
    } cases[] = {
        {999, false, false, false, nullptr},
        {1000, true, true, false, "Import succeed."},
        {1001, true, false, false, "Importing..."},
        {1002, true, false, true, nullptr},
        {1003, true, true, false, "Import exception."},
        {1004, true, true, false, "Language mismatches."},
        {1005, true, true, false, "Device type mismatches."},
        {1006, false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(c.taken, IpcListTransferRules::IsImportState(c.state));
        const IpcListTransferRules::ImportStep step = IpcListTransferRules::ForImportState(c.state);
        EXPECT_EQ(c.ends, step.ends);
        EXPECT_EQ(c.collects, step.collectErrors);
        // The setLabel flag is tested apart from the text, because a step that keeps the present
        // label must not be mistaken for one that clears it.
        EXPECT_EQ(c.label != nullptr, step.setLabel);
        if (c.label != nullptr) {
            EXPECT_EQ(QString::fromLatin1(c.label), step.label);
        }
    }
}

// Unlike an import, a value outside the known states ends the export, so a failed query cannot
// leave it waiting. State 2 is the one that goes on. State 4 ends with a label but no box.
TEST(YKConfigIpcListTransferRulesTest, EachDownloadStateHasItsLabelAndActions) {
    const struct {
        int state;
        bool ends;
        const char* label;  // null: the label stays
        const char* box;    // null: no box
    } cases[] = {
        // A failed query and a state the SDK does not name end it as failed.
        {-1, true, "Export failed.", "Export failed."}, {0, true, "Export failed.", "Export failed."},
        {1, true, "Export succeed.", nullptr},          {2, false, "Exporting...", nullptr},
        {3, true, "Export failed.", "Export failed."},  {4, true, "Export exception.", nullptr},
        {5, true, "Export failed.", "Export failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const IpcListTransferRules::ExportStep step = IpcListTransferRules::ForDownloadState(c.state);
        EXPECT_EQ(c.ends, step.ends);
        EXPECT_EQ(c.label != nullptr, step.setLabel);
        EXPECT_EQ(c.label != nullptr ? QString::fromLatin1(c.label) : QString(), step.label);
        EXPECT_EQ(c.box != nullptr ? QString::fromLatin1(c.box) : QString(), step.box);
    }
}

TEST(YKConfigIpcListTransferRulesTest, ASessionCopiesAtMostOneRecordAndNothingFromANullBuffer) {
    // The source is longer than the 2304-byte limit, so a copy that ignored the limit would still
    // read valid memory and show up as a wrong size.
    const QByteArray data(3000, 'd');
    const struct {
        const char* name;
        const void* buffer;
        unsigned int length;
        int expected;
    } cases[] = {
        {"longer than a record", data.constData(), 3000, 2304},
        {"a record", data.constData(), 2304, 2304},
        {"shorter", data.constData(), 10, 10},
        {"null with a length", nullptr, 2304, 0},
        {"empty", data.constData(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray copy = YKConfig::RemoteConfigSession::CopyRecord(c.buffer, c.length, 2304);
        EXPECT_EQ(c.expected, copy.size());
        EXPECT_EQ(data.left(c.expected), copy);
    }
}

}  // namespace
}  // namespace ykipclistrules
