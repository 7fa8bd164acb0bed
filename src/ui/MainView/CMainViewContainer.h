#ifndef KELO_UI_MAINVIEW_CMAINVIEWCONTAINER_H
#define KELO_UI_MAINVIEW_CMAINVIEWCONTAINER_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/CSingleton.h"
#include "MainView/IMainViewPages.h"

#include <QDate>
#include <QPoint>
#include <QPointer>
#include <QVector>

#include <optional>

class CMainViewMulit;
class CMainviewGroupModel;
class CPreviewPlayWnd;
class CPTZControlWnd;
class CStreamStateWnd;
class QStandardItem;

// The owner of the four live-view pages (types 2, 16, 17, 18), the pool of
// 64 play windows they share, and the PTZ panel and stream-state window of
// all pages. Reached through Kelo7310::CSingleton<CMainViewContainer>; GUI
// thread only.
//
// The widgets go with their Qt parents: the page registry deletes the pages
// at shut-down and a window goes with the page whose play area holds it. So
// every page and window is held weakly, a destroyed one counts as absent,
// and the next request makes the missing ones again, closed and unlent.
class CMainViewContainer final : public IMainViewPages {
public:
    enum SelectWindowMoveDirection {
        MoveUp = 0,
        MoveDown = 1,
        MoveLeft = 2,
        MoveRight = 3,
    };
    static constexpr int kPageCount = 4;
    static constexpr int kWindowCount = 64;

    CMainViewContainer();
    ~CMainViewContainer();
    CMainViewContainer(const CMainViewContainer&) = delete;
    CMainViewContainer& operator=(const CMainViewContainer&) = delete;

    // --- pages (by page type; other types do nothing) -----------------------
    CMainViewMulit* OpenMainView(int type);
    void CloseMainView(int type);
    // Null for any type but the four live-view types.
    CMainViewMulit* GetMainView(int type);
    // True when the page is open already or no cycle runs; otherwise false
    // with `blockedByCycle` set: opening it would stop the cycles.
    bool CanOpenMainView(int type, bool& blockedByCycle);
    void StopAllCycle();
    void StopAllWorking();
    int GetOpenedMainViewCount();
    int GetMaxPlayWndMainViewIndex();
    // The page of an index 0..3, made when missing; null for other indexes.
    CMainViewMulit* GetMainViewByIndex(int index);

    // --- cameras across all windows --------------------------------------------
    bool IsStreamPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    bool IsStreamRecord(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    bool IsStreamCyclePreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    bool IsStreamNormalPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    bool IsPlayWndInCyclePreview(int id) override;
    void StopStreamPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream, bool stopCycle) override;
    void StopStreamCyclePreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    void StopStreamNormalPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    void StopStreamRecord(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    void UpdateStreamIcon(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    QStandardItem* GetStreamItem(const Kelo7310::CHandle<Kelo7310::CStream>& stream) override;
    void SetStreamRecordState(bool recording, unsigned int streamKey) override;
    void SetStreamStopPreviewState(unsigned int streamKey) override;

    // --- windows (by number 0..63) ---------------------------------------------
    int GetPlayWndIndex(void* wnd) override;
    CPreviewPlayWnd* GetPlayWnd(int id) override;
    bool ExchangePreview(int a, int b) override;
    void PlaybackSearchFinish(int id) override;
    int PlayWndIDToPosIndex(int id);
    int PlayWndPosIndexToID(int pos);
    QPoint GetPTZPos(CMainViewMulit* page);
    CMainViewMulit* GetShowPtzMainView() const;
    QPoint GetStreamStatePos(CMainViewMulit* page);
    void SetPlayWndSelected(int unused, int id) override;
    CPTZControlWnd* GetPTZControlWnd() const;
    CStreamStateWnd* GetStreamStateWnd() const;
    QPoint PtzPanelPosOn(IMainViewPage* page) override;
    bool IsPtzPanelOn(const IMainViewPage* page) const override;
    QPoint StreamStatePosOn(IMainViewPage* page) override;

    // --- the whole live view ---------------------------------------------------
    void SetCurrentDate(QDate date);
    void SetPlayWndScale(int scale);
    void SaveState();
    void RestoreState();
    void SavePreviewStateToLog();
    void SetPtzControl(int id, int command, int stop, int speed);
    int MoveSelectPlayWndToNext(int id, SelectWindowMoveDirection direction);
    void SetMemNotEnoughStopPlay();
    // Set by SaveState and never cleared: stops no longer change what the
    // next start restores.
    bool IsStateSaved() const override { return m_bStateSaved; }

    // Forgets that a save happened, for a run that goes on after it.
    void ResetStateSaved() { m_bStateSaved = false; }
    // Counts as a running cycle of some page, for the frame's questions
    // before a page opens; StopAllCycle clears it.
    void SetCycleRunning(bool running) { m_bCycleMarked = running; }

private:
    static int IndexOfType(int type);
    // Makes the pages and shared panels that are missing, and the missing
    // windows once the pool has been made.
    void Revive();
    // Makes the pool of windows from now on.
    void MakePool();
    // Revive; false while no pool was made, so no window can be playing.
    bool RevivePool();
    CMainViewMulit* PageOfWindow(int id);
    CMainViewMulit* PageOfWindow(CPreviewPlayWnd* window);
    CMainviewGroupModel* GroupModel() const;
    void SaveLayoutState();
    void SavePreviewState();
    void RestoreLayoutState();
    void RestorePreviewState();
    bool CheckRestoreInfo();
    // Every window now held by a page.
    QVector<CPreviewPlayWnd*> HeldWindows();

    QPointer<CMainViewMulit> m_vecMainView[kPageCount];
    QPointer<CPreviewPlayWnd> m_pPlayWnd[kWindowCount];
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QPointer<CStreamStateWnd> m_pStreamStateWnd;
    QPointer<CMainViewMulit> m_pPtzMainView;
    QPointer<CMainViewMulit> m_pStateMainView;
    bool m_bStateSaved = false;
    bool m_bReviving = false;
    bool m_bPoolMade = false;
    // The last display scale given, for windows made after it.
    std::optional<int> m_playWndScale;
    bool m_bCycleMarked = false;
};

#endif
