#include "AbilityCacheFixture.h"
#include "ChildTestRun.h"

#include "TransToAvailablePath.h"
#include "cache/XmlFileAttribute.h"
#include "cache/XmlFileManager.h"
#include "cache/XmlFileReader.h"
#include "cache/XmlFileRecoder.h"

#include <unistd.h>

#include <memory>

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

}  // namespace
}  // namespace abilitycache
