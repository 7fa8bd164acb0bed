// The network disk page's rules on byte fixtures: disk records laid at
// their stated offsets, the save checks in their order, the editor's
// credentials and the two searches' status tables.
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "BasicCapability.h"
#include "XRNetSDK.h"
#include "storage/CNFSSettingsRules.h"

namespace {

using NfsRules = YKConfig::CNFSSettingsRules;
using ECell = NfsRules::ECell;
using EStep = NfsRules::EStep;

// A disk record of 344 bytes with these texts at their offsets.
NET_DVR_SINGLE_NET_DISK_INFO DiskBytes(uint8_t type, const char* address, const char* path) {
    // Clearing the whole record first gives each text its ending zero, because the copies below
    // take the characters alone, without a terminator.
    NET_DVR_SINGLE_NET_DISK_INFO disk;
    // The texts are laid through a byte pointer and not through the struct's members, so a member
    // that sat at another offset would make the checks fail instead of moving the fixture along
    // with it.
    auto* bytes = reinterpret_cast<uint8_t*>(&disk);
    std::memset(bytes, 0, sizeof(disk));
    bytes[0] = type;
    // Neither copy checks a length. An address has to fit its 16 bytes (4 to 19) and a path its
    // 128 bytes (148 to 275), or it runs on into the fields behind it.
    std::memcpy(bytes + 4, address, std::strlen(address));
    std::memcpy(bytes + 148, path, std::strlen(path));
    return disk;
}

// Reads a field of fixed width that may have no ending zero. "archiver" in 32 bytes stops at the
// zero after 8 characters; 16 bytes of 'p' read with width 16 hold no zero, so the width itself
// ends the text.
std::string Text(const uint8_t* bytes, size_t width) {
    const void* end = std::memchr(bytes, 0, width);
    return std::string(reinterpret_cast<const char*>(bytes),
                       end != nullptr ? static_cast<const uint8_t*>(end) - bytes : width);
}

// The pointer looks into the caller's record and copies nothing, so it is good for as long as that
// record lives and shows later writes to it.
const uint8_t* Bytes(const NET_DVR_SINGLE_NET_DISK_INFO& disk) { return reinterpret_cast<const uint8_t*>(&disk); }

// A case states just the elements it is about; the two outer elements are added here. An empty
// fragment still makes a well-formed document, which is how the defaults are tried.
YKConfig::BasicCapability Basic(const std::string& software) {
    return YKConfig::BasicCapability("<BasicCapability><SoftwareCapability>" + software +
                                     "</SoftwareCapability></BasicCapability>");
}

// The texts go into the row as given, spaces included, so that trimming is left to the rules under
// test. Type 0 is NAS and 1 is IP SAN.
NfsRules::SRow Row(const char* address, const char* path, int type = 0) {
    NfsRules::SRow row;
    row.address = QString::fromLatin1(address);
    row.path = QString::fromLatin1(path);
    row.type = type;
    return row;
}

TEST(NFSSettingsRulesTest, TheRowCountFollowsTheMaximumOrTheTwoCounts) {
    struct Case {
        int maxDisks, nas, ipSan, rows;
    };
    // A maximum from 1 to 8 is the row count, whatever the two counts say: {1, 8, 8} gives 1.
    // Outside that range the counts are added and held between 0 and 8: a maximum of 16 with 2 and
    // 1 gives 3, and {9, 16, 0} gives 8. The extreme values would overflow a plain int sum:
    // 0x7FFFFFFF + 1 still has to give 8, and 0x80000000 taken as negative, with -1, gives 0.
    const Case cases[] = {
        {8, 0, 0, 8},  {8, 2, 1, 8},          {1, 8, 8, 1},  {0, 8, 1, 8},
        {16, 2, 1, 3}, {0, 0, 0, 0},          {-1, 3, 2, 5}, {9, 16, 0, 8},
        {0, -5, 2, 0}, {0, 0x7FFFFFFF, 1, 8}, {0, -1, 0, 0}, {0, static_cast<int>(0x80000000u), -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rows, NfsRules::RowCount(c.maxDisks, c.nas, c.ipSan))
            << c.maxDisks << " " << c.nas << " " << c.ipSan;
    }
}

TEST(NFSSettingsRulesTest, ARecordShowsItsAddressPathAndTypeAndARowWritesOnlyThose) {
    NET_DVR_SINGLE_NET_DISK_INFO none = DiskBytes(0, "0.0.0.0", "");
    EXPECT_TRUE(NfsRules::RowOf(none).address.isEmpty());
    NET_DVR_SINGLE_NET_DISK_INFO ten = DiskBytes(1, "10.0.0.0", "/exports/cam");
    EXPECT_EQ(QStringLiteral("10.0.0.0"), NfsRules::RowOf(ten).address);
    EXPECT_EQ(QStringLiteral("/exports/cam"), NfsRules::RowOf(ten).path);
    EXPECT_EQ(1, NfsRules::RowOf(ten).type);
    EXPECT_EQ(0, NfsRules::RowOf(DiskBytes(7, "1.2.3.4", "/x")).type) << "any other type reads as NAS";

    // Fields that fill their width end at it, never in the next field.
    NET_DVR_SINGLE_NET_DISK_INFO full = DiskBytes(0, "", "");
    // The address now fills bytes 4 to 19 with no zero behind it. The 'X' at byte 20 would become
    // a seventeenth character if the reading ran past the width.
    std::memset(reinterpret_cast<uint8_t*>(&full) + 4, '1', 16);
    std::memset(reinterpret_cast<uint8_t*>(&full) + 148, 'p', 128);
    reinterpret_cast<uint8_t*>(&full)[20] = 'X';
    reinterpret_cast<uint8_t*>(&full)[280] = 'Y';
    EXPECT_EQ(16, NfsRules::RowOf(full).address.size());
    EXPECT_EQ(128, NfsRules::RowOf(full).path.size());

    // An empty row saves as no server; every byte beyond the three fields
    // stays as the device sent it.
    NET_DVR_SINGLE_NET_DISK_INFO kept;
    // The filler is neither zero nor anything the fill below writes, so a byte that was cleared or
    // overwritten by mistake stands out.
    std::memset(&kept, 0xC3, sizeof(kept));
    NfsRules::Fill(Row("  ", "", 1), true, kept);
    EXPECT_EQ("0.0.0.0", Text(Bytes(kept) + 4, 16));
    EXPECT_EQ(0, Bytes(kept)[148]);
    EXPECT_EQ(1, Bytes(kept)[0]);
    // The offsets lie around the three written fields: 1 and 3 between the type and the address,
    // 20 and 147 between the address and the path, 276 right behind the path. 280, 284 and 316
    // begin the mount type, user name and password, and 343 is the record's last byte.
    for (size_t at : {1u, 3u, 20u, 147u, 276u, 280u, 284u, 316u, 343u}) {
        EXPECT_EQ(0xC3, Bytes(kept)[at]) << at;
    }
    for (size_t at = 4 + 8; at < 20; ++at) {
        EXPECT_EQ(0, Bytes(kept)[at]) << "the address field is padded " << at;
    }
    // A row that reads as its record writes nothing: an unused record of
    // zeros stays zeros, so a save without a change sends nothing.
    NET_DVR_SINGLE_NET_DISK_INFO unused = DiskBytes(0, "", "");
    unused.byRes2[0] = 0;
    const NET_DVR_SINGLE_NET_DISK_INFO before = unused;
    NfsRules::Fill(Row("", "", 0), true, unused);
    EXPECT_EQ(0, std::memcmp(&before, &unused, sizeof(unused)));
    NfsRules::Fill(Row("", "", 1), true, unused);
    EXPECT_EQ("0.0.0.0", Text(Bytes(unused) + 4, 16)) << "a changed type writes the row";

    // Both texts lose their outer spaces on the way into the record. The record still has type 1
    // from the first fill, so the 0 found at byte 0 was written by this call and not left over.
    NfsRules::Fill(Row(" 192.0.2.50 ", " /storage/record ", 1), false, kept);
    EXPECT_EQ("192.0.2.50", Text(Bytes(kept) + 4, 16));
    EXPECT_EQ("/storage/record", Text(Bytes(kept) + 148, 128));
    EXPECT_EQ(0, Bytes(kept)[0]) << "without the IP SAN choice the type is 0";
}

TEST(NFSSettingsRulesTest, TheSaveChecksReportTheFirstFailureAtItsCell) {
    struct Case {
        const char* name;
        std::vector<NfsRules::SRow> rows;
        // When false, neither kind is counted, and the two limits below have no effect.
        bool countKinds;
        int nas, ipSan;
        // The refused row counted from 0, or -1 when the rows pass.
        int row;
        ECell cell;
        const char* text;  // empty: nothing refused
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"bad address", {Row("1.2.3.4", "/a"), Row("300.1.1.1", "/b")}, true, 8, 1, 1, ECell::Address,
         "IP Address is not correct."},
        {"first part 0", {Row("0.1.1.1", "/b")}, true, 8, 1, 0, ECell::Address, "IP Address is not correct."},
        {"address without path", {Row("192.0.2.50", " ")}, true, 8, 1, 0, ECell::Path, "Please input file path."},
        {"same address and path", {Row("192.0.2.50", "/a"), Row("192.0.2.9", "/b"), Row(" 192.0.2.50", "/a ")},
         true, 8, 1, 0, ECell::Path, "NFS already exists."},
        {"path without address", {Row("", "/a")}, true, 8, 1, 0, ECell::Address, "Please input the IP address"},
        {"no server with a path", {Row("0.0.0.0", "/a"), Row("0.0.0.0", "/a")}, true, 8, 1, 0, ECell::Path,
         "NFS already exists."},
        {"address before path rule", {Row("300.1.1.1", "")}, true, 8, 1, 0, ECell::Address,
         "IP Address is not correct."},
        {"two IP SAN rows", {Row("1.2.3.4", "/a", 1), Row("", ""), Row("1.2.3.5", "/b", 1), Row("", "")}, true, 8,
         1, 2, ECell::Type, "Only support 1 IP SAN"},
        {"row checks come first", {Row("1.2.3.4", "/a", 1), Row("1.2.3.5", "/b", 1), Row("", "/c")}, true, 8, 1, 2,
         ECell::Address, "Please input the IP address"},
        {"CIFS devices are not counted", {Row("1.2.3.4", "/a", 1), Row("1.2.3.5", "/b", 1)}, false, 0, 0, -1,
         ECell::None, ""},
        {"empty and unused rows pass", {Row("", ""), Row("0.0.0.0", ""), Row(" ", " ")}, true, 8, 0, -1,
         ECell::None, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // One refusal is reported at most. Two equal rows are compared after trimming and named by
        // the earlier one: rows 0 and 2 of "same address and path" give row 0. The kinds are
        // counted after the row checks: in "row checks come first" two IP SAN rows exceed the
        // limit of 1, yet the missing address of row 2 is what is reported.
        const NfsRules::SSaveCheck check = NfsRules::CheckSave(c.rows, c.countKinds, c.nas, c.ipSan);
        EXPECT_EQ(c.row, check.refusal.row) << c.name;
        EXPECT_EQ(c.cell, check.refusal.cell) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.text), check.refusal.text) << c.name;
    }
}

TEST(NFSSettingsRulesTest, TooManyNasRowsAreANoticeAtTheLastNasRowNotARefusal) {
    // Empty rows count as NAS: eight rows on a device of two NAS disks.
    std::vector<NfsRules::SRow> rows(8, Row("", ""));
    // Row 7 becomes the one IP SAN row, within its limit of 1. Rows 0 to 6 stay NAS, seven against
    // a limit of 2, and the last of them is row 6.
    rows[7].type = 1;
    NfsRules::SSaveCheck check = NfsRules::CheckSave(rows, true, 2, 1);
    // The notice is kept apart from the refusal, so a caller that looks at the refusal alone sees
    // rows that pass.
    EXPECT_FALSE(check.refusal.Refused());
    EXPECT_EQ(6, check.nasNotice.row);
    EXPECT_EQ(ECell::Type, check.nasNotice.cell);
    EXPECT_EQ(QStringLiteral("Only support 2 NAS"), check.nasNotice.text);

    // Too many IP SAN rows stop the save before the NAS notice.
    rows[0].type = 1;
    // Rows 0 and 7 are now both IP SAN against a limit of 1, and the refusal names row 7. Six NAS
    // rows are still too many for 2, but the refusal ends the check before that notice is set.
    check = NfsRules::CheckSave(rows, true, 2, 1);
    EXPECT_EQ(7, check.refusal.row);
    EXPECT_FALSE(check.nasNotice.Refused());
    EXPECT_FALSE(NfsRules::CheckSave(rows, false, 2, 1).nasNotice.Refused()) << "not counted with CIFS";
}

TEST(NFSSettingsRulesTest, TheCapabilityDocumentDeclaresIdentificationCifsAndTheReboot) {
    struct Case {
        const char* software;
        bool identification, cifs, reboot;
        int userLimit, passwordLimit;
    };
    // 32 and 16 are the limits without a declaration and also the widths of the record's two
    // fields. A smaller declared maximum is taken as it is (20, 8); a larger one is held to the
    // field (48 gives 32, 64 gives 16). An empty CIFSMountType element, as in the last case,
    // declares neither CIFS nor identification.
    const Case cases[] = {
        {"", false, false, false, 32, 16},
        {"<NetDiskIdentification><NASIdentification><NFSMountType>true</NFSMountType></NASIdentification>"
         "</NetDiskIdentification>",
         true, false, false, 32, 16},
        {"<NetDiskIdentification><NASIdentification><CIFSMountType><usernameLen min=\"1\" max=\"20\"/>"
         "<passwordLen min=\"1\" max=\"64\"/></CIFSMountType></NASIdentification></NetDiskIdentification>"
         "<NeedReboot><NASIdentificationChange>true</NASIdentificationChange></NeedReboot>",
         true, true, true, 20, 16},
        {"<NetDiskIdentification><NASIdentification><CIFSMountType><usernameLen min=\"1\" max=\"48\"/>"
         "<passwordLen min=\"1\" max=\"8\"/></CIFSMountType></NASIdentification></NetDiskIdentification>",
         true, true, false, 32, 8},
        {"<NetDiskIdentification><NASIdentification><CIFSMountType/></NASIdentification></NetDiskIdentification>",
         false, false, false, 32, 16},
    };
    for (const Case& c : cases) {
        const YKConfig::BasicCapability basic = Basic(c.software);
        EXPECT_EQ(c.identification, NfsRules::DeclaresNasIdentification(basic)) << c.software;
        EXPECT_EQ(c.cifs, NfsRules::DeclaresCifs(basic)) << c.software;
        EXPECT_EQ(c.reboot, NfsRules::NeedsRebootAfterChange(basic)) << c.software;
        EXPECT_EQ(c.userLimit, NfsRules::UserNameLimit(basic)) << c.software;
        EXPECT_EQ(c.passwordLimit, NfsRules::PasswordLimit(basic)) << c.software;
    }
}

TEST(NFSSettingsRulesTest, NfsKeepsTheStoredCredentialsAndCifsWritesThemWithinTheirFields) {
    NET_DVR_SINGLE_NET_DISK_INFO disk = DiskBytes(0, "192.0.2.50", "/share");
    auto* bytes = reinterpret_cast<uint8_t*>(&disk);
    // The credentials lie behind the path: the mount type at 280 (1 is NFS, 2 is CIFS), the name
    // in the 32 bytes from 284 and the password in the 16 bytes from 316.
    bytes[280] = 2;
    std::memcpy(bytes + 284, "archiver", 8);
    std::memcpy(bytes + 316, "Secret12", 8);
    NfsRules::SCredentials shown = NfsRules::CredentialsOf(disk);
    EXPECT_EQ(2, shown.mountType);
    EXPECT_EQ(QStringLiteral("archiver"), shown.userName);
    EXPECT_EQ(QStringLiteral("Secret12"), shown.password);

    // The name and password given with NFS differ from the stored ones on purpose: just the mount
    // type may reach the record, and the stored pair has to survive.
    NfsRules::SCredentials nfs{1, QStringLiteral("other"), QStringLiteral("Other123")};
    NfsRules::StoreCredentials(nfs, disk);
    EXPECT_EQ(1, bytes[280]);
    EXPECT_EQ("archiver", Text(bytes + 284, 32));
    EXPECT_EQ("Secret12", Text(bytes + 316, 16));

    // 40 and 20 characters are longer than the fields, so they are cut to 32 and 16. A field
    // filled to its end has no ending zero, which is why it is read back by its width.
    NfsRules::SCredentials cifs{2, QString(40, QLatin1Char('u')), QString(20, QLatin1Char('p'))};
    NfsRules::StoreCredentials(cifs, disk);
    EXPECT_EQ(2, bytes[280]);
    EXPECT_EQ(std::string(32, 'u'), Text(bytes + 284, 32));
    EXPECT_EQ(std::string(16, 'p'), Text(bytes + 316, 16));
    EXPECT_EQ(0, bytes[332]) << "the password stops at its 16 bytes";

    NfsRules::SCredentials none{0, QString(), QString()};
    NfsRules::StoreCredentials(none, disk);
    EXPECT_EQ(0, bytes[280]);
    EXPECT_EQ(std::string(32, 'u'), Text(bytes + 284, 32)) << "no type chosen keeps the name";

    // There are three answers, not two: type 0 gives -1, which is neither on nor off. Taken as a
    // bool, -1 would count as enabled, so callers have to compare the number.
    EXPECT_EQ(1, NfsRules::CredentialsEnabled(2));
    EXPECT_EQ(0, NfsRules::CredentialsEnabled(1));
    EXPECT_EQ(-1, NfsRules::CredentialsEnabled(0));
}

TEST(NFSSettingsRulesTest, ASearchAddressIsCheckedAndLaidAtTheStartOfTheRequest) {
    EXPECT_EQ(QStringLiteral("IP address can't be empty"), NfsRules::SearchAddressRefusal(QString()));
    EXPECT_EQ(QStringLiteral("IP address is not correct."), NfsRules::SearchAddressRefusal(QStringLiteral("1.2.3")));
    EXPECT_EQ(QStringLiteral("IP address is not correct."), NfsRules::SearchAddressRefusal(QStringLiteral("0.0.0.0")));
    EXPECT_TRUE(NfsRules::SearchAddressRefusal(QStringLiteral("192.0.2.50")).isEmpty());

    NET_DVR_NET_DISK_SERACH_PARAM param;
    // The request starts as zeros so that a byte written outside the address shows in the loop
    // below.
    std::memset(&param, 0, sizeof(param));
    NfsRules::FillSearchAddress(QStringLiteral("192.0.2.50"), param.sIpV4);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&param);
    EXPECT_EQ("192.0.2.50", Text(bytes, 16));
    for (size_t at = 10; at < sizeof(param); ++at) {
        ASSERT_EQ(0, bytes[at]) << at;
    }
    NfsRules::FillSearchAddress(QStringLiteral("1234567890123456789"), param.sIpV4);
    EXPECT_EQ("123456789012345", Text(bytes, 16)) << "at most 15 characters, ended inside the field";
}

TEST(NFSSettingsRulesTest, TheTwoSearchesReadTheirOwnStatusTables) {
    struct Case {
        long status;
        EStep nas, ipSan;
    };
    // The same number means different things to the two searches, so the tables must not be
    // shared: 1001 is "ask again" for NAS but the end for IP SAN, and 1002 the other way round.
    // The exception is 1003 for NAS and 1004 for IP SAN. A status outside a table, such as -1 or
    // 1005, counts as failed.
    const Case cases[] = {
        {1000, EStep::Result, EStep::Result},    {1001, EStep::Again, EStep::Done},
        {1002, EStep::Done, EStep::Again},       {1003, EStep::Exception, EStep::Done},
        {1004, EStep::Failed, EStep::Exception}, {-1, EStep::Failed, EStep::Failed},
        {1005, EStep::Failed, EStep::Failed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.nas, NfsRules::NasStep(c.status)) << c.status;
        EXPECT_EQ(c.ipSan, NfsRules::IpSanStep(c.status)) << c.status;
    }
}

// A run over scripted answers: (status, directory) per fetch.
NfsRules::SSearchResult RunScripted(const std::vector<std::pair<long, const char*>>& answers, bool ipSan,
                                    std::atomic<bool>& stop, int* pauses, int stopAfterFetches = -1) {
    // The fetch refers to this counter and to the caller's answers, so the run is made and used up
    // within this call.
    size_t next = 0;
    NfsRules::SSearchRun run;
    run.fetch = [&](QString* directory) -> long {
        // `next` is the number of fetches made before this one. With 1, the stop is raised inside
        // the second fetch, which still returns its answer; the default -1 matches no count, so no
        // stop is raised.
        if (static_cast<int>(next) == stopAfterFetches) {
            stop = true;
        }
        // Once the script is used up its last answer repeats, so a run that asks too often does
        // not read past the end. The script needs at least one answer, since size() - 1 wraps
        // round for an empty one.
        const auto& answer = answers[std::min(next++, answers.size() - 1)];
        *directory = QString::fromLatin1(answer.second);
        return answer.first;
    };
    run.step = ipSan ? &NfsRules::IpSanStep : &NfsRules::NasStep;
    // The pause counts and does not wait, so a case takes no real time and can tell how often "ask
    // again" was met.
    run.pause = [pauses] { ++*pauses; };
    run.exceptionText = ipSan ? NfsRules::IpSanExceptionText() : NfsRules::NasExceptionText();
    run.failedText = ipSan ? NfsRules::IpSanFailedText() : NfsRules::NasFailedText();
    return NfsRules::RunSearch(run, stop);
}

TEST(NFSSettingsRulesTest, ASearchRunNumbersItsResultsPausesOnNotYetAndEndsByItsStatus) {
    struct Case {
        const char* name;
        bool ipSan;
        std::vector<std::pair<long, const char*>> answers;
        QStringList directories;
        // Empty when the search ended normally. Directories found before an error are kept beside
        // it.
        const char* error;
        int pauses;
    };
    const std::vector<Case> cases = {
        {"NAS finished at once", false, {{1002, ""}}, {}, "", 0},
        {"IP SAN none", true, {{1001, ""}}, {}, "", 0},
        {"IP SAN no more", true, {{1003, ""}}, {}, "", 0},
        {"three NAS directories",
         false,
         {{1001, ""}, {1000, "/a"}, {1001, ""}, {1000, "/b"}, {1000, "/c"}, {1002, ""}},
         {"/a", "/b", "/c"},
         "",
         2},
        {"NAS exception", false, {{1000, "/a"}, {1003, ""}}, {"/a"}, "NAS searching exception", 0},
        {"NAS failed", false, {{1000, "/a"}, {-1, ""}}, {"/a"}, "NAS searching failed", 0},
        {"IP SAN exception",
         true,
         {{1002, ""}, {1000, "iqn.a"}, {1004, ""}},
         {"iqn.a"},
         "IPSAN searching exception",
         1},
        {"IP SAN failed", true, {{1000, "iqn.a"}, {1005, ""}}, {"iqn.a"}, "IPSAN searching failed", 0},
    };
    for (const Case& c : cases) {
        std::atomic<bool> stop{false};
        int pauses = 0;
        const NfsRules::SSearchResult result = RunScripted(c.answers, c.ipSan, stop, &pauses);
        EXPECT_EQ(c.directories, result.directories) << c.name;
        QStringList numbers;
        // The numbers run from 1 in step with the directories: "/a", "/b", "/c" go with "1", "2",
        // "3". Answers that bring no directory use up no number.
        for (int i = 1; i <= c.directories.size(); ++i) {
            numbers << QString::number(i);
        }
        EXPECT_EQ(numbers, result.numbers) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.error), result.error) << c.name;
        EXPECT_EQ(c.pauses, pauses) << c.name;
    }

    // A stop is read before every fetch: the fetch under way completes, its
    // result counts, and nothing more is asked.
    std::atomic<bool> stop{false};
    int pauses = 0;
    // The stop is raised during the second fetch: "/b" still counts, and "/c" is not asked for.
    const NfsRules::SSearchResult stopped =
        RunScripted({{1000, "/a"}, {1000, "/b"}, {1000, "/c"}, {1001, ""}}, false, stop, &pauses, 1);
    EXPECT_EQ((QStringList{"/a", "/b"}), stopped.directories);
    stop = true;
    EXPECT_TRUE(RunScripted({{1000, "/a"}}, false, stop, &pauses).directories.isEmpty())
        << "a stop before the first fetch";
}

}  // namespace
