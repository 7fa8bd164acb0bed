#ifndef YK_CONFIG_FRAME_CLIBRARYPROVIDER_H
#define YK_CONFIG_FRAME_CLIBRARYPROVIDER_H

#include "Public/Base/CWidgetProvider.h"

namespace YKConfig {

// The library's answers to what the code it shares with the program needs:
// the settings manager's codec for every text, the application's folder, and
// no customisation; and what the widget library needs of the library's own
// classes: the settings' window size, icon and locale, the error store, the library's style
// and style sheet file, and its file chooser. Installed when the library is
// loaded, so the shared helpers are ready before the host makes its first
// call.
class CLibraryProvider : public CWidgetProvider {
public:
    QTextCodec* GetLocaleCodec() const override;
    QTextCodec* GetDeviceCodec() const override;
    QString GetTargetFolder() const override;
    std::optional<QByteArray> GetCustomText(CustomText which) const override;
    void WriteErrorLog(const std::string& text) const override;

    std::optional<QSize> GetWindowSize() const override;
    QIcon GetWindowIcon() const override;
    std::optional<QLocale> GetWidgetLocale() const override;
    std::optional<QLocale> GetLanguageLocale() const override;
    void SetLastError(int kind, int code) const override;
    QStyle* CreateWidgetStyle() const override;
    QString GetStyleSheetPath() const override;
    QStringList ChooseFiles(FileChoice choice, QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter, const QString& proposedName,
                            QFileDialog::Options options) const override;

    static void Install();
};

}  // namespace YKConfig

#endif
