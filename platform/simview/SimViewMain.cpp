// kelo_simview: plays cameras of the simulated installation into windows
// through the SDK and player stand-ins, the way the program does, and saves
// a screenshot, so anyone can see the media stand-ins at work.
//
//   kelo_simview [--output file.png] [--seconds n]
//
// The six cells: the lobby camera (live, data callback into a player port,
// with a draw callback overlay), the gate PTZ camera (live, turned by the
// simulator), the hall fisheye camera (live, PTZ view outlines on), a
// dewarped PTZ view of it, yesterday's recording of the lobby played by
// the SDK into its window, and the recorder's zero channel played by the
// SDK into its window.

#include <QApplication>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

#include "Movra.h"
#include "Zul.h"
#include "XRNetSDK.h"
#include "simctl/SimMediaControl.h"

namespace {

// One cell fed the way the program's decoder is fed: the SDK's data
// callback opens the player port with the header, then hands it the data.
struct SSimViewFeed {
    int port = -1;
    MOVRA_HWND window = 0;
    std::atomic<bool> open{false};
    std::atomic<int> frames{0};
};

std::mutex g_simViewMutex;
std::map<int, SSimViewFeed*> g_simViewFeeds;  // by port, for the display callback

void SimViewData(LONG, DWORD type, BYTE* data, DWORD size, void* user) {
    auto* feed = static_cast<SSimViewFeed*>(user);
    if (type == NET_DVR_SYSHEAD) {
        if (!feed->open) {
            Movra4_SetStreamOpenMode(feed->port, MOVRA4_STREAM_REALTIME);
            feed->open = Movra4_OpenStream(feed->port, data, size, 0x200000) && Movra4_Play(feed->port, feed->window);
        }
        return;
    }
    if (feed->open) {
        Movra4_InputData(feed->port, data, size);
    }
}

void SimViewDisplay(int port, char*, int, int, int, int, int, int) {
    std::lock_guard<std::mutex> lock(g_simViewMutex);
    auto it = g_simViewFeeds.find(port);
    if (it != g_simViewFeeds.end()) {
        ++it->second->frames;
    }
}

// An overlay the way the program draws one: a frame near the picture's edge.
void SimViewDraw(int, void* context, void*) {
    QOpenGLContext* gl = QOpenGLContext::currentContext();
    if (gl && context == gl) {
        QOpenGLFunctions* f = gl->functions();
        GLint viewport[4] = {0, 0, 0, 0};
        f->glGetIntegerv(GL_VIEWPORT, viewport);
        f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(viewport[0] + 10, viewport[1] + 10, viewport[2] / 4, 6);
        f->glClearColor(1.0f, 0.2f, 0.2f, 1.0f);
        f->glClear(GL_COLOR_BUFFER_BIT);
        f->glDisable(GL_SCISSOR_TEST);
        return;
    }
    auto* painter = static_cast<QPainter*>(context);
    const QRect area = painter->viewport();
    painter->setPen(QPen(QColor(255, 60, 60), 3));
    painter->drawRect(area.adjusted(8, 8, -8, -8));
}

QWidget* SimViewCell(QGridLayout* grid, int row, int column, const QString& title) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    auto* label = new QLabel(title);
    label->setStyleSheet("color: white; background: #303030; padding: 2px;");
    auto* video = new QWidget;
    video->setMinimumSize(320, 180);
    video->setAttribute(Qt::WA_NativeWindow);
    video->setStyleSheet("background: black;");
    layout->addWidget(label);
    layout->addWidget(video, 1);
    grid->addWidget(box, row, column);
    return video;
}

LONG SimViewLogin(const char* address) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(address, 8000, "admin", "Demo12345", &info);
    if (login < 0) {
        std::fprintf(stderr, "kelo_simview: login to %s failed, error %u\n", address, NET_DVR_GetLastError());
    }
    return login;
}

NET_DVR_TIME SimViewTime(time_t t) {
    struct tm local;
    localtime_r(&t, &local);
    NET_DVR_TIME out{};
    out.dwYear = static_cast<DWORD>(local.tm_year + 1900);
    out.dwMonth = static_cast<DWORD>(local.tm_mon + 1);
    out.dwDay = static_cast<DWORD>(local.tm_mday);
    out.dwHour = static_cast<DWORD>(local.tm_hour);
    out.dwMinute = static_cast<DWORD>(local.tm_min);
    out.dwSecond = static_cast<DWORD>(local.tm_sec);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"output", "Where to save the screenshot (PNG).", "file", "simview.png"});
    options.addOption({"seconds", "How long to play before the screenshot.", "n", "4"});
    options.process(app);
    const QString output = options.value("output");
    const int seconds = options.value("seconds").toInt() > 0 ? options.value("seconds").toInt() : 4;

    if (!ROV_OVO_Dazo()) {
        std::fprintf(stderr, "kelo_simview: the SDK did not start, error %u\n", NET_DVR_GetLastError());
        return 1;
    }
    QWidget window;
    window.setWindowTitle("Kelo-7310 simulated cameras");
    window.setStyleSheet("background: #202020;");
    auto* grid = new QGridLayout(&window);
    grid->setSpacing(4);
    QWidget* lobby = SimViewCell(grid, 0, 0, "Lobby (live, with overlay)");
    QWidget* gate = SimViewCell(grid, 0, 1, "Gate PTZ (live)");
    QWidget* hall = SimViewCell(grid, 0, 2, "Hall fisheye (live)");
    QWidget* dewarped = SimViewCell(grid, 1, 0, "Hall fisheye, PTZ view");
    QWidget* recorded = SimViewCell(grid, 1, 1, "Lobby, yesterday (playback)");
    QWidget* zero = SimViewCell(grid, 1, 2, "Recorder zero channel");
    window.resize(1100, 460);
    window.show();

    const LONG recorder = SimViewLogin("192.0.2.10");
    if (recorder < 0) {
        return 1;
    }
    simctl::SetPtzPosition("cam-ptz-gate", 1, 135.0f, 15.0f, 3.0f);

    SSimViewFeed feeds[3];
    QWidget* fed[3] = {lobby, gate, hall};
    const LONG channels[3] = {33, 34, 36};
    LONG handles[3] = {-1, -1, -1};
    for (int i = 0; i < 3; ++i) {
        if (!Movra4_GetPort(&feeds[i].port)) {
            return 1;
        }
        feeds[i].window = static_cast<MOVRA_HWND>(fed[i]->winId());
        {
            std::lock_guard<std::mutex> lock(g_simViewMutex);
            g_simViewFeeds[feeds[i].port] = &feeds[i];
        }
        Movra4_SetDisplayCallBack(feeds[i].port, &SimViewDisplay);
        NET_DVR_CLIENTINFO info{};
        info.lChannel = channels[i];
        handles[i] = NET_DVR_RealPlay_V30(recorder, &info, &SimViewData, &feeds[i], TRUE);
        if (handles[i] < 0) {
            std::fprintf(stderr, "kelo_simview: live view of channel %d failed, error %u\n",
                         static_cast<int>(channels[i]), NET_DVR_GetLastError());
        }
    }
    Movra4_RegisterDrawFun(feeds[0].port, &SimViewDraw, nullptr);

    // The recorder's zero channel, played by the SDK into its window.
    NET_DVR_CLIENTINFO zeroInfo{};
    zeroInfo.lChannel = 1;
    zeroInfo.hPlayWnd = static_cast<HWND>(zero->winId());
    const LONG zeroHandle = NET_DVR_ZeroStartPlay(recorder, &zeroInfo, nullptr, nullptr, TRUE);

    // Yesterday's recording of the lobby, also played by the SDK.
    LONG playback = -1;
    const time_t now = static_cast<time_t>(ZUL_GetWallTime() / 1000);
    for (const auto& s : simctl::Recordings("recorder", 33, now - 86400, now - 3600)) {
        if (s.end - s.begin > 60) {
            NET_DVR_TIME start = SimViewTime(s.begin + 5), stop = SimViewTime(s.end);
            playback = NET_DVR_PlayBackByTime(recorder, 33, &start, &stop, static_cast<HWND>(recorded->winId()));
            NET_DVR_PlayBackControl(playback, NET_DVR_PLAYSTART, 0, nullptr);
            break;
        }
    }

    // Once the fisheye plays, a PTZ view of it goes into its own window.
    unsigned subPort = 0;
    QTimer::singleShot(800, [&]() {
        Movra4_FEC_Enable(feeds[2].port);
        if (Movra4_FEC_GetPort(feeds[2].port, &subPort, 3, MOVRA4_FEC_PTZ)) {
            tagFECParam param{};
            param.nUpDateType = MOVRA4_FEC_UPDATE_PTZ | MOVRA4_FEC_UPDATE_ZOOM;
            param.fPTZPositionX = 0.35f;
            param.fPTZPositionY = 0.55f;
            param.fZoom = 0.5f;
            Movra4_FEC_SetParam(feeds[2].port, subPort, &param);
            Movra4_FEC_SetCurrentPTZPort(feeds[2].port, subPort);
            Movra4_FEC_SetPTZOutLineShowMode(feeds[2].port, 2);
            // The program stops Qt painting of a dewarped view's widget; the
            // player's picture must show all the same.
            if (Movra4_FEC_SetWnd(feeds[2].port, subPort, static_cast<MOVRA_HWND>(dewarped->winId()))) {
                dewarped->setUpdatesEnabled(false);
            }
        }
    });

    int result = 0;
    QTimer::singleShot(seconds * 1000, [&]() {
        QPixmap shot = window.screen()->grabWindow(window.winId());
        if (shot.isNull() || !shot.save(output, "PNG")) {
            std::fprintf(stderr, "kelo_simview: could not save %s\n", qPrintable(output));
            result = 1;
        } else {
            std::printf("kelo_simview: saved %s (%dx%d, %s rendering)\n", qPrintable(output), shot.width(),
                        shot.height(), qPrintable(QGuiApplication::platformName()));
        }
        for (int i = 0; i < 3; ++i) {
            std::printf("  channel %d: %d frames shown\n", static_cast<int>(channels[i]), feeds[i].frames.load());
            if (feeds[i].frames == 0) {
                result = 1;
            }
        }
        app.quit();
    });
    app.exec();

    for (LONG h : handles) {
        if (h >= 0) {
            NET_DVR_StopRealPlay(h);
        }
    }
    if (zeroHandle >= 0) {
        NET_DVR_ZeroStopPlay(zeroHandle);
    }
    if (playback >= 0) {
        NET_DVR_StopPlayBack(playback);
    }
    for (SSimViewFeed& feed : feeds) {
        Movra4_Stop(feed.port);
        Movra4_FreePort(feed.port);
    }
    NET_DVR_Cleanup();
    return result;
}
