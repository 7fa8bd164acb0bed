#ifndef YK_CONFIG_PAGES_RECORD_FILEDOWNLOADDIALOG_H
#define YK_CONFIG_PAGES_RECORD_FILEDOWNLOADDIALOG_H

#include <memory>
#include <vector>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"
#include "record/FileItem.h"

class QCloseEvent;

namespace YKConfig {

class FileDownloadModel;
class Ui_FileDownloadDialog;

// Downloads the chosen record files into a folder of the PC one after the
// other, with each file's state in the list. However it is closed, the
// queue stops: no transfer outlives the dialog.
class FileDownloadDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit FileDownloadDialog(QWidget* parent);
    ~FileDownloadDialog() override;

    // Nothing for an empty folder or a negative login.
    void Init(std::vector<FileItem> files, QString folder, int loginId);
    FileDownloadModel* Model() const { return m_pModel; }

public slots:
    void OnFinishAll();
    void StartDownload();
    void StopDownload();
    void Cancel();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui_FileDownloadDialog> m_ui;
    FileDownloadModel* m_pModel = nullptr;
    QString m_strFolder;
    int m_iLoginID = -1;
};

}  // namespace YKConfig

#endif
