/*
 * Exercises the YKConfig helpers for page headings, path lookup and splitting, size texts and
 * drive space, mostly by comparing results with fixed expected texts. The path lookup depends on a
 * process-wide executable folder, so those checks run in a fixture that points it at a temporary
 * folder and sets it again afterwards. The drive space checks compare the helper's figures with
 * what statfs reports for the same volume.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/vfs.h>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "GetCurExeDir.h"
#include "YKConfigUtility.h"

namespace {

using namespace YKConfig;

TEST(YKConfigUtilityTest, PageHeaderHasANoteParagraphOnlyWithANote) {
    const QString plain = CombineInfoToFormatString(QStringLiteral("Network"), QString());
    const QString noted = CombineInfoToFormatString(QStringLiteral("Network"), QStringLiteral("<b>Reboot</b> needed"));
    EXPECT_TRUE(plain.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"")));
    // Both paragraphs open with attributes, so counting "<p " counts paragraphs; a null note must
    // not leave an empty second one.
    EXPECT_EQ(1, plain.count(QStringLiteral("<p ")));
    EXPECT_TRUE(plain.contains(QStringLiteral("margin-top:0px; margin-bottom:0px;")));
    EXPECT_TRUE(plain.contains(QStringLiteral("color:#467735;\">Network</span></p>\n</body></html>")));
    EXPECT_TRUE(plain.endsWith(QStringLiteral("</body></html>")));

    EXPECT_EQ(2, noted.count(QStringLiteral("<p ")));
    EXPECT_TRUE(noted.contains(QStringLiteral("margin-top:6px; margin-bottom:6px;")));
    EXPECT_TRUE(noted.contains(QStringLiteral("\"><b>Reboot</b> needed</span></p>\n</body></html>")))
        << "the note goes in as rich text, after the title";
    EXPECT_LT(noted.indexOf(QStringLiteral(">Network<")), noted.indexOf(QStringLiteral("Reboot")));
}

class YKConfigAvailablePathTest : public ::testing::Test {
protected:
    // The assertion comes first because an invalid temporary folder has no usable path to redirect
    // the lookup to.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        SetCurExeDir(m_dir.path().toStdString());
    }
    // Runs after a failed test body too, so the redirected folder does not leak into later tests.
    void TearDown() override { SetCurExeDir(kelotest::ProcessFolder()); }
    QTemporaryDir m_dir;
};

TEST_F(YKConfigAvailablePathTest, NamesBesideTheExecutableElseTheCurrentFolder) {
    // An empty file is enough, since the lookup asks only whether the path exists.
    QFile file(m_dir.path() + QStringLiteral("/TreeView.XML"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(m_dir.path() + QStringLiteral("/TreeView.XML"), GetAvailablePath(QStringLiteral("TreeView.XML")));
    // Folder, "/" and "/TreeView.XML" join to a double slash, which the file system reads as one,
    // so the file is still found.
    EXPECT_EQ(m_dir.path() + QStringLiteral("//TreeView.XML"), GetAvailablePath(QStringLiteral("/TreeView.XML")))
        << "the name is appended as given";
    // Nothing of this name was made in the folder, so the result is the relative fallback.
    EXPECT_EQ(QStringLiteral("./Missing.xml"), GetAvailablePath(QStringLiteral("Missing.xml")));
    EXPECT_EQ(m_dir.path() + QStringLiteral("/"), GetAvailablePath(QString())) << "the folder itself exists";
}

TEST(YKConfigUtilityTest, FolderPartOfAPath) {
    // The cut is at the last separator of either kind, and that separator is dropped:
    // "/srv\\mixed/clip.mp4" gives "/srv\\mixed", while "/clip.mp4" gives an empty folder, not
    // "/".
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\Export\\Day1\\clip.mp4", "C:\\Export\\Day1"},
        {"/srv/export/clip.mp4", "/srv/export"},
        {"/srv\\mixed/clip.mp4", "/srv\\mixed"},
        {"clip.mp4", ""},
        {"/clip.mp4", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.folder), GetPathWithFileName(QString::fromLatin1(c.path))) << c.path;
    }
}

TEST(YKConfigUtilityTest, SizeStringsGroupThousands) {
    // Zero gives an empty text, not "0". Groups after the first keep their leading zeros, so 1001
    // becomes "1,001" and not "1,1". The last row is the largest 64-bit value.
    const struct {
        unsigned long long number;
        const char* text;
    } cases[] = {
        {0ULL, ""},
        {999ULL, "999"},
        {1000ULL, "1,000"},
        {1001ULL, "1,001"},
        {999999ULL, "999,999"},
        {1000000000ULL, "1,000,000,000"},
        {1234567ULL, "1,234,567"},
        {18446744073709551615ULL, "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, CovertIntToSizeString(c.number).toStdString()) << c.number;
    }
}

TEST(YKConfigUtilityTest, DriveSpaceRefusesNullPointersAndUnreadablePaths) {
    U_LARGE_PART total;
    U_LARGE_PART free;
    // 11 and 22 are markers: finding them again at the end shows that the failed calls wrote to
    // neither output.
    total.QuadPart = 11;
    free.QuadPart = 22;
    EXPECT_EQ(-1, GetLocalDriveSpace(nullptr, &total, &free));
    EXPECT_EQ(-1, GetLocalDriveSpace("/", nullptr, &free));
    EXPECT_EQ(-1, GetLocalDriveSpace("/", &total, nullptr));
    EXPECT_EQ(-1, GetLocalDriveSpace("/no/such/volume/here", &total, &free));
    EXPECT_EQ(11u, total.QuadPart);
    EXPECT_EQ(22u, free.QuadPart);
    EXPECT_TRUE(CommonInformation(COMMON_INFO_NONE, nullptr));
}

// The space check before a transfer must see the volume that receives it,
// not the root volume.
TEST(YKConfigUtilityTest, HardDiskSpaceMeasuresTheTargetVolume) {
    const char* other = "/dev/shm";
    struct statfs direct;
    struct statfs root;
    // If both paths lie on one file system, a measurement of the root would look right, so the
    // test is skipped.
    if (statfs(other, &direct) != 0 || statfs("/", &root) != 0 || direct.f_fsid.__val[0] == root.f_fsid.__val[0]) {
        GTEST_SKIP() << "no second file system at /dev/shm";
    }
    unsigned long long total = 0;
    unsigned long long free = 0;
    ASSERT_TRUE(GetHDSpace(QString::fromLatin1(other), total, free));
    // The cast comes before the multiplication so that the product is formed in 64 bits; 4096
    // times 2,000,000 blocks is already more than 32 bits hold.
    EXPECT_EQ(static_cast<unsigned long long>(direct.f_bsize) * direct.f_blocks, total);
    EXPECT_NE(static_cast<unsigned long long>(root.f_bsize) * root.f_blocks, total);

    unsigned long long below = 0;
    unsigned long long belowFree = 0;
    ASSERT_TRUE(GetHDSpace(QStringLiteral("/dev/shm/not/made/yet"), below, belowFree))
        << "a folder still to be made is measured by its nearest existing parent";
    // Only the totals are compared, since free space may change between the two calls.
    EXPECT_EQ(total, below);
}

}  // namespace
