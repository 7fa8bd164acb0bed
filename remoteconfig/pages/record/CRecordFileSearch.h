#ifndef YK_CONFIG_PAGES_RECORD_CRECORDFILESEARCH_H
#define YK_CONFIG_PAGES_RECORD_CRECORDFILESEARCH_H

#include <memory>

#include <QList>

#include "BasicCapability.h"
#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "record/CFileSearchPanel.h"
#include "record/RemoteFileSearchThread.h"

class QCloseEvent;
class QEvent;
class Ui_RecordFileSearch;

namespace YKConfig {

// The search of a device's record files by channel, lock state and span,
// with the files found listed page by page under a progress dialog; the
// ticked ones go to the remote backup dialog when the host's Backup is
// pressed. Every showing reads the channels and the lock support again and
// empties the table.
class CRecordFileSearch : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRecordFileSearch(QWidget* parent);
    ~CRecordFileSearch() override;

    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_panel.Context(); }
    void InitUIControl();
    void InitData();
    void BusinessControlDisplay();

    Ui_RecordFileSearch* Form() const { return m_ui.get(); }
    RemoteFileSearchThread& SearchThread() { return m_searchThread; }

signals:
    void SetProgressChanged(ProgressInfo info);

public slots:
    void QueryRemoteFile();
    void OnSetFileInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnSetFileInfoNullToView();
    void OnNoRightSearchToView();
    void OnSetFileInfoFailedToView(int error);
    void OnCancelFindFile();
    void BackupRecordFile();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Inform(const QString& text);
    void ShowLastError();

    std::unique_ptr<Ui_RecordFileSearch> m_ui;
    CFileSearchPanel m_panel;
    BasicCapability m_basicAbility;
    // Last, so that it is stopped and joined before the table goes.
    RemoteFileSearchThread m_searchThread;
};

}  // namespace YKConfig

#endif
