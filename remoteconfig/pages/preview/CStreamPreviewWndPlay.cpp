#include "preview/CStreamPreviewWnd.h"

namespace YKConfig {

int CStreamPreviewWnd::SetChannelNo(int channel) {
    if (channel == m_iChannelNo) {
        return 1;
    }
    QWidget* host = parentWidget();
    if (host != nullptr) {
        PlayStop();
    }
    m_iChannelNo = channel;
    if (host != nullptr) {
        PlayStart(host);
    }
    return 1;
}

int CStreamPreviewWnd::GetChannelNo() const { return m_iChannelNo; }

// The video sits inside the page's widget while it plays.
void CStreamPreviewWnd::PlayStart(QWidget* host) {
    if (host == nullptr || host == parentWidget()) {
        return;
    }
    setParent(host);
    move(0, 0);
    show();
}

void CStreamPreviewWnd::PlayStop() {
    if (m_iChannelNo == -1) {
        return;
    }
    if (parentWidget() != nullptr) {
        hide();
        setParent(nullptr);
    }
    EndDrawOSD();
}

void CStreamPreviewWnd::EndDrawOSD() {
    std::lock_guard<std::mutex> lock(m_drawLock);
    m_bOSDEnded = true;
}

}  // namespace YKConfig
