#include "AlarmEvent/CPlayWndGroup.h"

CPlayWndGroup::CPlayWndGroup(QObject* parent) : QObject(parent) {}

// The windows must not keep pointing at a group that is gone.
CPlayWndGroup::~CPlayWndGroup() { Clear(); }

void CPlayWndGroup::AddPlay(const std::vector<CEventPlaybackPlayWnd*>& windows) {
    Clear();
    for (CEventPlaybackPlayWnd* window : windows) {
        AddPlay(window, m_ids.size());
    }
}

void CPlayWndGroup::AddPlay(CEventPlaybackPlayWnd* window, int id) {
    if (window == nullptr) {
        return;
    }
    m_ids.insert(window, id);
    window->SetGroup(this);
    window->SetId(id);
}

void CPlayWndGroup::Clear() {
    for (auto it = m_ids.begin(); it != m_ids.end(); ++it) {
        it.key()->SetGroup(nullptr);
    }
    m_ids.clear();
}

void CPlayWndGroup::RemovePlay(CEventPlaybackPlayWnd* window) {
    m_ids.remove(window);
    if (m_pFocus.data() == window) {
        m_pFocus = nullptr;
    }
}

int CPlayWndGroup::GetFocusId() const { return m_pFocus != nullptr ? m_ids.value(m_pFocus.data(), -1) : -1; }

int CPlayWndGroup::GetId(CEventPlaybackPlayWnd* window) const { return m_ids.value(window, -1); }

void CPlayWndGroup::NextSelectState(CEventPlaybackPlayWnd* window) {
    if (window == nullptr || window == m_pFocus) {
        return;
    }
    if (m_pFocus != nullptr) {
        m_pFocus->SetBorderColor(CBasePlayFrame::BorderNormal);
    }
    window->SetBorderColor(CBasePlayFrame::BorderSelected);
    emit Clicked(GetId(window));
    m_pFocus = window;
}

void CPlayWndGroup::SetAllPerIndex(const std::vector<unsigned int>& channels,
                                   const std::vector<Kelo7310::CHandle<Kelo7310::CStream>>& streams) {
    m_channels = channels;
    m_streams = streams;
}
