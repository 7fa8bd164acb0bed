#ifndef KELO_UI_MAINVIEW_CMAINVIEWGRID_H
#define KELO_UI_MAINVIEW_CMAINVIEWGRID_H

#include "playback/CInterfaceSplitManager.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <memory>

class CPreviewPlayWnd;
class QFrame;

// The play windows a live-view page holds, the division they are laid out
// in and the selected one. The windows belong to the container: the grid
// only re-parents them into the play area and tells the page which ones it
// took and gave back, so the page wires them. GUI thread only.
class CMainViewGrid : public QObject {
    Q_OBJECT

public:
    explicit CMainViewGrid(QFrame* playArea, QObject* parent = nullptr);
    ~CMainViewGrid() override;

    // Unselects, gives back the windows not in `windows`, takes the new ones
    // and lays the set out in the division it had, or 2x2 when that no
    // longer fits. The caller selects afterwards.
    void Replace(const QVector<CPreviewPlayWnd*>& windows);
    const QVector<CPreviewPlayWnd*>& Windows() const { return m_windows; }
    int Count() const { return m_windows.size(); }
    int ShownCount() const { return m_shownCount; }
    bool Contains(CPreviewPlayWnd* window) const;
    // Where the window with the container's number `windowNumber` sits in
    // the page, -1 when it is not the page's.
    int DisplayIndex(int windowNumber) const;
    CPreviewPlayWnd* Next(CPreviewPlayWnd* window, CInterfaceSplitManager::Direction direction) const;

    CPreviewPlayWnd* Selected() const;
    // Moves the selection frame; false when nothing changed or nothing is
    // selected now, so the caller has nothing to show.
    bool Select(CPreviewPlayWnd* window, bool force);
    // Drops the selection and its frame.
    void Unselect();

    int LayoutType() const { return m_layoutType; }
    // Shows the first windows of the division and lays them out; the
    // selection stays where it is still shown, else the first window takes
    // it. A type of none changes nothing.
    void Layout(CInterfaceSplitManager::SplitType type);
    // Remembers a division without laying anything out.
    void SetLayoutType(int type) { m_layoutType = type; }
    bool IsFullWidth(QFrame* window) const;
    // A double click maximises a working window, or brings back the division.
    void ToggleMaximised(CPreviewPlayWnd* window);
    CInterfaceSplitManager* SplitManager() const { return m_split.get(); }

signals:
    void WindowTaken(CPreviewPlayWnd* window);
    void WindowGiven(CPreviewPlayWnd* window);

private:
    QFrame* m_area;
    std::unique_ptr<CInterfaceSplitManager> m_split;
    QVector<CPreviewPlayWnd*> m_windows;
    QPointer<CPreviewPlayWnd> m_selected;
    int m_layoutType = CInterfaceSplitManager::SplitNone;
    int m_shownCount = 0;
};

#endif
