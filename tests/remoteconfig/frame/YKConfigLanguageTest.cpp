// The library's languages: the table, the translators it loads from the
// build tree's translations folder, and the window locale.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "CMainTreeView.h"
#include "DebugOutputOn.h"
#include "GetCurExeDir.h"
#include "YKRemLanguage.h"
#include "system/AlarmHostUserRules.h"
#include "ipc/CIPCUpgrade.h"
#include "network/CEmailSettingsRules.h"
#include "zonepages/SafetyCabinRules.h"
#include "system/SystemTimeRules.h"

namespace kelotest {
namespace {

// Checks the library's language numbers and texts, and what a loaded translator changes in the
// words shown. LoadTranslator puts one language's translators in force for the whole application,
// and lookups made afterwards, such as page names, rights and Qt's own button captions, come back
// in that language. The order of load and lookup therefore decides what a test sees. That state
// outlives a test, so the fixture unloads it, while the tests with a probe message file of their
// own install and remove that one themselves.
std::string Captured(const std::function<void()>& write) {
    // The object lives until the function returns, so it is in place for the whole of write(),
    // whose trace is then read back from stderr.
    CDebugOutputOn on;
    ::testing::internal::CaptureStderr();
    write();
    return ::testing::internal::GetCapturedStderr();
}

class LanguageTest : public ::testing::Test {
protected:
    // The translations folder is taken from beside the executable, which
    // here is the build tree's program folder.
    void SetUp() override { YKConfig::SetCurExeDir(std::string()); }
    // Runs after a failed ASSERT too, so a language loaded by one test never colours the texts the
    // next one reads. The folder goes back to the one ProcessFolder() names, undoing the empty one
    // from SetUp.
    void TearDown() override {
        UnloadTranslators();
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
    }
};

// The lookup from text to number is exact: case and a leading space count, so "english" and "
// English" both give -1, as does the empty text. The table's key for 16 is "Spainish", and
// "Spanish" finds nothing.
TEST_F(LanguageTest, TextsAndNumbers) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"English", 0},   {"Traditional_Chinese", 11},
                 {"Spainish", 16}, {"Deutsch", 19},
                 {"Turkish", 24},  {"english", -1},
                 {"Spanish", -1},  {"German", -1},
                 {" English", -1}, {"", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeQStrToLanguageType(QString::fromLatin1(c.text)), c.number) << c.text;
        // The unknown texts share -1, so only a text with a number of its own can be checked on
        // the way back.
        if (c.number >= 0) {
            EXPECT_EQ(ChangeLanguageTypeToQStr(c.number), QString::fromLatin1(c.text));
        }
    }
    // Starts as a text that is not null, so the null seen below must have come from the call. 25
    // follows Turkish's 24 and names no language: the caller gets a null text and the reason goes
    // to the trace.
    QString text = QStringLiteral("x");
    const std::string trace = Captured([&] { text = ChangeLanguageTypeToQStr(25); });
    EXPECT_TRUE(text.isNull());
    EXPECT_NE(trace.find("YKRem---Language is not supported."), std::string::npos) << trace;
    EXPECT_TRUE(ChangeLanguageTypeToQStr(-1).isNull());
}

TEST_F(LanguageTest, WindowLocales) {
    QWidget window;
    EXPECT_TRUE(YKConfig::SetWindLocale(&window, 9));
    EXPECT_EQ(window.locale().language(), QLocale::Korean);
    EXPECT_EQ(int(window.locale().country()), 113);
    EXPECT_TRUE(YKConfig::SetWindLocale(&window, 16));
    EXPECT_EQ(window.locale(), QLocale(QLocale::Spanish, QLocale::Spain));

    // A refused number must leave the window as it was, so the Spanish locale set by the last good
    // call is kept for the comparison after 25 and -1 are both turned down.
    const QLocale before = window.locale();
    EXPECT_FALSE(YKConfig::SetWindLocale(&window, 25));
    EXPECT_FALSE(YKConfig::SetWindLocale(&window, -1));
    EXPECT_EQ(window.locale(), before);
    // A null window is answered with false even though 0 is a known language.
    EXPECT_FALSE(YKConfig::SetWindLocale(nullptr, 0));
}

TEST_F(LanguageTest, AnUnknownLanguageLoadsNoTranslator) {
    const QString before = YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("DeviceInfo"));
    // Starts true, so the false checked below can only be LoadTranslator's answer. It is handed
    // -1, which the exact lookup gives for "english".
    bool loaded = true;
    const std::string trace = Captured([&] { loaded = LoadTranslator(ChangeQStrToLanguageType("english")); });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(GetLoadedLanguageType(), -1);
    EXPECT_NE(trace.find("[Error]YK_REM---YKRem---Language is not supported."), std::string::npos) << trace;
    // The failed load must leave page names alone. "Device Information" is the table's English for
    // the key "DeviceInfo" and needs no translator.
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("DeviceInfo")), before);
    EXPECT_EQ(before, QStringLiteral("Device Information"));
}

TEST_F(LanguageTest, GermanTranslatesPageNamesAndQtsOwnTexts) {
    ASSERT_TRUE(LoadTranslator(19));
    EXPECT_EQ(GetLoadedLanguageType(), 19);
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("DeviceInfo")),
              QString::fromUtf8("Geräteinformationen"));
    // "Abbrechen" comes from Qt's own message file, not the library's, so this fails when only the
    // library's half of a language was loaded. Each language gets a new box, so its caption is
    // looked up with that language in force.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    // Back to English on the same translators: Qt speaks its own English.
    ASSERT_TRUE(LoadTranslator(0));
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("DeviceInfo")),
              QStringLiteral("Device Information"));
    QDialogButtonBox english(QDialogButtonBox::Cancel);
    EXPECT_EQ(english.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));

    // With the translators gone, a name falls back to the table's English; for "Motion" that is
    // the same word as the key.
    UnloadTranslators();
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("Motion")), QStringLiteral("Motion"));
}

TEST_F(LanguageTest, AMessageFileOfOurOwnTranslatesAPageName) {
    // The probe is loaded straight from its file and does not pass through LoadTranslator, so the
    // test has to install and remove it itself.
    QTranslator probe;
    ASSERT_TRUE(probe.load(QStringLiteral(KELO_LIBRARY_PROBE_TRANSLATIONS "pagenames_probe.qm")));
    QCoreApplication::installTranslator(&probe);
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("NFS")), QString::fromUtf8("Stockage réseau"));
    // Keys are matched by case: "nfs" is no key and comes back as given, while "NFS" is
    // translated.
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("nfs")), QStringLiteral("nfs"));
    QCoreApplication::removeTranslator(&probe);
    // Checked after the removal, as "NAS" is the table's English for this key and shows only when
    // no translator words it.
    EXPECT_EQ(YKConfig::CMainTreeView::GetDefaultName(QStringLiteral("NFS")), QStringLiteral("NAS"));
}

// A row or result built from a translated piece and a number cannot be
// worded by a language; each is one text, in its page's context, which the
// page's rules share.
TEST_F(LanguageTest, WholeTextsOfThePagesTranslateInTheirPagesContext) {
    QTranslator probe;
    ASSERT_TRUE(probe.load(QStringLiteral(KELO_LIBRARY_PROBE_TRANSLATIONS "wholetexts_probe.qm")));
    QCoreApplication::installTranslator(&probe);
    // The shown texts are made while this table is initialised, so the probe must be installed
    // before it. Moved above the install, the rows would hold the English texts.
    const struct {
        const char* what;
        QString shown;
        const char* translated;
    } cases[] = {
        {"a daylight saving bias row", YKConfig::SystemTimeRules::BiasText(60), "60 Minuten"},
        {"an e-mail receiver row", YKConfig::CEmailSettingsRules::RowTitle(2), "Zweiter Empfänger"},
        {"an upgrade result", YKConfig::CIPCUpgrade::GetUpgradeErrorInfo(1), "Aktualisiert."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromUtf8(c.translated), c.shown) << c.what;
    }
    QCoreApplication::removeTranslator(&probe);
    // Without the probe the same rules give their English: the minutes are followed by "min.", and
    // a receiver's number is padded to two digits, so 3 reads "Receiver03".
    EXPECT_EQ(QStringLiteral("90min."), YKConfig::SystemTimeRules::BiasText(90));
    EXPECT_EQ(QStringLiteral("Receiver03"), YKConfig::CEmailSettingsRules::RowTitle(3));
    // 45 minutes is not among the rows on offer, so the rule gives an empty text instead of making
    // up "45min.".
    EXPECT_EQ(QString(), YKConfig::SystemTimeRules::BiasText(45)) << "a bias without a row";
}

// The panel's keypad permissions and the cabin's option tokens are keys the
// sources keep as the device names them; English gives each its words, and
// no two of them read alike.
TEST_F(LanguageTest, EnglishWordsThePanelsKeysAndTokens) {
    ASSERT_TRUE(LoadTranslator(0));
    // The order here must be that of Permissions(), as the two are compared by index.
    const char* const permissionKeys[] = {
        "danbufang,wubufang,nopanglu",     "danchefang,wuchefang,nopanglu",    "buchefang,wubufangbaogao,nopanglu",
        "danbufang,youbufang,nopanglu",    "danchefang,youchefang,nopanglu",   "buchefang,youbuchefang,nopanglu",
        "danbufang,wubuchefang,yespanglu", "danchefang,wubuchefang,yespanglu", "buchefang,wubuchefang,yespanglu",
        "danbufang,youbufang,yespanglu",   "danchefang,youchefang,yespanglu",  "buchefang,youbuchefang,yespanglu"};
    const auto permissions = YKConfig::AlarmHostUserRules::Permissions();
    // Stops the test on a different count, since the loop uses one index for both lists.
    ASSERT_EQ(permissions.size(), std::size(permissionKeys));
    QSet<QString> shown;
    for (std::size_t i = 0; i < permissions.size(); ++i) {
        // A text equal to its key means that English has no words for it, as an untranslated text
        // is shown as it stands in the source.
        EXPECT_NE(permissions[i].text, QLatin1String(permissionKeys[i])) << permissionKeys[i];
        EXPECT_FALSE(permissions[i].text.isEmpty()) << permissionKeys[i];
        shown.insert(permissions[i].text);
    }
    // The set drops repeats, so its size equals the list's only when no two permissions share a
    // text.
    EXPECT_EQ(shown.size(), int(permissions.size()));
    EXPECT_EQ(permissions[0].text, QStringLiteral("Arm only, without report, no bypass"));

    const std::vector<std::string> modes = {"nobody-doorOpen", "nobody-doorLocked"};
    const std::vector<std::string> sensors = {"infrared-shooting", "curtain-sensor"};
    const struct {
        // Held by reference, so modes and sensors must outlive the table. The options are made
        // from the same tokens and are expected one per token, in the tokens' order.
        const std::vector<std::string>& tokens;
        std::vector<YKConfig::SCabinOption> options;
    } lists[] = {{modes, YKConfig::SafetyCabinRules::WorkModes(modes)},
                 {sensors, YKConfig::SafetyCabinRules::SensorTypes(sensors)}};
    for (const auto& list : lists) {
        ASSERT_EQ(list.options.size(), list.tokens.size());
        for (std::size_t i = 0; i < list.tokens.size(); ++i) {
            EXPECT_NE(list.options[i].text, QString::fromStdString(list.tokens[i])) << list.tokens[i];
            EXPECT_FALSE(list.options[i].text.isEmpty()) << list.tokens[i];
        }
        // Each list has two tokens, so this one comparison covers every pair in it.
        EXPECT_NE(list.options[0].text, list.options[1].text);
    }
}

// The network user dialog's rights are the tokens the panel's user
// capability lists them by; the dialog finds each token's right by their
// one display name. English words every right, and no two alike, so that
// each token still finds its own right and no other.
TEST_F(LanguageTest, EnglishWordsTheNetworkUsersRightsEachItsOwn) {
    ASSERT_TRUE(LoadTranslator(0));
    const struct {
        int number;
        const char* token;
    } rights[] = {{-3, "bypass"},         {-2, "disarm"},      {-1, "arm"},
                  {100, "log"},           {101, "reboot"},     {102, "setConfig"},
                  {103, "getConfig"},     {104, "resume"},     {105, "siren"},
                  {107, "upgrade"},       {108, "alarmout"},   {109, "serialControl"},
                  {110, "getwayControl"}, {111, "voiceTalk"},  {112, "contorlLocalOut"},
                  {113, "diskConfig"},    {114, "formatDisk"}, {115, "sensorControl"},
                  {116, "preview"},       {117, "record"},     {118, "playback"},
                  {119, "PTZControl"}};
    using Rules = YKConfig::AlarmHostUserRules;
    // The count of channels changes one right, so both sides of the limit are run: 0, and 4 for a
    // panel that has some.
    for (const int channels : {0, 4}) {
        SCOPED_TRACE(channels);
        const std::vector<Rules::SRight> names = Rules::RightNames(channels);
        ASSERT_EQ(names.size(), std::size(rights));
        QSet<QString> shown;
        std::vector<std::string> tokens;
        for (const Rules::SRight& name : names) {
            shown.insert(name.name);
        }
        EXPECT_EQ(shown.size(), int(names.size())) << "two rights read alike";
        for (const auto& right : rights) {
            // The PTZ right has two numbers: 119 when there are channels and 106 when there are
            // none. With 0 channels the row for 119 is looked up as 106; the other rows keep their
            // number.
            const int number = right.number == 119 && channels < 1 ? 106 : right.number;
            const auto named = std::find_if(names.begin(), names.end(),
                                            [number](const Rules::SRight& name) { return name.number == number; });
            // Must stop the test here, because the checks below read through the iterator.
            ASSERT_NE(named, names.end()) << right.token;
            EXPECT_NE(named->name, QLatin1String(right.token)) << right.token;
            EXPECT_FALSE(named->name.isEmpty()) << right.token;
            tokens.push_back(right.token);
        }
        // The capability's tokens, last first: each finds its own right.
        std::reverse(tokens.begin(), tokens.end());
        // The result follows the order of names and not that of the tokens: the tokens go in
        // reversed, and the rights still come out as names lists them.
        const std::vector<Rules::SRight> offered = Rules::RightsOfTokens(tokens, names);
        ASSERT_EQ(offered.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(offered[i].number, names[i].number);
            EXPECT_EQ(offered[i].name, names[i].name);
        }
        // Tokens are matched by case. The known ones are "alarmout" and "PTZControl", so these two
        // spellings find no right and are left out.
        EXPECT_TRUE(Rules::RightsOfTokens({"alarmOut", "ptzControl"}, names).empty());
    }
    EXPECT_EQ(Rules::RightNames(0).front().name, QStringLiteral("Bypass zones"));
}

TEST_F(LanguageTest, TheBuildTreeShipsEachLanguagesFilesOnce) {
    const QString folder = QStringLiteral(KELO_SHIPPED_TRANSLATIONS);
    for (int language = 0; language <= YK_REM_LANGUAGE_LAST; ++language) {
        SCOPED_TRACE(ChangeLanguageTypeToQStr(language).toStdString());
        // The last language number is included. Each load takes over from the one before it, and
        // the trace names the language a failed load stopped at.
        ASSERT_TRUE(LoadTranslator(language));
    }
    // Every language has its own file; Qt's where Debian has one, loadable
    // only when its module files stand beside it.
    const struct {
        const char* qt;
        const char* base;
    } qtFiles[] = {
        {"qt_zh_CN", "qtbase_zh_CN"}, {"qt_nl", "qtbase_nl"}, {"qt_cs", "qtbase_cs"}, {"qt_sk", "qtbase_sk"},
        {"qt_fr", "qtbase_fr"},       {"qt_it", "qtbase_it"}, {"qt_ru", "qtbase_ru"}, {"qt_ko", "qtbase_ko"},
        {"qt_zh_TW", "qtbase_zh_TW"}, {"qt_he", "qtbase_he"}, {"qt_bg", "qtbase_bg"}, {"qt_pt", nullptr},
        {"qt_es", "qtbase_es"},       {"qt_pl", "qtbase_pl"}, {"qt_hu", "qtbase_hu"}, {"qt_de", "qtbase_de"},
        {"qt_hr", "qtbase_hr"},       {"qt_fi", "qtbase_fi"}, {"qt_ja", "qtbase_ja"}, {"qt_tr", "qtbase_tr"}};
    for (const auto& file : qtFiles) {
        SCOPED_TRACE(file.qt);
        QTranslator translator;
        EXPECT_TRUE(translator.load(folder + QLatin1String(file.qt) + QStringLiteral(".qm")));
        // Portuguese has no base file in the table, so for it only the load is checked.
        if (file.base != nullptr) {
            EXPECT_TRUE(QFileInfo::exists(folder + QLatin1String(file.base) + QStringLiteral(".qm")));
        }
    }
    // Named as absent so that such a file turning up in the folder is noticed here and the table
    // above can be brought up to date.
    for (const char* none : {"qt_el", "qt_th", "qt_ms", "qt_vi"}) {
        EXPECT_FALSE(QFileInfo::exists(folder + QLatin1String(none) + QStringLiteral(".qm"))) << none;
    }
    // The library's own files are named by language code, not by the table's texts: "de" stands in
    // the file name where the lookup takes "Deutsch".
    for (const char* code : {"en", "zh", "zh_TW", "de", "tr"}) {
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("ostrelle_%1.qm").arg(QLatin1String(code)))) << code;
    }
}

}  // namespace
}  // namespace kelotest
