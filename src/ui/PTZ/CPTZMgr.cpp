/*
 * Maps each panel to the channel handle it had when added, and passes a state change on to the
 * panels stored under the sender's current channel. UpdateState compares stored handles, so a
 * panel that switches channel has to call AddList again to be matched under the new one.
 */
#include "PTZ/CPTZMgr.h"

#include "PTZ/CPTZControlWnd.h"

#include <vector>

bool CPTZMgr::AddList(CPTZControlWnd* panel) {
    if (panel == nullptr) {
        return false;
    }
    const Kelo7310::CHandle<Kelo7310::CChannel> channel = panel->GetHChannel();
    if (channel.Empty()) {
        return false;
    }
    m_mapPTZWnd.insert(panel, channel);
    return true;
}

bool CPTZMgr::RemoveList(CPTZControlWnd* panel) {
    if (panel == nullptr) {
        return false;
    }
    m_mapPTZWnd.remove(panel);
    return true;
}

bool CPTZMgr::ContainWnd(CPTZControlWnd* panel) const { return panel != nullptr && m_mapPTZWnd.contains(panel); }

void CPTZMgr::UpdateState(CPTZControlWnd* panel, CChannelPTZState state, int value) {
    if (panel == nullptr) {
        return;
    }
    // The sender need not be in the map: its change still reaches the others, but comes back to it
    // only when it is registered itself.
    const Kelo7310::CHandle<Kelo7310::CChannel> channel = panel->GetHChannel();
    if (channel.Empty()) {
        return;
    }
    // Collected first: a panel's reaction may rebind a panel and so change
    // the map under the loop.
    std::vector<CPTZControlWnd*> panels;
    for (auto it = m_mapPTZWnd.constBegin(); it != m_mapPTZWnd.constEnd(); ++it) {
        if (it.value() == channel) {
            panels.push_back(it.key());
        }
    }
    for (CPTZControlWnd* each : panels) {
        each->UpdateState(state, value);
    }
}
