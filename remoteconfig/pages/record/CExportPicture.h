#ifndef YK_CONFIG_PAGES_RECORD_CEXPORTPICTURE_H
#define YK_CONFIG_PAGES_RECORD_CEXPORTPICTURE_H

#include <cstdint>
#include <memory>
#include <vector>

#include <QString>

#include "Playback/CPictureFile.h"
#include "CPageContext.h"
#include "CWindowWorkerSeat.h"
#include "Public/Dialog/CBaseDialog.h"
#include "record/CExportPicThread.h"

class QCloseEvent;

namespace YKConfig {

class CDevConfigUnify;
class Ui_CExportPicture;

// Exports the pictures the operator ticked into a folder of the PC, a
// folder per picture day, on a worker thread of its own. The total is the
// caller's 64-bit byte sum of the pictures.
class CExportPicture : public CBaseDialog {
    Q_OBJECT

public:
    // The two texts are kept unused.
    CExportPicture(std::vector<CPictureFile>& pictures, uint64_t totalBytes, int userId, QString first, QString second,
                   QWidget* parent);
    // A running export is stopped and waited for.
    ~CExportPicture() override;
    // How the dialog speaks to the operator; the library's own by default.
    void SetPageContext(const CPageContext& context) { m_context = context; }
    // The window whose close ends the export (its hub's roster); none: the
    // export runs until it ends or the dialog goes.
    void JoinWindowOf(CDevConfigUnify* hub);

    void ShowAllFileSize();
    CExportPicThread& ExportThread() { return m_thread; }

public slots:
    void OnStartExport();
    void OnExportProcess(qulonglong iSizes, QString strFile);
    void OnSetFinishInfo(int iSuccessCounts, int iFailedCounts);
    void OnStopExport();
    void OnClose();
    void OnSlotSettings();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void StartThread();
    void StopAndWait();

    std::unique_ptr<Ui_CExportPicture> m_ui;
    CPageContext m_context;
    std::vector<CPictureFile> m_vecPictures;
    uint64_t m_ullTotalBytes = 0;
    int m_iUserID = -1;
    QString m_strFirst;
    QString m_strSecond;
    CExportPicThread m_thread;
    // Stops the export, drops what it had queued and ends the dialog unheard.
    CWindowWorkerSeat m_seat;
};

}  // namespace YKConfig

#endif
