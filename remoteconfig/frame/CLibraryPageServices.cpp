#include "CLibraryPageServices.h"

#include "CLibraryStorageSdkCalls.h"
#include "CMatrix.h"
#include "CPageContext.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "preview/CPreviewWndMgr.h"

namespace YKConfig {

namespace {

ConfigFileManager& PageSettings() { return *CSingleton<ConfigFileManager>::Instance(); }

}  // namespace

CPreviewWndMgr* CLibraryPageServices::Previews() { return Singleton<CPreviewWndMgr>::instance(); }

CMatrix* CLibraryPageServices::Matrix() { return Singleton<CMatrix>::instance(); }

QLocale CLibraryPageServices::ConfigLocale() { return PageSettings().GetConfigLocale(); }

QString CLibraryPageServices::DefaultFilePath() { return PageSettings().GetDefaultFilePath(); }

int CLibraryPageServices::ShowOnlyItemCount() {
    QList<YK_REM_TreeItem> items;
    return PageSettings().GetConfigItem(items) ? static_cast<int>(items.size()) : 0;
}

IStorageSdkCalls& CLibraryPageServices::StorageSdk() {
    static CLibraryStorageSdkCalls calls;
    return calls;
}

void CLibraryPageServices::Install() {
    static CLibraryPageServices services;
    CPageContext::InstallLibraryServices(&services);
}

}  // namespace YKConfig
