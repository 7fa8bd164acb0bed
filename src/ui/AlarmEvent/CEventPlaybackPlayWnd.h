#ifndef KELO_UI_ALARMEVENT_CEVENTPLAYBACKPLAYWND_H
#define KELO_UI_ALARMEVENT_CEVENTPLAYBACKPLAYWND_H

#include "playback/CPlayerFrame.h"

class CPlayWndGroup;

// A play window of the event search: plays one event's recording. So far
// what its window group needs of it: its id, its group, the focus on a
// press, and the unselected border once it is named.
class CEventPlaybackPlayWnd : public CPlayerFrame {
    Q_OBJECT

public:
    explicit CEventPlaybackPlayWnd(QWidget* parent = nullptr);
    ~CEventPlaybackPlayWnd() override;

    void SetId(int id) { m_nId = id; }
    int GetId() const { return m_nId; }
    void SetGroup(CPlayWndGroup* group) { m_pGroup = group; }
    CPlayWndGroup* GetGroup() const { return m_pGroup; }
    // The border's style sheet names the frame, so a new name draws it
    // again, unselected.
    void setObjectName(const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nId = -1;
    CPlayWndGroup* m_pGroup = nullptr;
};

#endif
