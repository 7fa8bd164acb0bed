#include "Public/ClientConfigMgr.h"
#include "Public/ClientLanguageProperty.h"
#include "Public/ClientPropertyMgr.h"
#include "Public/GuiUtility.h"
#include "TestDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QTranslator>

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
    // A folder without translations: the tests hold the entries they need.
    ClientPropertyMgr m_languages{QString::fromStdString(m_dir.Path())};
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

// Languages loaded from translation files: tiny ones made for the tests,
// copied under the names the language table looks for.
class LanguageFilesTest : public ClientPropertyMgrTest {
protected:
    void Ship(std::initializer_list<std::pair<const char*, const char*>> files) {
        const QString folder = QString::fromStdString(m_resources.Path()) + QStringLiteral("translations/");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& file : files) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KELO_PROBE_TRANSLATIONS) + QLatin1String(file.second),
                                    folder + QLatin1String(file.first)))
                << file.first;
        }
    }

    std::unique_ptr<ClientPropertyMgr> Load() {
        return std::make_unique<ClientPropertyMgr>(QString::fromStdString(m_resources.Path()));
    }

    static QString Probe(const ClientLanguageProperty* language) {
        return language != nullptr && language->GetTranslator() != nullptr
                   ? language->GetTranslator()->translate("Probe", "language")
                   : QString();
    }

    kelotest::TestDir m_resources;
};

TEST_F(LanguageFilesTest, SettingsChooseAmongTheLanguagesFound) {
    Ship({{"Kelo-7310_en.qm", "probe_en.qm"},
          {"Kelo-7310_zh.qm", "probe_zh.qm"},
          {"qt_zh_CN.qm", "probe_qt.qm"},
          {"Kelo-7310_ko.qm", "probe_ko.qm"}});
    const auto languages = Load();
    struct Row {
        const char* settings;  // none: no "Setup.xml" at all
        int key;
        const char* probe;
    };
    const Row rows[] = {
        {nullptr, 12, "English"},
        {"<Translator><Value>9</Value></Translator><VersionType><Value>1</Value></VersionType>", 9, "Korean"},
        {"<Translator><Value>9</Value></Translator><VersionType><Value>0</Value></VersionType>", 21, "Korean"},
        {"<Translator><Value>21</Value></Translator><VersionType><Value>1</Value></VersionType>", 21, "Korean"},
        {"<Translator><Value>-1</Value></Translator>", 0, "English"},
        {"<Translator><Value>1</Value></Translator><VersionType><Value>1</Value></VersionType>", 1, "Chinese"},
        // No traditional Chinese file: Qt's search takes the simplified one.
        {"<Translator><Value>11</Value></Translator><VersionType><Value>1</Value></VersionType>", 11, "Chinese"},
        // Greek is not there: plain English.
        {"<Translator><Value>2</Value></Translator>", 0, "English"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settings == nullptr ? "no Setup.xml" : row.settings);
        if (row.settings == nullptr) {
            Kelo7310::CSingleton<ClientConfigMgr>::Instance()->Clear();
        } else {
            Settings(row.settings);
        }
        const ClientLanguageProperty* current = languages->GetClientCurLanguageProperty();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->GetKey(), row.key);
        EXPECT_EQ(Probe(current), QLatin1String(row.probe));
        EXPECT_EQ(languages->GetClientCurLanguageKey(), row.key);
        const QImage picture = qKelo7310::QStringCovertPixmap(ClientPropertyMgr::SplashPicture(row.key)).toImage();
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(current->GetSplashPixmap().toImage(), picture);
    }
    EXPECT_EQ(ClientPropertyMgr::SplashPicture(12), QStringLiteral(":images/Loading_bg_English_Tav.png"));
    EXPECT_EQ(ClientPropertyMgr::SplashPicture(1), QStringLiteral(":images/Loading_bg_Chinese.png"));
    EXPECT_EQ(ClientPropertyMgr::SplashPicture(13), QStringLiteral(":images/Loading_bg_Chinese_Tav.png"));
    EXPECT_EQ(ClientPropertyMgr::SplashPicture(9), QStringLiteral(":images/Loading_bg_English.png"));
    EXPECT_TRUE(ClientPropertyMgr::SplashPicture(24).isEmpty());
    // The locale of the row; keys 9 and 21 share it.
    EXPECT_EQ(languages->GetClientLanguageProperty(21)->GetLocale(), QLocale(QLocale::Korean, QLocale::SouthKorea));
    EXPECT_EQ(languages->GetClientLanguageProperty(9)->GetLocale(), QLocale(QLocale::Korean, QLocale::SouthKorea));
}

TEST_F(LanguageFilesTest, SimplifiedChineseNeedsQtsTranslationToo) {
    Ship({{"Kelo-7310_en.qm", "probe_en.qm"}, {"Kelo-7310_zh.qm", "probe_zh.qm"}});
    const auto languages = Load();
    EXPECT_EQ(languages->GetClientLanguageProperty(1), nullptr);
    EXPECT_EQ(languages->GetClientLanguageProperty(13), nullptr);
    // Traditional Chinese has no such need: it has Qt's texts in English.
    ASSERT_NE(languages->GetClientLanguageProperty(11), nullptr);
    EXPECT_TRUE(languages->GetClientLanguageProperty(11)->GetQtTranslator()->isEmpty());
    Settings("<Translator><Value>1</Value></Translator><VersionType><Value>1</Value></VersionType>");
    ASSERT_NE(languages->GetClientCurLanguageProperty(), nullptr);
    EXPECT_EQ(languages->GetClientCurLanguageProperty()->GetKey(), 0);
}

TEST_F(LanguageFilesTest, WithoutEnglishNothingIsCurrentAndStartUpFallsBackToKeyZero) {
    Ship({{"Kelo-7310_ko.qm", "probe_ko.qm"}});
    const auto languages = Load();
    Settings("<Translator><Value>0</Value></Translator>");
    EXPECT_EQ(languages->GetClientCurLanguageProperty(), nullptr);
    EXPECT_EQ(languages->GetClientCurLanguageKey(), 0);
    EXPECT_EQ(languages->GetClientCurSplashPixmap().toImage(),
              qKelo7310::QStringCovertPixmap(QStringLiteral(":images/Loading_bg_English.png")).toImage());
    EXPECT_NE(languages->GetClientLanguageProperty(21), nullptr);
}

TEST_F(LanguageFilesTest, AnEntryDeletesItsTranslatorsAndToleratesThemGone) {
    Ship({{"Kelo-7310_en.qm", "probe_en.qm"}});
    auto languages = Load();
    QPointer<QTranslator> program = languages->GetClientLanguageProperty(0)->GetTranslator();
    QPointer<QTranslator> qt = languages->GetClientLanguageProperty(0)->GetQtTranslator();
    delete languages->GetClientLanguageProperty(12)->GetTranslator();
    EXPECT_EQ(languages->GetClientLanguageProperty(12)->GetTranslator(), nullptr);
    languages.reset();
    EXPECT_TRUE(program.isNull());
    EXPECT_TRUE(qt.isNull());
}

TEST(ShippedTranslationsTest, TheBuildTreeHoldsEveryShippedFile) {
    const QString folder = QStringLiteral(KELO_SHIPPED_TRANSLATIONS);
    QTranslator program;
    EXPECT_TRUE(program.load(folder + QStringLiteral("Kelo-7310_en.qm")));
    for (const char* name :
         {"qt_en_CN", "qt_zh_CN", "qt_du", "qt_cz", "qt_sl", "qt_fr", "qt_it", "qt_ru", "qt_ko", "qt_zh_TW"}) {
        SCOPED_TRACE(name);
        QTranslator qt;
        EXPECT_TRUE(qt.load(folder + QLatin1String(name) + QStringLiteral(".qm")));
    }
    // Slovak, not Slovenian.
    QTranslator slovak;
    ASSERT_TRUE(slovak.load(folder + QStringLiteral("qt_sl.qm")));
    EXPECT_EQ(slovak.translate("QWizard", "Cancel"), QString::fromUtf8("Zru\xc5\xa1i\xc5\xa5"));
    QTranslator dutch;
    ASSERT_TRUE(dutch.load(folder + QStringLiteral("qt_du.qm")));
    EXPECT_EQ(dutch.translate("QWizard", "Cancel"), QStringLiteral("Annuleren"));
}

}  // namespace
