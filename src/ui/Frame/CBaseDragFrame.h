#ifndef KELO_UI_CBASEDRAGFRAME_H
#define KELO_UI_CBASEDRAGFRAME_H

#include <QDate>
#include <QFrame>

class CTabScene;
class CTabView;
class QGridLayout;
class QStackedWidget;
class StatusWidget;

// A page frame: the part of a top-level window that shows pages as tabs.
// Window number 0 is the main window's frame; it alone carries the status
// panel and the title bar with the menus. Each frame is recorded in the
// window-restore store under its number for as long as it lives, so the
// page registry can find the frame that shows a page and the next start can
// rebuild the windows and tabs.
//
// The tab bar offers no way to drag a tab out of it, so detached frames
// arise only from the records of the restore file. GUI thread only.
class CBaseDragFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBaseDragFrame(QWidget* parent);
    ~CBaseDragFrame() override;

    virtual int GetWndId() const { return m_wndId; }
    CTabScene* GetTabScene() const { return m_tabScene; }
    QStackedWidget* GetPageArea() const { return m_pageArea; }
    StatusWidget* GetStatusWidget() const { return m_statusWidget; }
    QWidget* GetTitleBar() const { return m_titleBar; }

    // Inserts the page's tab, or makes it current when this frame shows it;
    // the system options (14) are a dialog the main frame's title bar opens.
    void ShowPageByType(int type);
    void InsertTab(int index, int type);
    void ShowSize(int width, int height);
    void CloseManiView(int type);
    // Stops what polls on behalf of the frame (the status panel).
    void CloseDragFrame();

    // The tabs that are laid out; all of them until the bar has had room
    // for its first layout.
    int VisibleTabCount() const;

signals:
    void SignalShowMaxAlarm();
    void SignalOpenSystem(int iIndex);
    void SignalCloseWindow();
    void SignalCloseAlarmFromTab();
    void SignalShowSize(int width, int height);

public slots:
    void OnTabClosed(int index);
    void OnTabChanged(int index);
    void OnTabMoved(int from, int to);
    void OnShowPage(int iPageID);
    void OnOpenSystem(int tab);
    void OnCurrentDateChange(QDate dateCurrent);
    void OnMemNotEnough();

protected:
    bool event(QEvent* e) override;
    void customEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int TypeAt(int index) const;
    // The main frame's title bar controls the main window and carries the
    // menus; a detached frame's only moves and closes its own window.
    void CreateTitleBar(QGridLayout* layout);

    int m_wndId;
    CTabScene* m_tabScene = nullptr;
    QStackedWidget* m_pageArea = nullptr;
    StatusWidget* m_statusWidget = nullptr;
    CTabView* m_tabView = nullptr;
    QWidget* m_titleBar = nullptr;
};

#endif
