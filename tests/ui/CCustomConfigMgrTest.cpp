#include "ProcessFolder.h"
#include "Public/CCustomConfigMgr.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"

#include <gtest/gtest.h>

namespace {

class CCustomConfigMgrTest : public ::testing::Test {
protected:
    CCustomConfigMgrTest() { Kelo7310::SetCurExeDir(m_dir.Path()); }
    ~CCustomConfigMgrTest() override { Kelo7310::SetCurExeDir(kelotest::ProcessFolder()); }

    QString Write(const std::string& body) {
        const std::string path = m_dir.File("CustomizeTool.xml");
        kelotest::WriteFileBytes(path, "<Customize>" + body + "</Customize>");
        return QString::fromStdString(path);
    }

    static std::string B64(const QByteArray& bytes) { return bytes.toBase64().toStdString(); }

    kelotest::TestDir m_dir;
};

TEST_F(CCustomConfigMgrTest, ReadsTheFileBesideTheProgramOnConstruction) {
    Write("<appname>" + B64("Brand") + "</appname>");
    CCustomConfigMgr config;
    EXPECT_EQ(config.GetCustomValue(CCustomConfigMgr::AppName).toByteArray(), QByteArray("Brand"));
    EXPECT_TRUE(config.GetCustomValue(CCustomConfigMgr::Version).isNull());
}

TEST_F(CCustomConfigMgrTest, ValuesThatDoNotCount) {
    CCustomConfigMgr config;  // no file yet
    EXPECT_TRUE(config.GetCustomValue(CCustomConfigMgr::AppName).isNull());
    EXPECT_FALSE(config.LoadCustomXml(QString::fromStdString(m_dir.File("missing.xml"))));

    ASSERT_TRUE(config.LoadCustomXml(Write("<appname>" + B64("0") +
                                           "</appname>"           // "0": none
                                           "<version></version>"  // empty: none
                                           "<AppName>" +
                                           B64("x") +
                                           "</AppName>"  // wrong case
                                           "<helpdoc><b>" +
                                           B64("y") + "</b></helpdoc>")));
    for (CCustomConfigMgr::CustomKey key :
         {CCustomConfigMgr::AppName, CCustomConfigMgr::Version, CCustomConfigMgr::HelpDoc}) {
        EXPECT_TRUE(config.GetCustomValue(key).isNull()) << key;
    }
    EXPECT_EQ(config.GetCustomKey("AppName"), CCustomConfigMgr::NoKey);
    EXPECT_EQ(config.GetCustomKey("maxroadtrafficdevice"), CCustomConfigMgr::MaxRoadTrafficDevice);
}

TEST_F(CCustomConfigMgrTest, LaterElementWinsAndStrayCharactersAreSkipped) {
    CCustomConfigMgr config;
    ASSERT_TRUE(config.LoadCustomXml(Write("<version>" + B64("v1") +
                                           "</version>"
                                           "<version> dj\n.I=!</version>"  // "v2" with noise
                                           "<maxusers>" +
                                           B64("32") + "</maxusers>")));
    EXPECT_EQ(config.GetCustomValue(CCustomConfigMgr::Version).toByteArray(), QByteArray("v2"));
    EXPECT_EQ(config.GetCustomValue(CCustomConfigMgr::MaxUsers).toByteArray(), QByteArray("32"));
}

TEST_F(CCustomConfigMgrTest, TextInACdataSectionCounts) {
    CCustomConfigMgr config;
    ASSERT_TRUE(config.LoadCustomXml(Write("<appname><!-- brand --><![CDATA[" + B64("Brand") + "]]></appname>")));
    EXPECT_EQ(config.GetCustomValue(CCustomConfigMgr::AppName).toByteArray(), QByteArray("Brand"));
}

}  // namespace
