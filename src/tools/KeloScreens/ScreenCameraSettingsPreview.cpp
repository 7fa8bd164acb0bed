#include <cstring>
#include <vector>

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "CScreenSite.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/Overlay/CTextFrame.h"
#include "ScreenRuns.h"
#include "ScreenWindows.h"
#include "StreamConfig/CMotionAreaHandler.h"
#include "StreamConfig/CStreamPreviewWnd.h"

namespace {

// The settings preview on a bare host frame, playing the demo's first
// camera in the given mode after `shape` filled what it draws.
QPixmap PictureSettingsPreview(CScreenSite& site, CStreamPreviewWnd::DrawModeType mode,
                               const std::function<void(CStreamPreviewWnd&)>& shape) {
    std::string error;
    if (!site.BuildDemoMaps(&error) || site.Groups().empty()) {
        return QPixmap();
    }
    Kelo7310::CHandle<Kelo7310::CStream> camera = site.Groups()[0]->GetStream(0);
    if (camera.Empty()) {
        return QPixmap();
    }
    // The page's play frame: its style sheet reaches the text frames.
    QFrame host(nullptr, Qt::FramelessWindowHint);
    host.setStyleSheet(PlayFrameStyleSheet());
    host.resize(352, 288);
    host.move(40, 40);
    auto* wnd = new CStreamPreviewWnd(&host);
    wnd->move(0, 0);
    wnd->SetPreviewSize(0);
    host.show();
    SettleScreen();
    wnd->StartPreview(camera);
    SettleScreen(2500);
    shape(*wnd);
    wnd->SetRegisterDrawFun(mode);
    SettleScreen(600);
    // As the view does once the clock has its first text: the frames with
    // a text show by their flags.
    if (mode == CStreamPreviewWnd::DRAW_OSD) {
        wnd->ShowOSDDlg();
    }
    SettleScreen(600);
    // The video and its overlay are the player's native window, which a
    // widget grab leaves out; the text frames are windows of their own.
    std::vector<QWidget*> frames;
    for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
        frames.push_back(wnd->OsdFrame(i));
    }
    const QPixmap picture = GrabScreenArea(host.frameGeometry(), PreviewPictureWindows(&host, frames));
    wnd->OnClose();
    SettleScreen(300);
    return picture;
}

QRect PreviewCorners(int left, int top, int right, int bottom) {
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

}  // namespace

// Motion cells selected and a drag rectangle under way.
QPixmap PictureCameraSettingsPreviewMotion(CScreenSite& site) {
    return PictureSettingsPreview(site, CStreamPreviewWnd::DRAW_MOTION, [](CStreamPreviewWnd& wnd) {
        QVector<bool> cells(18 * 22, false);
        for (int row = 3; row < 8; ++row) {
            for (int column = 4; column < 10; ++column) {
                cells[row * 22 + column] = true;
            }
        }
        wnd.SetMotionCellInfo(cells);
        wnd.MotionArea()->DragBegin(QPoint(200, 150));
        wnd.MotionArea()->DragMove(QPoint(300, 250));
    });
}

// The selected tamper area with its handles and grid.
QPixmap PictureCameraSettingsPreviewTamper(CScreenSite& site) {
    return PictureSettingsPreview(site, CStreamPreviewWnd::DRAW_TAMPER, [](CStreamPreviewWnd& wnd) {
        wnd.m_rcArea[0] = PreviewCorners(64, 48, 224, 176);
        wnd.m_iSelRect = 0;
    });
}

// The ten on-screen texts in their frames, the date running.
QPixmap PictureCameraSettingsPreviewOsd(CScreenSite& site) {
    return PictureSettingsPreview(site, CStreamPreviewWnd::DRAW_OSD, [](CStreamPreviewWnd& wnd) {
        const char* texts[] = {"Front door",  "Gate 2",     "Level -1", "Lift A",   "Stairs",
                               "Loading bay", "Corridor 3", "Roof",     "Camera 01"};
        for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
            if (i < 9) {
                std::strncpy(wnd.m_szOSDText[i], texts[i], CStreamPreviewWnd::kOsdTextBytes - 1);
            }
            const int x = i % 2 == 0 ? 8 : 190;
            const int y = 8 + 28 * (i / 2);
            wnd.m_rcOSD[i].setCoords(x, y, x, y);
            wnd.SetRectDisplay(i, true);
        }
        wnd.m_rcOSD[9].setCoords(8, 250, 8, 250);
    });
}
