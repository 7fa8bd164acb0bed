#include "PreviewEx/PreviewStreamCycle/CPreviewStreamCycle.h"

#include <algorithm>

#include "Log/logmodule.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Zul.h"

namespace Kelo7310 {

CPreviewStreamCycle::~CPreviewStreamCycle() {
    // The live-view objects outlive the cycle; leave none of them playing a
    // camera the cycle put there.
    StopCycle();
}

bool CPreviewStreamCycle::SetParams(const std::vector<void*>& windows, const std::vector<CPreviewStream*>& previews,
                                    const std::vector<CHandle<CStream>>& streams, unsigned interval) {
    if (IsRunning()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (windows.empty() || windows.size() != previews.size() || streams.empty() || interval < kMinInterval) {
        m_bReady = false;
        return false;
    }
    m_vecWnd = windows;
    m_vecPreview = previews;
    m_vecStream = streams;
    m_dwInterval = interval;
    m_bReady = true;
    return true;
}

bool CPreviewStreamCycle::StartCycle() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bReady || IsRunning()) {
            return false;
        }
        // The first move then starts with the first camera.
        m_iCurIndex = static_cast<int>(m_vecStream.size()) - 1;
        m_tLastCycle = -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutexStep);
        m_iStep = 0;
    }
    return BeginThread();
}

void CPreviewStreamCycle::StopCycle() {
    if (!IsRunning()) {
        return;
    }
    EndThread();
    std::lock_guard<std::mutex> lock(m_mutex);
    StopAllPreviews();
}

bool CPreviewStreamCycle::AddStep(int step) {
    if (!IsRunning()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutexStep);
    m_iStep += step;
    return true;
}

bool CPreviewStreamCycle::NextCycle() { return AddStep(1); }

bool CPreviewStreamCycle::PrevCycle() { return AddStep(-1); }

bool CPreviewStreamCycle::TemporaryPreview(const CHandle<CStream>& stream, void* window) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!IsRunning() || stream.Empty()) {
        return false;
    }
    const auto found = std::find(m_vecWnd.begin(), m_vecWnd.end(), window);
    if (found == m_vecWnd.end()) {
        return false;
    }
    CPreviewStream* preview = m_vecPreview[static_cast<size_t>(found - m_vecWnd.begin())];
    preview->StopPreview();
    preview->SetParem(stream);
    preview->StartPreview(reinterpret_cast<MOVRA_HWND>(window));
    return true;
}

std::vector<CHandle<CStream>> CPreviewStreamCycle::GetAllStreams() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecStream;
}

bool CPreviewStreamCycle::IsStreamInCycle(const CHandle<CStream>& stream) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::find(m_vecStream.begin(), m_vecStream.end(), stream) != m_vecStream.end();
}

bool CPreviewStreamCycle::InitInstance() {
    KELO_LOG(INF, "[tq][CPreviewStreamCycle::InitInstance]Begin Thread");
    return true;
}

void CPreviewStreamCycle::ExitInstance() { KELO_LOG(INF, "[tq][CPreviewStreamCycle::ExitInstance]End Thread"); }

bool CPreviewStreamCycle::Run() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int step = 0;
        {
            std::lock_guard<std::mutex> stepLock(m_mutexStep);
            std::swap(step, m_iStep);
        }
        if (step != 0) {
            Cycle(step);
        } else if (m_tLastCycle == -1) {
            Cycle(1);
        } else if (m_vecWnd.size() < m_vecStream.size()) {
            const int64_t elapsedSeconds = (static_cast<int64_t>(ZUL_GetTimeTick64()) - m_tLastCycle) / 1000;
            if (elapsedSeconds > static_cast<int64_t>(m_dwInterval)) {
                Cycle(1);
            }
        }
    }
    WaitForPeriod(kPollMs);
    return true;
}

void CPreviewStreamCycle::Cycle(int pages) {
    StopAllPreviews();
    const int cameras = static_cast<int>(m_vecStream.size());
    const int shown = std::min(cameras, static_cast<int>(m_vecWnd.size()));
    // 64-bit: many steps queued at once must not overflow the product.
    const int64_t start = static_cast<int64_t>(m_iCurIndex) + static_cast<int64_t>(pages - 1) * shown;
    int index = static_cast<int>(((start % cameras) + cameras) % cameras);
    for (int i = 0; i < shown; ++i) {
        index = (index + 1) % cameras;
        CPreviewStream* preview = m_vecPreview[static_cast<size_t>(i)];
        preview->SetParem(m_vecStream[static_cast<size_t>(index)]);
        preview->StartPreview(reinterpret_cast<MOVRA_HWND>(m_vecWnd[static_cast<size_t>(i)]));
        m_iCurIndex = index;
    }
    m_tLastCycle = static_cast<int64_t>(ZUL_GetTimeTick64());
}

void CPreviewStreamCycle::StopAllPreviews() {
    for (CPreviewStream* preview : m_vecPreview) {
        preview->StopPreview();
    }
}

}  // namespace Kelo7310
