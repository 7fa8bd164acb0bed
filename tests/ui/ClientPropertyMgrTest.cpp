#include "ClientConfigMgr.h"
#include "ClientLanguageProperty.h"
#include "ClientPropertyMgr.h"
#include "TestDir.h"

#include <gtest/gtest.h>

namespace {

// The languages held and the client settings that choose among them.
class ClientPropertyMgrTest : public ::testing::Test {
protected:
    void TearDown() override { Kelo7310::CSingleton<ClientConfigMgr>::Instance()->Clear(); }

    void Settings(const std::string& body) {
        ClientConfigMgr* config = Kelo7310::CSingleton<ClientConfigMgr>::Instance();
        config->Clear();
        const std::string path = m_dir.File("Setup.xml");
        kelotest::WriteFileBytes(path, "<?xml version=\"1.0\"?>\n<Setup>" + body + "</Setup>\n");
        ASSERT_TRUE(config->LoadConfigXml(QString::fromStdString(path)));
    }

    void Hold(std::initializer_list<int> keys) {
        for (int key : keys) {
            auto language = std::make_unique<ClientLanguageProperty>();
            language->SetKey(key);
            m_languages.AddLanguageProperty(std::move(language));
        }
    }

    int CurrentKey() const {
        const ClientLanguageProperty* current = m_languages.GetClientCurLanguageProperty();
        return current == nullptr ? -100 : current->GetKey();
    }

    kelotest::TestDir m_dir;
    ClientPropertyMgr m_languages;
};

TEST_F(ClientPropertyMgrTest, SettingsChooseTheLanguageAndItsEdition) {
    struct Row {
        const char* settings;
        int key;
    };
    const Row rows[] = {
        {"", 12},
        {"<Translator><Value>9</Value></Translator><VersionType><Value>1</Value></VersionType>", 9},
        {"<Translator><Value>9</Value></Translator><VersionType><Value>0</Value></VersionType>", 21},
        {"<Translator><Value>21</Value></Translator><VersionType><Value>1</Value></VersionType>", 21},
        {"<Translator><Value>21</Value></Translator>", 21},
        // Not held, or no language at all: plain English.
        {"<Translator><Value>5</Value></Translator>", 0},
        {"<Translator><Value>-1</Value></Translator>", 0},
        {"<Translator><Value>40</Value></Translator>", 0},
    };
    Hold({0, 9, 12, 21});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settings);
        Settings(row.settings);
        EXPECT_EQ(CurrentKey(), row.key);
    }
}

TEST_F(ClientPropertyMgrTest, NoEnglishMeansNoCurrentLanguage) {
    Hold({3});
    Settings("<Translator><Value>7</Value></Translator>");
    EXPECT_EQ(m_languages.GetClientCurLanguageProperty(), nullptr);
    Settings("<Translator><Value>3</Value></Translator><VersionType><Value>1</Value></VersionType>");
    EXPECT_EQ(CurrentKey(), 3);
}

TEST_F(ClientPropertyMgrTest, AnEntryOfAHeldKeyReplacesIt) {
    auto first = std::make_unique<ClientLanguageProperty>();
    first->SetKey(6);
    first->SetLocale(QLocale(QLocale::French, QLocale::France));
    m_languages.AddLanguageProperty(std::move(first));
    auto second = std::make_unique<ClientLanguageProperty>();
    second->SetKey(6);
    second->SetLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_languages.AddLanguageProperty(std::move(second));
    ASSERT_NE(m_languages.GetClientLanguageProperty(6), nullptr);
    EXPECT_EQ(m_languages.GetClientLanguageProperty(6)->GetLocale().language(), QLocale::Italian);
    m_languages.Clear();
    EXPECT_EQ(m_languages.GetClientLanguageProperty(6), nullptr);
}

}  // namespace
