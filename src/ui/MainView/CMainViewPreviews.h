#ifndef KELO_UI_MAINVIEW_CMAINVIEWPREVIEWS_H
#define KELO_UI_MAINVIEW_CMAINVIEWPREVIEWS_H

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"

#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include <vector>

class CMainViewCycles;
class CMainViewGrid;
class CMainviewGroupModel;
class CMainviewGroupView;
class CMainviewStartButton;
class CPreviewPlayWnd;
class QStandardItem;
class QWidget;

namespace Kelo7310 {
class CPreviewStream;
}

// Starting and stopping the previews of a live-view page: a group over the
// shown windows (as a cycle when they are too few), a camera in one window,
// from the tree, the start button or a drop. GUI thread only.
class CMainViewPreviews : public QObject {
    Q_OBJECT

public:
    // `dialogs` parents the questions and privilege checks.
    CMainViewPreviews(CMainViewGrid* grid, CMainViewCycles* cycles, CMainviewGroupView* tree,
                      CMainviewStartButton* startButton, QWidget* dialogs);

    void SetModel(CMainviewGroupModel* model);

    // Asks before a cycle of the group is ended, stops the group's previews
    // elsewhere and, with `adjustLayout`, first takes the division that
    // fits the group.
    bool StartGroup(Kelo7310::CHandle<Kelo7310::CGroup>& group, bool adjustLayout);
    bool StartGroupInShownWindows(Kelo7310::CHandle<Kelo7310::CGroup>& group);
    // One camera per window while the windows suffice and no cycle is
    // asked for; the page's cycle otherwise.
    bool StartStreams(std::vector<void*>& handles, std::vector<Kelo7310::CPreviewStream*>& previews,
                      std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& streams, int seconds, bool forceCycle);
    // The camera leaves any other window first; in a cycling window it is
    // shown for a while only.
    bool StartCamera(Kelo7310::CHandle<Kelo7310::CStream> stream, CPreviewPlayWnd* window);
    void StopAll();
    static void StopWindow(CPreviewPlayWnd* window);
    static bool IsGroupShown(Kelo7310::CHandle<Kelo7310::CGroup>& group);
    static void StopGroup(Kelo7310::CHandle<Kelo7310::CGroup>& group);
    void FindWindows(std::vector<CPreviewPlayWnd*>& out, Kelo7310::CHandle<Kelo7310::CStream>& stream) const;
    bool IsAnyWorking() const;

    // A double click on a group starts it afresh; on a camera it starts the
    // camera in the selected window, or stops it there when it shows it.
    void ActivateTreeItem(const QModelIndex& index);
    // The start button stops everything, or starts the tree's group.
    void StartOrStopFromButton();
    void DropCamera(int groupRow, int cameraRow, void* target);
    void StartDraggedGroup(unsigned int groupKey);
    void CameraStopped(unsigned int streamKey);
    // Tree rows about to go: their cycles end and their cameras leave the
    // page's windows.
    void StopRemovedRows(const QModelIndex& parent, int row);
    void UpdateIcon(QStandardItem* item);

signals:
    // The bottom bar has to show the windows' new state.
    void WorkChanged();

private:
    void StopWindowsShowing(Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void StartGroupAfresh(Kelo7310::CHandle<Kelo7310::CGroup>& group);

    CMainViewGrid* m_grid;
    CMainViewCycles* m_cycles;
    CMainviewGroupView* m_tree;
    CMainviewStartButton* m_startButton;
    QWidget* m_dialogs;
    QPointer<CMainviewGroupModel> m_model;
};

#endif
