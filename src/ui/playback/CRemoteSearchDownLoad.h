#ifndef KELO_UI_CREMOTESEARCHDOWNLOAD_H
#define KELO_UI_CREMOTESEARCHDOWNLOAD_H

#include "playback/CPlayBackSearch.h"
#include "Playback/CPlaybackFile.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/Dialog/CBaseDialog.h"

#include <QList>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;

class CTableView;
class CWidgetTimer;

// Downloads the recordings behind the tags of an instant playback's day,
// file by file, through the play window's remote playback object. It shows
// each file's state, watches the free space of the record folder while the
// download runs and offers a flow limit. Hiding it does not stop anything:
// the play window keeps relaying states to it.
class CRemoteSearchDownLoad : public CBaseDialog {
    Q_OBJECT

public:
    enum Column { ColumnID = 0, ColumnName = 1, ColumnTime = 2, ColumnStatus = 3 };
    static constexpr int kCheckMs = 1000;

    CRemoteSearchDownLoad(QWidget* parent, bool showFlowControl);
    ~CRemoteSearchDownLoad() override;

    // The files are the remote playback object's; a null object keeps the
    // table as it was.
    void SetDownloadFiles(std::vector<Kelo7310::CPlaybackFile*>& files, Kelo7310::CPlaybackRemote* remote);
    void SetState(Kelo7310::CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data);

    CTableView* GetTable() const { return m_pTable; }
    QStandardItemModel* GetModel() const { return m_pModel; }
    QPushButton* GetDownLoadButton() const { return m_pBtnDown; }
    QPushButton* GetStopButton() const { return m_pBtnStop; }
    QPushButton* GetSetButton() const { return m_pBtnSet; }
    QLineEdit* GetSpeedEdit() const { return m_pSpeedEdit; }
    bool IsChecking() const;

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnClickedCloseBtn();
    void OnSlotSetSpeedControl();
    void OnHearderCheckStateChanged();

private:
    void RestoreStopped();
    bool HeaderUnchecked() const;
    bool IsDownloading() const;
    // The status cell of the downloader's file index, or null.
    QStandardItem* StatusCell(int index) const;
    void Toast(const QString& text);
    void ToastAndEvent(const QString& text);

    Kelo7310::CPlaybackRemote* m_pPlaybackRemote = nullptr;
    std::vector<Kelo7310::CPlaybackFile*> m_vecFiles;
    QList<QStandardItem*> m_statusCells;
    int m_iSpaceError = 0;
    bool m_bShowFlowControl = false;

    CTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    QLineEdit* m_pSpeedEdit = nullptr;
    QPushButton* m_pBtnSet = nullptr;
    QPushButton* m_pBtnDown = nullptr;
    QPushButton* m_pBtnStop = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    CWidgetTimer* m_pCheckTimer = nullptr;
};

#endif
