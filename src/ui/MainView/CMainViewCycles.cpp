#include "MainView/CMainViewCycles.h"

#include "BusinessRelated/PrivilegeCheck.h"
#include "MainView/CCyclePreviewParams.h"
#include "MainView/CMainViewGrid.h"
#include "MainView/MainViewLookups.h"
#include "MainView/PreviewPlayWnd.h"
#include "PreviewEx/PreviewStreamCycle/CPreviewStreamCycle.h"
#include "Public/CHandleException.h"

#include <QPoint>
#include <QWidget>

#include <algorithm>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;

CMainViewCycles::CMainViewCycles(CMainViewGrid* grid, CCyclePreviewParams* params, QWidget* dialogs)
    : m_grid(grid),
      m_params(params),
      m_dialogs(dialogs),
      m_pageCycle(std::make_unique<Kelo7310::CPreviewStreamCycle>()) {}

CMainViewCycles::~CMainViewCycles() = default;

bool CMainViewCycles::StartGroupCycle(CHandle<CGroup> group, int seconds) {
    if (!g_VerifyPrivilege_GroupPreview(group, m_dialogs)) {
        return false;
    }
    std::vector<CHandle<CStream>> cameras = MainViewCamerasOf(group);
    if (group.Empty()) {
        return false;
    }
    const QVector<CPreviewPlayWnd*>& all = m_grid->Windows();
    const int windows = std::min<int>({static_cast<int>(cameras.size()), m_grid->ShownCount(), all.size()});
    std::vector<void*> handles;
    std::vector<CPreviewStream*> previews;
    for (int i = 0; i < windows; ++i) {
        handles.push_back(all.at(i)->GetPreviewWindowHandle());
        previews.push_back(all.at(i)->GetPreview());
    }
    return StartOver(handles, previews, cameras, seconds);
}

bool CMainViewCycles::StartOver(std::vector<void*>& handles, std::vector<CPreviewStream*>& previews,
                                std::vector<CHandle<CStream>>& streams, int seconds) {
    if (seconds < 0 || !m_pageCycle->SetParams(handles, previews, streams, static_cast<unsigned>(seconds))) {
        return false;
    }
    return m_pageCycle->StartCycle();
}

void CMainViewCycles::StopPageCycle() {
    if (!m_pageCycle->IsRunning()) {
        return;
    }
    m_pageCycle->StopCycle();
    for (CPreviewPlayWnd* window : m_grid->Windows()) {
        window->SetPreviewWindowUpdateEnabled(true);
    }
}

void CMainViewCycles::StopAll() {
    StopPageCycle();
    for (CPreviewPlayWnd* window : m_grid->Windows()) {
        window->StopCyclePreview();
    }
}

void CMainViewCycles::Shutdown() { m_pageCycle->StopCycle(); }

bool CMainViewCycles::IsGroupCycling(CHandle<CGroup>& group) {
    for (const CHandle<CStream>& camera : MainViewCamerasOf(group)) {
        if (MainViewPages()->IsStreamCyclePreview(camera)) {
            return true;
        }
    }
    return false;
}

void CMainViewCycles::StopGroupCycles(CHandle<CGroup> group) {
    for (const CHandle<CStream>& camera : MainViewCamerasOf(group)) {
        MainViewPages()->StopStreamCyclePreview(camera);
    }
}

bool CMainViewCycles::IsAnyCycle() const {
    const QVector<CPreviewPlayWnd*>& windows = m_grid->Windows();
    return m_pageCycle->IsRunning() ||
           std::any_of(windows.begin(), windows.end(), [](CPreviewPlayWnd* w) { return w->IsSingalCyclePreview(); });
}

bool CMainViewCycles::IsPageCycle() const { return m_pageCycle->IsRunning(); }

bool CMainViewCycles::IsStreamInPageCycle(CHandle<CStream>& stream) const {
    return m_pageCycle->IsRunning() && m_pageCycle->IsStreamInCycle(stream);
}

bool CMainViewCycles::IsWindowInCycle(QFrame* window) const {
    auto* play = qobject_cast<CPreviewPlayWnd*>(window);
    if (play == nullptr) {
        return false;
    }
    if (play->IsSingalCyclePreview()) {
        return true;
    }
    return m_grid->Contains(play) && m_pageCycle->IsRunning();
}

void CMainViewCycles::PageCycleInfo(unsigned int& seconds, unsigned int& groupKey, std::vector<int>& windows) const {
    groupKey = 0xFFFFFFFFu;
    windows.clear();
    const int shown = m_grid->ShownCount();
    if (!m_pageCycle->IsRunning() || shown <= 0) {
        return;
    }
    const std::vector<CHandle<CStream>> cameras = m_pageCycle->GetAllStreams();
    if (cameras.empty()) {
        return;
    }
    try {
        groupKey = static_cast<unsigned int>(cameras.front()->GetHostGroupData().LSH);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    seconds = m_pageCycle->GetInterval();
    const QVector<CPreviewPlayWnd*>& all = m_grid->Windows();
    for (int i = 0; i < shown && i < all.size(); ++i) {
        windows.push_back(all.at(i)->GetWndNOInMaiview());
    }
}

bool CMainViewCycles::TemporaryPreview(const CHandle<CStream>& stream, CPreviewPlayWnd* window) {
    return window != nullptr && m_pageCycle->TemporaryPreview(stream, window->GetPreviewWindowHandle());
}

void CMainViewCycles::Step(bool forward) {
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected == nullptr) {
        return;
    }
    if (m_pageCycle->IsRunning()) {
        forward ? m_pageCycle->NextCycle() : m_pageCycle->PrevCycle();
    } else {
        forward ? selected->NextCycle() : selected->PrevCycle();
    }
}

bool CMainViewCycles::IsMultiWindowChosen() const { return m_params->IsMultiWindowCycle(); }

unsigned int CMainViewCycles::ChosenSeconds() const { return m_params->GetCycleTime(); }

void CMainViewCycles::ShowSettings(QWidget* button) {
    // A running cycle is only shown; the choice applies to the next start.
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected != nullptr && selected->IsSingalCyclePreview()) {
        m_params->SetCycleType(false);
        m_params->SetCycleTime(static_cast<unsigned>(selected->GetCycleTime()));
        m_params->SetEnableConfig(false);
    } else if (m_pageCycle->IsRunning()) {
        m_params->SetCycleType(true);
        m_params->SetCycleTime(m_pageCycle->GetInterval());
        m_params->SetEnableConfig(false);
    } else {
        m_params->SetEnableConfig(true);
    }
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    m_params->move(corner.x() - m_params->width() / 2, corner.y() - m_params->height());
    m_params->show();
}

void CMainViewCycles::HideSettings() { m_params->hide(); }

bool CMainViewCycles::IsSettingsShown() const { return m_params->isVisible(); }
