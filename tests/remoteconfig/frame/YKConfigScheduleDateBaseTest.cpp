// The library's schedule template file: the defaults it creates, reads and
// writes on the document, and where the file goes when it cannot go beside
// the application.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextCodec>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "FixedTimeZone.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "GetCurExeDir.h"
#include "LocalTimeFields.h"
#include "ScheduleDateBase.h"
#include "TestDir.h"

namespace kelotest {
namespace {

using YKConfig::ScheduleDateBase;
using YKConfig::tagRecordingTimeData;
using YKConfig::tagRecordScheduleData;
using YKConfig::tagRecordScheduleTemplate;

// The text is in the zone in force at the moment of the call, because localtime_r applies it, so a
// FixedTimeZone in scope changes the result. With an offset of one hour, 0 gives "1970-01-01
// 01:00:00". The format makes 19 characters for a four-digit year, well within the buffer.
std::string ClockText(long value) {
    const std::time_t moment = value;
    std::tm parts{};
    localtime_r(&moment, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

using kelotest::FixedTimeZone;

// The user's data folder in a folder of the test's own for one scope: the
// test mode's folder is one for every process of the executable, and a case
// running in another process would meet this one's file there.
class OwnDataHome {
public:
    // Both members are initialised before the body runs, so they hold the environment as it was
    // before qputenv replaces it.
    explicit OwnDataHome(const std::string& folder)
        : m_before(qgetenv("XDG_DATA_HOME")), m_wasSet(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder));
    }
    ~OwnDataHome() {
        // A variable that was set but empty and one that was not set both come back from qgetenv
        // as an empty array. The flag tells them apart, so that an unset variable is removed again
        // and not left behind as an empty one.
        if (m_wasSet) {
            qputenv("XDG_DATA_HOME", m_before);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }
    // A copy would restore the variable a second time, possibly while the original scope is still
    // using its folder.
    OwnDataHome(const OwnDataHome&) = delete;
    OwnDataHome& operator=(const OwnDataHome&) = delete;

private:
    const QByteArray m_before;
    const bool m_wasSet;
};

class ScheduleFileTest : public ::testing::Test {
protected:
    // Open already puts the process folder back; this covers a case that leaves Open by an
    // exception, since the setting is shared by the whole process.
    void TearDown() override { YKConfig::SetCurExeDir(kelotest::ProcessFolder()); }

    // The store as a process with `folder` as its application's folder opens
    // it.
    std::unique_ptr<ScheduleDateBase> Open(const std::string& folder) {
        // The folder is set just for the constructor. Later calls on the store run with the
        // process folder set again, yet the cases expect their changes in the file under m_dir, so
        // the store has to settle its file while it is being built.
        YKConfig::SetCurExeDir(folder);
        auto store = std::make_unique<ScheduleDateBase>();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
        return store;
    }
    std::string FilePath() const { return m_dir.File(ScheduleDateBase::FileName()); }
    // Parses what is on disk, not what the store has in memory. A function that returns a value
    // cannot use ASSERT, so a failed parse is recorded and the caller goes on with whatever the
    // document holds.
    QDomDocument Written() const {
        QDomDocument document;
        EXPECT_TRUE(document.setContent(QByteArray::fromStdString(ReadFileBytes(FilePath()))));
        return document;
    }

    TestDir m_dir;
};

TEST_F(ScheduleFileTest, ANewFileHoldsTheDefaults) {
    auto store = Open(m_dir.Path());
    ASSERT_TRUE(FileExists(FilePath()));
    const QDomDocument written = Written();
    EXPECT_EQ(written.firstChild().nodeName(), QStringLiteral("xml"));
    EXPECT_EQ(written.documentElement().tagName(), QStringLiteral("ScheduleTemplate"));
    // The counts hang together: each of the 66 templates has 8 day records, and 66 * 8 = 528.
    EXPECT_EQ(written.elementsByTagName(QStringLiteral("RecordScheduleTemplate")).count(), 66);
    EXPECT_EQ(written.elementsByTagName(QStringLiteral("RecordScheduleData")).count(), 528);
    EXPECT_EQ(written.elementsByTagName(QStringLiteral("RecordingTimeData")).count(), 112);

    std::vector<tagRecordScheduleTemplate> templates;
    ASSERT_TRUE(store->SelectAllTemplate(templates));
    ASSERT_EQ(templates.size(), 66u);
    EXPECT_EQ(templates[0].No, 1u);
    EXPECT_EQ(templates[65].No, 66u);
    EXPECT_STREQ(templates[10].Name, "");

    std::vector<tagRecordScheduleData> days;
    store->SelectByTemplateNo(days, 5);
    ASSERT_EQ(days.size(), 8u);
    // Day records are numbered through all templates. The four templates before number 5 take 4 *
    // 8 = 32 numbers, so its own run from 33 to 40.
    for (unsigned int d = 0; d < 8; ++d) {
        EXPECT_EQ(days[d].LSH, 33 + d);
        EXPECT_EQ(int(days[d].DayOfWeek), int(d));
        EXPECT_EQ(days[d].TemplateNo, 5u);
    }
    // The vector still holds the eight days of template 5, so this also shows that a query without
    // a match empties its output.
    store->SelectByTemplateNo(days, 67);
    EXPECT_TRUE(days.empty());

    // A day number is (template - 1) * 8 + day + 1. So 9 and 16 are the first and last day of
    // template 2, 361 is the first of template 46 and 464 the last of template 58. Day 25 exists
    // but has no segment, and 529 is one past the last day.
    const struct {
        unsigned int day;
        const char* begin;
        const char* end;
        int type;
    } segments[] = {{1, "00:00:00", "23:59:59", 0},   {9, "08:00:00", "19:59:59", 0},  {16, "08:00:00", "19:59:59", 0},
                    {17, "00:00:00", "23:59:59", 1},  {96, "00:00:00", "23:59:59", 3}, {361, "08:00:00", "19:59:59", 6},
                    {464, "00:00:00", "23:59:59", 1}, {25, nullptr, nullptr, 0},       {529, nullptr, nullptr, 0}};
    std::vector<tagRecordingTimeData> found;
    for (const auto& s : segments) {
        SCOPED_TRACE(s.day);
        store->SelectByScheduleNo(found, s.day);
        // A null begin marks a day without segments. The row for 25 follows one that found a
        // segment, so a vector that was not emptied would show here.
        if (s.begin == nullptr) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        // The file keeps a time of day without a date; on reading, the store places it on 4
        // January 1970, local time.
        EXPECT_EQ(ClockText(found[0].BeginTime), std::string("1970-01-04 ") + s.begin);
        EXPECT_EQ(ClockText(found[0].EndTime), std::string("1970-01-04 ") + s.end);
        EXPECT_EQ(int(found[0].RecordType), s.type);
        EXPECT_EQ(found[0].RecordScheduleLSH, s.day);
        EXPECT_EQ(found[0].LSH, 0u);
    }
}

// The first start of a fresh installation: no file anywhere yet, none is
// opened by an empty name before the new one is written.
TEST_F(ScheduleFileTest, TheFirstStartOpensNoFileByAnEmptyName) {
    // A user's data folder of this test's own, still empty.
    const OwnDataHome dataHome(m_dir.File("data"));
    // Both places must be empty, or the store could find a file and the path under test would not
    // run. The user folder is asked for after dataHome has redirected it.
    ASSERT_FALSE(QFile::exists(ScheduleDateBase::UserFolder()));
    ASSERT_FALSE(QFile::exists(QStringLiteral("./") + QLatin1String(ScheduleDateBase::FileName())));
    // A lambda converts to Qt's plain handler pointer only without captures, so the list has to be
    // static. It then outlives the test body, and clearing it keeps a repeated run from seeing old
    // messages.
    static QStringList warnings;
    warnings.clear();
    // Qt logs a warning when a QFile without a name is opened, so the message log is where such an
    // attempt shows. The handler is process-wide and is put back before the checks.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    auto store = Open(m_dir.Path());
    qInstallMessageHandler(before);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FileExists(FilePath()));
}

TEST_F(ScheduleFileTest, RenamedTemplatesMoveToTheEndAndStillComeBackInOrder) {
    auto store = Open(m_dir.Path());
    ASSERT_TRUE(store->UpdataTemplate(5, QString::fromUtf8("Nachtschicht")));
    ASSERT_TRUE(store->UpdataTemplate(9, QString()));
    // After both renames the file order is 1 to 4, 6 to 8, 10 to 66, then 5 and 9, which puts the
    // two at indexes 64 and 65.
    const QDomNodeList written = Written().elementsByTagName(QStringLiteral("RecordScheduleTemplate"));
    ASSERT_EQ(written.count(), 66);
    EXPECT_EQ(written.at(64).firstChildElement(QStringLiteral("No")).text(), QStringLiteral("5"));
    EXPECT_EQ(written.at(65).firstChildElement(QStringLiteral("No")).text(), QStringLiteral("9"));
    // A null name leaves the Name element without even an empty text node.
    EXPECT_FALSE(written.at(65).firstChildElement(QStringLiteral("Name")).hasChildNodes());

    std::vector<tagRecordScheduleTemplate> templates;
    ASSERT_TRUE(store->SelectAllTemplate(templates));
    ASSERT_EQ(templates.size(), 66u);
    // The order by number comes from the query, since the file no longer has it.
    for (unsigned int i = 0; i < 66; ++i) {
        EXPECT_EQ(templates[i].No, i + 1);
    }
    EXPECT_STREQ(templates[4].Name, "Nachtschicht");
    EXPECT_STREQ(templates[8].Name, "");

    // A name longer than the record holds is cut at a whole character.
    ASSERT_TRUE(store->UpdataTemplate(70, QString(40, QChar(0x00E4))));
    ASSERT_TRUE(store->SelectAllTemplate(templates));
    ASSERT_EQ(templates.size(), 67u) << "an unknown number adds a template";
    // In a UTF-8 locale the 40 letters take 80 bytes, and 64 bytes hold 32 of them. A cut inside a
    // letter would decode to some other last character and fail the comparison below.
    const QString kept = QTextCodec::codecForLocale()->toUnicode(templates[66].Name);
    EXPECT_LE(std::strlen(templates[66].Name), 64u);
    // Without this check an empty name would pass the comparison that follows.
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept, QString(kept.size(), QChar(0x00E4)));
}

TEST_F(ScheduleFileTest, SegmentsKeepTheirTimeOfDayAndTheirOrder) {
    // The zone is fixed because LocalTime, the store and ClockText all go through local time, and
    // the July segment needs a zone with summer time.
    const FixedTimeZone zone("Europe/Berlin");
    auto store = Open(m_dir.Path());
    // Besides the return value, this makes sure that day 300 starts empty; the counts of 114 and
    // later 112 rely on it.
    ASSERT_TRUE(store->DeleteByScheduleLSH(300)) << "a day without segments";

    tagRecordingTimeData evening;
    evening.LSH = 0xFFFFFFFFu;
    evening.BeginTime = LocalTime(2010, 1, 2, 18, 30, 0);
    evening.EndTime = LocalTime(2010, 1, 2, 21, 59, 59);
    evening.RecordType = tagRecordingTimeData::Motion;
    evening.RecordScheduleLSH = 300;
    tagRecordingTimeData summer = evening;
    summer.BeginTime = LocalTime(2010, 7, 15, 6, 15, 0);  // summer time
    // A negative time is written as 00:00:00 and is not converted: in this zone -5 would otherwise
    // read 00:59:55.
    summer.EndTime = -5;
    summer.RecordType = tagRecordingTimeData::Alarm;
    ASSERT_TRUE(store->InsertIntoTimeData(evening));
    ASSERT_TRUE(store->InsertIntoTimeData(summer));
    EXPECT_EQ(evening.LSH, 0xFFFFFFFFu) << "the caller's segment is not changed";

    const QDomNodeList written = Written().elementsByTagName(QStringLiteral("RecordingTimeData"));
    ASSERT_EQ(written.count(), 114);
    const QDomNode last = written.at(113);
    // The unsigned 0xFFFFFFFF is written as a signed number.
    EXPECT_EQ(last.firstChildElement(QStringLiteral("No")).text(), QStringLiteral("-1"));
    EXPECT_EQ(last.firstChildElement(QStringLiteral("BeginTime")).text(), QStringLiteral("06:15:00"));
    EXPECT_EQ(last.firstChildElement(QStringLiteral("EndTime")).text(), QStringLiteral("00:00:00"));
    EXPECT_EQ(last.firstChildElement(QStringLiteral("DataNo")).text(), QStringLiteral("300"));

    std::vector<tagRecordingTimeData> found;
    store->SelectByScheduleNo(found, 300);
    ASSERT_EQ(found.size(), 2u);
    // The evening segment stays ahead of the morning one, so the query does not sort by time.
    EXPECT_EQ(ClockText(found[0].BeginTime), "1970-01-04 18:30:00") << "in the order inserted";
    EXPECT_EQ(ClockText(found[0].EndTime), "1970-01-04 21:59:59");
    // The stored -1 is not handed back; the segment is read with 0 here.
    EXPECT_EQ(found[0].LSH, 0u);
    EXPECT_EQ(found[0].RecordType, tagRecordingTimeData::Motion);
    EXPECT_EQ(ClockText(found[1].BeginTime), "1970-01-04 06:15:00");
    // 06:15 in July is 04:15 UTC, but on 4 January it is 05:15 UTC. The clock reading is kept, not
    // the distance from midnight UTC.
    EXPECT_EQ(found[1].BeginTime, LocalTime(1970, 1, 4, 6, 15, 0));

    ASSERT_TRUE(store->DeleteByScheduleLSH(300));
    store->SelectByScheduleNo(found, 300);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Written().elementsByTagName(QStringLiteral("RecordingTimeData")).count(), 112);
}

TEST_F(ScheduleFileTest, HandEditedFilesAreReadAsTheyStand) {
    // Written before Open, so that the store finds this file and creates no defaults. Its root has
    // another name and there are no Template or Time containers around the records.
    WriteFileBytes(FilePath(),
                   "<Root><ScheduleTemplate/><RecordScheduleData><No>x</No><DayOfWeek>3</DayOfWeek>"
                   "<TemplateNo> 7 </TemplateNo></RecordScheduleData>"
                   "<RecordingTimeData><BeginTime>late</BeginTime><EndTime>7</EndTime><RecordType>q</RecordType>"
                   "<DataNo>4</DataNo></RecordingTimeData></Root>");
    auto store = Open(m_dir.Path());
    std::vector<tagRecordScheduleTemplate> templates;
    EXPECT_FALSE(store->SelectAllTemplate(templates)) << "no Template element";
    std::vector<tagRecordScheduleData> days;
    // The spaces around 7 in the file do not prevent the match, and the unreadable number x is
    // read as 0.
    store->SelectByTemplateNo(days, 7);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].LSH, 0u);
    EXPECT_EQ(int(days[0].DayOfWeek), 3);
    std::vector<tagRecordingTimeData> found;
    store->SelectByScheduleNo(found, 4);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].BeginTime, -1) << "no hours";
    // A lone 7 counts as hours, with minutes and seconds taken as zero.
    EXPECT_EQ(ClockText(found[0].EndTime), "1970-01-04 07:00:00");
    EXPECT_EQ(int(found[0].RecordType), 0);

    // Containers are added below the root element the file has.
    tagRecordingTimeData segment;
    segment.RecordScheduleLSH = 4;
    EXPECT_TRUE(store->InsertIntoTimeData(segment));
    EXPECT_TRUE(store->UpdataTemplate(1, QStringLiteral("One")));
    // The update has created the missing Template container, so the query that failed above now
    // succeeds with the one new entry.
    ASSERT_TRUE(store->SelectAllTemplate(templates));
    EXPECT_EQ(templates.size(), 1u);
    EXPECT_EQ(Written().elementsByTagName(QStringLiteral("Time")).count(), 1);
    EXPECT_TRUE(store->DeleteByScheduleLSH(99));

    WriteFileBytes(FilePath(), "<Other/>");
    auto bare = Open(m_dir.Path());
    // This file has no ScheduleTemplate element, unlike the one above, and each change is refused.
    EXPECT_FALSE(bare->InsertIntoTimeData(segment));
    EXPECT_FALSE(bare->UpdataTemplate(1, QStringLiteral("One")));
    EXPECT_FALSE(bare->DeleteByScheduleLSH(4));
    // Compared byte by byte, because a rewrite with the same content could pass a comparison of
    // parsed documents.
    EXPECT_EQ(ReadFileBytes(FilePath()), "<Other/>");
}

TEST_F(ScheduleFileTest, AMalformedFileIsSetAsideAndReplaced) {
    const std::string broken = "<ScheduleTemplate><Template><RecordScheduleTemplate>";
    WriteFileBytes(FilePath(), broken);
    auto store = Open(m_dir.Path());
    std::vector<tagRecordScheduleTemplate> templates;
    ASSERT_TRUE(store->SelectAllTemplate(templates));
    EXPECT_EQ(templates.size(), 66u);
    const QStringList aside =
        QDir(QString::fromStdString(m_dir.Path())).entryList({QStringLiteral("ScheduleTemplate.xml.bad-*")});
    // The part after "bad-" is not fixed, hence the pattern. Exactly one match means that a single
    // copy was set aside.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFileBytes(m_dir.File(aside.first().toStdString())), broken);
    EXPECT_EQ(Written().elementsByTagName(QStringLiteral("RecordScheduleTemplate")).count(), 66);
}

TEST_F(ScheduleFileTest, WithoutAWritableApplicationFolderTheUserFolderServes) {
    const OwnDataHome dataHome(m_dir.File("data"));
    const QString userFile = ScheduleDateBase::UserFolder() + QStringLiteral("/") + ScheduleDateBase::FileName();
    {
        // The folder "gone" is never created, so no file can be written in it.
        auto store = Open(m_dir.File("gone/"));
        EXPECT_TRUE(QFile::exists(userFile));
        EXPECT_FALSE(FileExists(m_dir.File("gone/ScheduleTemplate.xml")));
        ASSERT_TRUE(store->UpdataTemplate(3, QStringLiteral("Kept")));
    }
    {
        // A later start finds it there.
        auto store = Open(m_dir.File("gone/"));
        std::vector<tagRecordScheduleTemplate> templates;
        ASSERT_TRUE(store->SelectAllTemplate(templates));
        // Index 2 is template 3. The name comes from the first block's store, so its update went
        // to the user's file as well.
        EXPECT_STREQ(templates[2].Name, "Kept");
    }
    {
        // A file beside the application comes first.
        WriteFileBytes(FilePath(), "<ScheduleTemplate><Template/></ScheduleTemplate>");
        auto store = Open(m_dir.Path());
        std::vector<tagRecordScheduleTemplate> templates;
        ASSERT_TRUE(store->SelectAllTemplate(templates));
        // The user's file with its 66 templates still exists, so an empty result can only come
        // from the file beside the application. An empty Template container is a valid, empty list
        // and is not filled with defaults.
        EXPECT_TRUE(templates.empty());
    }
}

}  // namespace
}  // namespace kelotest
