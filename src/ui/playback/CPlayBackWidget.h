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

#include "CBaseFrame.h"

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
class CPlayBackWidget : public CBaseFrame {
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
    void BuildDynamicFrame();
    void ConnectWindow(CPlaybackWnd* window);
    // Shows a division; a selection that it does not show moves to window 0.
    void ShowDivision(int splitType, int keepBelow);
    void InitSearchCondition();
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
};

#endif
