#include "MainView/CMainViewPreviews.h"

#include "BusinessRelated/PrivilegeCheck.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Log/logmodule.h"
#include "MainView/CMainViewCycles.h"
#include "MainView/CMainViewGrid.h"
#include "MainView/CMainviewStartButton.h"
#include "MainView/MainViewLookups.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/CMainviewGroupView.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;

namespace {

unsigned long long PreviewHandleNumber(void* handle) {
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle));
}

QString PreviewsText(const char* text) { return QCoreApplication::translate("CMainViewMulit", text); }

}  // namespace

CMainViewPreviews::CMainViewPreviews(CMainViewGrid* grid, CMainViewCycles* cycles, CMainviewGroupView* tree,
                                     CMainviewStartButton* startButton, QWidget* dialogs)
    : m_grid(grid), m_cycles(cycles), m_tree(tree), m_startButton(startButton), m_dialogs(dialogs) {}

void CMainViewPreviews::SetModel(CMainviewGroupModel* model) { m_model = model; }

bool CMainViewPreviews::StartGroup(CHandle<CGroup>& group, bool adjustLayout) {
    if (group.Empty() || !g_VerifyPrivilege_GroupPreview(group, m_dialogs)) {
        return false;
    }
    const bool previewed = IsGroupShown(group);
    if (CMainViewCycles::IsGroupCycling(group)) {
        if (CWarningDlg::CheckMessageInfo(PreviewsText("Information"),
                                          PreviewsText("This operation will stop current group cycle, do you want "
                                                       "continue?"),
                                          m_dialogs) != 1) {
            return false;
        }
        CMainViewCycles::StopGroupCycles(group);
    }
    if (previewed) {
        StopGroup(group);
    }
    if (adjustLayout) {
        const int cameras = static_cast<int>(MainViewCamerasOf(group).size());
        if (cameras == 0) {
            return false;
        }
        const int held = m_grid->Count();
        const CInterfaceSplitManager::SplitType type =
            CInterfaceSplitManager::GetSuitableLayoutType(std::min(cameras, held), held);
        m_grid->Layout(type);
        m_grid->SetLayoutType(type);
    }
    return StartGroupInShownWindows(group);
}

bool CMainViewPreviews::StartGroupInShownWindows(CHandle<CGroup>& group) {
    if (group.Empty()) {
        return false;
    }
    const QVector<CPreviewPlayWnd*>& windows = m_grid->Windows();
    const int shown = std::min<int>(
        CInterfaceSplitManager::GetWndCountByType(static_cast<CInterfaceSplitManager::SplitType>(m_grid->LayoutType())),
        windows.size());
    std::vector<void*> handles;
    std::vector<CPreviewStream*> previews;
    for (int i = 0; i < shown; ++i) {
        CPreviewPlayWnd* window = windows.at(i);
        handles.push_back(window->GetPreviewWindowHandle());
        previews.push_back(window->GetPreview());
        KELO_LOG(INF, "[kjd][StartGroupPreview]CPreviewPlayWnd [%d] WindowHandle [%llu] ", window->GetWndNOInMaiview(),
                 PreviewHandleNumber(window->GetPreviewWindowHandle()));
    }
    std::vector<CHandle<CStream>> cameras = MainViewCamerasOf(group);
    if (cameras.empty()) {
        return false;
    }
    return StartStreams(handles, previews, cameras, static_cast<int>(m_cycles->ChosenSeconds()), false);
}

bool CMainViewPreviews::StartStreams(std::vector<void*>& handles, std::vector<CPreviewStream*>& previews,
                                     std::vector<CHandle<CStream>>& streams, int seconds, bool forceCycle) {
    if (!forceCycle && handles.size() >= streams.size()) {
        for (size_t i = 0; i < streams.size(); ++i) {
            previews[i]->SetParem(streams[i]);
            previews[i]->StartPreview(reinterpret_cast<MOVRA_HWND>(handles[i]));
        }
        return true;
    }
    return m_cycles->StartOver(handles, previews, streams, seconds);
}

bool CMainViewPreviews::StartCamera(CHandle<CStream> stream, CPreviewPlayWnd* window) {
    if (window == nullptr || stream.Empty() || !g_VerifyPrivilege_StreamPreview(stream, m_dialogs)) {
        return false;
    }
    const int number = MainViewPages()->GetPlayWndIndex(window);
    if (number < 0) {
        return false;
    }
    MainViewPages()->StopStreamNormalPreview(stream);
    bool result = false;
    if (MainViewPages()->IsPlayWndInCyclePreview(number)) {
        result =
            m_cycles->IsPageCycle() ? m_cycles->TemporaryPreview(stream, window) : window->TemporaryPreview(stream);
    } else {
        result = window->StartPreview(stream);
    }
    KELO_LOG(INF, "[kjd][UiStartStreamPreview]CPreviewPlayWnd [%d] WindowHandle [%llu] ", number,
             PreviewHandleNumber(window->GetPreviewWindowHandle()));
    return result;
}

void CMainViewPreviews::StopAll() {
    m_cycles->StopAll();
    for (CPreviewPlayWnd* window : m_grid->Windows()) {
        if (window->IsSingalCyclePreview()) {
            window->StopCyclePreview();
        } else {
            window->StopPreview();
        }
    }
    emit WorkChanged();
}

void CMainViewPreviews::StopWindow(CPreviewPlayWnd* window) {
    if (window == nullptr) {
        return;
    }
    if (window->IsSingalCyclePreview()) {
        window->StopCyclePreview();
    } else {
        window->StopPreview();
    }
}

bool CMainViewPreviews::IsGroupShown(CHandle<CGroup>& group) {
    for (const CHandle<CStream>& camera : MainViewCamerasOf(group)) {
        if (MainViewPages()->IsStreamPreview(camera)) {
            return true;
        }
    }
    return false;
}

void CMainViewPreviews::StopGroup(CHandle<CGroup>& group) {
    for (const CHandle<CStream>& camera : MainViewCamerasOf(group)) {
        if (MainViewPages()->IsStreamPreview(camera)) {
            MainViewPages()->StopStreamPreview(camera, false);
        }
    }
}

void CMainViewPreviews::FindWindows(std::vector<CPreviewPlayWnd*>& out, CHandle<CStream>& stream) const {
    out.clear();
    if (stream.Empty()) {
        return;
    }
    for (CPreviewPlayWnd* window : m_grid->Windows()) {
        if (window->GetHStream() == stream) {
            out.push_back(window);
        }
    }
}

bool CMainViewPreviews::IsAnyWorking() const {
    if (m_cycles->IsPageCycle()) {
        return true;
    }
    const QVector<CPreviewPlayWnd*>& windows = m_grid->Windows();
    return std::any_of(windows.begin(), windows.end(), [](CPreviewPlayWnd* window) {
        return window->IsSingalCyclePreview() || window->IsPreviewing();
    });
}

void CMainViewPreviews::StartGroupAfresh(CHandle<CGroup>& group) {
    if (StartGroup(group, true)) {
        m_startButton->SetState(CMainviewStartButton::StateStop);
    }
}

void CMainViewPreviews::ActivateTreeItem(const QModelIndex& index) {
    if (m_model == nullptr || !index.isValid()) {
        return;
    }
    if (!index.parent().isValid()) {
        CHandle<CGroup> group = m_model->GetGroup(index.row());
        StopAll();
        StartGroupAfresh(group);
        return;
    }
    CHandle<CStream> stream = m_model->GetStream(index.parent().row(), index.row());
    if (stream.Empty()) {
        return;
    }
    CPreviewPlayWnd* selected = m_grid->Selected();
    if (selected != nullptr && MainViewPages()->IsStreamNormalPreview(stream) && selected->GetHStream() == stream &&
        !MainViewPages()->IsPlayWndInCyclePreview(selected->GetWndNOInMaiview())) {
        StopWindow(selected);
        return;
    }
    StartCamera(stream, selected);
}

void CMainViewPreviews::StartOrStopFromButton() {
    if (m_startButton->GetState() == CMainviewStartButton::StateStop) {
        StopAll();
        return;
    }
    if (m_model == nullptr) {
        return;
    }
    QModelIndex index = m_tree->currentIndex();
    if (index.parent().isValid()) {
        index = index.parent();
    }
    CHandle<CGroup> group = m_model->GetHGroupByIndex(index);
    StartGroupAfresh(group);
}

void CMainViewPreviews::DropCamera(int groupRow, int cameraRow, void* target) {
    auto* object = static_cast<QObject*>(target);
    if (object == nullptr || qstrcmp(object->metaObject()->className(), "CPreviewPlayWnd") != 0) {
        return;
    }
    if (m_model == nullptr || groupRow < 0 || cameraRow < 0) {
        return;
    }
    CHandle<CStream> stream = m_model->GetStream(groupRow, cameraRow);
    if (!stream.Empty()) {
        StartCamera(stream, static_cast<CPreviewPlayWnd*>(object));
        emit WorkChanged();
    }
}

void CMainViewPreviews::StartDraggedGroup(unsigned int groupKey) {
    StopAll();
    CHandle<CGroup> group = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(groupKey);
    StartGroupAfresh(group);
}

void CMainViewPreviews::CameraStopped(unsigned int streamKey) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (!MainViewFindCamera(streamKey, group, stream)) {
        return;
    }
    if (!IsAnyWorking()) {
        m_startButton->SetState(CMainviewStartButton::StateStart);
    }
    if (!MainViewPages()->IsStreamPreview(stream)) {
        MainViewPages()->SetStreamStopPreviewState(streamKey);
    }
}

void CMainViewPreviews::StopWindowsShowing(CHandle<CStream>& stream) {
    std::vector<CPreviewPlayWnd*> windows;
    FindWindows(windows, stream);
    for (CPreviewPlayWnd* window : windows) {
        StopWindow(window);
    }
}

void CMainViewPreviews::StopRemovedRows(const QModelIndex& parent, int row) {
    if (parent.isValid()) {
        CMainViewCycles::StopGroupCycles(m_model->GetGroup(parent.row()));
        CHandle<CStream> stream = m_model->GetStream(parent.row(), row);
        StopWindowsShowing(stream);
    } else {
        CMainViewCycles::StopGroupCycles(m_model->GetGroup(row));
        const QModelIndex groupIndex = m_model->index(row, 0);
        const int cameras = m_model->rowCount(groupIndex) - 2;
        for (int i = 0; i < cameras; ++i) {
            CHandle<CStream> stream = m_model->GetStream(row, i);
            StopWindowsShowing(stream);
        }
    }
}

void CMainViewPreviews::UpdateIcon(QStandardItem* item) {
    if (item == nullptr || m_model == nullptr) {
        return;
    }
    const QModelIndex index = m_model->indexFromItem(item);
    if (!index.isValid()) {
        return;
    }
    MainViewPages()->UpdateStreamIcon(m_model->GetHStreamByIndex(index));
}
