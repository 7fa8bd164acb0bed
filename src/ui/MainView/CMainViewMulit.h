#ifndef KELO_UI_MAINVIEW_CMAINVIEWMULIT_H
#define KELO_UI_MAINVIEW_CMAINVIEWMULIT_H

#include "CBaseFrame.h"
#include "MainView/IMainViewPage.h"
#include "MainView/IPopWndOwner.h"
#include "playback/CInterfaceSplitManager.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QDate>
#include <QModelIndex>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <ctime>
#include <memory>
#include <vector>

class CCyclePreviewParams;
class CMainViewCameraMenu;
class CMainViewCycles;
class CMainViewFullScreen;
class CMainViewGrid;
class CMainViewInstantPlayback;
class CMainViewPictures;
class CMainViewPreviews;
class CMainViewToolBar;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CSelectCutNum;
class CStreamStateWnd;
class QFrame;
class QStandardItem;

namespace KeloUiForMac {
class Ui_CMainViewMulitWndClass;
}

namespace Kelo7310 {
class CPreviewStream;
}  // namespace Kelo7310

// A live-view page: the camera tree, a play area that lays out the play
// windows the container lent it in one of the window divisions, and the
// bottom tool bar. The page never makes or deletes a play window: it
// re-parents, wires and lays out the ones it holds, and hands them back
// when the container gives it another set. GUI thread only.
//
// The page is the face its callers and its windows know; the work is done
// by its parts, one per mode: the window grid, full screen, the previews,
// the cycles, the bottom bar, the picture panels, the instant playback and
// the camera menus. The parts report to the page by signal.
class CMainViewMulit : public CBaseFrame, public IMainViewPage, public IPopWndOwner {
    Q_OBJECT

public:
    explicit CMainViewMulit(QWidget* parent = nullptr);
    ~CMainViewMulit() override;

    // --- set-up by the container -------------------------------------------
    // Index 0 to 3 gives page type 2, 16, 17 or 18; anything else 2.
    void SetIndex(int index);
    int GetIndex() const { return m_iIndex; }
    QWidget* GetPlayArea() const;
    void SetGroupModel(CMainviewGroupModel* model);
    void SetPTZWnd(CPTZControlWnd* panel);
    void SetStreamStateWnd(CStreamStateWnd* window);

    // --- opening and closing -------------------------------------------------
    void OpenView() { m_bOpened = true; }
    void CloseView();
    bool IsOpened() const { return m_bOpened; }
    void SetAvaliablePlayWnd(QVector<CPreviewPlayWnd*> windows);
    void GetPlayWnd(int first, int count, QVector<CPreviewPlayWnd*>& out) const;
    QVector<CPreviewPlayWnd*> GetAllPlayWnd() const;
    int GetPlayWndCount() const;
    int GetShowPlayWndCount() const;

    // --- queries and commands of the container -------------------------------
    bool IsContainWindow(CPreviewPlayWnd* window) const;
    int GetPlayWndDisplayIndex(int windowNumber) const;
    CPreviewPlayWnd* GetNextPlayWnd(CPreviewPlayWnd* window, CInterfaceSplitManager::Direction direction) const;
    CPreviewPlayWnd* GetSelectedPlayWnd() const override;
    void SetSelectedPlayWnd(CPreviewPlayWnd* window, bool force) override;
    int GetLayoutType() const;
    void SetLayoutType(int type);
    QPoint GetPTZPos() const;
    bool IsAnyWindowWorking() const;
    CInterfaceSplitManager* GetSplitManager() const;

    // --- for the play windows ------------------------------------------------
    bool IsFullPlayArea(QFrame* window) const override;
    void FullScreenCtrl() override;
    bool IsFullScreen() const override;
    void ExitFullScreen();
    Kelo7310::CHandle<Kelo7310::CStream> GetStream(int groupRow, int cameraRow) const override;
    Kelo7310::CHandle<Kelo7310::CGroup> GetGroup(int groupRow) const override;

    // --- group and camera preview --------------------------------------------
    bool UiStartGroupPreview(Kelo7310::CHandle<Kelo7310::CGroup>& group, bool adjustLayout);
    bool StartMultiStreamPreview(std::vector<void*>& handles, std::vector<Kelo7310::CPreviewStream*>& previews,
                                 std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& streams, int seconds,
                                 bool forceCycle);
    bool UiStartStreamPreview(Kelo7310::CHandle<Kelo7310::CStream> stream, CPreviewPlayWnd* window) override;
    void StopAllPreview();
    void StopPlayWndPreview(CPreviewPlayWnd* window) override;
    void ShowStreamState(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    bool IsMainViewAndStreamConfigInSameFrame() const override;

    // --- cycles --------------------------------------------------------------
    bool StartGroupCyclePreview(Kelo7310::CHandle<Kelo7310::CGroup> group, int seconds, bool multiWindow);
    void StopCyclePreview();
    void StopMultiCyclePreview();
    bool IsCyclePreview() const;
    bool IsMultiCyclePreview() const override;
    bool IsStreamMultiCyclePreview(Kelo7310::CHandle<Kelo7310::CStream>& stream) const;
    bool IsWindowInCyclePreview(QFrame* window) const;
    void GetMulitCycleInfo(unsigned int& seconds, unsigned int& groupKey, std::vector<int>& windows) const;

    // --- tool bar and instant playback ---------------------------------------
    void UpdateBottomState() override;
    void ShowSnapshotWnd(QString& path) override;
    void CheckRemoteFile();
    void SetCurrentDate(QDate date);
    void SetCalenderDate(QDate date);
    void SetTimeSlider(time_t time) override;
    // The search of a window of this page finished (its window number).
    void SetPlaybackSearchFinishState(int windowNumber);

    // --- the main-window frame -----------------------------------------------
    int GetType() override { return m_type; }
    bool IsClose() override;
    bool IsEnableSwitch() override;
    void OnClose() override;
    void StopWorking() override;

    // The tool-bar button whose pop-up is shown, null when none is.
    QWidget* GetOpenPopWnd() const;
    void SetOpenPopWnd(QWidget* button);
    KeloUiForMac::Ui_CMainViewMulitWndClass* Form() const { return ui; }
    CCyclePreviewParams* GetCycleParams() const { return m_pCycleParams; }

public slots:
    // A tool-bar pop-up hid itself: none is open any more.
    void PopWndHided() override;

    // The page's own form.
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int type);
    void OnDoubleClickedPlayWnd();
    void OnFullScreenBtnClicked();
    void OnShrinkBtnClicked();

    // Group and camera preview.
    void OnGroupDoubleClicked(const QModelIndex& index);
    void OnStartPreviewBtnClicked();
    void OnGetDropSigFromGroup(int groupRow, int cameraRow, void* target);
    void OnDragGroupPreview(unsigned int groupKey);
    void OnPlayBeStopped(unsigned int streamKey);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int row);
    void OnGroupRowsAdd(const QModelIndex& parent, int first, int last);
    void OnUpdateStreamIcon(QStandardItem* item);
    void OnGroupMenuShowState(unsigned int streamKey);
    void OnGroupMenuShowConfig(unsigned int streamKey);
    void OnGroupMenuCheckTime(unsigned int streamKey);

    // Cycles.
    void OnCycleBtnClicked();
    void OnCyclePreBtnClicked();
    void OnCycleNextBtnClicked();
    void OnCyclePreviewCtrlBtnClicked();

    // Tool bar and picture panels.
    void OnGroupSelectionChanged(const QModelIndex& index);
    void OnReceiveLocalRecord();
    void OnOpenEZoom();
    void OnOpen3DPos();
    void OnSnapshotBtnClicked();
    void OnLocalRecordBtnClicked();
    void OnVolumeChanged(int volume);
    void OnOpenVoice(bool open);
    void OnSaveBtnClicked();
    void OnRemoveBtnClicked();
    void OnSendEmailBtnClicked();

    // Instant playback.
    void OnSearchPlayBackFile();
    void OnCheckRemoteFile();
    void OnResetCheckResoult();
    void OnPlaybackSearchFinish(int windowNumber) override;
    void OnCalenderClick(const QDate& date);
    void OnEnterTimeSliderArea();
    void OnLeaveTimeSliderArea();
    void OnTimeSliderClicked(time_t time);
    void OnSlotDelTag(time_t time);
    void OnModifyTagName(const QString& name, time_t time);
    void OnRemoteCheckFinish();
    void OnCalcPageChanged(int year, int month);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectPlayWnd(CPreviewPlayWnd* window);
    void DisconnectPlayWnd(CPreviewPlayWnd* window);
    void ShowFirstGroup();

    KeloUiForMac::Ui_CMainViewMulitWndClass* ui = nullptr;
    int m_type = -1;
    int m_iIndex = -1;
    bool m_bOpened = false;
    bool m_bShrink = false;
    CSelectCutNum* m_pSelectCutNum = nullptr;
    CCyclePreviewParams* m_pCycleParams = nullptr;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QPointer<CMainviewGroupModel> m_pGroupModel;
    std::unique_ptr<CMainViewGrid> m_grid;
    std::unique_ptr<CMainViewFullScreen> m_fullScreen;
    std::unique_ptr<CMainViewCycles> m_cycles;
    std::unique_ptr<CMainViewPreviews> m_previews;
    std::unique_ptr<CMainViewInstantPlayback> m_playback;
    std::unique_ptr<CMainViewPictures> m_pictures;
    std::unique_ptr<CMainViewToolBar> m_toolBar;
    std::unique_ptr<CMainViewCameraMenu> m_menu;
};

#endif
