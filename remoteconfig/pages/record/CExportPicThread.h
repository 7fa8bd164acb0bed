#ifndef YK_CONFIG_PAGES_RECORD_CEXPORTPICTHREAD_H
#define YK_CONFIG_PAGES_RECORD_CEXPORTPICTHREAD_H

#include <atomic>
#include <vector>

#include <QString>

#include "Playback/CPictureFile.h"
#include "Public/Base/CCountedThread.h"

namespace YKConfig {

class IPageServices;

// Fetches the pictures one by one from the device and writes each into the
// day folder of its picture time below the target folder. Its signals reach
// the dialog queued; the sizes are 64-bit running sums.
class CExportPicThread : public CCountedThread {
    Q_OBJECT

public:
    CExportPicThread();
    // Raises the stop flag and waits for run() to return.
    ~CExportPicThread() override;

    // Only while the thread does not run. The second text is kept unused.
    void SetPicInfo(std::vector<CPictureFile>& pictures, QString folder, QString unused, int userId);
    // The services whose SDK the next run fetches through; null: the
    // library's. Only while the thread does not run: the worker never asks
    // a page context for them.
    void SetServices(IPageServices* services) { m_services = services; }
    // The thread ends after the picture in hand.
    void stop();

signals:
    void SetExportProcessToView(qulonglong iSizes, QString strFile);
    void SetFinishInfo(int iSuccessCounts, int iFailedCounts);

protected:
    void run() override;

private:
    // True when the picture's bytes are in its file.
    bool ExportOne(const CPictureFile& picture, const std::string& target, QString& display);

    std::atomic<bool> m_bStop{false};
    int m_iSuccessCounts = 0;
    int m_iFailedCounts = 0;
    std::vector<CPictureFile> m_vecPictures;
    QString m_strFolder;
    QString m_strUnused;
    int m_iUserID = -1;
    IPageServices* m_services = nullptr;
    // What the run in progress calls, settled before it started.
    IPageServices* m_runServices = nullptr;
};

}  // namespace YKConfig

#endif
