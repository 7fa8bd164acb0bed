#include "Public/ClientConfig.h"
#include "Public/ClientConfigMgr.h"
#include "Public/CProgramProvider.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "TestDir.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

ClientConfigMgr* GuiCodecConfig() { return Kelo7310::CSingleton<ClientConfigMgr>::Instance(); }

// Loads a "Setup.xml" whose Translator element holds `translator`; nullptr
// leaves the element out, "<none>" gives it no Value element.
void GuiCodecLoadSetup(const kelotest::TestDir& dir, const char* translator) {
    std::string xml = "<?xml version=\"1.0\"?>\n<Setup>\n";
    if (translator != nullptr) {
        if (std::string(translator) == "<none>") {
            xml += "  <Translator/>\n";
        } else {
            xml += std::string("  <Translator><Value>") + translator + "</Value></Translator>\n";
        }
    }
    xml += "  <LogLevel><Value>3</Value></LogLevel>\n</Setup>\n";
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("Setup.xml"), xml));
    GuiCodecConfig()->Clear();
    ASSERT_TRUE(GuiCodecConfig()->LoadConfigXml(QString::fromStdString(dir.File("Setup.xml"))));
}

class GuiTextCodecTest : public ::testing::Test {
protected:
    void TearDown() override { GuiCodecConfig()->Clear(); }
    kelotest::TestDir m_dir;
};

const char kGuiCodecGbkA[] = "\xB0\xA1";  // one character in GBK, U+554A

TEST(GuiTextCodecProviderTest, TheProgramProviderIsInstalledAtStart) {
    const Kelo7310::CVariantProvider& provider = Kelo7310::CVariantProvider::Get();
    EXPECT_NE(dynamic_cast<const CProgramProvider*>(&provider), nullptr);
    EXPECT_EQ(provider.GetLocaleCodec(), GuiCodecConfig()->GetLocaleCodec());
}

TEST_F(GuiTextCodecTest, TranslatorSettingChoosesTheDeviceCodec) {
    const struct {
        const char* translator;
        bool gbk;
    } rows[] = {
        {nullptr, true}, {"<none>", true}, {"0", true},   {"1", true},
        {"abc", true},   {"2", false},     {"11", false}, {"-1", false},  // negative compares as unsigned
    };
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.translator == nullptr ? "missing" : row.translator);
        GuiCodecLoadSetup(m_dir, row.translator);

        const QString device = qKelo7310::ConvertToUnicode(kGuiCodecGbkA, true);
        const QString local = qKelo7310::ConvertToUnicode(kGuiCodecGbkA, false);
        EXPECT_EQ(local, GuiCodecConfig()->GetLocaleCodec()->toUnicode(kGuiCodecGbkA));
        if (row.gbk) {
            EXPECT_EQ(GuiCodecConfig()->GetDeviceCodec(), gbk);
            EXPECT_EQ(device, QString(QChar(0x554A)));
            EXPECT_NE(device, local);
        } else {
            EXPECT_EQ(GuiCodecConfig()->GetDeviceCodec(), GuiCodecConfig()->GetLocaleCodec());
            EXPECT_EQ(device, local);
        }
    }
}

TEST_F(GuiTextCodecTest, EncodingsAgreeAndRoundTrip) {
    GuiCodecLoadSetup(m_dir, "0");
    const QString text = QString::fromUtf8("Gate \xe5\x95\x8a 7");
    for (bool device : {true, false}) {
        SCOPED_TRACE(device ? "device" : "locale");
        const std::string bytes = qKelo7310::ConvertFromUnicodeQString(text, device);
        const QByteArray array = qKelo7310::ConvertFromUnicodeByteArray(text, device);
        EXPECT_EQ(bytes, array.toStdString());
        EXPECT_EQ(qKelo7310::ConvertToUnicode(bytes.c_str(), device), text);
    }
    EXPECT_EQ(qKelo7310::ConvertFromUnicodeQString(QString(QChar(0x554A)), true), kGuiCodecGbkA);
    EXPECT_EQ(qKelo7310::ConvertFromUnicodeQString(QString(QChar(0x554A)), false), "\xe5\x95\x8a");
}

TEST_F(GuiTextCodecTest, ConvertToUnicodeStopsAtTheFirstZero) {
    const char text[] = "ab\0cd";
    EXPECT_EQ(qKelo7310::ConvertToUnicode(text, false), QStringLiteral("ab"));
    EXPECT_TRUE(qKelo7310::ConvertToUnicode(nullptr, true).isEmpty());
}

TEST(GuiTextCodecParseGbkTest, FindsADoubleBytePair) {
    const struct {
        const char* bytes;
        bool gbk;
    } rows[] = {
        {"", false},
        {"plain ASCII text", false},
        {"\x41\xC4\xE3", true},
        {"\x41\xC4", false},  // a lead byte at the end starts no pair
        {"\x81\x3F", false},  // trail below 0x40
        {"\xB0\xA1", true},
        {"\x81\x40", true},
        {"\xFE\xFE", true},
        {"\xFF\x40", false},  // 0xFF leads nothing
        {"\x80\x40", false},
        {"\x81\xFF", false},
        {"ab\x81 c\xB0", false},
        {"\xe5\x95\x8a", true},  // UTF-8 passes too: it tells 8-bit from ASCII
    };
    for (const auto& row : rows) {
        EXPECT_EQ(qKelo7310::ParseGBK(row.bytes), row.gbk) << QByteArray(row.bytes).toHex().toStdString();
    }
    EXPECT_FALSE(qKelo7310::ParseGBK(nullptr));
}

TEST(GuiTextCodecGuiStateTest, InitReplacesTheGuiCodecAndLocale) {
    QTextCodec* const loaded = qKelo7310::GetGuiTextCodec();
    EXPECT_NE(loaded, nullptr);
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    qKelo7310::InitGuiTextCodec(gbk);
    EXPECT_EQ(qKelo7310::GetGuiTextCodec(), gbk);
    qKelo7310::InitGuiTextCodec(loaded);

    const QLocale before = qKelo7310::GetGuiLocale();
    qKelo7310::InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(qKelo7310::GetGuiLocale().language(), QLocale::German);
    qKelo7310::InitGuiLocale(before);
}

}  // namespace
