#include "MainView/CMainViewContainer.h"

#include "MainView/CMainViewMulit.h"
#include "struFrameTypeData.h"

using qKelo7310::struFrameTypeData;

CMainViewContainer::CMainViewContainer() {
    for (int i = 0; i < 4; ++i) {
        GetMainView(i == 0 ? struFrameTypeData::MainView : struFrameTypeData::MainView2 + i - 1);
    }
}

int CMainViewContainer::IndexOfType(int type) {
    switch (type) {
        case struFrameTypeData::MainView:
            return 0;
        case struFrameTypeData::MainView2:
            return 1;
        case struFrameTypeData::MainView3:
            return 2;
        case struFrameTypeData::MainView4:
            return 3;
        default:
            return -1;
    }
}

CMainViewMulit* CMainViewContainer::GetMainView(int type) {
    const int index = IndexOfType(type);
    if (index < 0) {
        return nullptr;
    }
    // A page the registry destroyed (its clear at shut-down, or a test's)
    // is made again on the next request, closed like a new one.
    if (m_views[index].isNull()) {
        m_open.remove(type);
        auto* view = new CMainViewMulit(nullptr);
        view->SetIndex(index);
        m_views[index] = view;
    }
    return m_views[index];
}

bool CMainViewContainer::OpenMainView(int type) {
    if (IndexOfType(type) < 0) {
        return false;
    }
    m_open.insert(type);
    return true;
}

void CMainViewContainer::CloseMainView(int type) { m_open.remove(type); }

bool CMainViewContainer::CanOpenMainView(int type, bool& blocked) const {
    const int index = IndexOfType(type);
    const bool open = index >= 0 && !m_views[index].isNull() && m_open.contains(type);
    blocked = !open && m_cycleRunning;
    return !blocked;
}

void CMainViewContainer::StopAllCycle() { m_cycleRunning = false; }
