#ifndef YK_CONFIG_PAGES_DEVLOG_CSHOWLOG_H
#define YK_CONFIG_PAGES_DEVLOG_CSHOWLOG_H

#include <map>
#include <memory>

#include <QList>
#include <QString>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "RemoteLogSearchThreadMatrix.h"
#include "devlog/CLogQueryForm.h"
#include "devlog/CLogResultTable.h"

class QEvent;
class Ui_ShowLog;

namespace YKConfig {

// The log of the matrix the library is logged in to: searched by type and
// time under the matrix model's login, shown as the search thread hands the
// rows over and exported to an XML log file, as the device log page does for
// the devices of a configuration window. Complete once built; no window
// hosts it, so it stands as a dialog of its own.
class CShowLog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CShowLog(QWidget* parent);
    ~CShowLog() override;

    Ui_ShowLog* Form() const { return m_ui.get(); }
    // The matrix session comes from the context's services; a dialog given
    // none uses the library's.
    void SetPageContext(const CPageContext& context) { m_context = context; }
    const CPageContext& Context() const { return m_context; }
    RemoteLogSearchThreadMatrix& SearchThread() { return m_searchThread; }
    // The minor type texts of exceptions and operations, 0 "All" first.
    const std::map<int, QString>& ExceptionTexts() const { return m_exceptionTexts; }
    const std::map<int, QString>& OperationTexts() const { return m_operationTexts; }

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    void QueryModeChange(int iIndex);
    void MainTypeChange(int iIndex);
    void QueryRemoteLog();
    void OnSetLogInfoNullToView();
    void OnCancelFindLog();
    void OnSetLogInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void customEvent(QEvent* event) override;
    void OnClickRemoteLogBackup();
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int iErrorCode);

private:
    void InitUI();
    void InitMap();
    // However a search ended: the rows it handed over shown, and a search
    // cut short by a failed fetch told.
    void OnSearchEnded();
    void ShowPageMessage(const QString& text);

    std::unique_ptr<Ui_ShowLog> m_ui;
    CPageContext m_context;
    RemoteLogSearchThreadMatrix m_searchThread;
    std::map<int, QString> m_exceptionTexts;
    std::map<int, QString> m_operationTexts;
    CLogResultTable m_table;
    CLogQueryForm m_query;
};

}  // namespace YKConfig

#endif
