#ifndef KELO_UI_FRAME_CPAGETABLE_H
#define KELO_UI_FRAME_CPAGETABLE_H

#include "CPageHost.h"

// The pages the frame hosts, by page type, and the frame's side of showing
// them: the page registry's host in the program, the tests and the picture
// tools. The four live-view pages are the live-view container's; the others
// are made here, each at most once since the registry asks only for a type
// it holds no page of.
class CPageTable : public CPageHost {
public:
    // Makes this table the page registry's host.
    static void Install();

    CBaseFrame* MakePage(int type) override;
    void ShowPageInFrame(QWidget* frame, int type) override;
    void OpenSystemOption(QWidget* frame, int tab) override;
};

#endif
