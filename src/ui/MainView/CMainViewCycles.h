#ifndef KELO_UI_MAINVIEW_CMAINVIEWCYCLES_H
#define KELO_UI_MAINVIEW_CMAINVIEWCYCLES_H

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <memory>
#include <vector>

class CCyclePreviewParams;
class CMainViewGrid;
class CPreviewPlayWnd;
class QFrame;
class QWidget;

namespace Kelo7310 {
class CPreviewStream;
class CPreviewStreamCycle;
}  // namespace Kelo7310

// The cycles of a live-view page: the page's own cycle, which steps a group
// through all shown windows at once, the single-window cycles of its
// windows, and the settings pop-up the next cycle starts with. GUI thread
// only.
class CMainViewCycles {
public:
    // `dialogs` parents the privilege questions.
    CMainViewCycles(CMainViewGrid* grid, CCyclePreviewParams* params, QWidget* dialogs);
    ~CMainViewCycles();

    // The page's cycle over the shown windows, the group's cameras at most.
    bool StartGroupCycle(Kelo7310::CHandle<Kelo7310::CGroup> group, int seconds);
    // The page's cycle over exactly these windows and cameras.
    bool StartOver(std::vector<void*>& handles, std::vector<Kelo7310::CPreviewStream*>& previews,
                   std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& streams, int seconds);
    // Ends the page's cycle and lets its windows repaint again.
    void StopPageCycle();
    // Ends the page's cycle and every window's own.
    void StopAll();
    // Ends the page's cycle before the windows it drives go.
    void Shutdown();

    // Some camera of the group is cycled anywhere in the live view.
    static bool IsGroupCycling(Kelo7310::CHandle<Kelo7310::CGroup>& group);
    static void StopGroupCycles(Kelo7310::CHandle<Kelo7310::CGroup> group);

    bool IsAnyCycle() const;
    bool IsPageCycle() const;
    bool IsStreamInPageCycle(Kelo7310::CHandle<Kelo7310::CStream>& stream) const;
    bool IsWindowInCycle(QFrame* window) const;
    // The page cycle's dwell, group and the numbers of the windows it runs
    // on; group 0xFFFFFFFF and no windows when none runs.
    void PageCycleInfo(unsigned int& seconds, unsigned int& groupKey, std::vector<int>& windows) const;
    // The camera in the window for a while, inside the page's cycle.
    bool TemporaryPreview(const Kelo7310::CHandle<Kelo7310::CStream>& stream, CPreviewPlayWnd* window);
    // The page's cycle steps a whole set; otherwise the selected window
    // steps its own cycle, when it runs one.
    void Step(bool forward);

    // The settings chosen for the next start.
    bool IsMultiWindowChosen() const;
    unsigned int ChosenSeconds() const;
    // The pop-up over `button`, showing the running cycle's settings
    // unchangeable, or the next start's to change.
    void ShowSettings(QWidget* button);
    void HideSettings();
    bool IsSettingsShown() const;

private:
    CMainViewGrid* m_grid;
    CCyclePreviewParams* m_params;
    QWidget* m_dialogs;
    std::unique_ptr<Kelo7310::CPreviewStreamCycle> m_pageCycle;
};

#endif
