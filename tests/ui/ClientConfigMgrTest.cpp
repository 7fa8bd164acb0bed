#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "TestDir.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

class ClientConfigMgrTest : public ::testing::Test {
protected:
    bool Load(const std::string& body) {
        const std::string path = m_dir.File("Setup.xml");
        kelotest::WriteFileBytes(path, "<?xml version=\"1.0\"?>\n<Setup>" + body + "</Setup>\n");
        return m_config.LoadConfigXml(QString::fromStdString(path));
    }

    kelotest::TestDir m_dir;
    ClientConfigMgr m_config;
};

TEST_F(ClientConfigMgrTest, MissingFileLeavesTheDefaults) {
    EXPECT_FALSE(m_config.LoadConfigXml(QString::fromStdString(m_dir.File("none.xml"))));
    kelotest::WriteFileBytes(m_dir.File("bad.xml"), "<Setup><Translator>");
    EXPECT_FALSE(m_config.LoadConfigXml(QString::fromStdString(m_dir.File("bad.xml"))));
    EXPECT_EQ(m_config.GetClientConfig(0), nullptr);
    EXPECT_EQ(m_config.GetDBToolName(), QStringLiteral("DerUzeApp"));
    EXPECT_EQ(m_config.GetDeviceCodec(), QTextCodec::codecForName("GBK"));
}

TEST_F(ClientConfigMgrTest, SettingsAreReadByKeyAndTheFirstCounts) {
    ASSERT_TRUE(
        Load("<LogLevel><Value>3</Value></LogLevel>"
             "<LogLevel><Value>5</Value></LogLevel>"
             "<Translator><Other/></Translator>"
             "<Unknown><Value>x</Value></Unknown>"
             "<DBToolName><Value></Value></DBToolName>"));
    ASSERT_NE(m_config.GetClientConfig(1), nullptr);
    EXPECT_EQ(m_config.GetClientConfig(1)->GetValue(), QStringLiteral("3"));
    ASSERT_NE(m_config.GetClientConfig(0), nullptr);
    EXPECT_TRUE(m_config.GetClientConfig(0)->GetValue().isEmpty());
    EXPECT_EQ(m_config.GetDeviceCodec(), QTextCodec::codecForName("GBK"));
    // Present but empty is not missing.
    EXPECT_TRUE(m_config.GetDBToolName().isEmpty());
    EXPECT_EQ(m_config.GetClientConfig(2), nullptr);
    EXPECT_TRUE(m_config.GetKey(7).isNull());
    EXPECT_EQ(m_config.GetClientConfig(7), nullptr);
    EXPECT_EQ(m_config.GetClientConfig(-1), nullptr);

    m_config.Clear();
    EXPECT_EQ(m_config.GetClientConfig(1), nullptr);
    EXPECT_EQ(m_config.GetDBToolName(), QStringLiteral("DerUzeApp"));
}

TEST_F(ClientConfigMgrTest, ValueIsTheFirstDescendantNamedValue) {
    ASSERT_TRUE(
        Load("<Translator><Inner><Value>3</Value></Inner><Value>0</Value></Translator>"
             "<DBToolName><Value><!-- tool -->Tool<b/>X</Value></DBToolName>"));
    EXPECT_EQ(m_config.GetClientConfig(0)->GetValue(), QStringLiteral("3"));
    EXPECT_EQ(m_config.GetDeviceCodec(), m_config.GetLocaleCodec());
    EXPECT_EQ(m_config.GetDBToolName(), QStringLiteral("Tool"));
}

}  // namespace
