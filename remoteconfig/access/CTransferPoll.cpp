#include "CTransferPoll.h"

#include <cstdio>

#include "Zul.h"
#include "xrnetsdk/NetSdkTransfer.h"

namespace YKConfig {

ETransferEnd CTransferPoll::End(LONG state) {
    switch (state) {
        case NET_DVR_TRANSFER_RUNNING:
            return ETransferEnd::Running;
        case NET_DVR_TRANSFER_DONE:
            return ETransferEnd::Done;
        default:
            return ETransferEnd::Failed;
    }
}

bool CTransferPoll::SdkErrorTells(LONG state) {
    return state == NET_DVR_TRANSFER_FAILED || state == NET_DVR_TRANSFER_NETWORK_BROKEN || state == -1;
}

void CTransferPoll::DropUnlessDone(ETransferEnd end, const char* path) {
    if (end != ETransferEnd::Done && path != nullptr && path[0] != '\0') {
        std::remove(path);
    }
}

ETransferEnd CTransferPoll::Poll(LONG state, DWORD progress) {
    const ETransferEnd end = End(state);
    const uint64_t now = ZUL_GetTimeTick64();
    if (!m_watching || state != m_state || progress != m_progress) {
        m_watching = true;
        m_state = state;
        m_progress = progress;
        m_lastMove = now;
    }
    if (end == ETransferEnd::Running && now - m_lastMove >= m_stallMs) {
        return ETransferEnd::Stalled;
    }
    return end;
}

}  // namespace YKConfig
