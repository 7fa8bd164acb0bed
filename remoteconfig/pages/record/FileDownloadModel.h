#ifndef YK_CONFIG_PAGES_RECORD_FILEDOWNLOADMODEL_H
#define YK_CONFIG_PAGES_RECORD_FILEDOWNLOADMODEL_H

#include <string>
#include <vector>

#include <QStandardItemModel>

#include "record/FileDownload.h"
#include "record/FileItem.h"

class QTreeView;

namespace YKConfig {

class CWidgetTimer;

// The download queue: one row per file, one transfer at a time, its
// progress read once a second. A file's transfer is released as soon as the
// file finished or failed, before the next one starts.
class FileDownloadModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum EColumn { ColumnIndex, ColumnName, ColumnSize, ColumnStart, ColumnEnd, ColumnStatus, ColumnCount };

    explicit FileDownloadModel(QTreeView* view);
    // Stops the timer and a transfer still held.
    ~FileDownloadModel() override;

    void SetLoginAndFolder(int loginId, const std::string& folder);
    void AddDownloadItem(FileItem item);
    // Starts the first file that is not done; nothing when none is left.
    void StartNextTask();
    void StopDownload();
    // Marks the stopped file "Manual Stop"; it stays to be downloaded again.
    void ManualState();

    const std::vector<FileItem>& Items() const { return m_vecItems; }
    int CurrentRow() const { return m_iCurrentRow; }
    bool Polling() const;
    QString StatusText(int row) const;

signals:
    void signalDownloadFinished(int nIndex);
    void signalDownloadFailed(int nIndex);
    void signalDownloadStart(int nIndex);
    void signalDownloadAllFinished();

public slots:
    void TimeOut();
    void DownloadFinished(int nIndex);
    void DownloadFailed(int nIndex);
    void DownloadStart(int nIndex);

private:
    void SetHeadText();
    void SetStatus(int row, const QString& text);
    bool AllDone() const;
    void MarkDone(int row);

    std::vector<FileItem> m_vecItems;
    FileDownload m_download;
    CWidgetTimer* m_pTimer = nullptr;
    int m_iCurrentRow = 0;
    int m_iLoginID = -1;
    std::string m_strFolder;
};

}  // namespace YKConfig

#endif
