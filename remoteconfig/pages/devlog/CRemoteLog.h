#ifndef YK_CONFIG_PAGES_DEVLOG_CREMOTELOG_H
#define YK_CONFIG_PAGES_DEVLOG_CREMOTELOG_H

#include <memory>

#include <QList>

#include "CContextPage.h"
#include "Public/Dialog/ProgressInfo.h"
#include "Public/Table/CTreeViewItem.h"
#include "devlog/CLogQueryForm.h"
#include "devlog/CLogResultTable.h"
#include "devlog/DeviceLogPageRules.h"
#include "devlog/RemoteLogSearchThread.h"

class QEvent;
class Ui_DlgRemoteLog;

namespace YKConfig {

// The device log search page of every configuration window: filters fitted
// to the device's log, the rows shown as the search thread hands them over,
// and the export of the table to an XML log file. The windows set the log
// kind (and the slot) before each showing; every showing starts afresh.
class CRemoteLog : public CContextPage {
    Q_OBJECT

public:
    explicit CRemoteLog(QWidget* parent);
    ~CRemoteLog() override;

    // Resets the filters, the time range and the table, then shows the page.
    bool ShowWnd() override;
    void InitData() {}

    Ui_DlgRemoteLog* Form() const { return m_ui.get(); }
    RemoteLogSearchThread& SearchThread() { return m_searchThread; }
    const DeviceLogPageRules& Rules() const { return m_rules; }

    // Set by the opening window: the log kind (DeviceLogPageRules::ELogKind)
    // and, for recorders and decoders, the window's slot (-1 when none; its
    // low byte names a matrix board).
    int m_iDeviceKind = 0;
    int m_iSlotNum = -1;

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    void OnSlotApply();
    void OnCancelFindLog();
    void QueryModeChange(int index);
    void MainTypeChange(int index);
    void OnSetLogInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnSetLogInfoNullToView();
    void OnErrorSearchToView(int iError);
    void OnClickRemoteLogBackup();
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int result);

protected:
    void customEvent(QEvent* event) override;

private:
    void InitUIControl();
    void InitUIData();
    void InitMainLogType();
    void InitForCVR();
    void AddMainLogTypeItems(int lastType);
    void InitMinorTypecomboBox(int type);
    void ShowHeldRows();
    int HubDeviceType() const;
    void ShowPageMessage(const QString& text);

    std::unique_ptr<Ui_DlgRemoteLog> m_ui;
    RemoteLogSearchThread m_searchThread;
    DeviceLogPageRules m_rules;
    CLogResultTable m_table;
    CLogQueryForm m_query;
};

}  // namespace YKConfig

#endif
