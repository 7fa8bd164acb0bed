#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>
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

// The brightest channel of the window's lower corners, as the draw callback
// finds them over the picture just drawn (the raster windows of the test
// runs hand it their painter).
std::atomic<int> g_cornerDraws{0};
std::atomic<int> g_darkestCorner{-1};

void ReadLowerCorners(int, void* drawContext, void*) {
    auto* painter = static_cast<QPainter*>(drawContext);
    QPaintDevice* device =
        painter != nullptr && painter->paintEngine() != nullptr ? painter->paintEngine()->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image) {
        return;
    }
    const QImage* image = static_cast<const QImage*>(device);
    int darkest = 255;
    for (const QPoint at : {QPoint(1, image->height() - 2), QPoint(image->width() - 2, image->height() - 2)}) {
        const QRgb pixel = image->pixel(at);
        darkest = std::min(darkest, std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}));
    }
    g_darkestCorner = darkest;
    ++g_cornerDraws;
}

int DarkestCornerAfterDraws(int draws) {
    const int until = g_cornerDraws + draws;
    const uint64_t deadline = ZUL_GetTimeTick64() + 10000;
    while (g_cornerDraws < until && ZUL_GetTimeTick64() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return g_cornerDraws >= until ? g_darkestCorner.load() : -1;
}

// The picture covers the whole window, nothing of it left black; with a
// display region the window shows that part of it all over.
TEST(PlayStreamDraw, ThePictureOrItsZoomedPartCoversTheWholeWindow) {
    QWidget host;
    host.resize(320, 180);
    host.show();
    // The test pictures: sky above three fifths of the height, dark ground below.
    const auto stream = kelotest::MakeMediaTestStream("SN-COVER", 1, 320, 180, 25, 50, 1700000000000LL);
    Kelo7310::CPlayStream decoder;
    ASSERT_TRUE(decoder.Play(stream.header.data(), 40, static_cast<MOVRA_HWND>(host.winId()), true, true));
    ASSERT_TRUE(decoder.RegisterDrawFun(&ReadLowerCorners, nullptr));
    for (const auto& packet : stream.packets) {
        ASSERT_EQ(decoder.InputStreamData(packet.data(), static_cast<unsigned>(packet.size())), 0);
    }
    const int ground = DarkestCornerAfterDraws(2);
    EXPECT_GT(ground, 30) << "the lower corners show the ground, not black";
    // The upper half: the window's lower edge shows the sky in the middle.
    ASSERT_TRUE(decoder.SetDisplayRegion(0.0f, 0.0f, 1.0f, 0.5f));
    const int sky = DarkestCornerAfterDraws(3);
    EXPECT_GT(sky, ground + 40) << "the lower corners show the middle of the picture";
    ASSERT_TRUE(decoder.Stop());
    QCoreApplication::processEvents();
}

}  // namespace kelo_play_stream_draw_test
