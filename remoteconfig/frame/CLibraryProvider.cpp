#include "CLibraryProvider.h"

#include <QCoreApplication>

#include "ConfigFileManager.h"
#include "Public/CSingleton.h"

namespace YKConfig {

QTextCodec* CLibraryProvider::GetLocaleCodec() const {
    return CSingleton<ConfigFileManager>::Instance()->GetLocaleCodec();
}

QTextCodec* CLibraryProvider::GetDeviceCodec() const {
    return CSingleton<ConfigFileManager>::Instance()->GetDeviceCodec();
}

QString CLibraryProvider::GetTargetFolder() const { return QCoreApplication::applicationDirPath() + QLatin1Char('/'); }

std::optional<QByteArray> CLibraryProvider::GetCustomText(CustomText) const { return std::nullopt; }

void CLibraryProvider::Install() {
    static CLibraryProvider provider;
    CVariantProvider::Install(&provider);
}

namespace {

// The library has no start call of its own before the host's first use of a
// shared helper; loading it is its start.
const bool g_libraryProviderInstalled = (CLibraryProvider::Install(), true);

}  // namespace

}  // namespace YKConfig
