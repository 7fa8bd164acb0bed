#include "CLibraryProvider.h"

#include <QCoreApplication>

#include "CFileDialog.h"
#include "CLibraryPageServices.h"
#include "CYKRemErrorCode.h"
#include "CYKStyle.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "YKConfigUtility.h"
#include "YKRemOutputDebug.h"

namespace YKConfig {

namespace {

ConfigFileManager& Settings() { return *CSingleton<ConfigFileManager>::Instance(); }

}  // namespace

QTextCodec* CLibraryProvider::GetLocaleCodec() const { return Settings().GetLocaleCodec(); }

QTextCodec* CLibraryProvider::GetDeviceCodec() const { return Settings().GetDeviceCodec(); }

QString CLibraryProvider::GetTargetFolder() const { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

std::optional<QByteArray> CLibraryProvider::GetCustomText(CustomText) const { return std::nullopt; }

void CLibraryProvider::WriteErrorLog(const std::string& text) const {
    YK_REM_OutputDebug(YK_REM_LOG_ERROR, "%s", text.c_str());
}

std::optional<QSize> CLibraryProvider::GetWindowSize() const {
    return QSize(Settings().GetWndWidth(), Settings().GetWndHeight());
}

QIcon CLibraryProvider::GetWindowIcon() const { return Settings().GetWinIcon(); }

std::optional<QLocale> CLibraryProvider::GetWidgetLocale() const { return Settings().GetConfigLocale(); }

std::optional<QLocale> CLibraryProvider::GetLanguageLocale() const { return Settings().GetConfigLocale(); }

void CLibraryProvider::SetLastError(int kind, int code) const {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(kind, code);
}

QStyle* CLibraryProvider::CreateWidgetStyle() const { return GetYKWinStytle(); }

QString CLibraryProvider::GetStyleSheetPath() const { return GetAvailablePath(QStringLiteral("/qss/YKRemConfig.qss")); }

QStringList CLibraryProvider::ChooseFiles(FileChoice choice, QWidget* parent, const QString& caption,
                                          const QString& folder, const QString& filter, const QString& proposedName,
                                          QFileDialog::Options options) const {
    switch (choice) {
        case FileChoice::SaveFile: {
            const QString name =
                CFileDialog::getSaveFileName(parent, caption, folder, filter, proposedName, nullptr, options);
            return name.isNull() ? QStringList() : QStringList{name};
        }
        case FileChoice::OpenFile: {
            const QString name = CFileDialog::getOpenFileName(parent, caption, folder, filter, nullptr, options);
            return name.isNull() ? QStringList() : QStringList{name};
        }
        case FileChoice::Directory: {
            const QString name = CFileDialog::getExistingDirectory(parent, caption, folder, options);
            return name.isNull() ? QStringList() : QStringList{name};
        }
        case FileChoice::OpenFiles:
            break;
    }
    return CFileDialog::getOpenFileNames(parent, caption, folder, filter, nullptr, options);
}

void CLibraryProvider::Install() {
    static CLibraryProvider provider;
    CVariantProvider::Install(&provider);
    CLibraryPageServices::Install();
}

namespace {

// The library has no start call of its own before the host's first use of a
// shared helper; loading it is its start.
const bool g_libraryProviderInstalled = (CLibraryProvider::Install(), true);

}  // namespace

}  // namespace YKConfig
