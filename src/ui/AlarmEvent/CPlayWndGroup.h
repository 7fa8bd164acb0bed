#ifndef KELO_UI_PLAYBACK_CPLAYWNDGROUP_H
#define KELO_UI_PLAYBACK_CPLAYWNDGROUP_H

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "AlarmEvent/CEventPlaybackPlayWnd.h"
#include "Public/CHandle.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <vector>

// The event search's play windows as one group: their ids, the focused one
// (the yellow border) and the channels every window offers in its channel
// menu. GUI thread only.
class CPlayWndGroup : public QObject {
    Q_OBJECT

public:
    explicit CPlayWndGroup(QObject* parent = nullptr);
    ~CPlayWndGroup() override;

    // Registers the windows afresh, numbered 0, 1, 2 ... in order.
    void AddPlay(const std::vector<CEventPlaybackPlayWnd*>& windows);
    void AddPlay(CEventPlaybackPlayWnd* window, int id);
    // Releases every window; the focus and the lists stay.
    void Clear();
    // A window that goes away leaves the group, and the focus when it had it.
    void RemovePlay(CEventPlaybackPlayWnd* window);
    int GetFocusId() const;
    int GetId(CEventPlaybackPlayWnd* window) const;
    // Moves the focus and its border to `window` and tells its id; nothing
    // for null or the window already focused.
    void NextSelectState(CEventPlaybackPlayWnd* window);
    void SetAllPerIndex(const std::vector<unsigned int>& channels,
                        const std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& streams);

    const std::vector<unsigned int>& GetChannels() const { return m_channels; }
    const std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& GetStreams() const { return m_streams; }

signals:
    void Clicked(int iId);

private:
    QMap<CEventPlaybackPlayWnd*, int> m_ids;
    // Kept after Clear(), so it must notice a window that goes.
    QPointer<CEventPlaybackPlayWnd> m_pFocus;
    std::vector<unsigned int> m_channels;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_streams;
};

#endif
