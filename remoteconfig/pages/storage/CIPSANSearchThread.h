#ifndef YK_CONFIG_PAGES_STORAGE_CIPSANSEARCHTHREAD_H
#define YK_CONFIG_PAGES_STORAGE_CIPSANSEARCHTHREAD_H

#include "XRNetSDK.h"
#include "storage/CDirectorySearchThread.h"

namespace YKConfig {

// The IP SAN search: the targets of a storage server, asked through the recorder. The hub and the request stay the
// caller's and must outlive the run.
class CIPSANSearchThread : public CDirectorySearchThread {
    Q_OBJECT

public:
    explicit CIPSANSearchThread(QObject* parent = nullptr) : CDirectorySearchThread(parent) {}
    ~CIPSANSearchThread() override { wait(); }

    void SetParams(const CPageContext& context, tagNET_DVR_IPSAN_SERACH_PARAM* param);

protected:
    void run() override;

private:
    tagNET_DVR_IPSAN_SERACH_PARAM* m_pParam = nullptr;  // not owned
};

}  // namespace YKConfig

#endif
