/*
 * Turns state notifications of a live preview into a Qt signal, filtering out repeats. Update
 * reads the state, lets FilterState decide, stores the new health flag and emits the state with
 * the stream's key. The flag is the only memory between notifications.
 */
#include "playback/CPreviewStreamMgr.h"

#include "Public/CHandleException.h"

using Kelo7310::CPreviewStream;

// From healthy, a run of failed, failed, connected, connected reports the first failure and the
// first connection and drops the other two. Other states pass through and leave the flag alone.
CPreviewStreamMgr::StateFilter CPreviewStreamMgr::FilterState(bool healthy, CPreviewStream::StateType state) {
    switch (state) {
        case CPreviewStream::StatePreviewStopped:
            return {true, true};
        case CPreviewStream::StateStreamConnectFailed:
            return {healthy, false};
        case CPreviewStream::StateStreamConnected:
            return {!healthy, true};
        default:
            return {true, healthy};
    }
}

CPreviewStreamMgr::CPreviewStreamMgr() {
    // Queued connections find argument types by their written name, so both spellings are
    // registered.
    qRegisterMetaType<CPreviewStream::StateType>("CPreviewStream::StateType");
    qRegisterMetaType<CPreviewStream::StateType>("Kelo7310::CPreviewStream::StateType");
    m_pPreviewStream = new CPreviewStream();
    RegisterWith(static_cast<Kelo7310::CObservablePreview*>(m_pPreviewStream));
}

CPreviewStreamMgr::~CPreviewStreamMgr() {
    // Unregister before the delete, while the observed object still exists.
    UnregisterWith(static_cast<Kelo7310::CObservablePreview*>(m_pPreviewStream));
    delete m_pPreviewStream;
    m_pPreviewStream = nullptr;
}

int CPreviewStreamMgr::getOSDTime() const {
    if (m_pPreviewStream == nullptr) {
        return 0;
    }
    return static_cast<int>(m_pPreviewStream->getOSDTime());
}

void CPreviewStreamMgr::Update() {
    if (m_pPreviewStream == nullptr) {
        return;
    }
    const CPreviewStream::StateType state = m_pPreviewStream->GetState();
    const StateFilter decision = FilterState(m_bStreamHealthy.load(std::memory_order_acquire), state);
    m_bStreamHealthy.store(decision.healthy, std::memory_order_release);
    if (!decision.report) {
        return;
    }
    // Without a readable key there is nothing to address the signal to, so the report is dropped
    // although the health flag is already updated.
    unsigned int key = 0;
    try {
        key = m_pPreviewStream->m_hStream->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    emit UpdatePlayStateSig(state, key);
}
