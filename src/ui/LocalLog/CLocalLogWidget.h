#ifndef KELO_UI_CLOCALLOGWIDGET_H
#define KELO_UI_CLOCALLOGWIDGET_H

#include <QList>
#include <QModelIndex>
#include <QString>

#include <memory>

#include "CBaseFrame.h"
#include "LocalLog/CLogSearchThread.h"
#include "Public/Dialog/ProgressInfo.h"

class CColumnFitter;
class CLogSubTypeModel;
class CTreeViewItem;
class GroupComboModel;
class StreamComboModel;

namespace KeloUiForMac {
class Ui_CLocalLogWidgetClass;
}

// The local log page: searches the client's alarm, operation and system
// logs by kind, sub type, user, group, camera and a time span of at most a
// month on a worker thread, shows at most 10000 rows as they arrive, opens
// the clips and snapshots operation rows link, and backs the table up to a
// log export file. Which users' logs can be searched follows from the
// shared user list; the page checks no right of its own.
class CLocalLogWidget : public CBaseFrame {
    Q_OBJECT

public:
    explicit CLocalLogWidget(QWidget* parent = nullptr);
    ~CLocalLogWidget() override;

    int GetType() override;
    // Closing the tab resets the page.
    bool IsClose() override;
    // Filters to their first rows, times to today, the table emptied.
    void OnUpdate() override;

    // Whether the chosen kind and sub type concern cameras, which enables
    // the group and camera filters.
    bool IsRelatedWithStream();

    KeloUiForMac::Ui_CLocalLogWidgetClass* Form() const { return m_ui.get(); }
    // A search goes on until this thread ends; a search asked for before
    // then is not started.
    CLogSearchThread& SearchThread() { return m_logSearchThread; }
    int SearchLogType() const { return m_nSearchLogType; }

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    void on_pSearchBtn_clicked();
    void on_pBackupBtn_clicked();
    void OnLogTypeChanged(int iIndex);
    void OnMinorTypeChanged(const QString& text);
    void OnGroupIndexChanged(int iIndex);
    void OnCancelFindLog();
    void OnSetInfoToView(QList<CTreeViewItem*> listItems, int iCurrent, int iTotal);
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int result);
    void OnClickAction(const QModelIndex& index);

protected:
    void customEvent(QEvent* event) override;

private:
    void ResetTimes();

    std::unique_ptr<KeloUiForMac::Ui_CLocalLogWidgetClass> m_ui;
    CLogSearchThread m_logSearchThread;
    CLogSubTypeModel* m_pLogSubTypeModel = nullptr;
    int m_nSearchLogType = -1;
    GroupComboModel* m_pGroupModel = nullptr;
    StreamComboModel* m_pStreamModel = nullptr;
    // Times, names and texts whole at the program's font.
    CColumnFitter* m_pColumnFitter = nullptr;
};

#endif
