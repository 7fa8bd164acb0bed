#ifndef KELO_UI_CPAGEHOST_H
#define KELO_UI_CPAGEHOST_H

class CBaseFrame;
class QWidget;

// What the page registry needs of the program's frame, which knows the page
// classes and the page frames: the registry itself stays below every page,
// so a page asks the registry and never includes the frame. The frame
// installs its host once at start (CPageTable::Install()); without a host
// the registry makes no page and shows none. GUI thread only.
class CPageHost {
public:
    virtual ~CPageHost() = default;

    // A new page of the type, or null for a type that has no page.
    virtual CBaseFrame* MakePage(int type) = 0;
    // Shows the page of the type in the page frame (a window of the
    // window-restore store); nothing when the widget is no page frame.
    virtual void ShowPageInFrame(QWidget* frame, int type) = 0;
    // Opens the options dialog on the tab from the page frame.
    virtual void OpenSystemOption(QWidget* frame, int tab) = 0;
};

#endif
