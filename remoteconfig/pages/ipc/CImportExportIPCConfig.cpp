#include "ipc/CImportExportIPCConfig.h"

#include "Public/CModalSeam.h"

namespace YKConfig {

CImportExportIPCConfig::CImportExportIPCConfig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, false, false, false, true) {
    SetShowCloseBtn(true);
}

int CImportExportIPCConfig::Run() { return CModalSeam::ExecDialog(*this); }

}  // namespace YKConfig
