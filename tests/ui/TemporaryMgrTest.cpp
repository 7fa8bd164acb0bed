#include "Public/CDir.h"
#include "Public/CStoredSecret.h"
#include "Public/CTemporaryMgr.h"
#include "TestDir.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Every test gets its own settings folder and key file.
class TemporaryMgrTest : public ::testing::Test {
protected:
    TemporaryMgrTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_dir.File("settings")));
        Kelo7310::CStoredSecret::SetKeyFile(m_dir.File("secrets.key"));
        Kelo7310::CStoredSecret::CreateKey();
    }
    ~TemporaryMgrTest() override {
        Kelo7310::CStoredSecret::SetKeyFile(std::string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
    }

    static QSettings Raw() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Temporary", QString()); }

    // All files the store wrote, as one text.
    std::string StoreBytes() const {
        std::string all;
        QDir folder(QString::fromStdString(m_dir.File("settings")));
        for (const QString& name : folder.entryList(QDir::Files)) {
            all += kelotest::ReadFileBytes(folder.filePath(name).toStdString());
        }
        return all;
    }

    kelotest::TestDir m_dir;
};

TEST_F(TemporaryMgrTest, RemembersAcrossInstancesUntilTheLastGoes) {
    auto writer = std::make_unique<CTemporaryMgr>();
    CTemporaryMgr* reader = new CTemporaryMgr;
    // Nothing added yet: the add dialog shows empty fields.
    EXPECT_TRUE(reader->GetValue("Device/UserName", QVariant()).toString().isEmpty());
    EXPECT_TRUE(reader->GetValue("Device/Password", QVariant()).toString().isEmpty());

    writer->SetValue("Device/UserName", "admin");
    writer->SetValue("Device/Password", "Gate#2024");
    writer->SetValue("NVR/UserName", "nvr-op");
    writer->SetValue("NVR/Password", QString::fromUtf8("p\xc3\xa4ss"));
    EXPECT_EQ(reader->GetValue("Device/UserName", QVariant()).toString(), QStringLiteral("admin"));
    EXPECT_EQ(reader->GetValue("Device/Password", QVariant()).toString(), QStringLiteral("Gate#2024"));
    EXPECT_EQ(reader->GetValue("NVR/Password", QVariant()).toString(), QString::fromUtf8("p\xc3\xa4ss"));
    EXPECT_EQ(reader->GetValue("Missing/Key", "fallback").toString(), QStringLiteral("fallback"));

    // A storage server added in between leaves the device's values alone.
    writer->SetValue("NVR/UserName", "other");
    writer->SetValue("NVR/Password", "other-secret");
    EXPECT_EQ(reader->GetValue("Device/UserName", QVariant()).toString(), QStringLiteral("admin"));
    EXPECT_EQ(reader->GetValue("Device/Password", QVariant()).toString(), QStringLiteral("Gate#2024"));

    // A normal end of the program empties the store.
    writer.reset();
    EXPECT_TRUE(Raw().allKeys().isEmpty());
    EXPECT_TRUE(reader->GetValue("Device/UserName", QVariant()).toString().isEmpty());
    delete reader;
}

TEST_F(TemporaryMgrTest, PasswordsAreNotReadableInTheStore) {
    CTemporaryMgr store;
    store.SetValue("Device/UserName", "admin");
    store.SetValue("Device/Password", "Gate#2024");
    store.SetValue("NVR/Password", "Vault-77");
    Raw().sync();

    const std::string bytes = StoreBytes();
    ASSERT_NE(bytes.find("admin"), std::string::npos);  // the file is the one written
    EXPECT_EQ(bytes.find("Gate#2024"), std::string::npos);
    EXPECT_EQ(bytes.find("Vault-77"), std::string::npos);
    for (const char* key : {"Device/Password", "NVR/Password"}) {
        EXPECT_TRUE(Kelo7310::CStoredSecret::IsProtected(Raw().value(key).toString().toStdString())) << key;
    }
    EXPECT_EQ(store.GetValue("NVR/Password", QVariant()).toString(), QStringLiteral("Vault-77"));
}

TEST_F(TemporaryMgrTest, ClearAndLegacyAndForeignValues) {
    CTemporaryMgr store;
    {
        QSettings raw = Raw();
        raw.setValue("Device/Password", "left-in-clear");  // an older run's value
        raw.setValue("NVR/Password", QString::fromStdString(Kelo7310::CStoredSecret::Protect(
                                         "made-with-old-key", "Temporary/NVR/Password")));
    }
    EXPECT_EQ(store.GetValue("Device/Password", QVariant()).toString(), QStringLiteral("left-in-clear"));

    // Another key file: the protected value can no longer be read and shows
    // as an empty password rather than as its stored form.
    Kelo7310::CStoredSecret::SetKeyFile(m_dir.File("other.key"));
    EXPECT_TRUE(store.GetValue("NVR/Password", QVariant()).toString().isEmpty());

    store.Clear();
    EXPECT_TRUE(Raw().allKeys().isEmpty());
}

TEST_F(TemporaryMgrTest, PasswordWithoutAKeyIsDroppedNotStoredInClear) {
    CTemporaryMgr store;
    store.SetValue("Device/UserName", "admin");
    store.SetValue("Device/Password", "older-secret");

    // No key can be read or made where the key file should be.
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("blocker"), "x"));
    Kelo7310::CStoredSecret::SetKeyFile(m_dir.File("blocker/secrets.key"));
    store.SetValue("Device/Password", "Gate#2024");
    Raw().sync();

    EXPECT_EQ(StoreBytes().find("Gate#2024"), std::string::npos);
    // The older password no longer goes with the user name: it is gone too.
    EXPECT_FALSE(Raw().contains("Device/Password"));
    EXPECT_TRUE(store.GetValue("Device/Password", QVariant()).toString().isEmpty());
    EXPECT_EQ(store.GetValue("Device/UserName", QVariant()).toString(), QStringLiteral("admin"));
}

TEST_F(TemporaryMgrTest, AnotherStoreNameKeepsItsOwnValues) {
    CTemporaryMgr store;
    store.SetValue("Device/UserName", "first");
    store.SetOrganizationAppName("TemporaryOther", "App");
    EXPECT_TRUE(store.GetValue("Device/UserName", QVariant()).toString().isEmpty());
    store.SetValue("Device/UserName", "second");
    EXPECT_EQ(Raw().value("Device/UserName").toString(), QStringLiteral("first"));
    store.Clear();
    store.SetOrganizationAppName("Temporary", QString());
}

// Folder creation.
class CDirTest : public ::testing::Test {
protected:
    QString Path(const std::string& relative) const { return QString::fromStdString(m_dir.File(relative)); }
    kelotest::TestDir m_dir;
};

TEST_F(CDirTest, MkPathCreatesTheMissingFolders) {
    ASSERT_TRUE(QDir().mkdir(Path("a")));
    EXPECT_TRUE(CDir::MkPath(Path("a/b/c")));
    EXPECT_TRUE(QFileInfo(Path("a/b/c")).isDir());
    // MkDir opens what it created to everybody; "a" was there already.
    struct stat info;
    ASSERT_EQ(stat(Path("a/b").toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0777u);

    EXPECT_TRUE(CDir::MkPath(Path("x/y/z/")));  // a trailing separator
    EXPECT_TRUE(QFileInfo(Path("x/y/z")).isDir());
    EXPECT_TRUE(CDir::MkPath(Path("a/b/c")));  // all there: nothing to do
}

TEST_F(CDirTest, FirstFailureEndsTheWalk) {
    ASSERT_TRUE(QDir().mkdir(Path("a")));
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("a/file"), "x"));
    EXPECT_FALSE(CDir::MkPath(Path("a/file/b/c")));
    EXPECT_FALSE(QFile::exists(Path("a/file/b")));

    EXPECT_TRUE(CDir::MkDir(Path("fresh")));
    EXPECT_FALSE(CDir::MkDir(Path("fresh")));  // exists already
    EXPECT_FALSE(CDir::MkDir(Path("no/such/parent")));
}

}  // namespace
