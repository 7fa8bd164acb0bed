#include "StreamConfig/StreamConfigPreviewThread.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Log/LogText.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandleException.h"
#include "Public/GuiTextCodec.h"
#include "playback/MainViewBusiness.h"

namespace {

// A channel of this type has no live view of its own to start.
const int kChannelTypeWithoutPreview = 3;
const unsigned int kIdlePauseMs = 100;

}  // namespace

StreamConfigPreviewThread::StreamConfigPreviewThread(Kelo7310::CPreviewStream* pPreview) : m_pPreview(pPreview) {}

StreamConfigPreviewThread::~StreamConfigPreviewThread() { EndThread(); }

bool StreamConfigPreviewThread::InitThread() { return BeginThread(); }

int StreamConfigPreviewThread::UninitThread() {
    StopOldPreview();
    return EndThread();
}

void StreamConfigPreviewThread::ThreadStartPreview(const Kelo7310::CHandle<Kelo7310::CStream>& hStream, void* hWnd) {
    if (m_pPreview == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutexRequest);
    m_hRequestStream = hStream;
    m_hRequestWnd = hWnd;
    m_bRequestStart = true;
    m_bNewRequest.store(true);
}

void StreamConfigPreviewThread::ThreadStopPreview() {
    if (m_pPreview == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutexRequest);
    m_bRequestStart = false;
    m_bNewRequest.store(true);
}

void StreamConfigPreviewThread::StopOldPreview() {
    if (m_pPreview == nullptr || !m_pPreview->IsPreviewing()) {
        return;
    }
    m_pPreview->StopPreview();
    m_pPreview->GetRecord().StopRecord();
    emit SignalPreviewStopped();
}

bool StreamConfigPreviewThread::Run() {
    if (m_bPauseFirst) {
        m_bPauseFirst = false;
        WaitForPeriod(kIdlePauseMs);
        return true;
    }
    if (!m_bNewRequest.load()) {
        m_bPauseFirst = true;
        return true;
    }
    bool bStart = false;
    Kelo7310::CHandle<Kelo7310::CStream> hStream;
    void* hWnd = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutexRequest);
        bStart = m_bRequestStart;
        hStream = m_hRequestStream;
        hWnd = m_hRequestWnd;
        m_bNewRequest.store(false);
    }
    // Overtaken already: the next step takes the newer request at once.
    if (m_bNewRequest.load()) {
        return true;
    }
    try {
        if (!bStart) {
            StopOldPreview();
            return true;
        }
        if (m_pPreview != nullptr && m_pPreview->IsPreviewing()) {
            StopOldPreview();
            if (m_bNewRequest.load()) {
                return true;
            }
        }
        StartCurPreview(hStream, hWnd);
    } catch (const Kelo7310::CHandleException&) {
    }
    return true;
}

void StreamConfigPreviewThread::ShowNoPrivilege(const Kelo7310::CHandle<Kelo7310::CStream>& hStream) {
    const QString text =
        qKelo7310::ConvertToUnicode(hStream->GetName().c_str(), false) + QLatin1Char(' ') + tr("No preview privilege.");
    if (CBusinessInterfaceMgr* notices = CStreamConfigSession::Messages()) {
        notices->ShowInfoAtRightBottomANDAddEvent(text, nullptr);
    }
}

bool StreamConfigPreviewThread::StartCurPreview(Kelo7310::CHandle<Kelo7310::CStream>& hStream, void* hWnd) {
    if (m_pPreview == nullptr) {
        emit SingalPreviewFailed();
        return false;
    }
    try {
        if (!g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::Preview, hStream)) {
            ShowNoPrivilege(hStream);
            emit SingalPreviewFailed();
            return false;
        }
        if (hStream->GetChannelHandle()->GetChannelType() != kChannelTypeWithoutPreview &&
            Mainview_LoginDevice(hStream, nullptr)) {
            m_pPreview->SetParem(hStream);
            if (m_pPreview->StartPreview(reinterpret_cast<MOVRA_HWND>(hWnd))) {
                emit SingalPreviewStarted();
                return true;
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    emit SingalPreviewFailed();
    return false;
}

bool StreamConfigPreviewThread::InitInstance() {
    KELO_LOG_TEXT(INF, "[kjd][StreamConfigPreviewThread]开始线程");
    return true;
}

void StreamConfigPreviewThread::ExitInstance() { KELO_LOG_TEXT(INF, "[kjd][StreamConfigPreviewThread]结束线程"); }
