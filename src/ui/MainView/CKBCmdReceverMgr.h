#ifndef KELO_UI_CKBCMDRECEVERMGR_H
#define KELO_UI_CKBCMDRECEVERMGR_H

// Which play window the control keyboard steers, and whether the keyboard is
// locked out while the client is locked. Reached through
// Kelo7310::CSingleton<CKBCmdReceverMgr>; GUI thread only, without a lock:
// the live view, the lock dialog and the keyboard's commands all run there.
class CKBCmdReceverMgr {
public:
    // The live view reports each newly selected play window here.
    void SetCurPreviewWndIndex(int index);
    // -1 until a play window has been selected once.
    int GetCurPreviewWndIndex() const;

    // Set by the lock dialog while it stands; commands are ignored then.
    bool m_bLocked = false;

private:
    int m_selectionState = -1;
    int m_curPreviewWnd = -1;
};

#endif
