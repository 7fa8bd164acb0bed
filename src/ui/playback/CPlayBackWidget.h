#ifndef KELO_UI_PLAYBACK_CPLAYBACKWIDGET_H
#define KELO_UI_PLAYBACK_CPLAYBACKWIDGET_H

#include <QItemSelection>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <ctime>
#include <memory>
#include <vector>

#include "CBaseFrame.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "playback/IPlaybackPageWindows.h"

class CCheckRemoteFileExistThread;
class CPlayBackWidgetPrivate;
class CPlaybackGroupModel;
class CPlaybackWnd;
class CRecordFileTypeModel;
class QAction;
class QDate;

namespace KeloUiForMac {
class Ui_CPlaybackWidgetClass;
}

// The remote playback page (page type 5): the camera tree and the search
// panel, sixteen playback windows in divisions of 1, 4, 9 or 16, the play
// bar that drives the selected window, the volume button, synchronous
// playback of windows 0 to 3 and the sixteen-row time line. Its data, which
// the windows share, is CPlayBackWidgetPrivate. GUI thread only.
class CPlayBackWidget : public CBaseFrame, private IPlaybackPageWindows {
    Q_OBJECT

public:
    explicit CPlayBackWidget(QWidget* parent = nullptr);
    ~CPlayBackWidget() override;

    int GetType() override;
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void OnUpdate() override;
    void OnClose() override;
    void StopWorking() override;
    void Reset();

    // Where the smart-search bar of `bar` size goes for a window whose
    // anchor (bar right-aligned under its bottom edge) maps to `anchor` on
    // the desktop: there when the bar fits, else pulled inside `pageArea`
    // (the available area of the page's screen) and lifted by the window's
    // banner. `areas` are the available areas of all screens, in order.
    static QPoint PlaceDynamicFrame(const QPoint& anchor, const QSize& bar, const QVector<QRect>& areas,
                                    const QRect& pageArea, int bannerHeight);

    CPlayBackWidgetPrivate* Private() const { return m_pPrivate; }
    KeloUiForMac::Ui_CPlaybackWidgetClass* Form() const { return ui.get(); }
    CPlaybackGroupModel* GroupModel() const { return m_pGroupModel; }
    QAction* ExpandAllAction() const { return m_pExpandAllAction; }
    QAction* ShrinkAllAction() const { return m_pShrinkAllAction; }

public slots:
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();
    void OnSynchronous(bool on);
    void OnStartPlayback(int iIndex, time_t tmClick);
    void OnSelectedPlaybackWnd(int iIndex);
    void OnPlaybackWndHandleState(int iIndex);
    void OnSearchPlayback();
    void OnSearchSelected(int iId);
    void OnStopAllPlayback();
    void StopAllDownLoad();
    void OnSearchFinished();
    void OnVolumeChanged(int iValue);
    void OnOpenVoice(bool open);
    void OnOneCut();
    void OnFourCut();
    void OnNineCut();
    void OnMoreCut();
    void OnCheckBoxChanged(QModelIndex topLeft, QModelIndex bottomRight);
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnRowsRemoved(QModelIndex parent, int first, int last);
    void OnClickedCalendar(QDate date);
    void OnCheckRemoteFile();
    void OnRemoteCheckFinish();
    // The system options announce a changed display scale of play windows.
    void OnDisplayScaleChanged();
    void OnShowToolBar(int iIndex);
    void OnSensitivity(int iLevel);
    void OnShowTagToolBar(int iIndex);
    void OnShowDynamicFrame(int iIndex);
    void OnHideDynamicFrame();
    void OnHideTagToolBar();
    void UpdateHandleButton(QVector<bool>& vecShow);
    void OnHandleStartorStopPlay();
    void OnHandleFastPlay();
    void OnHandleSlowPlay();
    void OnHandleFramePlay();
    void OnHandleStopPlay();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ResetWindow(int window) override;
    void ObserveRemote(int window, Kelo7310::CPlaybackRemote* remote, bool observe) override;
    void SetWindowBorder(int window, int color) override;
    QWidget* NoticeParent() override { return this; }

    void BuildDynamicFrame();
    void ConnectWindow(CPlaybackWnd* window);
    // Shows a division; a selection that it does not show moves to window 0.
    void ShowDivision(int splitType, int keepBelow);
    void InitSearchCondition();
    void InitCardCheckBox();
    void GetRangDate(QDate& from, QDate& to);
    QModelIndexList CheckedCameras() const;
    static bool IsOnAtmDevice(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    static bool IsZeroChannel(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    static void LoginDevice(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    // The camera's remote playback right; a refusal is told as a toast.
    bool VerifyRemotePlayback(const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    // The card option is on and its number empty: told as a toast.
    bool IsCardMissing();
    void Toast(const QString& text);
    // A new remote playback with the camera for the window, logged.
    void AssignWindow(int window, const Kelo7310::CHandle<Kelo7310::CStream>& camera);
    void AdjustLayout(int n, int cameras);
    void SetSearchCondition(int firstWindow, int count);
    void PrepareTimeRows();
    // Runs the search thread under the busy dialog and shows the results;
    // true when it ran to its end, false when the operator cancelled.
    bool RunSearch();
    // The rows' cameras while the user may play each back; false after a
    // refusal (told).
    bool PermittedCameras(const QModelIndexList& rows, std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& cameras);
    // Gives the cameras windows from `first` on and runs the search; true
    // when it ran to its end.
    bool SearchFrom(int first, const std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& cameras, bool dropped);
    void ResetWindowsOfRemovedCameras();
    // A floating bar right-aligned under the selected window.
    void MoveBar(QWidget* bar);
    static int DisplayScale();

    CPlayBackWidgetPrivate* m_pPrivate = nullptr;
    std::unique_ptr<KeloUiForMac::Ui_CPlaybackWidgetClass> ui;
    CPlaybackGroupModel* m_pGroupModel = nullptr;
    CCheckRemoteFileExistThread* m_pCheckFileThread = nullptr;
    QAction* m_pExpandAllAction = nullptr;
    QAction* m_pShrinkAllAction = nullptr;
    CRecordFileTypeModel* m_pRecordTypeModel = nullptr;
    // A search thread runs (the busy dialog's loop delivers notifications).
    bool m_bSearching = false;
    bool m_bRowsRemovedMeanwhile = false;
};

#endif
