#include "CNetSdkWindowPlayer.h"

#include "CSimActivity.h"
#include "Movra.h"
#include "xrnetsdk/NetSdkStream.h"

CNetSdkWindowPlayer::CNetSdkWindowPlayer(HWND window, bool live) : m_window(window), m_live(live) {
    if (!Movra4_GetPort(&m_port)) {
        m_port = -1;
    }
}

CNetSdkWindowPlayer::~CNetSdkWindowPlayer() {
    if (m_port < 0) {
        return;
    }
    Movra4_Stop(m_port);
    Movra4_CloseStream(m_port);
    Movra4_FreePort(m_port);
}

void CNetSdkWindowPlayer::Feed(uint32_t type, const uint8_t* data, uint32_t length,
                               const std::function<bool()>& stillWanted) {
    if (m_port < 0) {
        return;
    }
    if (type == NET_DVR_SYSHEAD) {
        if (m_open && m_header == std::vector<uint8_t>(data, data + length)) {
            return;
        }
        if (m_open) {
            Movra4_Stop(m_port);
            Movra4_CloseStream(m_port);
        }
        m_header.assign(data, data + length);
        Movra4_SetStreamOpenMode(m_port, m_live ? MOVRA4_STREAM_REALTIME : MOVRA4_STREAM_FILE);
        m_open = Movra4_OpenStream(m_port, data, length, 0x200000) && Movra4_Play(m_port, m_window);
        return;
    }
    if (!m_open) {
        return;
    }
    while (!Movra4_InputData(m_port, data, length)) {
        if (m_live || !stillWanted()) {
            return;
        }
        // On the stream's thread: the pump counts as waiting meanwhile, and a
        // stop of the stream ends the wait without the clock moving on.
        kelosim::CSimActivity::Instance().Sleep(15, [&stillWanted]() { return !stillWanted(); });
    }
}

void CNetSdkWindowPlayer::Control(uint32_t command) {
    if (m_port < 0) {
        return;
    }
    switch (command) {
        case NET_DVR_PLAYPAUSE:
            Movra4_Pause(m_port, 1);
            break;
        case NET_DVR_PLAYRESTART:
            Movra4_Pause(m_port, 0);
            break;
        case NET_DVR_PLAYFAST:
            m_speed += Movra4_Fast(m_port) ? 1 : 0;
            break;
        case NET_DVR_PLAYSLOW:
            m_speed -= Movra4_Slow(m_port) ? 1 : 0;
            break;
        case NET_DVR_PLAYNORMAL:
            // Playing again keeps the speed; step back to 1:1 first.
            for (; m_speed > 0 && Movra4_Slow(m_port); --m_speed) {
            }
            for (; m_speed < 0 && Movra4_Fast(m_port); ++m_speed) {
            }
            Movra4_Play(m_port, m_window);
            break;
        default:
            break;
    }
}
