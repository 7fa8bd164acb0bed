#ifndef KELO_UI_CBASEDRAGFRAME_H
#define KELO_UI_CBASEDRAGFRAME_H

#include <QFrame>

class CTabScene;
class CTabView;
class QStackedWidget;

// A page frame: the part of a top-level window that shows pages as tabs.
// Window number 0 is the main window's frame. Each frame is recorded in the
// window-restore store under its number for as long as it lives, so the
// page registry can find the frame that shows a page.
//
// So far it shows pages as tabs on request; title bar, status widget, tab
// closing and the page area's switching come with the frame itself.
class CBaseDragFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBaseDragFrame(QWidget* parent);
    ~CBaseDragFrame() override;

    virtual int GetWndId() const { return m_wndId; }
    CTabScene* GetTabScene() const { return m_tabScene; }

    // Inserts the page's tab, or makes it current when this frame shows it;
    // the system options (14) are a dialog the main frame's title bar opens.
    void ShowPageByType(int type);
    void InsertTab(int index, int type);

signals:
    void SignalOpenSystem(int iIndex);

public slots:
    void OnOpenSystem(int tab);

private:
    int m_wndId;
    CTabScene* m_tabScene = nullptr;
    CTabView* m_tabView = nullptr;
    QStackedWidget* m_pageArea = nullptr;
};

#endif
