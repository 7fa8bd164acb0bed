#ifndef YK_CONFIG_PAGES_RECORD_CSNAPSHOTFILESEARCH_H
#define YK_CONFIG_PAGES_RECORD_CSNAPSHOTFILESEARCH_H

#include <memory>

#include <QList>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "record/CFileSearchPanel.h"
#include "record/RemoteSnapshotSearchThread.h"

class QCloseEvent;
class QEvent;
class Ui_SnapshotFileSearch;

namespace YKConfig {

// The search of the pictures a device keeps by channel, picture type and
// span, listed page by page under a progress dialog; the ticked ones go to
// the remote backup dialog when the host's Backup is pressed, on devices
// that back pictures up. Its table keeps the last results across showings.
class CSnapshotFileSearch : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSnapshotFileSearch(QWidget* parent);
    ~CSnapshotFileSearch() override;

    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_panel.Context(); }
    void InitUIControl();
    void BusinessControlDisplay();

    Ui_SnapshotFileSearch* Form() const { return m_ui.get(); }
    RemoteSnapshotSearchThread& SearchThread() { return m_searchThread; }

signals:
    void SetProgressChanged(ProgressInfo info);

public slots:
    void OnSnapshotSearchClick();
    void OnSetSnapshotInfo(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnSnapshotSearchException(int iExceptionType);
    void OnCancelSearchSnapshot();
    void BackupSnapshotFile();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Inform(const QString& text);

    std::unique_ptr<Ui_SnapshotFileSearch> m_ui;
    CFileSearchPanel m_panel;
    // Last, so that it is stopped and joined before the table goes.
    RemoteSnapshotSearchThread m_searchThread;
};

}  // namespace YKConfig

#endif
