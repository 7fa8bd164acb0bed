#include "CLibraryPageServices.h"

#include "CMatrix.h"
#include "CPageContext.h"
#include "ConfigFileManager.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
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

void CLibraryPageServices::Install() {
    static CLibraryPageServices services;
    CPageContext::InstallLibraryServices(&services);
}

bool CLibraryPageServices::UploadLogo(int login, int channel, tagNET_DVR_LOGO_UPLOAD_DESC& desc, QByteArray& picture) {
    return NET_DVR_UploadLogo(login, static_cast<DWORD>(channel), &desc, picture.data()) != 0;
}

}  // namespace YKConfig
