#ifndef XRNETSDK_CNETSDKWINDOWPLAYER_H
#define XRNETSDK_CNETSDKWINDOWPLAYER_H

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "xrnetsdk/NetSdkTypes.h"

// A live view or playback that the caller gave a window: the SDK plays the
// stream there itself, through a port of the player library.
class CNetSdkWindowPlayer {
public:
    CNetSdkWindowPlayer(HWND window, bool live);
    ~CNetSdkWindowPlayer();
    CNetSdkWindowPlayer(const CNetSdkWindowPlayer&) = delete;
    CNetSdkWindowPlayer& operator=(const CNetSdkWindowPlayer&) = delete;

    // On the stream's thread. A playback waits while the player's buffer
    // is full, which paces the transfer, as long as `stillWanted` says so; a
    // live view drops instead.
    void Feed(uint32_t type, const uint8_t* data, uint32_t length, const std::function<bool()>& stillWanted);
    // NET_DVR_PLAYPAUSE, NET_DVR_PLAYRESTART, NET_DVR_PLAYFAST, ...
    void Control(uint32_t command);
    // The caller's draw function, run after each frame the port shows (on
    // the GUI thread) with the view's handle; null removes it, and once
    // that returns no call of the old one is left running. False without a
    // port.
    bool SetDraw(int32_t handle, void (*draw)(int32_t, void*, uint32_t), uint32_t user);

private:
    static void DrawThrough(int port, void* context, void* self);

    HWND m_window;
    bool m_live;
    int m_port = -1;
    bool m_open = false;
    int m_speed = 0;  // speed steps taken
    std::vector<uint8_t> m_header;
    std::mutex m_drawMutex;
    int32_t m_drawHandle = -1;
    void (*m_draw)(int32_t, void*, uint32_t) = nullptr;
    uint32_t m_drawUser = 0;
};

#endif
