// The XML document store that the client's small files go through.
#include "Public/CGenericDS.h"
#include "Public/CXMLManager.h"
#include "TestDir.h"

#include <QDomDocument>
#include <QTextCodec>

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

// Each oddity serves a row of the table below. The comment, the instruction and the loose text
// stand between the elements and must not take an index, A has a comment ahead of its text 7, E
// lies three levels under the root, F holds letters where a number is asked for, and G has no text
// at all.
const char kFixture[] =
    "<?xml version=\"1.0\"?>\n"
    "<Root>\n"
    "  <!-- settings -->\n"
    "  <?note data?>\n"
    "  loose text\n"
    "  <A empty=\"\" number=\"12\" word=\"x\" real=\"2.5\"><!-- first -->7<B/></A>\n"
    "  <C><D><E>deep</E></D></C>\n"
    "  <F>letters</F>\n"
    "  <G/>\n"
    "</Root>\n";

// Tests start with the fixture written to a folder of their own and already parsed into m_root.
// The asserts in SetUp are fatal, so a fixture that cannot be written or parsed ends the test
// before its body runs.
class XmlStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = m_dir.File("fixture.xml");
        ASSERT_TRUE(kelotest::WriteFileBytes(m_path, kFixture));
        ASSERT_TRUE(m_root.LoadXML(Q(m_path)));
    }

    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    kelotest::TestDir m_dir;
    std::string m_path;
    CGenericDS m_root;
};

// The rows share the document loaded in SetUp. They read it without changing it, and the row that
// tries to write does so on a handle without a node, so a new row may go anywhere as long as it
// leaves the document alone.
TEST_F(XmlStoreTest, FixtureTable) {
    struct Row {
        const char* what;
        std::function<void(const CGenericDS& root)> check;
    };
    const Row rows[] = {
        {"only elements count as children",
         [](const CGenericDS& root) {
             EXPECT_EQ(root.GetName(), "Root");
             // A, C, F and G are the four, which puts G at index 3 although more nodes than that
             // stand before it in the file.
             EXPECT_EQ(root.GetNumberOfChildren(), 4);
             EXPECT_EQ(root.GetChild(0).GetName(), "A");
             EXPECT_EQ(root.GetChild(3).GetName(), "G");
         }},
        {"negative and past-the-end indices give null handles",
         [](const CGenericDS& root) {
             EXPECT_TRUE(root.GetChild(-1).isNull());
             EXPECT_TRUE(root.GetChild(4).isNull());
             EXPECT_TRUE(CGenericDS().GetChild(0).isNull());
         }},
        {"the first text child counts, a comment before it skipped",
         [](const CGenericDS& root) {
             int number = 0;
             EXPECT_TRUE(root.GetChild(0).GetValue(number));
             EXPECT_EQ(number, 7);
         }},
        {"a grandchild is found by name",
         [](const CGenericDS& root) {
             // E sits in D, which sits in C, so the lookup has to go below the direct children to
             // find it.
             std::string text;
             EXPECT_TRUE(root.GetChildByName("E").GetValue(text));
             EXPECT_EQ(text, "deep");
             EXPECT_TRUE(root.GetChildByName("Z").isNull());
         }},
        {"an empty attribute leaves an int target alone",
         [](const CGenericDS& root) {
             const CGenericDS a = root.GetChild(0);
             // 99 stands in neither attribute, so finding it unchanged shows that the two failed
             // reads did not write to the target.
             int value = 99;
             EXPECT_FALSE(a.GetAttribute(QStringLiteral("empty"), value));
             EXPECT_FALSE(a.GetAttribute(QStringLiteral("missing"), value));
             EXPECT_EQ(value, 99);
             EXPECT_TRUE(a.GetAttribute(QStringLiteral("number"), value));
             EXPECT_EQ(value, 12);
             // The attribute is there and not empty, so the read succeeds and the letter converts
             // to 0. The return value therefore tells a caller that something was present, not
             // that it was a number.
             EXPECT_TRUE(a.GetAttribute(QStringLiteral("word"), value));
             EXPECT_EQ(value, 0);
             double real = 0;
             EXPECT_TRUE(a.GetAttribute(QStringLiteral("real"), real));
             EXPECT_DOUBLE_EQ(real, 2.5);
             // A string target behaves unlike the int above: the same false result comes with the
             // old text cleared.
             std::string text = "kept?";
             EXPECT_FALSE(a.GetAttribute(QStringLiteral("empty"), text));
             EXPECT_TRUE(text.empty());
         }},
        {"letters read as 0 with success",
         [](const CGenericDS& root) {
             // -5 here and true below differ from the expected results, so 0 and false must have
             // been written by the calls.
             int number = -5;
             EXPECT_TRUE(root.GetChild(2).GetValue(number));
             EXPECT_EQ(number, 0);
             bool flag = true;
             EXPECT_TRUE(root.GetChild(2).GetValue(flag));
             EXPECT_FALSE(flag);
         }},
        {"no text child: the fallbacks and false",
         [](const CGenericDS& root) {
             const CGenericDS g = root.GetChild(3);
             // The starting values all differ from the fallbacks, because a failed GetValue does
             // overwrite its target: 5 becomes -1, true becomes false and "x" becomes empty. This
             // is the opposite of a failed int attribute read.
             int number = 5;
             bool flag = true;
             double real = 5;
             unsigned long big = 5;
             std::string text = "x";
             EXPECT_FALSE(g.GetValue(number));
             EXPECT_FALSE(g.GetValue(flag));
             EXPECT_FALSE(g.GetValue(real));
             EXPECT_FALSE(g.GetValue(big));
             EXPECT_FALSE(g.GetValue(text));
             EXPECT_EQ(number, -1);
             EXPECT_FALSE(flag);
             EXPECT_DOUBLE_EQ(real, -1.0);
             // The fallback -1 wraps to the largest unsigned long, so a test for a negative value
             // cannot detect it.
             EXPECT_EQ(big, static_cast<unsigned long>(-1));
             EXPECT_TRUE(text.empty());
         }},
        {"a null handle answers nothing and changes nothing",
         [](const CGenericDS&) {
             CGenericDS none;
             EXPECT_EQ(none.GetNumberOfChildren(), 0);
             EXPECT_TRUE(none.CreateChild("X").isNull());
             EXPECT_FALSE(none.SetValue("x"));
             EXPECT_FALSE(none.SetAttribute(QStringLiteral("a"), QStringLiteral("b")));
             int number = 3;
             EXPECT_FALSE(none.GetAttribute(QStringLiteral("a"), number));
             EXPECT_EQ(number, 3);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.check(m_root);
    }
}

// A save is not tied to the handle it is called on. m_root was filled from the fixture, yet its
// SaveXML writes Other, because that file was loaded later. Code that works on two files has to
// save the first before it loads the second.
TEST_F(XmlStoreTest, TheStoreHoldsTheLastFileLoaded) {
    const std::string other = m_dir.File("other.xml");
    ASSERT_TRUE(kelotest::WriteFileBytes(other, "<Other><Only>1</Only></Other>"));
    CGenericDS second;
    ASSERT_TRUE(second.LoadXML(Q(other)));
    const std::string saved = m_dir.File("saved.xml");
    ASSERT_TRUE(m_root.SaveXML(Q(saved)));  // through the first file's handle
    CGenericDS reread;
    ASSERT_TRUE(reread.LoadXML(Q(saved)));
    EXPECT_EQ(reread.GetName(), "Other");
    EXPECT_EQ(reread.GetNumberOfChildren(), 1);

    // A file that does not parse leaves an empty document behind, and that is
    // what a save writes.
    const std::string broken = m_dir.File("broken.xml");
    ASSERT_TRUE(kelotest::WriteFileBytes(broken, "<Open><Half>"));
    CGenericDS failed;
    EXPECT_FALSE(failed.LoadXML(Q(broken)));
    EXPECT_TRUE(failed.isNull());
    // The save reports success even through a null handle, and saved.xml, which held Other until
    // now, is replaced by a file that the next load refuses.
    ASSERT_TRUE(failed.SaveXML(Q(saved)));
    EXPECT_FALSE(reread.LoadXML(Q(saved)));
    EXPECT_FALSE(CGenericDS().LoadXML(Q(m_dir.File("missing.xml"))));
}

TEST_F(XmlStoreTest, WrittenFilesAreGb2312AndRoundTripChineseNames) {
    // Spelling the name as escaped bytes keeps the test independent of the encoding of this source
    // file.
    const std::string name = "\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba";  // "camera", UTF-8
    CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Kelo-7310"));
    CGenericDS child = root.CreateChild(name);
    ASSERT_TRUE(child.SetValue(name));
    // If this added a second text instead, the file would hold the name followed by 3, and the int
    // read at the end would give 0 instead of 3.
    ASSERT_TRUE(child.SetValue("3"));  // replaces the text, adds none
    ASSERT_TRUE(child.SetAttribute(QStringLiteral("Name"), QString::fromStdString(name)));
    const std::string path = m_dir.File("written.xml");
    ASSERT_TRUE(root.SaveXML(Q(path)));

    const std::string bytes = kelotest::ReadFileBytes(path);
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";
    // Comparing from byte 0 also shows that nothing, such as a byte order mark, precedes the
    // declaration.
    EXPECT_EQ(bytes.substr(0, declaration.size()), declaration);
    // The raw bytes are searched, not a parsed document, since a parser would decode either
    // encoding and hide which one was written. Qt's own codec supplies the expected bytes.
    const QByteArray gb = QTextCodec::codecForName("GB2312")->fromUnicode(QString::fromStdString(name));
    EXPECT_NE(bytes.find(gb.toStdString()), std::string::npos);
    EXPECT_EQ(bytes.find(name), std::string::npos) << "no UTF-8 in the file";
    // Every element on a line of its own, none indented.
    EXPECT_NE(bytes.find("\n<Kelo-7310>\n<"), std::string::npos);

    CGenericDS reread;
    // Loading has to turn the GB2312 bytes back, so that the element name and the attribute
    // compare equal to the UTF-8 string they were made from.
    ASSERT_TRUE(reread.LoadXML(Q(path)));
    const CGenericDS back = reread.GetChild(0);
    EXPECT_EQ(back.GetName(), name);
    int value = 0;
    EXPECT_TRUE(back.GetValue(value));
    EXPECT_EQ(value, 3);
    std::string attribute;
    EXPECT_TRUE(back.GetAttribute(QStringLiteral("Name"), attribute));
    EXPECT_EQ(attribute, name);
}

}  // namespace
