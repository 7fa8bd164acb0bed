#ifndef KELO_UI_CVIEWSTOREGEMANAGER_H
#define KELO_UI_CVIEWSTOREGEMANAGER_H

#include <QPointer>
#include <QString>
#include <QVector>

class CBaseFrame;
class CPageHost;
class QWidget;

// One row of the page table: what the control panel and the tab bars show
// for a page type.
struct FieldInfo {
    // Holds a line break; translated under the window title's context.
    QString itemText;
    // File names below ":/images/ControlPanel/".
    QString itemIcon;
    QString itemHoverIcon;
    // Untranslated; translated under the window title's context.
    QString tabName;
    // File name below ":images/Tab/".
    QString tabIcon;
    int type;
};

// The page table in control-panel order, closed by a row of type -1.
extern const FieldInfo struView_Fields[];

// The page registry: creates the page of a page type at most once, keeps
// every live page (registered by the page base itself), shows a page in the
// top-level window that holds it, and hands out the page frames' window
// numbers. Reached through Kelo7310::CSingleton<CViewStoregeManager>; GUI
// thread only. The page classes and the page frames are the frame's: the
// registry reaches them through the host the frame installs (CPageHost).
//
// The registry owns the pages it created; the four live-view pages belong to
// the live-view container and are only registered here, but Clear() deletes
// them too, because the container leaves that to the shut-down.
class CViewStoregeManager {
public:
    CViewStoregeManager() = default;
    ~CViewStoregeManager();
    CViewStoregeManager(const CViewStoregeManager&) = delete;
    CViewStoregeManager& operator=(const CViewStoregeManager&) = delete;

    void StoreView(CBaseFrame* page);
    // The argument is the page itself: its first entry goes.
    void RemoveViewByType(CBaseFrame* page);
    CBaseFrame* GetViewByType(int type) const;
    // The live page of the type, made first when there is none; null for
    // type 12, 14 (a dialog, never a page) and anything outside the table.
    CBaseFrame* CreatViewByType(int type);

    // Row 0 of the page table for 0, null otherwise.
    const FieldInfo* GetFieldInfos(int index) const;
    int GetInitViewNum() const;
    // The page of one table row, so start-up can make the pages one at a
    // time while the splash screen shows.
    void InitAView(int index);
    void InitViews();

    QString GetTabNameByType(int type) const;
    QString GetTabIconByType(int type) const;
    QString GetItemIconByType(int type) const;
    QString GetItemHoverIconByType(int type) const;

    // Shows the page in the window that holds it, else in the main window.
    void ShowView(int type);
    void ShowSystemOptionWidget(int tab);

    // The frame's pages and page frames; the registry does not own it.
    void SetPageHost(CPageHost* host) { m_host = host; }

    void SetMainWindow(QWidget* window) { m_mainWindow = window; }
    QWidget* GetMainWindow() const { return m_mainWindow; }
    // The number for a new page frame; the main window's frame comes first
    // and takes 0.
    int TakeNextWndId() { return m_nextWndId++; }
    // Tests build a main frame per case; the program never goes back.
    void ResetNextWndId() { m_nextWndId = 0; }

    // Which of the four live-view pages a request for the live view means:
    // one the main window shows, else one no window shows, else the first.
    int GetRealMainViewType() const;

    // Destroys every live page.
    void Clear();

    QVector<CBaseFrame*> Views() const;

private:
    const FieldInfo* FindRow(int type) const;

    QVector<QPointer<CBaseFrame>> m_views;
    int m_nextWndId = 0;
    QWidget* m_mainWindow = nullptr;
    CPageHost* m_host = nullptr;
};

#endif
