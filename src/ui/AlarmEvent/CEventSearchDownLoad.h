#ifndef KELO_UI_ALARMEVENT_CEVENTSEARCHDOWNLOAD_H
#define KELO_UI_ALARMEVENT_CEVENTSEARCHDOWNLOAD_H

#include <QString>
#include <QVector>

#include <memory>
#include <vector>

#include "AlarmEvent/CEventPlaybackPlayWndPrivate.h"
#include "Playback/CPlaybackFile.h"
#include "Public/CObserver.h"
#include "Public/CStreamDownloaderEvent.h"
#include "Public/Dialog/CBaseDialog.h"

class CWidgetTimer;
class QStandardItem;
class QStandardItemModel;

namespace Kelo7310 {
class CStreamDownloader;
}  // namespace Kelo7310

namespace KeloUiForMac {
class Ui_CEventSearchDownLoadClass;
}  // namespace KeloUiForMac

using qKelo7310::CStreamDownloaderEvent;

// Downloads the event recordings one event play window's channel was found
// with: the operator ticks files, the slot's downloader fetches them one
// after the other, and each file's Status follows the downloader's reports.
// While a download runs the record folder's free space is checked once a
// second and the window's channel switching is locked. Closing only hides
// the dialog; the download goes on and the window shows it again.
//
// Update() runs on the downloader's threads and only re-sends the report,
// queued, to the GUI thread, where everything else runs.
class CEventSearchDownLoad : public CBaseDialog, public Kelo7310::CObserver {
    Q_OBJECT

public:
    enum Column { ColumnID = 0, ColumnStart = 1, ColumnEnd = 2, ColumnStatus = 3 };
    static constexpr int kCheckMs = 1000;

    CEventSearchDownLoad(CEventPlaybackPlayWndPrivate* priv, std::vector<Kelo7310::CPlaybackFile*> files,
                         Kelo7310::CStreamDownloader* downloader, const QString& title, QWidget* parent);
    // Stops a running download first: the downloader outlives the dialog.
    ~CEventSearchDownLoad() override;

    void SetDownLoadTitle(QString title);
    void SetGroupAndStreamLSH(unsigned int group, unsigned int stream);
    void SetDownloadFiles(std::vector<Kelo7310::CPlaybackFile*>& files, Kelo7310::CStreamDownloader* downloader);
    // The free-space check; false (and a running download stopped) when the
    // record folder is short of room or cannot be read.
    bool IsEnableDownLoad();

    void Update() override;

    QStandardItemModel* GetModel() const { return m_pModel; }
    KeloUiForMac::Ui_CEventSearchDownLoadClass* Form() const { return ui.get(); }
    bool IsChecking() const;

signals:
    void SignalStreamDownloaderEvent(CStreamDownloaderEvent& event);

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnStreamDownloaderEvent(CStreamDownloaderEvent& event);
    void OnHearderCheckStateChanged();

private:
    void InitFrame();
    bool HeaderUnchecked() const;
    bool IsDownloading() const;
    // Back to idle after a stop, a finish or a failure.
    void EndOfDownload();
    void SetChannelSwitchEnabled(bool enabled);
    QStandardItem* StatusCell(int index) const;
    void WriteLog(int type, const QString& text) const;
    void Toast(const QString& text, bool link = false);
    void ToastAndEvent(const QString& text);

    std::unique_ptr<KeloUiForMac::Ui_CEventSearchDownLoadClass> ui;
    CEventPlaybackPlayWndPrivate* m_pPrivate = nullptr;
    QString m_strTitle;
    unsigned int m_nGroupLSH = static_cast<unsigned int>(-1);
    unsigned int m_nStreamLSH = static_cast<unsigned int>(-1);
    Kelo7310::CStreamDownloader* m_pDownloader = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QVector<QStandardItem*> m_vecStatusItems;
    std::vector<Kelo7310::CPlaybackFile*> m_vecFiles;
    CWidgetTimer* m_pCheckTimer = nullptr;
    unsigned int m_nSpaceError = 0;
};

#endif
