// The library's variant of the text conversions: its codecs come from the
// library's settings manager through the provider the library installs when
// it is loaded, never from the program's client configuration.
#include "CLibraryProvider.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

#include <QTextCodec>

#include <gtest/gtest.h>

namespace {

TEST(YKConfigGuiTextCodecTest, TheLibraryProviderIsInstalledAtLoad) {
    EXPECT_NE(dynamic_cast<const YKConfig::CLibraryProvider*>(&YKConfig::CVariantProvider::Get()), nullptr);
}

TEST(YKConfigGuiTextCodecTest, DeviceAndLocaleTextsShareTheSettingsCodec) {
    QTextCodec* codec = YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance()->GetLocaleCodec();
    ASSERT_NE(codec, nullptr);
    const char bytes[] = "\xB0\xA1 7";
    for (bool device : {true, false}) {
        SCOPED_TRACE(device ? "device" : "locale");
        EXPECT_EQ(YKConfig::ConvertToUnicode(bytes, device), codec->toUnicode(bytes));
        const QString text = QString::fromUtf8("Gate \xe5\x95\x8a");
        EXPECT_EQ(YKConfig::ConvertFromUnicodeByteArray(text, device), codec->fromUnicode(text));
        EXPECT_EQ(YKConfig::ConvertFromUnicodeQString(text, device), codec->fromUnicode(text).toStdString());
    }
}

}  // namespace
