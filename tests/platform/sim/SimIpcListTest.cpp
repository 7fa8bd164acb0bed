/*
 * Runs the import and export of a recorder's camera list against a simulated device. A test writes
 * a sheet to the temporary folder, starts a session with its path, and moves the simulated clock
 * so that the session reports through the callback. State 1001 comes while it runs, 1002 with a
 * record of rejected rows, and 1000, 1003, 1004 or 1005 as the end. The result is then read back
 * as raw bytes of the device's group block, which pins the layout as well as the values. A started
 * session must be stopped before TearDown, which counts the open ones.
 */
#include "sim/MediaTestStreams.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimTransferControl.h"
#include "xrnetsdk/NetSdkIpcList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "sim/SessionReports.h"

#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace simipclist {
namespace {

const int64_t kIpcListHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC
constexpr DWORD kIpcListImport = 6172;

using IpcListReceived = simtest::SessionReports;

// A sheet written as a spreadsheet program saves it, row by row.
QByteArray IpcListSheet(const std::vector<QStringList>& rows) {
    // The ss prefix has to be bound here, because the cells below carry ss:Type and the document
    // would not be well-formed without it.
    QByteArray xml =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"Sheet1\"><Table>\n";
    for (const QStringList& row : rows) {
        xml += "<Row>";
        for (const QString& cell : row) {
            // Escaping keeps a cell text with & or < from breaking the document, so a rejected row
            // is rejected for its content and not for bad XML.
            xml += "<Cell><Data ss:Type=\"String\">" + cell.toHtmlEscaped().toUtf8() + "</Data></Cell>";
        }
        xml += "</Row>\n";
    }
    xml += "</Table></Worksheet></Workbook>\n";
    return xml;
}

// The first row of a list. Its first cell has to match the device and its second the language:
// "2202" in the first ends an import with 1005, "Deutsch" in the second with 1004.
const QStringList kIpcListHead = {QStringLiteral("2201"), QStringLiteral("English")};
const QStringList kIpcListTitles = {"No.",       "IP Address/Domain", "Port",        "Protocol",
                                    "User Name", "Password",          "Channel No.", "Transport Protocol"};

// A row that passes each check when its number and address do. The other six cells are fixed to
// valid values, so a case built with this helper can fail only on the two arguments.
QStringList IpcListRow(const QString& number, const QString& address) {
    return {number, address, "8000", "0", "admin", "Cam12345", "1", "0"};
}

// The rows of the first worksheet as texts.
std::vector<QStringList> IpcListRowsOf(const QByteArray& bytes) {
    std::vector<QStringList> rows;
    QXmlStreamReader xml(bytes);
    // atEnd() also turns true on a parse error, so broken XML ends the loop early with the rows
    // read so far; the hasError() check after the loop tells the two apart.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Row")) {
            rows.emplace_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("Data")) {
            // Needs a Row opened before it, since back() on an empty vector is undefined. An empty
            // Data still adds an empty text, which keeps the later columns in place.
            rows.back() << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

class SimIpcListTest : public simtest::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        // The clock is held before the login, so session steps come due only when a test moves the
        // time itself.
        simctl::SetTime(kIpcListHeldAt);
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_login, 0);
    }
    void TearDown() override {
        // Checked before the base class tears its world down, while sessions left open can still
        // be counted.
        EXPECT_EQ(0, simctl::OpenLongSessions());
        SimTest::TearDown();
    }

    // Writes the bytes into the temporary folder and returns the full path. The local QFile closes
    // and flushes as it goes out of scope, so the content is on disk before the caller starts a
    // session. A second call with the same name replaces the file.
    std::string Write(const char* name, const QByteArray& bytes) {
        const QString path = QDir(m_folder.path()).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path.toStdString();
    }
    // The request is 292 bytes with the path at its start. At most 255 bytes are copied into the
    // zeroed block, so a zero follows the path even when it is cut.
    static std::vector<uint8_t> Request(const std::string& path) {
        std::vector<uint8_t> request(292, 0);
        std::memcpy(request.data(), path.data(), std::min<size_t>(path.size(), 255));
        return request;
    }
    // Starts the import and returns its handle, or -1 on a refusal. The address of `received` goes
    // along as the callback's user pointer, so it has to outlive the session.
    LONG Start(const std::string& path, IpcListReceived* received) {
        std::vector<uint8_t> request = Request(path);
        return NET_DVR_StartRemoteConfig(m_login, kIpcListImport, request.data(), 292, &IpcListReceived::Callback,
                                         received);
    }
    // An import of the sheet run to its end; its states.
    std::vector<DWORD> Import(const QByteArray& sheet, IpcListReceived* received) {
        const LONG handle = Start(Write("list.xls", sheet), received);
        EXPECT_GE(handle, 0);
        // Twenty steps of 500 ms give the session 10 s of simulated time, in small moves, to work
        // through its states.
        for (int step = 0; step < 20; ++step) {
            kelotest::StepClock(500);
        }
        // Stopping here keeps `received`, often a local of the caller's loop, from being called
        // back after it is gone.
        EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
        return received->States();
    }
    // The raw block of command 1062 for group 0, which holds the first 64 IP channels. It is read
    // through the simulator's control side and not through the login.
    std::vector<uint8_t> Group() {
        std::vector<uint8_t> group;
        EXPECT_TRUE(simctl::ReadDeviceConfig("nvr", 1062, 0, &group));
        return group;
    }
    // strnlen stops at the field's width, so a text that fills its field without a closing zero
    // does not run into the next field.
    static std::string Text(const std::vector<uint8_t>& block, size_t offset, size_t width) {
        const char* start = reinterpret_cast<const char*>(block.data() + offset);
        return std::string(start, strnlen(start, width));
    }
    // The bound device entry of IP channel `slot` (from 0) of group 0: its
    // offset, or 0 when the channel is free.
    static size_t Entry(const std::vector<uint8_t>& group, int slot) {
        // The block has 84 bytes of head, then 64 device entries of 296 bytes, then one 496-byte
        // record per channel. The records start at 84 + 18944 = 19028, so slot 2 is at 19028 + 992
        // = 20020.
        const size_t mode = 84 + 64 * 296 + static_cast<size_t>(slot) * 496;
        // The device id is split: its low byte is at offset 5 of the channel record and its high
        // byte at offset 7, with another field between them.
        const int id = group[mode + 4 + 1] | (group[mode + 4 + 3] << 8);
        // Ids count from 1, so id 1 gives offset 84 and id 2 gives 380. As no entry can start
        // below 84, 0 is free to mean an unbound channel.
        return group[mode] == 0 && id > 0 ? 84 + static_cast<size_t>(id - 1) * 296 : 0;
    }

    QTemporaryDir m_folder;
    LONG m_login = -1;
};

TEST_F(SimIpcListTest, AnExportWritesTheBoundChannelsWithoutPasswords) {
    const std::string path = QDir(m_folder.path()).filePath(QStringLiteral("out.xls")).toStdString();
    // The call takes a writable buffer, so the path is copied into a vector and given its closing
    // zero by hand.
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    const LONG handle = NET_DVR_StartDownload(m_login, NET_DVR_DOWNLOAD_IPC_CFG_FILE, nullptr, 0, name.data());
    ASSERT_GE(handle, 0);
    DWORD progress = 0;
    // The clock is not moved between the start and this query, so the export has to be complete at
    // once.
    EXPECT_EQ(1, NET_DVR_GetDownloadState(handle, &progress));
    EXPECT_TRUE(NET_DVR_StopDownload(handle));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<QStringList> rows = IpcListRowsOf(file.readAll());
    // Two head rows and one row for each of the two bound channels; the free channels get no row.
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(kIpcListHead, rows[0]);
    EXPECT_EQ(kIpcListTitles, rows[1]);
    // The sixth cell is the password. It stays in its column as an empty text, so the cells after
    // it do not shift.
    EXPECT_EQ(QStringList({"1", "192.0.2.21", "8000", "0", "admin", "", "1", "0"}), rows[2]);
    EXPECT_EQ(QStringList({"2", "192.0.2.22", "8000", "0", "admin", "", "1", "0"}), rows[3]);

    // A path the client cannot write, and a device without IP channels.
    std::string missing = QDir(m_folder.path()).filePath(QStringLiteral("no/such/out.xls")).toStdString();
    // The folders of this path do not exist. The start itself has to fail with 35, before any
    // transfer opens.
    EXPECT_EQ(-1, NET_DVR_StartDownload(m_login, NET_DVR_DOWNLOAD_IPC_CFG_FILE, nullptr, 0, &missing[0]));
    EXPECT_EQ(35u, NET_DVR_GetLastError());
    NET_DVR_DEVICEINFO_V30 info{};
    // This logs in to the camera itself, which has no list to export.
    const LONG camera = NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Cam12345", &info);
    ASSERT_GE(camera, 0);
    EXPECT_EQ(-1, NET_DVR_StartDownload(camera, NET_DVR_DOWNLOAD_IPC_CFG_FILE, nullptr, 0, name.data()));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_NOSUPPORT), NET_DVR_GetLastError());
    // Covers the whole test: the finished export was stopped, and neither refused start may leave
    // a transfer behind.
    EXPECT_EQ(0, simctl::OpenTransfers());
}

TEST_F(SimIpcListTest, AFileThatEndsTheImportAtOnceAnswersItsState) {
    const struct {
        const char* name;
        QByteArray sheet;
        DWORD state;
    } cases[] = {
        {"not well-formed", "<Workbook><Worksheet><Table><Row>", 1003},
        {"no rows", IpcListSheet({}), 1003},
        {"first row only", IpcListSheet({kIpcListHead}), 1003},
        {"another device type", IpcListSheet({{"2202", "English"}, kIpcListTitles}), 1005},
        {"another language", IpcListSheet({{"2201", "Deutsch"}, kIpcListTitles}), 1004},
    };
    // Taken once for the whole loop, so a change made by one case also shows in the later ones.
    const std::vector<uint8_t> before = Group();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IpcListReceived received;
        EXPECT_EQ(std::vector<DWORD>({1001, c.state}), Import(c.sheet, &received));
        EXPECT_EQ(before, Group()) << "nothing written";
    }
    // A file the device cannot open fails the start.
    IpcListReceived received;
    EXPECT_EQ(-1, Start(QDir(m_folder.path()).filePath(QStringLiteral("none.xls")).toStdString(), &received));
    EXPECT_EQ(35u, NET_DVR_GetLastError());
    // The path would be irrelevant here: 100 bytes instead of 292 is refused as a parameter error,
    // not as the file error 35 above.
    std::vector<uint8_t> shortRequest(100, 0);
    EXPECT_EQ(-1, NET_DVR_StartRemoteConfig(m_login, kIpcListImport, shortRequest.data(), 100,
                                            &IpcListReceived::Callback, &received));
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
}

TEST_F(SimIpcListTest, EachRejectedRowComesWithItsReasonAndTheRestIsImported) {
    const QString good = QStringLiteral("192.0.2.21");
    const struct {
        const char* name;
        QStringList row;
        int reason;
    } cases[] = {
        {"number 0", IpcListRow("0", good), 1},
        {"number past the channels", IpcListRow("5", good), 1},
        {"number not a number", IpcListRow("x", good), 1},
        {"duplicate number", IpcListRow("2", "192.0.2.30"), 2},
        {"broken address", IpcListRow("3", "300.1.1.1"), 3},
        {"broken name", IpcListRow("3", "bad host!"), 3},
        {"signed address part", IpcListRow("3", "192.0.2.+30"), 3},
        {"address part of four digits", IpcListRow("3", "192.0.2.0030"), 3},
        {"duplicate camera", IpcListRow("3", "192.0.2.22"), 4},
        {"own address", IpcListRow("3", "192.0.2.10"), 5},
        {"unknown protocol", {"3", "192.0.2.30", "8000", "9", "admin", "", "1", "0"}, 6},
        {"port 0", {"3", "192.0.2.30", "0", "0", "admin", "", "1", "0"}, 7},
        {"port past 65535", {"3", "192.0.2.30", "65536", "0", "admin", "", "1", "0"}, 7},
        {"device channel 65", {"3", "192.0.2.30", "8000", "0", "admin", "", "65", "0"}, 8},
        {"user not ASCII", {"3", "192.0.2.30", "8000", "0", "adm\xc3\xa9", "", "1", "0"}, 9},
        {"user too long", {"3", "192.0.2.30", "8000", "0", QString(33, 'u'), "", "1", "0"}, 9},
        {"password too long", {"3", "192.0.2.30", "8000", "0", "admin", QString(17, 'p'), "1", "0"}, 10},
        {"transport 5", {"3", "192.0.2.30", "8000", "0", "admin", "", "1", "5"}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each import replaces the list with the same two good rows, so the
        // cases do not reach one another. Row 3 and 4 are good; the case's row is the sheet's row 5.
        const std::vector<QStringList> sheet = {kIpcListHead, kIpcListTitles, IpcListRow("1", good),
                                                IpcListRow("2", "192.0.2.22"), c.row};
        IpcListReceived received;
        // One bad row does not fail the import: the record comes with 1002 and the session still
        // ends with 1000.
        EXPECT_EQ(std::vector<DWORD>({1001, 1002, 1000}), Import(IpcListSheet(sheet), &received));
        ASSERT_EQ(3u, received.states.size());
        const std::vector<uint8_t>& record = received.states[1].second;
        // 64 entries of 36 bytes. An entry holds the sheet row in bytes 0 and 1 and the reason in
        // bytes 2 and 3, low byte first.
        ASSERT_EQ(2304u, record.size());
        EXPECT_EQ(5, record[0] | (record[1] << 8));
        EXPECT_EQ(c.reason, record[2] | (record[3] << 8));
        // Zeros from byte 36 on show that the good rows were not reported and that the bad row was
        // reported once.
        EXPECT_EQ(std::vector<uint8_t>(2304 - 36, 0), std::vector<uint8_t>(record.begin() + 36, record.end()));
        const std::vector<uint8_t> group = Group();
        ASSERT_NE(0u, Entry(group, 0));
        ASSERT_NE(0u, Entry(group, 1));
        EXPECT_EQ(0u, Entry(group, 2)) << "the rejected row binds nothing";
        EXPECT_EQ("192.0.2.22", Text(group, Entry(group, 1) + 116, 16));
    }
}

TEST_F(SimIpcListTest, RowAndCellIndexesOfTheSheetPlaceItsCells) {
    // As a spreadsheet program saves a sheet with gaps: rows and cells it
    // left out are skipped by ss:Index, and a cell far past the list's
    // columns still makes its row one to check.
    QByteArray sheet =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n<Worksheet ss:Name=\"Sheet1\"><Table>\n"
        "<Row><Cell><Data>2201</Data></Cell><Cell><Data>English</Data></Cell></Row>\n"
        "<Row><Cell><Data>No.</Data></Cell></Row>\n";
    // Joins plain cells without an index, each following the one before it. The texts are not
    // escaped, so they must not contain markup characters.
    const auto cells = [](const QStringList& texts) {
        QByteArray row;
        for (const QString& text : texts) {
            row += "<Cell><Data ss:Type=\"String\">" + text.toUtf8() + "</Data></Cell>";
        }
        return row;
    };
    // Row 5 follows row 2 in the file. The blanks around its number are accepted, and the explicit
    // index 2 names the place the cell would have had anyway.
    sheet += "<Row ss:Index=\"5\"><Cell><Data> 1 </Data></Cell><Cell ss:Index=\"2\"><Data>192.0.2.21</Data></Cell>" +
             cells({"8000", "0", "admin", "", "1", "0"}) + "</Row>\n";
    // Without an index this row follows row 5 and is row 6; counting Row elements would make it
    // row 4. Its number 0 gets it rejected, so the position shows in the record.
    sheet += "<Row>" + cells(IpcListRow("0", "192.0.2.22")) + "</Row>\n";
    // An index this large must not be used as the length of a row, or the import would try to hold
    // two billion cells.
    sheet += "<Row ss:Index=\"9\"><Cell ss:Index=\"2000000000\"><Data>x</Data></Cell></Row>\n";
    sheet += "<Row><Cell ss:Index=\"40\"><Data>   </Data></Cell></Row>\n";
    sheet += "</Table></Worksheet><Worksheet><Table><Row>" + cells(IpcListRow("2", "192.0.2.23")) +
             "</Row></Table></Worksheet></Workbook>\n";
    IpcListReceived received;
    EXPECT_EQ(std::vector<DWORD>({1001, 1002, 1000}), Import(sheet, &received));
    ASSERT_EQ(3u, received.states.size());
    const std::vector<uint8_t>& record = received.states[1].second;
    ASSERT_EQ(2304u, record.size());
    EXPECT_EQ(6, record[0] | (record[1] << 8)) << "the row after ss:Index 5";
    EXPECT_EQ(1, record[2] | (record[3] << 8));
    // The second entry starts at byte 36 and the third at 72.
    EXPECT_EQ(9, record[36] | (record[37] << 8)) << "a far cell alone is still a row";
    EXPECT_EQ(1, record[38] | (record[39] << 8)) << "its number is empty";
    EXPECT_EQ(0, record[72] | (record[73] << 8)) << "a row of blanks is no channel";
    const std::vector<uint8_t> group = Group();
    const size_t first = Entry(group, 0);
    ASSERT_NE(0u, first);
    EXPECT_EQ("192.0.2.21", Text(group, first + 116, 16));
    EXPECT_EQ(0u, Entry(group, 1)) << "the second worksheet is not the list";
}

TEST_F(SimIpcListTest, AcceptedRowsReplaceTheListAndAnEmptyPasswordKeepsTheRecordersOwn) {
    // Three kinds of address, one per row: IPv4, host name and IPv6. Channel 2 is left out, and
    // the first row has no password.
    const std::vector<QStringList> sheet = {
        kIpcListHead,
        kIpcListTitles,
        {"1", "192.0.2.21", "8000", "0", "admin", "", "2", "1"},
        {"3", "cam.example", "8001", "1", "viewer", "Secret99", "1", "4"},
        {"4", "2001:db8::21", "8000", "2", "admin", "Other123", "1", "0"},
    };
    IpcListReceived received;
    EXPECT_EQ(std::vector<DWORD>({1001, 1000}), Import(IpcListSheet(sheet), &received));
    const std::vector<uint8_t> group = Group();
    const size_t first = Entry(group, 0);
    ASSERT_NE(0u, first);
    EXPECT_EQ("192.0.2.21", Text(group, first + 116, 16));
    EXPECT_EQ("Cam12345", Text(group, first + 36, 16)) << "the recorder kept its password";
    // The record of channel 1 starts at 84 + 64 * 296. The cells "2" and "1" of the first row land
    // at offsets 6 and 8 of it.
    EXPECT_EQ(2, group[84 + 64 * 296 + 4 + 2]) << "device channel";
    EXPECT_EQ(1, group[84 + 64 * 296 + 4 + 4]) << "transport";
    EXPECT_EQ(0u, Entry(group, 1)) << "a channel the file leaves out is freed";
    const size_t named = Entry(group, 2);
    ASSERT_NE(0u, named);
    // The fields of a device entry follow one another: user at 4 for 32 bytes, password at 36 for
    // 16, host name at 52 for 64, IPv4 text at 116 for 16, IPv6 text at 132 for 128, port at 260.
    EXPECT_EQ("cam.example", Text(group, named + 52, 64));
    EXPECT_EQ("Secret99", Text(group, named + 36, 16));
    EXPECT_EQ("viewer", Text(group, named + 4, 32));
    EXPECT_EQ(1, group[named + 1]) << "protocol";
    // Low byte first: 8001 is 65 + 31 * 256.
    EXPECT_EQ(8001, group[named + 260] | (group[named + 261] << 8));
    const size_t v6 = Entry(group, 3);
    ASSERT_NE(0u, v6);
    EXPECT_EQ("2001:db8::21", Text(group, v6 + 132, 128));
}

TEST_F(SimIpcListTest, RejectedRowsComeSixtyFourToARecord) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "big", "address": "192.0.2.90", "password": "Pass1234",
        "deviceType": 2201, "ipChannels": 128, "firstIpChannel": 33})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    // Replaces the fixture's login, so Start() sends the import to the device with 128 channels.
    m_login = NET_DVR_Login_V30("192.0.2.90", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(m_login, 0);
    // With period 0 the states do not wait for the clock, so WaitIdle() below is enough and no
    // step is needed.
    simctl::SetIpcImportStepMs("", 0);
    std::vector<QStringList> sheet = {kIpcListHead, kIpcListTitles};
    // These become sheet rows 3 to 72. The first record takes 64 of them, rows 3 to 66, and the
    // second the remaining six.
    for (int i = 0; i < 70; ++i) {
        sheet.push_back(IpcListRow("0", "192.0.2.21"));
    }
    // The number is the position in the list and not the device's channel number, which starts at
    // 33. The address was already in 70 rejected rows, so a rejected row does not count as a
    // duplicate.
    sheet.push_back(IpcListRow("128", "192.0.2.21"));
    IpcListReceived received;
    const LONG handle = Start(Write("list.xls", IpcListSheet(sheet)), &received);
    ASSERT_GE(handle, 0);
    simctl::WaitIdle();
    EXPECT_EQ(std::vector<DWORD>({1001, 1002, 1002, 1000}), received.States()) << "all at once with period 0";
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
    ASSERT_EQ(4u, received.states.size());
    // Entry 5 is the sixth and last of the second record, row 72; entry 6 is empty.
    EXPECT_EQ(72, received.states[2].second[5 * 36] | (received.states[2].second[5 * 36 + 1] << 8));
    EXPECT_EQ(0, received.states[2].second[6 * 36]);
    std::vector<uint8_t> second;
    ASSERT_TRUE(simctl::ReadDeviceConfig("big", 1062, 1, &second));
    // Group 1 covers list numbers 65 to 128, so 128 is slot 63. Its mode byte is 0 and its id is
    // 1, the first device entry of that group.
    EXPECT_EQ(0, second[84 + 64 * 296 + 63 * 496]) << "channel 128 is the second group's last";
    EXPECT_EQ(1, second[84 + 64 * 296 + 63 * 496 + 4 + 1]);
}

TEST_F(SimIpcListTest, AScriptReplacesTheStatesAndOneWithoutAnEndHoldsTheSession) {
    simctl::SetLongSessionScript("nvr", kIpcListImport,
                                 {simctl::LongSessionStep{500, 1001, {}}, simctl::LongSessionStep{500, 7, {1, 2, 3}}});
    IpcListReceived received;
    // The content is no sheet and would end with 1003 by itself; the script decides the states
    // instead.
    const LONG handle = Start(Write("list.xls", "anything"), &received);
    ASSERT_GE(handle, 0);
    for (int step = 0; step < 20; ++step) {
        kelotest::StepClock(500);
    }
    EXPECT_EQ(std::vector<DWORD>({1001, 7}), received.States());
    EXPECT_EQ(1, simctl::OpenLongSessions()) << "held";
    EXPECT_TRUE(NET_DVR_StopRemoteConfig(handle));
    // Another 5 s after the stop must add nothing to the two states.
    kelotest::StepClock(5000);
    EXPECT_EQ(2u, received.States().size());
}

}  // namespace
}  // namespace simipclist
