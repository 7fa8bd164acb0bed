#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <atomic>
#include <cstdint>

#include "sim/MediaTestStreams.h"
#include "Playback/Private/PlayStream/CPlayStream.h"
#include "Zul.h"

// Drawing needs the GUI application of the user interface's tests.
namespace kelo_play_stream_draw_test {

std::atomic<int> g_draws{0};
std::atomic<int> g_wrongUser{0};
std::atomic<int> g_port{-1};

// Past 32 bits, so a user value cut to an int would show.
void* const kUser = reinterpret_cast<void*>(static_cast<uintptr_t>(0x7F5A12345678ULL));

void CountDraw(int port, void* drawContext, void* user) {
    if (user != kUser || drawContext == nullptr || port != g_port) {
        ++g_wrongUser;
    }
    ++g_draws;
}

TEST(PlayStreamDraw, TheUserValueComesBackWholeAfterEachDrawnFrame) {
    QWidget host;
    host.resize(320, 180);
    host.show();
    const auto stream = kelotest::MakeMediaTestStream("SN-DRAW", 1, 320, 180, 25, 50, 1700000000000LL);
    Kelo7310::CPlayStream decoder;
    g_port = decoder.getPort();
    ASSERT_TRUE(decoder.Play(stream.header.data(), 40, static_cast<MOVRA_HWND>(host.winId()), true, true));
    ASSERT_TRUE(decoder.RegisterDrawFun(&CountDraw, kUser));
    for (const auto& packet : stream.packets) {
        ASSERT_EQ(decoder.InputStreamData(packet.data(), static_cast<unsigned>(packet.size())), 0);
    }
    const uint64_t deadline = ZUL_GetTimeTick64() + 10000;
    while (g_draws < 3 && ZUL_GetTimeTick64() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_GE(g_draws, 3);
    EXPECT_EQ(g_wrongUser, 0);
    ASSERT_TRUE(decoder.Stop());
    // The render window goes with the stop; no draw reaches the callback.
    QCoreApplication::processEvents();
    const int atStop = g_draws;
    host.update();
    QCoreApplication::processEvents();
    EXPECT_EQ(g_draws, atStop);
}

}  // namespace kelo_play_stream_draw_test
