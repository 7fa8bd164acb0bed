// The library's build of the device-text helper, on the library's settings
// codec.
#include "DeviceFieldTextCases.h"

#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"

namespace {

TEST(YKConfigDeviceFieldTextTest, FieldsReadAndStoredWithinTheirWidth) {
    using Field = char[16];
    kelotest::CheckDeviceFieldTexts(
        [](const Field& field) { return YKConfig::DeviceFieldText(field, true); },
        [](Field& field, const QString& text) { return YKConfig::StoreDeviceField(field, text, true); },
        [](const QString& text) { return YKConfig::ConvertFromUnicodeQString(text, true); });
}

}  // namespace
