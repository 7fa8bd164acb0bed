// The library's settings file and the XML editor under it, on fixture files
// in a folder that stands in for the application's.
#include <QCoreApplication>
#include <QDomDocument>
#include <QIODevice>
#include <QLocale>

#include <gtest/gtest.h>

#include "ProcessFolder.h"
#include "ConfigFileEditor.h"
#include "ConfigFileManager.h"
#include "GetCurExeDir.h"
#include "TestDir.h"

namespace kelotest {
namespace {

using YKConfig::ConfigFileEditor;
using YKConfig::ConfigFileManager;

// The name under which ConfigFileManager looks for its file in the folder given to SetCurExeDir.
const char kSettings[] = "YMRemConfig.xml";

// The body is inserted as it stands, so it must already be well-formed XML with its special
// characters escaped.
std::string SettingsWith(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n" + body + "\n</Settings>\n";
}

class SettingsFileTest : public ::testing::Test {
protected:
    // Runs before a test body builds a manager or an editor, as these look for their files in the
    // folder set here.
    void SetUp() override { YKConfig::SetCurExeDir(m_dir.Path()); }
    void TearDown() override {
        // The hook is static and would make writes in later tests fail. It is removed here too
        // because a failed ASSERT can leave the body before the test does so itself.
        ConfigFileEditor::SetWriteHook(nullptr);
        YKConfig::SetCurExeDir(kelotest::ProcessFolder());
    }

    void Write(const std::string& name, const std::string& bytes) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but
        // continues.
        ASSERT_TRUE(WriteFileBytes(m_dir.File(name), bytes));
    }
    std::string Read(const std::string& name) const { return ReadFileBytes(m_dir.File(name)); }

    TestDir m_dir;
};

TEST_F(SettingsFileTest, WithoutAFileTheDefaultsHoldAndNothingIsStored) {
    ConfigFileManager settings;
    EXPECT_EQ(settings.GetLanguageType(), QStringLiteral("English"));
    // The default is the real application folder, not the one given to SetCurExeDir.
    EXPECT_EQ(settings.GetDefaultFilePath(), QCoreApplication::applicationDirPath());
    // True means that the value was acceptable, not that it was kept: the getter still gives the
    // default afterwards.
    EXPECT_TRUE(settings.SetLanguageType(QStringLiteral("Chinese")));
    EXPECT_EQ(settings.GetLanguageType(), QStringLiteral("English")) << "there is no file to keep it";
    EXPECT_TRUE(settings.SetDefaultFilePath(QStringLiteral("/nowhere")));
    EXPECT_TRUE(settings.GetShowItems(0).isEmpty());
    EXPECT_FALSE(FileExists(m_dir.File(kSettings))) << "the library never creates its settings file";
}

TEST_F(SettingsFileTest, LanguageTextsAcceptedStoredAndTurnedIntoLocales) {
    Write(kSettings, SettingsWith("<Language>English</Language>"));
    ConfigFileManager settings;
    const QLocale before = settings.GetConfigLocale();
    EXPECT_EQ(before, QLocale(QLocale::English, QLocale::UnitedStates));

    // The setter takes fewer texts than the stored element may hold: "spanish" is refused here but
    // gives a Spanish locale when it is read from the file.
    for (const char* refused : {"spanish", "portuguese-Brazil", "german", "Klingon", ""}) {
        EXPECT_FALSE(settings.SetLanguageType(QString::fromLatin1(refused))) << refused;
    }
    EXPECT_EQ(settings.GetLanguageType(), QStringLiteral("English"));

    // Stored as given; the locale follows only at the next refresh.
    ASSERT_TRUE(settings.SetLanguageType(QStringLiteral("CHINESE")));
    EXPECT_EQ(settings.GetLanguageType(), QStringLiteral("CHINESE"));
    EXPECT_EQ(settings.GetConfigLocale(), before);
    // The locale is held apart from the language text, so it needs this call to follow the change.
    // The match ignores case, since CHINESE gives the Chinese locale.
    settings.SetConfigLocale();
    EXPECT_EQ(settings.GetConfigLocale(), QLocale(QLocale::Chinese, QLocale::China));
    EXPECT_NE(Read(kSettings).find("<Language>CHINESE</Language>"), std::string::npos);
}

// The locale is worked out while the manager is built, so each row writes its file first and then
// makes a new manager. The spelling "Spainish" is one of the texts the table knows, so it must
// stay as it is.
TEST_F(SettingsFileTest, StoredLanguageGivesTheLocale) {
    const struct {
        const char* stored;
        QLocale::Language language;
        // An int, because one row gives the country as a plain number, which does not convert to
        // the enum by itself.
        int country;
    } cases[] = {
        {"Spainish", QLocale::Spanish, QLocale::Spain},
        {"spanish", QLocale::Spanish, QLocale::Spain},
        {"Deutsch", QLocale::German, QLocale::Germany},
        {"Korean", QLocale::Korean, 113},
        {"Traditional_Chinese", QLocale::Chinese, QLocale::Taiwan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Write(kSettings, SettingsWith(std::string("<Language>") + c.stored + "</Language>"));
        ConfigFileManager settings;
        EXPECT_EQ(settings.GetConfigLocale().language(), c.language);
        EXPECT_EQ(int(settings.GetConfigLocale().country()), c.country);
    }
    // A text outside the table, or none, keeps the default locale.
    for (const char* stored : {"<Language>Klingon</Language>", "<Language/>"}) {
        SCOPED_TRACE(stored);
        Write(kSettings, SettingsWith(stored));
        ConfigFileManager settings;
        // A default-constructed QLocale is the default locale of the process, so an unknown text
        // leads to no fixed language.
        EXPECT_EQ(settings.GetConfigLocale(), QLocale());
    }
}

TEST_F(SettingsFileTest, DefaultFolderIsMadeWhenMissingAndAnEmptyOneCannotBeFilled) {
    const std::string folder = m_dir.File("exports");
    // The spaces around the path check that it is trimmed; otherwise the folder made would have
    // another name.
    Write(kSettings, SettingsWith("<DefaultFilePath>  " + folder + "  </DefaultFilePath>"));
    {
        ConfigFileManager settings;
        EXPECT_EQ(settings.GetDefaultFilePath().toStdString(), folder);
        EXPECT_TRUE(FileExists(folder));
    }

    Write(kSettings, SettingsWith("<DefaultFilePath/>"));
    ConfigFileManager settings;
    EXPECT_EQ(settings.GetDefaultFilePath(), QString());
    // The setter reports success although nothing changes, the same rule that ModifyNode follows
    // for an element without a text node.
    EXPECT_TRUE(settings.SetDefaultFilePath(QStringLiteral("/srv/elsewhere")));
    EXPECT_EQ(settings.GetDefaultFilePath(), QString()) << "an element without text cannot take one";
    // A second manager reads the file afresh, which shows that the path did not reach the disk
    // either.
    ConfigFileManager reread;
    EXPECT_EQ(reread.GetDefaultFilePath(), QString());
}

TEST_F(SettingsFileTest, ARewriteKeepsEverythingElse) {
    // The comment and the Vendor element mean nothing to the settings calls used here, so they
    // show whether a rewrite works on the whole document or just on known elements.
    Write(kSettings,
          SettingsWith(" <!-- kept -->\n <Vendor>\n  <Item>1</Item>\n </Vendor>\n"
                       " <Language>English</Language>\n <DefaultFilePath>/a</DefaultFilePath>\n"
                       " <DeviceDisPlayLists><List> System </List><List>Network</List></DeviceDisPlayLists>"));
    {
        ConfigFileManager settings;
        ASSERT_TRUE(settings.SetLanguageType(QStringLiteral("Deutsch")));
        // The second setter writes the file again and must carry the language set just before.
        ASSERT_TRUE(settings.SetDefaultFilePath(m_dir.File("b").c_str()));
    }
    QDomDocument written;
    ASSERT_TRUE(written.setContent(QByteArray::fromStdString(Read(kSettings))));
    EXPECT_EQ(written.documentElement().tagName(), QStringLiteral("Settings"));
    EXPECT_EQ(written.elementsByTagName(QStringLiteral("Item")).at(0).toElement().text(), QStringLiteral("1"));
    // Searched in the raw bytes, because the element queries above do not see comments.
    EXPECT_NE(Read(kSettings).find("<!-- kept -->"), std::string::npos);
    ConfigFileManager reread;
    EXPECT_EQ(reread.GetLanguageType(), QStringLiteral("Deutsch"));
    EXPECT_EQ(reread.GetDefaultFilePath().toStdString(), m_dir.File("b"));
    // The padded " System " comes back trimmed, and the entries keep their order in the file.
    EXPECT_EQ(reread.GetShowItems(0), (QStringList{QStringLiteral("System"), QStringLiteral("Network")}));
}

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileWhole) {
    const std::string original = SettingsWith("<Language>English</Language><DefaultFilePath>/a</DefaultFilePath>");
    Write(kSettings, original);
    ConfigFileManager settings;
    // The disk fills up half-way through the write.
    ConfigFileEditor::SetWriteHook([](QIODevice& file, const QByteArray& bytes) {
        file.write(bytes.left(bytes.size() / 2));
        return qint64(-1);
    });
    // A failed write is not visible in the return value.
    EXPECT_TRUE(settings.SetLanguageType(QStringLiteral("French")));
    EXPECT_EQ(Read(kSettings), original);
    EXPECT_EQ(settings.GetLanguageType(), QStringLiteral("French")) << "the change stays in memory";

    ConfigFileEditor::SetWriteHook(nullptr);
    // This setter changes just the path, but the file is written from the whole document in
    // memory, so the language that failed to reach the disk goes with it.
    EXPECT_TRUE(settings.SetDefaultFilePath(QStringLiteral("/b")));
    ConfigFileManager reread;
    EXPECT_EQ(reread.GetLanguageType(), QStringLiteral("French")) << "the next write carries it";
}

TEST_F(SettingsFileTest, DisplayListsByType) {
    // All three containers use the same List element, so a query has to stay within its own
    // container. C sits one level deeper, in a Group, and still counts.
    Write(kSettings, SettingsWith("<DeviceDisPlayLists><List>A</List></DeviceDisPlayLists>"
                                  "<AlarmDeviceConfigDisPlayLists><List>B</List><Group><List>C</List></Group>"
                                  "</AlarmDeviceConfigDisPlayLists>"
                                  "<DecoderDisPlayLists><List>D</List></DecoderDisPlayLists>"));
    ConfigFileManager settings;
    // Types 0, 1 and 2 pick the device, alarm and decoder lists; 7 and -1 stand for values outside
    // that range and fall back to the list of type 0.
    const struct {
        int type;
        QStringList texts;
    } cases[] = {{0, {"A"}}, {1, {"B", "C"}}, {2, {"D"}}, {7, {"A"}}, {-1, {"A"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(settings.GetShowItems(c.type), c.texts) << c.type;
    }
}

TEST_F(SettingsFileTest, PageListsOfTheHost) {
    ConfigFileManager settings;
    // The list starts with an entry so that the check below shows it being emptied.
    QList<YK_REM_TreeItem> out{{9, 9}};
    EXPECT_FALSE(settings.GetConfigItem(out));
    EXPECT_TRUE(out.isEmpty());

    const QList<YK_REM_TreeItem> first{{5, 16}, {14, -1}};
    const QList<YK_REM_TreeItem> second{{5, 16}};
    // Second argument 0 adds items to hide, 1 gives the items to show. GetConfigItem returns true
    // when its output is a show-only list and false when it is the hidden one.
    settings.SetConfigItem(first, 0);
    settings.SetConfigItem(second, 0);
    EXPECT_FALSE(settings.GetConfigItem(out));
    // Two items from the first call and one from the second make three, with {5, 16} at both ends.
    ASSERT_EQ(out.size(), 3) << "hidden items add up, duplicates kept";
    EXPECT_EQ(out[2].iNodeID, 5);
    EXPECT_EQ(out[2].iParentID, 16);

    settings.SetConfigItem({{3, 0}}, 1);
    EXPECT_TRUE(settings.GetConfigItem(out));
    // The three hidden items are not mixed into the show-only list.
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].iNodeID, 3);

    settings.SetConfigItem(second, 0);
    EXPECT_FALSE(settings.GetConfigItem(out)) << "hiding ends the show-only list";
    // One item and not four: the items hidden before the show-only list do not return.
    EXPECT_EQ(out.size(), 1);

    settings.ClearConfigItem();
    EXPECT_FALSE(settings.GetConfigItem(out));
    EXPECT_TRUE(out.isEmpty());
}

TEST_F(SettingsFileTest, EditorQueriesAndChanges) {
    Write("edit.xml",
          "<Root><Root>inner</Root><A> one </A><P><A>two</A><Q><A>three</A></Q></P><E/>"
          "<L><I><K>1</K></I><I><K>1</K></I><J><K>1</K></J><I><K>2</K></I></L></Root>");
    ConfigFileEditor editor(QStringLiteral("edit.xml"));
    EXPECT_EQ(editor.GetFilePath().toStdString(), m_dir.File("edit.xml"));

    EXPECT_TRUE(editor.IsNodeExist(QStringLiteral("Root")));
    EXPECT_FALSE(editor.IsNodeExist(QStringLiteral("root")));
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("Root")), QStringList{QStringLiteral("inner")})
        << "never the root itself";
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("A")),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
    // With a parent given, the search covers every depth below it, so the A inside Q is found as
    // well.
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("A"), QStringLiteral("P")),
              (QStringList{QStringLiteral("two"), QStringLiteral("three")}));
    EXPECT_TRUE(editor.GetNodeValuesByNodeName(QStringLiteral("Z"), QStringLiteral("P")).isEmpty());
    // The node list counts the root element too, whereas the query for values above leaves it out.
    EXPECT_EQ(editor.GetNodeListByNodeName(QStringLiteral("Root")).count(), 2);
    // Direct children only: A and Q, without the A inside Q.
    EXPECT_EQ(editor.GetChildNodeListByNodeName(QStringLiteral("P")).count(), 2);

    // An element without a text keeps none, and the call still succeeds.
    EXPECT_TRUE(editor.ModifyNode(QStringLiteral("E"), QStringLiteral("x")));
    // An empty element still gives one entry with an empty text, so the result is not an empty
    // list.
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("E")), QStringList{QString()});
    EXPECT_FALSE(editor.ModifyNode(QStringLiteral("Missing"), QStringLiteral("x")));

    EXPECT_TRUE(editor.AddNode(QStringLiteral("N"), QString(), QStringLiteral("E")));
    // AddNode creates a text node even for a null text, so the new element can take a value
    // through ModifyNode later; CreatElement below makes none for a null text.
    EXPECT_TRUE(editor.GetNodeListByNodeName(QStringLiteral("N")).at(0).firstChild().isText());
    EXPECT_TRUE(editor.AddNode(QStringLiteral("M"), 42, QStringLiteral("E")));
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("M")), QStringList{QStringLiteral("42")});
    EXPECT_FALSE(editor.AddNode(QStringLiteral("N"), QString(), QStringLiteral("Missing")));
    EXPECT_FALSE(editor.CreatElement(QStringLiteral("C"), QString()).hasChildNodes());
    EXPECT_TRUE(editor.CreatElement(QStringLiteral("C"), 0).firstChild().isText());

    // Both adjacent matches go; J has the key but another name.
    EXPECT_TRUE(editor.DelNode(QStringLiteral("I"), QStringLiteral("K"), 1, QStringLiteral("L")));
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("K"), QStringLiteral("L")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // No match still counts as success; a missing parent, as in the next call, does not.
    EXPECT_TRUE(editor.DelNode(QStringLiteral("I"), QStringLiteral("K"), QStringLiteral("7"), QStringLiteral("L")));
    EXPECT_FALSE(editor.DelNode(QStringLiteral("I"), QStringLiteral("K"), 1, QStringLiteral("Missing")));
    EXPECT_TRUE(editor.DelNode(QStringLiteral("A"), QStringLiteral("P")));
    EXPECT_EQ(editor.GetNodeValuesByNodeName(QStringLiteral("A")),
              (QStringList{QStringLiteral("one"), QStringLiteral("three")}))
        << "only children of the parent";

    editor.SaveToFile();
    // A second editor parses the saved file, so M must have reached the disk and not just the
    // first editor's memory.
    ConfigFileEditor reread(QStringLiteral("edit.xml"));
    EXPECT_EQ(reread.GetNodeValuesByNodeName(QStringLiteral("M")), QStringList{QStringLiteral("42")});
}

TEST_F(SettingsFileTest, AnEditorWithoutDocumentDoesNothing) {
    // Open is not closed before Root ends, so the parse fails after some elements have already
    // been seen.
    Write("broken.xml", "<Root><Open></Root>");
    for (const char* name : {"missing.xml", "broken.xml"}) {
        SCOPED_TRACE(name);
        ConfigFileEditor editor(QString::fromLatin1(name));
        EXPECT_FALSE(editor.IsNodeExist(QStringLiteral("Root")));
        EXPECT_FALSE(editor.ModifyNode(QStringLiteral("Root"), QStringLiteral("x")));
        EXPECT_TRUE(editor.GetNodeValuesByNodeName(QStringLiteral("Root")).isEmpty());
    }
    ConfigFileEditor broken(QStringLiteral("broken.xml"));
    // Open does occur in the text, but the part read before the error is not used as a document.
    EXPECT_FALSE(broken.ModifyNode(QStringLiteral("Open"), QStringLiteral("x")));
    // The schedule file is treated differently: a malformed one is moved aside and replaced with
    // defaults.
    EXPECT_EQ(Read("broken.xml"), "<Root><Open></Root>") << "a file that does not parse is left alone";
    EXPECT_FALSE(FileExists(m_dir.File("missing.xml")));
}

}  // namespace
}  // namespace kelotest
