#ifndef YK_CONFIG_PAGES_IPC_CIMPORTEXPORTIPCCONFIG_H
#define YK_CONFIG_PAGES_IPC_CIMPORTEXPORTIPCCONFIG_H

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

#include "ipc/CIpcDialog.h"
#include "ipc/IpcListTransferRules.h"

namespace YKConfig {

class CWidgetTimer;
class RemoteConfigSession;
class Ui_CImportExportIPCConfig;

// The import and export of a recorder's IP camera list as a file. The
// caller titles it, hands it the window's hub and runs it modally. The
// recorder reads and writes the file; the dialog names it and drives the
// transfer behind a busy dialog: the import as a long configuration whose
// states come through RemoteConfigSession, the export as a download polled
// every 500 ms. Rows the recorder rejects are gathered until 2000 ms after
// the last record of them and shown in one box.
class CImportExportIPCConfig : public CIpcDialog {
    Q_OBJECT

public:
    explicit CImportExportIPCConfig(QWidget* parent);
    // Stops a running import and download.
    ~CImportExportIPCConfig() override;

    // Runs the dialog through the library's modal seam; its result.
    int Run();

    int ImportHandle() const;
    int DownloadHandle() const { return m_lDownloadHandle; }

    // The SDK's callback of the import, on an SDK thread; its user pointer
    // is the import's session, which alone it reaches. States outside 1000
    // to 1005 are dropped here.
    static void IPCCfgImportCallback(unsigned int iState, void* pData, unsigned int uLength, void* pUser);

signals:
    // On the GUI thread: a state of the running import and, for rejected
    // rows, a copy of the record (at most one record's size).
    void SignalImportState(unsigned int iState, QByteArray record);
    // Closes the busy dialog.
    void SignalStopChase();

public slots:
    void OnImportIPCCfg();
    void OnExportIPCCfg();
    void OnStopImport();
    void OnStopExport();
    void OnShowImportState(unsigned int iState, const QByteArray& record);
    void OnExportTimer();
    void OnErrorTimer();
    void OnClickClose();

private:
    // Appends the record's lines to the collected text.
    void GetImportErrorInfo(const QByteArray& record);
    // The busy dialog until the operation ends; its Cancel runs `stop`.
    void RunBusy(const QString& caption, void (CImportExportIPCConfig::*stop)());
    int UserID() const;

    std::unique_ptr<Ui_CImportExportIPCConfig> m_ui;
    RemoteConfigSession* m_pImport;  // the import's session and its handle
    int m_lDownloadHandle = -1;
    std::string m_exportPath;  // as the SDK was given it: the file it writes
    CTransferPoll m_exportPoll{IpcListTransferRules::kExportStallMs};
    CWidgetTimer* m_pExportTimer;
    CWidgetTimer* m_pErrorTimer;
    QString m_strErrorInfo;
};

}  // namespace YKConfig

#endif
