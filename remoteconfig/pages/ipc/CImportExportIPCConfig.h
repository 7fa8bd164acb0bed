#ifndef YK_CONFIG_PAGES_IPC_CIMPORTEXPORTIPCCONFIG_H
#define YK_CONFIG_PAGES_IPC_CIMPORTEXPORTIPCCONFIG_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The import and export of a recorder's IP camera list as a file. The
// caller titles it, hands it the window's hub and runs it modally.
class CImportExportIPCConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CImportExportIPCConfig(QWidget* parent);
    // Runs the dialog through the library's modal seam; its result.
    int Run();
};

}  // namespace YKConfig

#endif
