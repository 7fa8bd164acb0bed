#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QDialog>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "CScreenSite.h"
#include "FishEye/CutModeWidget.h"
#include "FishEye/FilterModel.h"
#include "FishEye/FilterView.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewWidget.h"
#include "FishEye/FishEyeDialog.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/PreviewPlayWnd.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CModalSeam.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "Public/KeloUtility.h"
#include "ScreenLiveGrid.h"
#include "ScreenWindows.h"
#include "simctl/SimPlayerControl.h"

namespace {

// The demo's fisheye camera in the window, with the settings shipped beside
// the program; `arrange` sets the window up before it is pictured.
QPixmap GrabFishEye(CScreenSite& site, const std::function<void(FishEyeDialog&)>& arrange) {
    // The site's folder stands for the program's: the settings shipped
    // beside the program go there.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/default.ini"),
                QString::fromStdString(Kelo7310::GetCurExeDir()) + QStringLiteral("default.ini"));
    // The window is opened from the menu of a live window playing the
    // camera, as the operator opens it: it reads the live window's time and
    // mirrors its bottom bar.
    QPixmap picture;
    PictureLiveGridPlaying(site, [&](CMainViewMulit* page, CMainviewGroupView* tree) {
        const QModelIndex group = LiveGridGroupRow(tree, "Hall Fisheye");
        if (!group.isValid()) {
            std::fprintf(stderr, "fisheye: no fisheye camera in the demo\n");
            return;
        }
        CPreviewPlayWnd* live = page->GetAllPlayWnd()[0];
        page->SetSelectedPlayWnd(live, false);
        emit tree->doubleClicked(tree->model()->index(0, 0, group));
        SettleScreenUntil(
            [&] { return live->IsPreviewing() && simctl::CameraShown(live->GetPreview()->getPort()) != 0; });
        if (!live->IsPreviewing() || simctl::CameraShown(live->GetPreview()->getPort()) == 0) {
            std::fprintf(stderr, "fisheye: the camera shows no picture\n");
        }
        CModalSeam::ScopedHooks pictured(CModalSeam::MessageHook(), [&](QDialog& shown) {
            auto* dialog = qobject_cast<FishEyeDialog*>(&shown);
            if (dialog == nullptr) {
                return int(QDialog::Rejected);
            }
            dialog->move(0, 0);
            dialog->show();
            SettleScreen(300);
            arrange(*dialog);
            SettleScreen(1500);
            // The views are drawn into native windows of their own, which
            // only the screen shows.
            picture = GrabScreenWindow(dialog);
            dialog->hide();
            return int(QDialog::Rejected);
        });
        live->OnFishEyeStart();
    });
    return picture;
}

void ClickMode(FishEyeDialog& dialog, const char* mode) {
    if (auto* button = dialog.findChild<QToolButton*>(QLatin1String(mode))) {
        button->click();
    }
}

// "CELL_L_A_4Q" with its first PTZ view selected and steered, three
// presets kept in the camera and a patrol path of them.
void SteerPtzView(FishEyeDialog& dialog, int tab) {
    ClickMode(dialog, "CELL_L_A_4Q");
    SettleScreen(300);
    CutModeWidget* panel = dialog.GetCutModeWidget();
    auto box = [panel](const char* name) { return panel->findChild<QComboBox*>(QLatin1String(name)); };
    auto button = [panel](const char* name) { return panel->findChild<QToolButton*>(QLatin1String(name)); };
    auto* presets = panel->findChild<FilterView*>(QStringLiteral("PresetView"));
    auto* dwell = panel->findChild<QSpinBox*>(QStringLiteral("timeEdit"));
    ViewWidget* view = nullptr;
    for (ViewWidget* each : ViewWidget::viewList()) {
        if (each->number() == 3 && each->property("isDisplay").toBool()) {
            view = each;
        }
    }
    if (view == nullptr || presets == nullptr || dwell == nullptr) {
        return;
    }
    ViewWidget::setSelected(3);
    panel->setViewWidget(view);
    const float spots[][3] = {{0.3f, 0.35f, 0.4f}, {0.7f, 0.3f, 0.2f}, {0.55f, 0.7f, 0.5f}};
    for (int n = 0; n < 3; ++n) {
        view->getFishControlSoft()->SetPTZPosition(spots[n][0], spots[n][1]);
        view->getFishControlSoft()->SetPTZZoom(spots[n][2]);
        box("ptzPointBox")->setCurrentIndex(n * 2);
        button("addPtzPoint")->click();
    }
    box("ptzCurBox")->setCurrentIndex(0);
    for (int n = 0; n < 3; ++n) {
        box("ptzPointToCurBox")->setCurrentIndex(n);
        dwell->setValue(5 + n * 5);
        button("addPtzPointCur")->click();
    }
    // Steered by the panel's steps from the first preset on.
    presets->setCurrentIndex(presets->model()->index(0, 0));
    button("PtzPresetGo")->click();
    for (int step = 0; step < 4; ++step) {
        view->dragObject()->OnPTZControl(QStringLiteral("btnPtzAutoScanRight"));
        view->dragObject()->OnPTZControl(QStringLiteral("ZoomUp"));
    }
    if (auto* speed = panel->findChild<QSlider*>(QStringLiteral("m_pSliderSpeed"))) {
        speed->setValue(6);
    }
    if (auto* tabs = panel->findChild<QTabWidget*>(QStringLiteral("tabWidget"))) {
        tabs->setCurrentIndex(tab);
    }
    DRAG_NM::toShowExpandRect();
}

}  // namespace

// The demo's fisheye camera expanded as "CELL_R_4Q": a panorama and three
// PTZ views of different parts of the round picture.
QPixmap PictureFishEye(CScreenSite& site) {
    return GrabFishEye(site, [](FishEyeDialog& dialog) { ClickMode(dialog, "CELL_R_4Q"); });
}

QPixmap PictureFishEyePresets(CScreenSite& site) {
    return GrabFishEye(site, [](FishEyeDialog& dialog) { SteerPtzView(dialog, 0); });
}

QPixmap PictureFishEyePatrol(CScreenSite& site) {
    return GrabFishEye(site, [](FishEyeDialog& dialog) { SteerPtzView(dialog, 1); });
}
