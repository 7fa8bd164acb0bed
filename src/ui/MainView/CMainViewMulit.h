#ifndef KELO_UI_MAINVIEW_CMAINVIEWMULIT_H
#define KELO_UI_MAINVIEW_CMAINVIEWMULIT_H

#include "CBaseFrame.h"

// A live-view page. The live-view container makes four and numbers them;
// the number decides the page type. So far only its place among the pages:
// it shows its tab name.
class CMainViewMulit : public CBaseFrame {
    Q_OBJECT

public:
    explicit CMainViewMulit(QWidget* parent = nullptr);

    // Index 0 to 3 gives page type 2, 16, 17 or 18; anything else 2.
    void SetIndex(int index);
    // -1 until the container numbered the page.
    int GetType() override { return m_type; }

    // The tool-bar button whose pop-up is shown, null when none is.
    QWidget* GetOpenPopWnd() const { return m_pOpenPopWnd; }
    void SetOpenPopWnd(QWidget* button) { m_pOpenPopWnd = button; }

public slots:
    // A tool-bar pop-up hid itself: none is open any more.
    void PopWndHided();

private:
    int m_type = -1;
    QWidget* m_pOpenPopWnd = nullptr;
};

#endif
