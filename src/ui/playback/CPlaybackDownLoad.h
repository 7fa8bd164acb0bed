#ifndef KELO_UI_PLAYBACK_CPLAYBACKDOWNLOAD_H
#define KELO_UI_PLAYBACK_CPLAYBACKDOWNLOAD_H

#include <QList>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

#include "Public/CPlaybackRemoteEvent.h"
#include "Public/Dialog/CBaseDialog.h"
#include "playback/CPlaybackDownloadPlan.h"

class CPlayBackWidgetPrivate;
class CStandardItemModel;
class CTableView;
class CWidgetTimer;
class QCheckBox;
class QProgressBar;
class QStandardItem;
class CDateTimeEdit;

namespace Kelo7310 {
class CPlaybackFile;
class CPlaybackRemote;
}  // namespace Kelo7310

namespace KeloUiForMac {
class Ui_CPlaybackDownloadClass;
}

using qKelo7310::CPlaybackRemoteEvent;

// The download dialog of one playback window: the window's found files,
// up to four periods, or its tags, fetched to the local record folder one
// category per start, with a flow limit and a watch on the free space.
//
// Rows stand for the window's record and tag lists by position. A search
// that replaces those lists marks the dialog for refilling (ListsReplaced);
// a start takes only rows that still have a list entry, and rebuilding the
// rows first forgets the Status cells of a running download, so its late
// states touch no freed cell.
//
// Everything runs on the GUI thread; the window relays its playback's
// states as queued snapshots once the dialog has made a start.
class CPlaybackDownLoad : public CBaseDialog {
    Q_OBJECT

public:
    enum Column { ColumnIndex = 0, ColumnStart = 1, ColumnEnd = 2, ColumnSize = 3, ColumnStatus = 4 };
    static constexpr int kSizeRole = 144;
    static constexpr int kCheckMs = 1000;
    static constexpr unsigned kNoPos = 0xFFFFFFFFu;

    CPlaybackDownLoad(CPlayBackWidgetPrivate* pPrivate, int nWndIndex, QWidget* parent);
    ~CPlaybackDownLoad() override;

    void SetDownLoadTitle(const QString& text);
    void InitDownloadFiles();
    void Reset();
    // The window's lists were replaced by a search that kept its playback:
    // refilled at once while shown and idle, else at the next opening.
    void ListsReplaced();
    void InsertLabelFile(Kelo7310::CPlaybackFile* file);
    void InsertLabelFile(int nRow, Kelo7310::CPlaybackFile* file);
    void DeleteLabelFiles(int nRow);
    void UpdateTagIndex(int nFrom);

    KeloUiForMac::Ui_CPlaybackDownloadClass* Form() const { return ui.get(); }
    CStandardItemModel* FileModel() const { return m_pFileModel; }
    CStandardItemModel* TagModel() const { return m_pTagModel; }
    bool IsChecking() const;
    bool NeedsFilling() const { return m_bNeedInit; }
    int DownloadType() const { return m_nDownloadType; }
    // The period controls, 0 to 3.
    QCheckBox* PeriodBox(int period) const;
    CDateTimeEdit* BeginEdit(int period) const;
    CDateTimeEdit* EndEdit(int period) const;
    QProgressBar* PeriodBar(int period) const;

signals:
    void SignalFinishedRev();
    void SignalBeginDownLoad();

public slots:
    void OnDownLoad();
    void OnStopDonload();
    void OnDownLoadCheck();
    void OnPlaybackRemoteEvent(CPlaybackRemoteEvent& event);
    void OnRevItems(const QList<QStandardItem*>& listItems);
    void OnUpdateDownloadBtnState();
    void OnSelectFileSizeChanged();
    void OnSetFlowControl();

private:
    void InitFrame();
    Kelo7310::CPlaybackRemote* Remote() const;
    bool IsDownloading() const;
    std::vector<Kelo7310::CPlaybackFile*> RecordFiles() const;
    std::vector<Kelo7310::CPlaybackFile*> TagFiles() const;
    CPlaybackDownloadPlan::Periods Periods() const;
    static bool HeaderTicked(const CStandardItemModel* model);
    bool AnyPeriodChecked() const;
    uint64_t GetFileSizeByFile() const;
    uint64_t GetFileSizeByTime() const;
    uint64_t GetFileSizeByTag() const;
    static uint64_t TickedSize(const CStandardItemModel* model);
    void CheckHDFreeSpace();
    bool IsEnableDownLoad();
    bool CheckTimeOverlap();
    void DownloadSwitch();
    bool IsHasFile() const;
    void DownloadByFile();
    void DownloadByTime();
    void DownloadByTag();
    // The ticked rows of `model` that stand for an entry of `list`, started
    // as one download of kind `type`.
    void DownloadRows(int type, CStandardItemModel* model, const std::vector<Kelo7310::CPlaybackFile*>& list);
    void UpdateState(bool bDownloading);
    void CheckTimeDownLoadProgress(unsigned int nPos);
    QStandardItem* StatusCell(int index) const;
    void WriteLog(const CPlaybackRemoteEvent& event, int type, const char* text);
    void Toast(const QString& text, bool link = false);
    void ToastAndEvent(const QString& text);
    void ShowLinkOfEvent(const CPlaybackRemoteEvent& event);
    void BuildFileModel(CStandardItemModel*& model, const QStringList& headers, CTableView* view);

    std::unique_ptr<KeloUiForMac::Ui_CPlaybackDownloadClass> ui;
    CPlayBackWidgetPrivate* m_pPlaybackPrivate = nullptr;
    unsigned int m_nWndIndex = 0;
    CStandardItemModel* m_pFileModel = nullptr;
    QVector<QStandardItem*> m_vecStatusItems;
    CStandardItemModel* m_pTagModel = nullptr;
    CWidgetTimer* m_pCheckTimer = nullptr;
    QString m_strName;
    bool m_bNeedInit = true;
    // No download is made before the first start; -1 matches no kind.
    int m_nDownloadType = -1;
    unsigned int m_nSpaceError = 0;
};

#endif
