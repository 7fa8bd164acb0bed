#ifndef YK_CONFIG_FRAME_CLIBRARYPAGESERVICES_H
#define YK_CONFIG_FRAME_CLIBRARYPAGESERVICES_H

#include "IPageServices.h"

namespace YKConfig {

// The library's own page services: its live previews, its matrix session
// and its settings file. Installed as the library loads, beside its
// provider.
class CLibraryPageServices : public IPageServices {
public:
    CPreviewWndMgr* Previews() override;
    CMatrix* Matrix() override;
    QLocale ConfigLocale() override;
    QString DefaultFilePath() override;
    int ShowOnlyItemCount() override;

    IStorageSdkCalls& StorageSdk() override;

    static void Install();
};

}  // namespace YKConfig

#endif
