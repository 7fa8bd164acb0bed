#ifndef KELO_UI_CNVRLOGPAGE_H
#define KELO_UI_CNVRLOGPAGE_H

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "Public/Dialog/ProgressInfo.h"

class CNVRConfigNotices;
class CNVRConfigSession;
class CRowPageEvent;
class CTreeViewItem;
class RemoteLogSearchThread;
class QWidget;

namespace KeloUiForMac {
class Ui_NVRWndConfig;
}
namespace Kelo7310 {
class CDeviceAbilityMgr;
}

// The log page: a search of the server's log by type and time, run by a
// worker thread under a progress dialog. The main types offered are those
// the server's kind knows. Rows and progress travel through the window as
// on the record files page.
class CNVRLogPage : public QObject {
    Q_OBJECT

public:
    CNVRLogPage(KeloUiForMac::Ui_NVRWndConfig& ui, CNVRConfigSession& session, const CNVRConfigNotices& notices,
                QWidget* window, Kelo7310::CDeviceAbilityMgr& abilities);
    ~CNVRLogPage() override;

    RemoteLogSearchThread& Thread() { return *m_thread; }

    void InitMainTypes();
    void AddMainType(const QString& text, int mainType);
    void MainTypeChanged();
    void QueryModeChanged();
    void Visit();
    void Show();
    void Query();
    void Cancel();
    ProgressInfo TakeRows(const CRowPageEvent& rows);
    // Told as the worker's last act: it has only to return.
    void WaitForSearch();
    void Stop();

signals:
    void RowsFound(QList<CTreeViewItem*> rows, int delivered, int total);
    void NothingFound();
    void Progress(ProgressInfo info);

private:
    KeloUiForMac::Ui_NVRWndConfig& m_ui;
    CNVRConfigSession& m_session;
    const CNVRConfigNotices& m_notices;
    QWidget* m_window;
    Kelo7310::CDeviceAbilityMgr& m_abilities;
    std::unique_ptr<RemoteLogSearchThread> m_thread;
};

#endif
