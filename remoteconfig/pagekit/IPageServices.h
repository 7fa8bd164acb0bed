#ifndef YK_CONFIG_PAGEKIT_IPAGESERVICES_H
#define YK_CONFIG_PAGEKIT_IPAGESERVICES_H

#include <QLocale>
#include <QString>

namespace YKConfig {

class CMatrix;
class CPreviewWndMgr;
class IStorageSdkCalls;

// What the library offers every page beyond its window: the live previews
// of the windows, the matrix session, what the settings file says, and the
// SDK calls a page has to make itself. Pages reach these through their
// context, never as process-wide objects, so a page includes nothing of
// the window layer and a test can hand a page services of its own. The
// library installs its own as it loads; a call in a process without them
// answers as a device without the service would.
class IPageServices {
public:
    virtual ~IPageServices() = default;

    // The live previews of the configuration windows; null without them.
    virtual CPreviewWndMgr* Previews() = 0;
    // The matrix the library logged into; null without one.
    virtual CMatrix* Matrix() = 0;
    // The language of the configuration windows.
    virtual QLocale ConfigLocale() = 0;
    // The folder the settings name for files the operator saves.
    virtual QString DefaultFilePath() = 0;
    // How many tree items the host limited the windows to; 0 when they
    // show the whole tree (less any items the host hid).
    virtual int ShowOnlyItemCount() = 0;

    // The SDK calls the storage pages make themselves (IStorageSdkCalls).
    virtual IStorageSdkCalls& StorageSdk() = 0;
};

}  // namespace YKConfig

#endif
