#ifndef YK_CONFIG_PAGES_STORAGE_CNASSEARCHTHREAD_H
#define YK_CONFIG_PAGES_STORAGE_CNASSEARCHTHREAD_H

#include "XRNetSDK.h"
#include "storage/CDirectorySearchThread.h"

namespace YKConfig {

// The NAS search: the directories (exports) of a storage server, asked through the recorder. The hub and the request
// stay the caller's and must outlive the run.
class CNASSearchThread : public CDirectorySearchThread {
    Q_OBJECT

public:
    explicit CNASSearchThread(QObject* parent = nullptr) : CDirectorySearchThread(parent) {}
    ~CNASSearchThread() override { wait(); }

    void SetParams(const CPageContext& context, tagNET_DVR_NET_DISK_SERACH_PARAM* param);

protected:
    void run() override;

private:
    tagNET_DVR_NET_DISK_SERACH_PARAM* m_pParam = nullptr;  // not owned
};

}  // namespace YKConfig

#endif
