#include "AbilityCacheFixture.h"
#include "ChildTestRun.h"

#include "TransToAvailablePath.h"
#include "cache/XmlFileAttribute.h"
#include "cache/XmlFileManager.h"
#include "cache/XmlFileReader.h"
#include "cache/XmlFileRecoder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace abilitycache {
namespace {

using YKConfig::AbilityType;

TEST_F(AbilityCacheTest, StartUpScanKeepsOnlyAWhollyReadableCache) {
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::vector<std::string>>> folders;  // none at all: no root
        std::size_t records;
    } rows[] = {
        {"no root", {}, 0},
        {"one device", {{"SN1", {"k1.mark", "Serial.xml"}}}, 1},
        {"a mark whose extension differs in case is a document", {{"SN1", {"k1.mark", ".MARK"}}}, 1},
        {"two devices", {{"SN1", {"k1.mark", "Serial.xml"}}, {"SN2", {"k2.mark", "User.xml"}}}, 2},
        {"one folder with two marks",
         {{"SN1", {"k1.mark", "Serial.xml"}}, {"SN2", {"a.mark", "b.mark", "User.xml"}}},
         0},
        {"one folder without documents", {{"SN1", {"k1.mark", "Serial.xml"}}, {"SN2", {"k2.mark"}}}, 0},
        {"one folder without a mark", {{"SN1", {"k1.mark", "Serial.xml"}}, {"SN2", {"User.xml"}}}, 0},
    };
    for (const auto& row : rows) {
        QDir(QString::fromStdString(Root())).removeRecursively();
        for (const auto& folder : row.folders) {
            MakeFolder(folder.first, folder.second);
        }
        YKConfig::XmlFileManager index;
        EXPECT_EQ(index.Count(), row.records) << row.what;
        EXPECT_EQ(index.DirRecorded("SN1", "k1"), row.records > 0) << row.what;
        EXPECT_FALSE(index.DirRecorded("SN1", "k2")) << row.what;
    }
}

TEST_F(AbilityCacheTest, ProcessWideIndexIsMadeOnceFromTheDisk) {
    // The index is the process's: a configuration window shown by an
    // earlier test has made it already, so a fresh process looks.
    if (qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        EXPECT_EQ(0, kelotest::RunThisTestProgram("AbilityCacheTest.ProcessWideIndexIsMadeOnceFromTheDisk", {}));
        return;
    }
    MakeFolder("SN1", {"k1.mark", "Serial.xml"});
    YKConfig::XmlFileManager* index = YKConfig::Singleton<YKConfig::XmlFileManager>::instance();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(YKConfig::Singleton<YKConfig::XmlFileManager>::instance(), index);
    EXPECT_TRUE(index->DirRecorded("SN1", "k1"));
}

TEST_F(AbilityCacheTest, ChangedKeyReplacesTheDocumentsAndEmptyTextsAreNotWritten) {
    std::string serial = "QX/12:3";
    YKConfig::TransToAvailablePath(serial);
    {
        YKConfig::XmlFileRecoder writer(serial, "old");
        EXPECT_TRUE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<SerialAbility/>"));
        EXPECT_TRUE(writer.CreateFile(YKConfig::NETAPP_ABILITY, "<NetAppAbility/>"));
        EXPECT_FALSE(writer.CreateFile(YKConfig::USER_ABILITY, ""));
        EXPECT_FALSE(writer.CreateFile(static_cast<AbilityType>(32), "<x/>"));
    }
    EXPECT_EQ(List(Root()), std::vector<std::string>{"QX~2~12~3~3"});
    EXPECT_EQ(List(Root() + serial), (std::vector<std::string>{"NetApp.xml", "Serial.xml", "old.mark"}));
    EXPECT_EQ(Read(Root() + serial + "/old.mark"), "old\n");

    YKConfig::XmlFileRecoder writer(serial, "new");
    EXPECT_TRUE(writer.CreateFile(YKConfig::ALARMHOST_ABILITY, "<AlarmHostAbility/>"));
    EXPECT_EQ(List(Root() + serial), (std::vector<std::string>{"AlarmHost.xml", "new.mark"}));

    YKConfig::XmlFileReader reader(serial);
    std::string text = "before";
    EXPECT_TRUE(reader.ReadXmlFile(YKConfig::ALARMHOST_ABILITY, text));
    EXPECT_EQ(text, "<AlarmHostAbility/>");
    EXPECT_FALSE(reader.ReadXmlFile(YKConfig::SERIAL_ABILITY, text));
    EXPECT_FALSE(reader.ReadXmlFile(static_cast<AbilityType>(32), text));
    Write(Root() + serial + "/Serial.xml", "");
    EXPECT_TRUE(reader.ReadXmlFile(YKConfig::SERIAL_ABILITY, text));
    EXPECT_EQ(text, "");
}

TEST_F(AbilityCacheTest, FullIndexEvictsTheOldestFolder) {
    MakeFolder("OLDEST", {"k.mark", "Serial.xml"});
    auto oldest = std::make_unique<YKConfig::XmlFileAttribute>();
    ASSERT_TRUE(oldest->Init("OLDEST"));
    // Waits for the file system's clock to move past the oldest mark, so the
    // other marks are strictly newer.
    for (int probe = 0;; ++probe) {
        MakeFolder("PROBE", {"p.mark", "Serial.xml"});
        YKConfig::XmlFileAttribute later;
        ASSERT_TRUE(later.Init("PROBE"));
        QDir(QString::fromStdString(Root() + "PROBE")).removeRecursively();
        if (later.GetCreateTime() > oldest->GetCreateTime()) {
            break;
        }
    }
    YKConfig::XmlFileManager index;
    ASSERT_EQ(index.Count(), 1u);
    index.ClearAttri();
    EXPECT_TRUE(index.AddFileAttri(oldest.release()));
    for (std::size_t i = 1; i < YKConfig::XmlFileManager::kMaxRecords; ++i) {
        const std::string serial = "SN" + std::to_string(i);
        MakeFolder(serial, {"k.mark", "Serial.xml"});
        auto record = std::make_unique<YKConfig::XmlFileAttribute>();
        ASSERT_TRUE(record->Init(serial));
        ASSERT_TRUE(index.AddFileAttri(record.release()));
    }
    EXPECT_EQ(index.Count(), 1000u);
    EXPECT_TRUE(Exists(Root() + "OLDEST"));
    EXPECT_FALSE(index.AddFileAttri(nullptr));

    MakeFolder("NEWEST", {"k.mark", "Serial.xml"});
    auto newest = std::make_unique<YKConfig::XmlFileAttribute>();
    ASSERT_TRUE(newest->Init("NEWEST"));
    EXPECT_TRUE(index.AddFileAttri(newest.release()));
    EXPECT_EQ(index.Count(), 1000u);
    EXPECT_FALSE(Exists(Root() + "OLDEST"));
    EXPECT_FALSE(index.DirRecorded("OLDEST", "k"));
    EXPECT_TRUE(index.DirRecorded("NEWEST", "k"));
    EXPECT_TRUE(Exists(Root() + "SN1/Serial.xml"));
}

TEST_F(AbilityCacheTest, NewKeyOfASerialDropsItsOlderRecordButKeepsTheFolder) {
    MakeFolder("SN1", {"old.mark", "Serial.xml"});
    YKConfig::XmlFileManager index;
    ASSERT_TRUE(index.DirRecorded("SN1", "old"));
    YKConfig::XmlFileRecoder writer("SN1", "new");
    ASSERT_TRUE(writer.CreateFile(YKConfig::USER_ABILITY, "<UserAbility/>"));
    auto record = std::make_unique<YKConfig::XmlFileAttribute>();
    ASSERT_TRUE(record->Init("SN1"));
    ASSERT_TRUE(index.AddFileAttri(record.release()));
    EXPECT_EQ(index.Count(), 1u);
    EXPECT_FALSE(index.DirRecorded("SN1", "old"));
    EXPECT_TRUE(index.DirRecorded("SN1", "new"));
    EXPECT_TRUE(index.FileRecorded("SN1", "new", "User.xml"));
    // The old record can no longer be evicted, so nothing takes the folder.
    EXPECT_EQ(Read(Root() + "SN1/User.xml"), "<UserAbility/>");
}

TEST_F(AbilityCacheTest, SerialsThatCouldLeaveTheRootTouchNothing) {
    const std::string outside = Exe() + "/outside";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(outside)));
    Write(outside + "/k.mark", "k\n");
    Write(outside + "/keep.db", "data");
    Write(Exe() + "/settings.db", "settings");
    MakeFolder("SN1", {"k.mark", "Serial.xml"});
    ASSERT_EQ(symlink(outside.c_str(), (Root() + "LINKED").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (Root() + "SN1/inside-link").c_str()), 0);
    const std::vector<std::string> exeBefore = List(Exe());
    const std::vector<std::string> outsideBefore = List(outside);

    for (const std::string serial : {"", ".", "..", ".x", "a/../..", "LINKED"}) {
        YKConfig::XmlFileRecoder writer(serial, "other");
        EXPECT_FALSE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<x/>")) << serial;
        writer.RemoveFolder();
        YKConfig::XmlFileAttribute record;
        if (record.Init(serial)) {
            record.DeleteAll();
        }
        EXPECT_FALSE(YKConfig::RemoveDir(Root() + serial)) << serial;
        std::string text;
        EXPECT_FALSE(YKConfig::XmlFileReader(serial).ReadXmlFile(YKConfig::RAID_ABILITY, text)) << serial;
    }
    EXPECT_EQ(List(Exe()), exeBefore);
    EXPECT_EQ(List(outside), outsideBefore);
    EXPECT_EQ(Read(outside + "/keep.db"), "data");

    // A link inside a device folder goes with the folder; its target stays.
    YKConfig::XmlFileRecoder writer("SN1", "changed");
    EXPECT_TRUE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<x/>"));
    EXPECT_EQ(List(Root() + "SN1"), (std::vector<std::string>{"Serial.xml", "changed.mark"}));
    EXPECT_EQ(List(outside), outsideBefore);
}

// Fails every write halfway, as a full disk would.
class CHalfWriter : public YKConfig::XmlFileRecoder {
public:
    using XmlFileRecoder::XmlFileRecoder;
    bool m_failDocuments = true;

protected:
    bool WriteWhole(const std::string& path, const std::string& text) const override {
        const bool mark = path.find(".mark") != std::string::npos;
        if (mark || !m_failDocuments) {
            return XmlFileRecoder::WriteWhole(path, text);
        }
        XmlFileRecoder::WriteWhole(path, text.substr(0, text.size() / 2));
        return false;
    }
};

TEST_F(AbilityCacheTest, FailedWriteLeavesNoPartialFileAndNoRecord) {
    CHalfWriter writer("SN1", "k");
    EXPECT_FALSE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<SerialAbility>0123456789</SerialAbility>"));
    EXPECT_EQ(List(Root() + "SN1"), std::vector<std::string>{"k.mark"});
    YKConfig::XmlFileAttribute record;
    EXPECT_FALSE(record.Init("SN1"));

    // An earlier complete document stays whole when its rewrite fails.
    writer.m_failDocuments = false;
    ASSERT_TRUE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<SerialAbility>whole</SerialAbility>"));
    writer.m_failDocuments = true;
    EXPECT_FALSE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<SerialAbility>0123456789</SerialAbility>"));
    EXPECT_EQ(Read(Root() + "SN1/Serial.xml"), "<SerialAbility>whole</SerialAbility>");
    EXPECT_EQ(List(Root() + "SN1"), (std::vector<std::string>{"Serial.xml", "k.mark"}));
}

// A device's documents as the hub hands them over, each text naming the key
// it was read under; the user document came back empty.
std::vector<std::pair<AbilityType, std::string>> WholeDocuments(const std::string& key) {
    return {{YKConfig::IPC_FRONT_PARAMETER, "<Camera>" + key + "</Camera>"},
            {YKConfig::DEVICE_NETWORK, "<Network>" + key + "</Network>"},
            {YKConfig::DEVICE_SOFTHARDWARE, "<Basic>" + key + "</Basic>"},
            {YKConfig::SERIAL_ABILITY, "<Serial>" + key + "</Serial>"},
            {YKConfig::EVENT_ABILITY, "<Event>" + key + "</Event>"},
            {YKConfig::USER_ABILITY, ""}};
}
const std::vector<std::string> kWholeFiles = {"DeviceNetwork.xml", "DeviceSoftHardware.xml", "Event.xml",
                                              "IPCFrontParameter.xml", "Serial.xml"};

std::vector<std::string> WithMark(std::vector<std::string> files, const std::string& key) {
    files.push_back(key + ".mark");
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(AbilityCacheTest, AWholeWriteTakesTheDevicesPlaceInOneStepOrLeavesItAsItWas) {
    const std::vector<std::string> oldFolder = {"old.mark", "Raid.xml", "Serial.xml"};
    const struct {
        const char* what;
        bool oldThere;
        bool failHalfway;
        bool placed;
    } rows[] = {
        {"no folder yet", false, false, true},
        {"a folder of another key is replaced with none of its documents kept", true, false, true},
        {"a write failing halfway leaves no folder", false, true, false},
        {"a write failing halfway leaves the folder of another key whole", true, true, false},
    };
    for (const auto& row : rows) {
        QDir(QString::fromStdString(Root())).removeRecursively();
        if (row.oldThere) {
            MakeFolder("SN1", oldFolder);
        }
        CHalfWriter writer("SN1", "new");
        writer.m_failDocuments = row.failHalfway;
        EXPECT_EQ(writer.CreateWholeFolder(WholeDocuments("new")), row.placed) << row.what;
        // Nothing of the writer's own is left beside the device folders.
        EXPECT_EQ(List(Root()),
                  row.placed || row.oldThere ? std::vector<std::string>{"SN1"} : std::vector<std::string>{})
            << row.what;
        if (row.placed) {
            EXPECT_EQ(List(Root() + "SN1"), WithMark(kWholeFiles, "new")) << row.what;
            EXPECT_EQ(Read(Root() + "SN1/Serial.xml"), "<Serial>new</Serial>") << row.what;
        } else if (row.oldThere) {
            EXPECT_EQ(List(Root() + "SN1"), (std::vector<std::string>{"Raid.xml", "Serial.xml", "old.mark"}))
                << row.what;
            EXPECT_EQ(Read(Root() + "SN1/Serial.xml"), "<doc/>") << row.what;
        }
    }

    // Nothing to write, or a link where the device's folder belongs: nothing
    // changes on disk.
    QDir(QString::fromStdString(Root())).removeRecursively();
    YKConfig::XmlFileRecoder writer("SN1", "new");
    EXPECT_FALSE(writer.CreateWholeFolder({{YKConfig::USER_ABILITY, ""}}));
    EXPECT_EQ(List(Root()), std::vector<std::string>{});
    MakeFolder("elsewhere", {"x.mark", "Serial.xml"});
    ASSERT_EQ(0, ::symlink((Root() + "elsewhere").c_str(), (Root() + "SN1").c_str()));
    EXPECT_FALSE(writer.CreateWholeFolder(WholeDocuments("new")));
    EXPECT_EQ(List(Root()), (std::vector<std::string>{"SN1", "elsewhere"}));
    EXPECT_EQ(List(Root() + "elsewhere"), (std::vector<std::string>{"Serial.xml", "x.mark"}));
}

TEST_F(AbilityCacheTest, WorkFoldersOfEndedWritersGoAndAreNeverIndexed) {
    // What a writer killed while it wrote leaves behind, a folder of a live
    // writer (the test's own parent process) and a serial that only begins
    // like this one.
    const std::string dead = ".SN1.999999999.1.writing";
    const std::string live = ".SN1." + std::to_string(::getppid()) + ".4.writing";
    const std::string other = ".SN1.2.999999999.1.replaced";
    for (const std::string& name : {dead, live, other}) {
        MakeFolder(name, {"k.mark", "Serial.xml"});
    }
    {
        YKConfig::XmlFileManager index;
        EXPECT_EQ(index.Count(), 0u);
    }
    MakeFolder("SN2", {"k2.mark", "User.xml"});
    {
        YKConfig::XmlFileManager index;
        EXPECT_EQ(index.Count(), 1u);
        EXPECT_TRUE(index.DirRecorded("SN2", "k2"));
    }
    YKConfig::XmlFileRecoder writer("SN1", "k");
    ASSERT_TRUE(writer.CreateWholeFolder(WholeDocuments("k")));
    std::vector<std::string> kept = {live, other, "SN1", "SN2"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(List(Root()), kept);
}

// The folder rewritten over and over by another process beside the same
// executable, under two keys in turn, while this one reads it as a window
// does at its start: every read finds the folder absent or whole, its
// documents of the key its mark names, and reads meet it whole under each
// key while it is rewritten.
TEST_F(AbilityCacheTest, AnotherProcessFindsTheFolderAbsentOrWholeWhileItIsRewritten) {
    const char* const kRootVariable = "KELO_ABILITY_CACHE_EXE";
    const int kRewrites = 300;
    if (const char* exe = std::getenv(kRootVariable)) {
        YKConfig::SetCurExeDir(exe);
        for (int i = 0; i < kRewrites; ++i) {
            const std::string key = i % 2 == 0 ? "even" : "odd";
            YKConfig::XmlFileRecoder writer("SN1", key);
            ASSERT_TRUE(writer.CreateWholeFolder(WholeDocuments(key)));
        }
        return;
    }
    std::atomic<bool> ended{false};
    int exitCode = -1;
    std::thread writer([&] {
        exitCode =
            kelotest::RunThisTestProgram("AbilityCacheTest.AnotherProcessFindsTheFolderAbsentOrWholeWhileItIsRewritten",
                                         {std::string(kRootVariable) + "=" + Exe()});
        ended = true;
    });
    std::vector<std::string> faults;
    // The marks of the whole folders read, in order.
    std::vector<std::string> wholeUnder;
    while (!ended && faults.size() < 5) {
        YKConfig::XmlFileAttribute record;
        if (!record.Init("SN1")) {
            // Absent, or listed while it stepped aside: no mark with documents.
            continue;
        }
        std::vector<std::string> files;
        record.GetAllFile(files);
        std::sort(files.begin(), files.end());
        // Read by name after the listing, as a window does: the folder may
        // have been replaced in between, by one of either key.
        YKConfig::XmlFileReader reader("SN1");
        std::string serial;
        const bool read = reader.ReadXmlFile(YKConfig::SERIAL_ABILITY, serial);
        if (files != kWholeFiles) {
            faults.push_back("a folder of " + std::to_string(files.size()) + " documents under the mark " +
                             record.GetAttribute());
        } else if (read && serial != "<Serial>even</Serial>" && serial != "<Serial>odd</Serial>") {
            faults.push_back("a document read as \"" + serial + "\"");
        } else {
            wholeUnder.push_back(record.GetAttribute());
        }
    }
    writer.join();
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Reads that never met the folder while it was rewritten would show
    // nothing. The writer ends under "odd", so only an "odd" folder read
    // before an "even" one was surely met while it ran.
    const auto lastEven = std::find(wholeUnder.rbegin(), wholeUnder.rend(), "even");
    const auto evenReads = std::count(wholeUnder.begin(), wholeUnder.end(), "even");
    const auto oddReads = std::count(lastEven, wholeUnder.rend(), "odd");
    EXPECT_GT(evenReads, 0) << "no read met a whole folder under \"even\"";
    EXPECT_GT(oddReads, 0) << "no read met a whole folder under \"odd\" while the writer ran";
    EXPECT_EQ(List(Root()), std::vector<std::string>{"SN1"});
    EXPECT_EQ(List(Root() + "SN1"), WithMark(kWholeFiles, "odd"));
}

using YKConfig::XmlFileAttribute;

// Steps another process's writer at each listing of a folder, for the scope.
class CSteppedListing {
public:
    explicit CSteppedListing(XmlFileAttribute::ListingSeam seam) { XmlFileAttribute::SetListingSeam(std::move(seam)); }
    ~CSteppedListing() { XmlFileAttribute::SetListingSeam(nullptr); }
    CSteppedListing(const CSteppedListing&) = delete;
    CSteppedListing& operator=(const CSteppedListing&) = delete;
};

ino_t NodeOf(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The steps of a whole write in another process, one at a time: a work
// folder made and filled, the device's folder set aside, the work folder put
// in its place, the one set aside emptied and removed.
class COtherWriter {
public:
    explicit COtherWriter(const std::string& root) : m_root(root) {}

    // The number the file system gave the work folder.
    ino_t MakeWorkFolder() {
        m_work = m_root + ".SN1.1." + std::to_string(++m_written) + ".writing";
        EXPECT_EQ(0, ::mkdir(m_work.c_str(), 0777)) << m_work;
        return NodeOf(m_work);
    }
    void FillWorkFolder(const std::string& key) {
        for (const std::string& name : kWholeFiles) {
            EXPECT_TRUE(kelotest::WriteFileBytes(m_work + "/" + name, "<doc/>"));
        }
        EXPECT_TRUE(kelotest::WriteFileBytes(m_work + "/" + key + ".mark", key + "\n"));
    }
    void SetAside() {
        m_aside = m_root + ".SN1.1." + std::to_string(++m_written) + ".replaced";
        EXPECT_EQ(0, std::rename((m_root + "SN1").c_str(), m_aside.c_str()));
    }
    void PlaceWorkFolder() { EXPECT_EQ(0, std::rename(m_work.c_str(), (m_root + "SN1").c_str())); }
    void RemoveFromAside(const std::string& name) { EXPECT_EQ(0, std::remove((m_aside + "/" + name).c_str())); }
    void RemoveAside() { EXPECT_TRUE(QDir(QString::fromStdString(m_aside)).removeRecursively()); }
    // The whole write in one go.
    void Replace(const std::string& key) {
        MakeWorkFolder();
        FillWorkFolder(key);
        SetAside();
        PlaceWorkFolder();
    }

private:
    const std::string m_root;
    std::string m_work;
    std::string m_aside;
    int m_written = 0;
};

// The losing order of a reader that takes the path's inode number for the
// folder's identity: its listing meets the folder set aside and half
// emptied; once it let go, the old folder goes and the writer's next work
// folder, given the freed number, takes the place. Only a file system that
// hands the number out again shows it, so rounds go on until it did.
TEST_F(AbilityCacheTest, AListingOfAFolderReplacedUnderItIsMadeAgainWhateverNumberComesBack) {
    const int kRounds = 200;
    const int kReusedRoundsWanted = 5;
    int rounds = 0;
    int reusedRounds = 0;
    for (; rounds < kRounds && reusedRounds < kReusedRoundsWanted; ++rounds) {
        QDir(QString::fromStdString(Root())).removeRecursively();
        MakeFolder("SN1", WithMark(kWholeFiles, "first"));
        const ino_t first = NodeOf(Root() + "SN1");
        COtherWriter writer(Root());
        bool opened = false;
        bool closed = false;
        bool reused = false;
        CSteppedListing stepped([&](XmlFileAttribute::ListingStep step) {
            if (step == XmlFileAttribute::ListingStep::Opened && !opened) {
                opened = true;
                writer.Replace("second");
                writer.RemoveFromAside(kWholeFiles.front());
            } else if (step == XmlFileAttribute::ListingStep::Closed && !closed) {
                closed = true;
                writer.RemoveAside();
                reused = writer.MakeWorkFolder() == first;
                writer.FillWorkFolder("third");
                writer.SetAside();
                writer.PlaceWorkFolder();
                writer.RemoveAside();
            }
        });
        XmlFileAttribute record;
        const bool whole = record.Init("SN1");
        std::vector<std::string> files;
        record.GetAllFile(files);
        std::sort(files.begin(), files.end());
        ASSERT_TRUE(closed);
        EXPECT_TRUE(whole) << "round " << rounds;
        EXPECT_EQ(record.GetAttribute(), "third") << "round " << rounds << (reused ? ", number reused" : "");
        EXPECT_EQ(files, kWholeFiles) << "round " << rounds << (reused ? ", number reused" : "");
        reusedRounds += reused ? 1 : 0;
        if (HasFailure()) {
            break;
        }
    }
    RecordProperty("RoundsWithTheNumberReused", std::to_string(reusedRounds) + " of " + std::to_string(rounds));
    if (reusedRounds == 0) {
        GTEST_SKIP() << "the file system gave no new folder the number of the one removed just before it in " << rounds
                     << " rounds; the order that needs it cannot be made here";
    }
}

TEST_F(AbilityCacheTest, AFolderReplacedUnderEveryListingReadsAsAbsent) {
    const struct {
        const char* what;
        int replacements;  // under the first listings
        bool whole;
    } rows[] = {
        {"replaced under the first listing", 1, true},
        {"replaced under every listing", std::numeric_limits<int>::max(), false},
    };
    for (const auto& row : rows) {
        QDir(QString::fromStdString(Root())).removeRecursively();
        MakeFolder("SN1", WithMark(kWholeFiles, "key0"));
        COtherWriter writer(Root());
        int replaced = 0;
        bool setAside = false;
        CSteppedListing stepped([&](XmlFileAttribute::ListingStep step) {
            // The folder set aside stays whole while it is listed.
            if (step == XmlFileAttribute::ListingStep::Opened && replaced < row.replacements) {
                writer.Replace("key" + std::to_string(++replaced));
                setAside = true;
            } else if (step == XmlFileAttribute::ListingStep::Closed && setAside) {
                writer.RemoveAside();
                setAside = false;
            }
        });
        XmlFileAttribute record;
        EXPECT_EQ(record.Init("SN1"), row.whole) << row.what;
        std::vector<std::string> files;
        record.GetAllFile(files);
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, row.whole ? kWholeFiles : std::vector<std::string>{}) << row.what;
        EXPECT_EQ(record.GetAttribute(), row.whole ? "key" + std::to_string(replaced) : "") << row.what;
    }
}

// What a reader of another process made of a folder it held open while a
// removal in this process emptied it.
struct ListedDuringRemoval {
    // The removal had taken a document, with the folder's mark still in
    // place, when the listing went on.
    bool met = false;
    bool whole = false;  // what Init said
    std::string key;
    std::vector<std::string> files;  // sorted
};

bool HoldsAMark(const std::string& folder) {
    return !QDir(QString::fromStdString(folder)).entryList({"*.mark"}, QDir::Files | QDir::Hidden).isEmpty();
}

// The reader holds the folder from its first listing's start; `removal`
// then runs on a thread of its own and is stopped right after the first
// document it takes while the mark still stands, until that listing let go.
ListedDuringRemoval ListDuringRemoval(const std::string& serial, const std::function<void()>& removal) {
    const auto kHangGuard = std::chrono::seconds(60);
    std::mutex mutex;
    std::condition_variable changed;
    bool stopped = false;
    bool ended = false;
    bool goOn = false;
    ListedDuringRemoval listed;
    std::thread remover;
    const auto release = [&] {
        {
            std::lock_guard<std::mutex> lock(mutex);
            goOn = true;
        }
        changed.notify_all();
        if (remover.joinable()) {
            remover.join();
        }
    };
    YKConfig::SetRemovalSeam([&](const std::string& entry) {
        std::unique_lock<std::mutex> lock(mutex);
        const std::string folder = entry.substr(0, entry.rfind('/'));
        if (stopped || entry.size() < 5 || entry.compare(entry.size() - 5, 5, ".mark") == 0 || !HoldsAMark(folder)) {
            return;
        }
        stopped = true;
        changed.notify_all();
        changed.wait_for(lock, kHangGuard, [&] { return goOn; });
    });
    bool opened = false;
    bool closed = false;
    {
        CSteppedListing stepped([&](XmlFileAttribute::ListingStep step) {
            if (step == XmlFileAttribute::ListingStep::Opened && !opened) {
                opened = true;
                remover = std::thread([&] {
                    removal();
                    std::lock_guard<std::mutex> lock(mutex);
                    ended = true;
                    changed.notify_all();
                });
                std::unique_lock<std::mutex> lock(mutex);
                EXPECT_TRUE(changed.wait_for(lock, kHangGuard, [&] { return stopped || ended; }))
                    << "the removal neither took a document nor ended";
                listed.met = stopped && !ended;
            } else if (step == XmlFileAttribute::ListingStep::Closed && !closed) {
                closed = true;
                release();
            }
        });
        XmlFileAttribute record;
        listed.whole = record.Init(serial);
        listed.key = record.GetAttribute();
        record.GetAllFile(listed.files);
        std::sort(listed.files.begin(), listed.files.end());
    }
    release();
    YKConfig::SetRemovalSeam(nullptr);
    EXPECT_TRUE(opened) << serial << " was not there to be listed";
    return listed;
}

// The index evicting the oldest folder, and a writer of another key making
// way for its own, each empty a folder that another process is listing: it
// must find that folder whole or absent, never a mark over part of its
// documents, which it would index as whole. A file system that lists the
// mark first empties it before any document, so rounds go on over folders
// of other keys until one was met with its mark in place.
TEST_F(AbilityCacheTest, AFolderTakenAwayWhileAnotherProcessListsItIsFoundWholeOrAbsent) {
    const int kRounds = 8;
    YKConfig::XmlFileManager index;
    ASSERT_EQ(index.Count(), 0u);
    // Added in the order made, so the first folders go first, one a round.
    for (std::size_t i = 0; i < YKConfig::XmlFileManager::kMaxRecords; ++i) {
        const std::string serial = "SN" + std::to_string(i);
        const std::string key = "k" + std::to_string(i);
        MakeFolder(serial,
                   i < kRounds ? WithMark(kWholeFiles, key) : std::vector<std::string>{key + ".mark", "Raid.xml"});
        auto record = std::make_unique<XmlFileAttribute>();
        ASSERT_TRUE(record->Init(serial));
        ASSERT_TRUE(index.AddFileAttri(record.release()));
    }

    struct Round {
        std::string serial;
        std::string key;     // of the folder listed
        std::string newKey;  // a key it may be found whole under, with one document
        std::function<void()> removal;
        std::vector<std::string> left;  // the folder afterwards; none: absent
    };
    const struct {
        const char* what;
        std::function<Round(int)> prepare;
    } rows[] = {
        {"evicted from the full index",
         [&](int round) {
             const std::string serial = "NEW" + std::to_string(round);
             MakeFolder(serial, {"n.mark", "Raid.xml"});
             auto record = std::make_shared<std::unique_ptr<XmlFileAttribute>>(std::make_unique<XmlFileAttribute>());
             EXPECT_TRUE((*record)->Init(serial));
             return Round{"SN" + std::to_string(round),
                          "k" + std::to_string(round),
                          "",
                          [&index, record] { EXPECT_TRUE(index.AddFileAttri(record->release())); },
                          {}};
         }},
        {"replaced by a writer of another key",
         [&](int round) {
             QDir(QString::fromStdString(Root() + "W")).removeRecursively();
             MakeFolder("W", WithMark(kWholeFiles, "old" + std::to_string(round)));
             const std::string newKey = "new" + std::to_string(round);
             return Round{"W",
                          "old" + std::to_string(round),
                          newKey,
                          [newKey] {
                              YKConfig::XmlFileRecoder writer("W", newKey);
                              EXPECT_TRUE(writer.CreateFile(YKConfig::SERIAL_ABILITY, "<Serial/>"));
                          },
                          {"Serial.xml", newKey + ".mark"}};
         }},
    };
    for (const auto& row : rows) {
        int met = 0;
        for (int round = 0; round < kRounds && met == 0; ++round) {
            const Round r = row.prepare(round);
            const ListedDuringRemoval listed = ListDuringRemoval(r.serial, r.removal);
            met += listed.met ? 1 : 0;
            const bool foundWhole =
                (listed.key == r.key && listed.files == kWholeFiles) ||
                (!r.newKey.empty() && listed.key == r.newKey && listed.files == std::vector<std::string>{"Serial.xml"});
            EXPECT_TRUE(!listed.whole || foundWhole)
                << row.what << ", round " << round << ": indexed as whole with " << listed.files.size() << " of "
                << kWholeFiles.size() << " documents under the mark " << listed.key;
            if (r.left.empty()) {
                EXPECT_FALSE(Exists(Root() + r.serial)) << row.what;
            } else {
                EXPECT_EQ(List(Root() + r.serial), r.left) << row.what;
            }
            // Nothing set aside is left behind.
            for (const std::string& name : List(Root())) {
                EXPECT_NE(name.front(), '.') << row.what << ": " << name;
            }
        }
        EXPECT_GT(met, 0) << row.what << ": no round took a document while the mark stood";
    }
    EXPECT_EQ(index.Count(), YKConfig::XmlFileManager::kMaxRecords);
    EXPECT_FALSE(index.DirRecorded("SN0", "k0"));
    EXPECT_TRUE(index.DirRecorded("NEW0", "n"));
}

}  // namespace
}  // namespace abilitycache
