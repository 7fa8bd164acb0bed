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

long CLibraryPageServices::FindMatrixLog(int login, int mode, unsigned major, unsigned minor,
                                         tagVEDIOPLATLOG* condition, tagNET_DVR_TIME* start, tagNET_DVR_TIME* stop) {
    return NET_DVR_FindDVRLog_Matrix(login, mode, major, minor, condition, start, stop);
}

}  // namespace YKConfig
