// The program's build of the device-text helper, on the two-byte device
// code page the client configuration chooses by default.
#include "DeviceFieldTextCases.h"

#include "Public/ClientConfigMgr.h"
#include "Public/CSingleton.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "TestDir.h"

#include <QTextCodec>

namespace {

ClientConfigMgr* FieldTextConfig() { return Kelo7310::CSingleton<ClientConfigMgr>::Instance(); }

class DeviceFieldTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            kelotest::WriteFileBytes(m_dir.File("Setup.xml"),
                                     "<?xml version=\"1.0\"?>\n<Setup>\n  <LogLevel><Value>3</Value></LogLevel>\n"
                                     "</Setup>\n"));
        FieldTextConfig()->Clear();
        ASSERT_TRUE(FieldTextConfig()->LoadConfigXml(QString::fromStdString(m_dir.File("Setup.xml"))));
        ASSERT_EQ(QTextCodec::codecForName("GBK"), FieldTextConfig()->GetDeviceCodec());
    }
    void TearDown() override { FieldTextConfig()->Clear(); }
    kelotest::TestDir m_dir;
};

TEST_F(DeviceFieldTextTest, FieldsReadAndStoredWithinTheirWidth) {
    using Field = char[16];
    kelotest::CheckDeviceFieldTexts(
        [](const Field& field) { return qKelo7310::DeviceFieldText(field, true); },
        [](Field& field, const QString& text) { return qKelo7310::StoreDeviceField(field, text, true); },
        [](const QString& text) { return qKelo7310::ConvertFromUnicodeQString(text, true); });
}

}  // namespace
