#ifndef YK_CONFIG_FRAME_CLIBRARYPROVIDER_H
#define YK_CONFIG_FRAME_CLIBRARYPROVIDER_H

#include "Public/Base/CWidgetProvider.h"

namespace YKConfig {

// The library's answers to what the code it shares with the program needs:
// the settings manager's codec for every text, the application's folder, and
// no customisation; and what the widget library needs of the library's own
// classes. Installed when the library is loaded, so the shared helpers are
// ready before the host makes its first call.
class CLibraryProvider : public CWidgetProvider {
public:
    QTextCodec* GetLocaleCodec() const override;
    QTextCodec* GetDeviceCodec() const override;
    QString GetTargetFolder() const override;
    std::optional<QByteArray> GetCustomText(CustomText which) const override;

    static void Install();
};

}  // namespace YKConfig

#endif
