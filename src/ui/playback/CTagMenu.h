#ifndef KELO_UI_PLAYBACK_CTAGMENU_H
#define KELO_UI_PLAYBACK_CTAGMENU_H

#include <QMenu>

// "Tag Control" of a playback window's context menu: each entry is passed
// on as the menu's own signal, which the window connects to its tag slots.
class CTagMenu : public QMenu {
    Q_OBJECT

public:
    explicit CTagMenu(QWidget* parent);

signals:
    void SignalDefaultAddTag();
    void SignalCustomAddTag();
    void SignalEditTag();
};

#endif
