#ifndef KELO_UI_ALARMEVENT_CEVENTPLAYBACKPLAYWNDPRIVATE_H
#define KELO_UI_ALARMEVENT_CEVENTPLAYBACKPLAYWNDPRIVATE_H

class CEventPlaybackPlayWnd;
class QMenu;
class QToolButton;

// What an event play window lends its download dialog: the channel-switch
// button and channel menu, which the dialog locks while it downloads. The
// window makes and owns it; the widgets are the window's.
struct CEventPlaybackPlayWndPrivate {
    CEventPlaybackPlayWnd* m_pOwner = nullptr;
    QToolButton* m_pSwitchChannelBtn = nullptr;
    QMenu* m_pChannelMenu = nullptr;
};

#endif
