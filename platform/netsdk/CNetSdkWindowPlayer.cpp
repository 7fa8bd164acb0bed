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
    // The port's window may paint once more before it goes; the draw
    // function must not run into a player that is gone.
    Movra4_RegisterDrawFun(m_port, nullptr, nullptr);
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

bool CNetSdkWindowPlayer::SetDraw(int32_t handle, void (*draw)(int32_t, void*, uint32_t), uint32_t user) {
    if (m_port < 0) {
        return false;
    }
    if (draw == nullptr) {
        // The player library waits for a paint in flight, so the caller's
        // function has returned once this does.
        const bool removed = Movra4_RegisterDrawFun(m_port, nullptr, nullptr) != 0;
        std::lock_guard<std::mutex> lock(m_drawMutex);
        m_draw = nullptr;
        m_drawUser = 0;
        return removed;
    }
    {
        std::lock_guard<std::mutex> lock(m_drawMutex);
        m_drawHandle = handle;
        m_draw = draw;
        m_drawUser = user;
    }
    return Movra4_RegisterDrawFun(m_port, &CNetSdkWindowPlayer::DrawThrough, this) != 0;
}

void CNetSdkWindowPlayer::DrawThrough(int /*port*/, void* context, void* self) {
    auto* player = static_cast<CNetSdkWindowPlayer*>(self);
    void (*draw)(int32_t, void*, uint32_t) = nullptr;
    int32_t handle = -1;
    uint32_t user = 0;
    {
        std::lock_guard<std::mutex> lock(player->m_drawMutex);
        draw = player->m_draw;
        handle = player->m_drawHandle;
        user = player->m_drawUser;
    }
    if (draw != nullptr) {
        draw(handle, context, user);
    }
}
