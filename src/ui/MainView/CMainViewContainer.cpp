/*
 * Shares one pool of play windows among the live-view pages, and finds, starts and stops camera
 * previews across all of them. Opening a page takes windows from the open page that holds the
 * greatest number, and closing one hands its windows back to the pages still open. Pages, windows
 * and the two floating panels sit behind guarded pointers, so entry points run Revive or
 * RevivePool first to remake whatever Qt has deleted. Layouts, previews and cycles are written to
 * the shared work state by SaveState and read back by RestoreState, which needs the same pages to
 * be open again.
 */
#include "MainView/CMainViewContainer.h"

#include "MainView/CKBCmdReceverMgr.h"
#include "ResourceModel/CModelManager.h"
#include "PTZ/CPTZControlWnd.h"
#include "MainView/CStreamStateWnd.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Log/logmodule.h"
#include "MainView/CMainViewMulit.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "Public/struFrameTypeData.h"

#include <QDebug>
#include <QIcon>
#include <QStandardItem>
#include <QStringList>

#include <algorithm>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using qKelo7310::struFrameTypeData;

namespace {

// Windows of a newly opened page, and what the open pages are topped up to
// after a close, by the number of open pages (index 1..4).
constexpr int kMinTable[] = {0, 64, 32, 16, 16};
// The tables differ only at index 3: a third page opens with 16 windows, but after a close one of
// three remaining pages may grow to 32, because 32 + 16 + 16 uses up the 64.
constexpr int kMaxTable[] = {0, 64, 32, 32, 16};

// Goes through uintptr_t so that the pointer becomes an integer of its own width before it is
// widened to match the %llu of the log line.
unsigned long long ContainerHandleNumber(void* handle) {
    return static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle));
}

// Saving, checking and restoring all go through this one shared object: its param string carries
// the page layouts, its stream and group entries the previews and cycles.
Kelo7310::CPreviewWorkState& WorkState() {
    return Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState();
}

// The numbers of a remembered layout or entry split at `separator`, empty
// parts skipped; false when a part is no number.
bool SplitNumbers(const QString& text, QChar separator, QList<int>& numbers) {
    // Results of an earlier call must not remain. When a later part fails, the numbers read before
    // it stay in the list, so callers use the list only after true: "0-4" split at '-' gives 0 and
    // 4.
    numbers.clear();
    for (const QString& part : text.split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) {
            return false;
        }
        numbers.append(value);
    }
    return true;
}

// Made once and never destroyed, as the tree's own icons: a resource icon
// reads its picture's time stamp when made, and a site's cameras change
// state by the thousand.
QIcon WorkingIcon(bool recording) {
    static const QIcon* const icons = new QIcon[2]{
        QIcon(QStringLiteral(":/images/public/TreeView/camera_playing.png")),
        QIcon(QStringLiteral(":/images/public/TreeView/camera_recording.png")),
    };
    return icons[recording ? 1 : 0];
}

// Dereferences the handle, so callers rule out an empty one first.
QString CameraName(const CHandle<CStream>& stream) {
    return qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
}

}  // namespace

// The pool of 64 windows is the dear part of the live view: it is made when a
// page opens or a window is asked for, so a start that never shows Main View
// does not pay for it.
CMainViewContainer::CMainViewContainer() { Revive(); }

// Defined here rather than beside its face, so that the pages and windows
// that reach their owner through it include no owner.
IMainViewPages* MainViewPages() { return Kelo7310::CSingleton<CMainViewContainer>::Instance(); }

// The pages and play windows are held through QPointer, which owns nothing, so this deletes none
// of them.
CMainViewContainer::~CMainViewContainer() = default;

// The result is also the page's slot in m_vecMainView and the thousands digit of a saved position.
// For any other type, -1 makes GetMainView return null.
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

// Null when the model fetched is of another class, so users of the result have to test it.
CMainviewGroupModel* CMainViewContainer::GroupModel() const {
    return dynamic_cast<CMainviewGroupModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(2));
}

// Makes only what is missing, so it is cheap to call again and again. Pages come first because
// both panels take page 0 as parent, directly or through its play area. A page or window that Qt
// deleted along with a parent reads as null here and is remade under its old index.
void CMainViewContainer::Revive() {
    // Pages and windows can reach this container through MainViewPages() while they are being
    // made. The flag lets such a nested call return at once instead of making the same objects
    // again; slots not yet filled are still null for it.
    if (m_bReviving) {
        return;
    }
    m_bReviving = true;
    CMainviewGroupModel* model = GroupModel();
    for (int i = 0; i < kPageCount; ++i) {
        if (m_vecMainView[i].isNull()) {
            auto* page = new CMainViewMulit(nullptr);
            page->SetIndex(i);
            m_vecMainView[i] = page;
        }
        // Set on each run, not just for new pages, so a page also gets a model that was not there
        // before.
        m_vecMainView[i]->SetGroupModel(model);
    }
    if (m_pPTZControlWnd.isNull()) {
        // Being a child of page 0's play area, the panel is deleted with it; the null test above
        // then remakes it on a later call.
        m_pPTZControlWnd = new CPTZControlWnd(m_vecMainView[0]->GetPlayArea(), Qt::Tool | Qt::FramelessWindowHint);
        m_pPTZControlWnd->setFixedSize(205, 390);
        m_pPTZControlWnd->hide();
    }
    if (m_pStreamStateWnd.isNull()) {
        m_pStreamStateWnd = new CStreamStateWnd(m_vecMainView[0]);
        m_pStreamStateWnd->hide();
    }
    // Handed to all pages on each run, since either the panels or a page may have just been
    // replaced.
    for (int i = 0; i < kPageCount; ++i) {
        m_vecMainView[i]->SetPTZWnd(m_pPTZControlWnd);
        m_vecMainView[i]->SetStreamStateWnd(m_pStreamStateWnd);
    }
    // Until MakePool has set the flag the loop body never runs and the window slots stay null.
    for (int j = 0; m_bPoolMade && j < kWindowCount; ++j) {
        if (m_pPlayWnd[j].isNull()) {
            m_pPlayWnd[j] = new CPreviewPlayWnd(j, nullptr);
            // A window made after SetPlayWndScale was called still has to get the chosen scale, or
            // it would differ from the others.
            if (m_playWndScale) {
                m_pPlayWnd[j]->SetScaleType(*m_playWndScale);
            }
            KELO_LOG(INF, "[kjd][CMainViewContainer]CPreviewPlayWnd [%d] WindowHandle [%llu] ", j,
                     ContainerHandleNumber(m_pPlayWnd[j]->GetPreviewWindowHandle()));
        }
    }
    m_bReviving = false;
}

// The flag has to be set before Revive, whose window loop tests it.
void CMainViewContainer::MakePool() {
    m_bPoolMade = true;
    Revive();
}

// Remakes lost windows but never starts the pool. On false the entries of m_pPlayWnd are null and
// must not be dereferenced; queries then answer false and stop requests do nothing, as no window
// can be showing a camera.
bool CMainViewContainer::RevivePool() {
    Revive();
    return m_bPoolMade;
}

// --- pages -----------------------------------------------------------------

CMainViewMulit* CMainViewContainer::GetMainViewByIndex(int index) {
    if (index < 0 || index >= kPageCount) {
        return nullptr;
    }
    Revive();
    return m_vecMainView[index];
}

CMainViewMulit* CMainViewContainer::GetMainView(int type) { return GetMainViewByIndex(IndexOfType(type)); }

int CMainViewContainer::GetOpenedMainViewCount() {
    Revive();
    int count = 0;
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        count += page->IsOpened() ? 1 : 0;
    }
    return count;
}

// Returns -1 when no page is open. The strict comparison gives a tie to the lower index: with 32
// windows each on pages 0 and 1, the answer is 0.
int CMainViewContainer::GetMaxPlayWndMainViewIndex() {
    Revive();
    int best = -1;
    for (int i = 0; i < kPageCount; ++i) {
        if (m_vecMainView[i]->IsOpened() &&
            (best < 0 || m_vecMainView[i]->GetPlayWndCount() > m_vecMainView[best]->GetPlayWndCount())) {
            best = i;
        }
    }
    return best;
}

// Returns an already open page unchanged and null for an unknown type. Running cycles are not
// tested here, so callers ask CanOpenMainView beforehand.
CMainViewMulit* CMainViewContainer::OpenMainView(int type) {
    CMainViewMulit* page = GetMainView(type);
    if (page == nullptr) {
        return nullptr;
    }
    qDebug() << "==kjd== CMainViewContainer::OpenMainView GetMainViewIndex = " << IndexOfType(type)
             << " Opened = " << (page->IsOpened() ? "true" : "false");
    if (page->IsOpened()) {
        return page;
    }
    const int open = GetOpenedMainViewCount();
    // Keeps open + 1 within kMinTable, whose last index is 4.
    if (open > 3) {
        return nullptr;
    }
    // Must come before the windows are shared out, as the first page to open is given the slots of
    // m_pPlayWnd themselves.
    MakePool();
    // Opening pages one after another gives 64, then 32 + 32, then 16 + 32 + 16, then 16 each.
    const int need = kMinTable[open + 1];
    QVector<CPreviewPlayWnd*> given;
    if (open == 0) {
        // A closed page may still be the Qt parent of windows it held; the
        // page taking them over re-parents them.
        for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
            given.append(window);
        }
    } else {
        CMainViewMulit* donor = m_vecMainView[GetMaxPlayWndMainViewIndex()];
        const QVector<CPreviewPlayWnd*> held = donor->GetAllPlayWnd();
        // The donor keeps the front of its list and gives up the tail: with 64 held and 32 needed,
        // windows 0 to 31 of the list stay and the rest move.
        const int keep = held.size() - need;
        // The donor lets go before the new page takes over, so no window is listed by two pages at
        // once.
        donor->SetAvaliablePlayWnd(held.mid(0, keep));
        given = held.mid(keep);
    }
    // The page has its windows before its view opens.
    page->SetAvaliablePlayWnd(given);
    page->OpenView();
    return page;
}

void CMainViewContainer::CloseMainView(int type) {
    CMainViewMulit* page = GetMainView(type);
    if (page == nullptr || !page->IsOpened()) {
        return;
    }
    // Copied before the page's list is emptied, otherwise there would be nothing left to pass on.
    QVector<CPreviewPlayWnd*> freed = page->GetAllPlayWnd();
    page->SetAvaliablePlayWnd(QVector<CPreviewPlayWnd*>());
    page->CloseView();
    // Counted after CloseView, so that the target is the one for the pages that remain.
    const int open = GetOpenedMainViewCount();
    const int target = open > 0 ? kMaxTable[open] : 0;
    for (const QPointer<CMainViewMulit>& other : m_vecMainView) {
        if (!other->IsOpened() || freed.isEmpty()) {
            continue;
        }
        // Tops a page up to the target at most. Closing one of four pages with 16 each gives
        // target 32: the first open page takes min(32 - 16, 16) = 16 and the other two stay at 16.
        // When the last page closes nobody takes the windows; they stay in the pool until a page
        // opens again.
        const int take = std::min(target - other->GetPlayWndCount(), freed.size());
        if (take <= 0) {
            continue;
        }
        // Added windows go behind those already held, which keep their order.
        QVector<CPreviewPlayWnd*> windows = other->GetAllPlayWnd();
        windows += freed.mid(0, take);
        freed.remove(0, take);
        other->SetAvaliablePlayWnd(windows);
    }
}

// A page that is already open is always allowed. blockedByCycle is true only when a running cycle
// is the reason for the refusal, so an unknown type gives false with the flag cleared.
bool CMainViewContainer::CanOpenMainView(int type, bool& blockedByCycle) {
    blockedByCycle = false;
    CMainViewMulit* page = GetMainView(type);
    if (page == nullptr) {
        return false;
    }
    if (page->IsOpened()) {
        return true;
    }
    // The container's own mark blocks opening even when no page reports a cycle.
    bool cycling = m_bCycleMarked;
    for (const QPointer<CMainViewMulit>& other : m_vecMainView) {
        cycling = cycling || other->IsCyclePreview();
    }
    blockedByCycle = cycling;
    return !cycling;
}

void CMainViewContainer::StopAllCycle() {
    Revive();
    // Without clearing the mark, CanOpenMainView would go on refusing after every cycle has
    // stopped.
    m_bCycleMarked = false;
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        page->StopCyclePreview();
    }
}

void CMainViewContainer::StopAllWorking() {
    Revive();
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        page->StopWorking();
    }
}

// --- cameras across all windows ------------------------------------------------

QVector<CPreviewPlayWnd*> CMainViewContainer::HeldWindows() {
    Revive();
    // Windows that no page holds, such as the whole pool while all pages are closed, are not
    // listed.
    QVector<CPreviewPlayWnd*> windows;
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        windows += page->GetAllPlayWnd();
    }
    return windows;
}

bool CMainViewContainer::IsStreamPreview(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return false;
    }
    if (!RevivePool()) {
        return false;
    }
    return std::any_of(std::begin(m_pPlayWnd), std::end(m_pPlayWnd), [&](const QPointer<CPreviewPlayWnd>& window) {
        return window->IsPreviewing() && window->GetPreviewStream() == stream;
    });
}

// Unlike IsStreamPreview this does not ask whether the window is previewing; the camera and the
// recording flag decide.
bool CMainViewContainer::IsStreamRecord(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return false;
    }
    if (!RevivePool()) {
        return false;
    }
    return std::any_of(std::begin(m_pPlayWnd), std::end(m_pPlayWnd), [&](const QPointer<CPreviewPlayWnd>& window) {
        return window->GetPreviewStream() == stream && window->IsRecord();
    });
}

// True for both kinds of cycle: one that runs over a page's windows together, asked of the pages,
// and one inside a single window, asked of the windows.
bool CMainViewContainer::IsStreamCyclePreview(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return false;
    }
    if (!RevivePool()) {
        return false;
    }
    CHandle<CStream> camera = stream;
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        if (page->IsStreamMultiCyclePreview(camera)) {
            return true;
        }
    }
    return std::any_of(std::begin(m_pPlayWnd), std::end(m_pPlayWnd), [&](const QPointer<CPreviewPlayWnd>& window) {
        return window->IsStreamSingalCyclePreview(camera);
    });
}

// Normal means previewing in at least one window outside any cycle, so a camera shown both in a
// cycle and on its own still counts.
bool CMainViewContainer::IsStreamNormalPreview(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return false;
    }
    if (!RevivePool()) {
        return false;
    }
    for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
        if (window->IsPreviewing() && window->GetPreviewStream() == stream &&
            !IsPlayWndInCyclePreview(window->GetWndNOInMaiview())) {
            return true;
        }
    }
    return false;
}

CMainViewMulit* CMainViewContainer::PageOfWindow(CPreviewPlayWnd* window) {
    Revive();
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        if (page->IsContainWindow(window)) {
            return page;
        }
    }
    return nullptr;
}

// Goes through GetPlayWnd, so a valid id makes the pool if there is none yet.
CMainViewMulit* CMainViewContainer::PageOfWindow(int id) { return PageOfWindow(GetPlayWnd(id)); }

// Asking for a window by a valid id is what makes the pool, in contrast to the stream queries,
// which leave an unmade pool alone.
CPreviewPlayWnd* CMainViewContainer::GetPlayWnd(int id) {
    if (id < 0 || id >= kWindowCount) {
        return nullptr;
    }
    MakePool();
    return m_pPlayWnd[id];
}

bool CMainViewContainer::IsPlayWndInCyclePreview(int id) {
    CMainViewMulit* page = PageOfWindow(id);
    return page != nullptr && page->IsWindowInCyclePreview(GetPlayWnd(id));
}

// Cycles end first, then each window that still holds the camera is stopped. With stopCycle false
// the loop also stops a cycling window that is on this camera at the moment, while the cycle
// itself is not ended.
void CMainViewContainer::StopStreamPreview(const CHandle<CStream>& stream, bool stopCycle) {
    if (stream.Empty()) {
        return;
    }
    if (!RevivePool()) {
        return;
    }
    if (stopCycle && IsStreamCyclePreview(stream)) {
        StopStreamCyclePreview(stream);
    }
    for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
        if (window->GetPreviewStream() == stream) {
            window->StopPreview();
        }
    }
}

void CMainViewContainer::StopStreamCyclePreview(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return;
    }
    if (!RevivePool()) {
        return;
    }
    CHandle<CStream> camera = stream;
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        if (page->IsStreamMultiCyclePreview(camera)) {
            // Ends the page's whole cycle, so the other cameras taking part in it stop cycling as
            // well.
            page->StopMultiCyclePreview();
        }
    }
    for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
        if (window->IsStreamSingalCyclePreview(camera)) {
            window->StopCyclePreview();
        }
    }
}

void CMainViewContainer::StopStreamNormalPreview(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return;
    }
    if (!RevivePool()) {
        return;
    }
    for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
        // Windows in a cycle are passed over even when they show this camera now;
        // StopStreamCyclePreview handles those.
        if (window->GetPreviewStream() == stream && !IsPlayWndInCyclePreview(window->GetWndNOInMaiview())) {
            window->StopPreview();
        }
    }
}

// Only the recording is ended; no preview is stopped here.
void CMainViewContainer::StopStreamRecord(const CHandle<CStream>& stream) {
    if (stream.Empty()) {
        return;
    }
    if (!RevivePool()) {
        return;
    }
    for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
        if (window->GetPreviewStream() == stream && window->IsRecord()) {
            window->StopLocalRecord();
        }
    }
}

// Null when there is no group model, the handle is empty or the model does not list the camera.
QStandardItem* CMainViewContainer::GetStreamItem(const CHandle<CStream>& stream) {
    CMainviewGroupModel* model = GroupModel();
    if (model == nullptr || stream.Empty()) {
        return nullptr;
    }
    const QModelIndex index = model->GetStreamIndex(stream);
    return index.isValid() ? model->itemFromIndex(index) : nullptr;
}

// The tests run in order of precedence: a missing or disabled channel wins over everything, then
// not previewing, then recording, and plain playing is what is left. A recording camera that is
// not previewing therefore gets the ordinary camera icon.
void CMainViewContainer::UpdateStreamIcon(const CHandle<CStream>& stream) {
    QStandardItem* item = GetStreamItem(stream);
    if (item == nullptr) {
        return;
    }
    QIcon icon;
    try {
        CHandle<Kelo7310::CChannel> channel = stream->GetChannelHandle();
        if (channel.Empty() || !channel->IsEnabled()) {
            icon = CGroupModel::Icon(CGroupModel::IconCameraDisabled);
        } else if (!IsStreamPreview(stream)) {
            icon = CGroupModel::Icon(CGroupModel::IconCamera);
        } else if (IsStreamRecord(stream)) {
            icon = WorkingIcon(true);
        } else {
            icon = WorkingIcon(false);
        }
    } catch (const Kelo7310::CHandleException&) {
        // The icon already on the item stays when a handle turns out to be invalid.
        return;
    }
    // Every page asks for every camera whose device logs in.
    CGroupModel::SetItemIcon(item, icon);
}

// The flag passed in is not used; the icon is worked out from the windows' actual state, so the
// call must come after that state has changed.
void CMainViewContainer::SetStreamRecordState(bool /*recording*/, unsigned int streamKey) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, streamKey)) {
        UpdateStreamIcon(stream);
    }
}

// The panel serves all pages, so it closes only once no page has a working window left, whichever
// camera has stopped.
void CMainViewContainer::SetStreamStopPreviewState(unsigned int /*streamKey*/) {
    Revive();
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        if (page->IsAnyWindowWorking()) {
            return;
        }
    }
    m_pPTZControlWnd->ClosePtzWnd();
}

// --- windows -------------------------------------------------------------------

int CMainViewContainer::GetPlayWndIndex(void* wnd) {
    // Null has to be turned away here: slots of an unmade pool are null too, and the search would
    // answer 0.
    if (wnd == nullptr) {
        return -1;
    }
    Revive();
    for (int j = 0; j < kWindowCount; ++j) {
        // Compares addresses only; the pointer passed in is never dereferenced.
        if (static_cast<void*>(m_pPlayWnd[j].data()) == wnd) {
            return j;
        }
    }
    return -1;
}

// Returns true only if both windows started. The second start is attempted even after the first
// has failed.
bool CMainViewContainer::ExchangePreview(int a, int b) {
    CMainViewMulit* pageA = PageOfWindow(a);
    CMainViewMulit* pageB = PageOfWindow(b);
    if (pageA == nullptr || pageB == nullptr) {
        return false;
    }
    CPreviewPlayWnd* windowA = GetPlayWnd(a);
    CPreviewPlayWnd* windowB = GetPlayWnd(b);
    // Cameras and recording states of both windows are read before anything starts, because the
    // first start replaces what window a shows and the second needs the old values.
    CHandle<CStream> cameraA = windowA->GetPreviewStream();
    CHandle<CStream> cameraB = windowB->GetPreviewStream();
    const bool recordA = windowA->IsRecord();
    const bool recordB = windowB->IsRecord();
    const bool startedA = pageA->UiStartStreamPreview(cameraB, windowA);
    // Recording follows its camera to the other window, and only if the preview there has started.
    if (startedA && recordB) {
        windowA->UiStartLocalRecord(cameraB);
    }
    const bool startedB = pageB->UiStartStreamPreview(cameraA, windowB);
    if (startedB && recordA) {
        windowB->UiStartLocalRecord(cameraA);
    }
    for (CMainViewMulit* page : {pageA, pageB}) {
        CPreviewPlayWnd* selected = page->GetSelectedPlayWnd();
        // Selects the window again where an exchanged one was the selected one, since its camera
        // has changed.
        if (selected == windowA || selected == windowB) {
            page->SetSelectedPlayWnd(selected, true);
        }
    }
    return startedA && startedB;
}

void CMainViewContainer::PlaybackSearchFinish(int id) {
    if (CMainViewMulit* page = PageOfWindow(id)) {
        page->SetPlaybackSearchFinishState(id);
    }
}

int CMainViewContainer::PlayWndIDToPosIndex(int id) {
    CMainViewMulit* page = PageOfWindow(id);
    if (page == nullptr) {
        return -1;
    }
    // Page index times 1000 plus the slot on the page: slot 5 of page 2 gives 2005. Saved state
    // uses this rather than the pool number, because opening and closing pages moves pool windows
    // between pages.
    return page->GetIndex() * 1000 + page->GetPlayWndDisplayIndex(id);
}

// Reverses PlayWndIDToPosIndex: 2005 / 1000 is page 2 and 2005 % 1000 is slot 5. The upper bound
// 3999 keeps the page index at 3 or less. Returns -1 when the page has no window in that slot.
int CMainViewContainer::PlayWndPosIndexToID(int pos) {
    if (pos < 0 || pos > 3999) {
        return -1;
    }
    CMainViewMulit* page = GetMainViewByIndex(pos / 1000);
    const int slot = pos % 1000;
    QVector<CPreviewPlayWnd*> windows;
    page->GetPlayWnd(slot, 1, windows);
    return windows.isEmpty() ? -1 : windows.first()->GetWndNOInMaiview();
}

QPoint CMainViewContainer::GetPTZPos(CMainViewMulit* page) {
    if (page == nullptr) {
        return QPoint(0, 0);
    }
    Revive();
    // A panel already visible for this page stays where it is, perhaps where the user dragged it.
    // Otherwise the page is recorded as the panel's page and its own default position is used.
    if (page == m_pPtzMainView && m_pPTZControlWnd->isVisible()) {
        return m_pPTZControlWnd->pos();
    }
    m_pPtzMainView = page;
    return page->GetPTZPos();
}

QPoint CMainViewContainer::GetStreamStatePos(CMainViewMulit* page) {
    if (page == nullptr) {
        return QPoint(0, 0);
    }
    Revive();
    // Follows the same rule as the PTZ panel: on the same page a visible window keeps its place,
    // on a new page it is centred afresh.
    if (page == m_pStateMainView && m_pStreamStateWnd->isVisible()) {
        return m_pStreamStateWnd->pos();
    }
    m_pStateMainView = page;
    const QRect area = page->geometry();
    const QPoint local(area.x() + (area.width() - m_pStreamStateWnd->width()) / 2,
                       area.y() + (area.height() - m_pStreamStateWnd->height()) / 2);
    return page->mapToGlobal(local);
}

// Names the page that last had a position worked out for it; it says nothing about whether the
// panel is visible now.
CMainViewMulit* CMainViewContainer::GetShowPtzMainView() const { return m_pPtzMainView; }

CPTZControlWnd* CMainViewContainer::GetPTZControlWnd() const { return m_pPTZControlWnd; }

CStreamStateWnd* CMainViewContainer::GetStreamStateWnd() const { return m_pStreamStateWnd; }

// Only tells the keyboard command receiver which window is current; no page's selection changes
// here.
void CMainViewContainer::SetPlayWndSelected(int /*unused*/, int id) {
    Kelo7310::CSingleton<CKBCmdReceverMgr>::Instance()->SetCurPreviewWndIndex(id);
}

// --- the whole live view ---------------------------------------------------------

void CMainViewContainer::SetCurrentDate(QDate date) {
    Revive();
    for (const QPointer<CMainViewMulit>& page : m_vecMainView) {
        page->SetCalenderDate(date);
    }
}

void CMainViewContainer::SetPlayWndScale(int scale) {
    // Remembered before the pool is tested, so that Revive can apply it to windows made later.
    m_playWndScale = scale;
    if (!RevivePool()) {
        return;
    }
    for (const QPointer<CPreviewPlayWnd>& window : m_pPlayWnd) {
        window->SetScaleType(scale);
    }
}

void CMainViewContainer::SetPtzControl(int id, int command, int stop, int speed) {
    if (CPreviewPlayWnd* window = GetPlayWnd(id)) {
        window->PTZControl(command, stop, speed);
    }
}

int CMainViewContainer::MoveSelectPlayWndToNext(int id, SelectWindowMoveDirection direction) {
    CPreviewPlayWnd* window = GetPlayWnd(id);
    CMainViewMulit* page = PageOfWindow(window);
    if (page == nullptr) {
        return -1;
    }
    // Up is the starting value, so MoveUp and any unlisted direction share the default case.
    CInterfaceSplitManager::Direction way = CInterfaceSplitManager::DirectionUp;
    switch (direction) {
        case MoveDown:
            way = CInterfaceSplitManager::DirectionDown;
            break;
        case MoveLeft:
            way = CInterfaceSplitManager::DirectionLeft;
            break;
        case MoveRight:
            way = CInterfaceSplitManager::DirectionRight;
            break;
        default:
            break;
    }
    CPreviewPlayWnd* next = page->GetNextPlayWnd(window, way);
    if (next == nullptr) {
        return -1;
    }
    const int number = next->GetWndNOInMaiview();
    // The neighbour must have a valid pool number and belong to this same page before it is
    // selected; otherwise the result is -1 and the selection stays as it was.
    if (number < 0 || number >= kWindowCount || !page->IsContainWindow(next)) {
        return -1;
    }
    page->SetSelectedPlayWnd(next, false);
    return number;
}

void CMainViewContainer::SetMemNotEnoughStopPlay() {
    KELO_LOG(ERR, "[kjd][CMainViewContainer::SetMemNotEnoughStopPlay]Not enough memory, StopAllWorking.");
    // The log is written first because stopping the windows would take away the previews it lists.
    SavePreviewStateToLog();
    StopAllWorking();
}

// --- save and restore ------------------------------------------------------------

void CMainViewContainer::SaveState() {
    Revive();
    m_bStateSaved = true;
    SaveLayoutState();
    SavePreviewState();
}

void CMainViewContainer::SaveLayoutState() {
    QString param;
    for (int i = 0; i < kPageCount; ++i) {
        // A closed page is written as type 0, so four pages with only the first open in layout 4
        // give "0-4_1-0_2-0_3-0_". CheckRestoreInfo reads 0 as closed, so this relies on an open
        // page's type not being 0.
        const int type = m_vecMainView[i]->IsOpened() ? m_vecMainView[i]->GetLayoutType() : 0;
        param += QStringLiteral("%1-%2_").arg(i).arg(type);
    }
    WorkState().SetParam(param.toStdString());
}

void CMainViewContainer::SavePreviewState() {
    // Removes the entries of an earlier save before new ones are added.
    WorkState().DelPreviewWorkState();
    for (int i = 0; i < kPageCount; ++i) {
        CMainViewMulit* page = m_vecMainView[i];
        if (!page->IsOpened() || page->GetPlayWndCount() == 0) {
            continue;
        }
        // A page-wide cycle is saved as one group entry, and its windows are not saved one by one.
        if (page->IsMultiCyclePreview()) {
            unsigned int seconds = 0;
            // Marks "no group": if it is still there after the query, the page is not saved.
            unsigned int groupKey = 0xFFFFFFFFu;
            std::vector<int> windows;
            page->GetMulitCycleInfo(seconds, groupKey, windows);
            if (groupKey != 0xFFFFFFFFu && !windows.empty()) {
                // The seconds come first and the positions follow. A 10 second cycle over the
                // first three slots of page 1 becomes {10, 1000, 1001, 1002}.
                std::vector<int> values{static_cast<int>(seconds)};
                for (int id : windows) {
                    values.push_back(PlayWndIDToPosIndex(id));
                }
                WorkState().AddGroupCycling(groupKey, values);
                qDebug() << "==kjd== CMainViewContainer::SavePreviewState MainView : " << i << " group " << groupKey
                         << " cycles in " << values.size() - 1 << " windows";
            }
            continue;
        }
        if (!page->IsAnyWindowWorking()) {
            continue;
        }
        for (CPreviewPlayWnd* window : page->GetAllPlayWnd()) {
            const int position = PlayWndIDToPosIndex(window->GetWndNOInMaiview());
            if (window->IsSingalCyclePreview()) {
                const int groupKey = window->GetCycleGroupLsh();
                if (groupKey != -1) {
                    // Two numbers, seconds and one position, identify a single-window cycle when
                    // the entry is read back.
                    WorkState().AddGroupCycling(static_cast<unsigned int>(groupKey),
                                                {window->GetCycleTime(), position});
                    qDebug() << "==kjd== CMainViewContainer::SavePreviewState MainView : " << i << " window "
                             << position << " cycles group " << groupKey;
                }
            } else if (window->IsPreviewing()) {
                WorkState().AddStreamPreview(window->GetPreviewStream(), position);
                qDebug() << "==kjd== CMainViewContainer::SavePreviewState MainView : " << i << " window " << position
                         << " previews";
            }
        }
    }
}

// Answers whether the saved state fits the pages as they are now. It changes no layout and starts
// no preview, so a refusal leaves the live view as it was.
bool CMainViewContainer::CheckRestoreInfo() {
    const QString param = QString::fromStdString(WorkState().GetParam());
    const QStringList parts = param.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() != kPageCount) {
        return false;
    }
    for (const QString& part : parts) {
        QList<int> numbers;
        if (!SplitNumbers(part, QLatin1Char('-'), numbers) || numbers.size() != 2 || numbers[0] < 0 ||
            numbers[0] >= kPageCount) {
            return false;
        }
        // Each page must be open or closed exactly as it was when saved, so pages are opened
        // before RestoreState is called.
        if (m_vecMainView[numbers[0]]->IsOpened() != (numbers[1] != 0)) {
            return false;
        }
    }
    QVector<CMainViewMulit*> multiPages;
    QVector<int> singleWindows;
    for (const Kelo7310::CPreviewWorkState::GroupWorkState& entry : WorkState().GetGroups()) {
        // Too short to hold a position; the entry is passed over rather than failing the whole
        // check.
        if (entry.numbers.size() < 2) {
            continue;
        }
        const int id = PlayWndPosIndexToID(entry.numbers[1]);
        CMainViewMulit* page = PageOfWindow(id);
        if (page == nullptr) {
            continue;
        }
        // A page already claimed by a page-wide cycle can take no further group entry.
        if (multiPages.contains(page)) {
            return false;
        }
        if (entry.numbers.size() == 2) {
            // One window cannot run two cycles, so a repeated position makes the state unusable.
            if (singleWindows.contains(id)) {
                return false;
            }
            singleWindows.append(id);
        } else {
            multiPages.append(page);
        }
    }
    return true;
}

// When the check fails, the saved entries are left untouched. Otherwise they are deleted at the
// end, even if the option to resume previews is off, so they are used at most once.
void CMainViewContainer::RestoreState() {
    Revive();
    if (!CheckRestoreInfo()) {
        return;
    }
    Kelo7310::CSystemCfg* options = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    SetPlayWndScale(static_cast<int>(options->GetDisplayScale()));
    // Layouts come before previews, so that cameras start in pages that already have their saved
    // arrangement.
    RestoreLayoutState();
    if (options->GetIsResumePreview()) {
        RestorePreviewState();
    }
    WorkState().DelPreviewWorkState();
}

void CMainViewContainer::RestoreLayoutState() {
    const QStringList parts =
        QString::fromStdString(WorkState().GetParam()).split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() != kPageCount) {
        return;
    }
    for (const QString& part : parts) {
        QList<int> numbers;
        // Parts that cannot be read and pages that are closed are passed over; "0-4" with page 0
        // open sets layout type 4 on it.
        if (SplitNumbers(part, QLatin1Char('-'), numbers) && numbers.size() == 2 && numbers[0] >= 0 &&
            numbers[0] < kPageCount && m_vecMainView[numbers[0]]->IsOpened()) {
            m_vecMainView[numbers[0]]->SetLayoutType(numbers[1]);
        }
    }
}

void CMainViewContainer::RestorePreviewState() {
    Kelo7310::CGroupMgr* groups = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance();
    for (const Kelo7310::CPreviewWorkState::StreamWorkState& entry : WorkState().GetStreams()) {
        CHandle<CGroup> group;
        CHandle<CStream> stream;
        // A camera no longer in any group is skipped and the remaining ones are still restored.
        if (!groups->FindGroupAndStream(group, stream, entry.streamKey) || stream.Empty()) {
            continue;
        }
        const int id = PlayWndPosIndexToID(entry.window);
        CMainViewMulit* page = PageOfWindow(id);
        if (page != nullptr) {
            page->UiStartStreamPreview(stream, GetPlayWnd(id));
        }
    }
    for (const Kelo7310::CPreviewWorkState::GroupWorkState& entry : WorkState().GetGroups()) {
        if (entry.numbers.size() < 2) {
            continue;
        }
        CHandle<CGroup> group = groups->FindGroup(entry.groupKey);
        const int id = PlayWndPosIndexToID(entry.numbers[1]);
        CMainViewMulit* page = PageOfWindow(id);
        if (page == nullptr) {
            continue;
        }
        if (entry.numbers.size() == 2) {
            // numbers[0] is the cycle time in seconds for both kinds of cycle.
            GetPlayWnd(id)->StartGroupCyclePreview(group, entry.numbers[0]);
        } else {
            // Only the first position is used, to find the page; further positions serve to mark
            // the entry as a page-wide cycle.
            page->StartGroupCyclePreview(group, entry.numbers[0], true);
        }
    }
}

void CMainViewContainer::SavePreviewStateToLog() {
    Revive();
    for (int i = 0; i < kPageCount; ++i) {
        CMainViewMulit* page = m_vecMainView[i];
        if (!page->IsOpened()) {
            continue;
        }
        // The try block sits inside the loop, so an invalid handle cuts short the listing of its
        // own page only and the next page is still logged.
        try {
            if (page->IsMultiCyclePreview()) {
                KELO_LOG(INF, "[kjd][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] MultiWindows Cycle", i);
                unsigned int seconds = 0;
                unsigned int groupKey = 0;
                std::vector<int> windows;
                page->GetMulitCycleInfo(seconds, groupKey, windows);
                for (int id : windows) {
                    const CHandle<CStream> stream = GetPlayWnd(id)->GetPreviewStream();
                    if (stream.Empty()) {
                        continue;
                    }
                    KELO_LOG(INF,
                             "[kjd][CMainViewContainer][SavePreviewStateToLog]Play Window ID [%d] Position ID [%d] "
                             "Stream Name [%s] ",
                             id, PlayWndIDToPosIndex(id), CameraName(stream).toLocal8Bit().constData());
                }
                continue;
            }
            if (!page->IsAnyWindowWorking()) {
                continue;
            }
            for (CPreviewPlayWnd* window : page->GetAllPlayWnd()) {
                const CHandle<CStream> stream = window->GetPreviewStream();
                if (stream.Empty()) {
                    continue;
                }
                const int id = window->GetWndNOInMaiview();
                // Both format strings take the same arguments in the same order; a change to one
                // has to be made to the other.
                KELO_LOG(INF,
                         window->IsSingalCyclePreview()
                             ? "[kjd][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] Play Window ID [%d] "
                               "Position ID [%d] Single Window Cycle Stream Name [%s] "
                             : "[kjd][CMainViewContainer][SavePreviewStateToLog]Mainview [%d] Play Window ID [%d] "
                               "Position ID [%d] Normal Preview Stream Name [%s] ",
                         i, id, PlayWndIDToPosIndex(id), CameraName(stream).toLocal8Bit().constData());
            }
        } catch (const Kelo7310::CHandleException&) {
            continue;
        }
    }
}

// Only pages implement the page face; anything else is no page.
QPoint CMainViewContainer::PtzPanelPosOn(IMainViewPage* page) { return GetPTZPos(dynamic_cast<CMainViewMulit*>(page)); }

bool CMainViewContainer::IsPtzPanelOn(const IMainViewPage* page) const {
    // The null test is needed because the panel may have no page yet, and two null pointers would
    // compare equal. The cast to the interface makes both sides the same pointer type.
    return page != nullptr && static_cast<const IMainViewPage*>(GetShowPtzMainView()) == page;
}

// A face that is not a CMainViewMulit becomes null in the cast and gets QPoint(0, 0).
QPoint CMainViewContainer::StreamStatePosOn(IMainViewPage* page) {
    return GetStreamStatePos(dynamic_cast<CMainViewMulit*>(page));
}
