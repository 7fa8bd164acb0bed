#include <QCoreApplication>
#include <QSlider>

#include <cstdio>
#include <string>

#include "Alarm/Core/CAlarmMgr.h"
#include "ResourceModel/CModelManager.h"
#include "CScreenSite.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CElectronicMap.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CSingleton.h"
#include "ResourceModel/EmapModel.h"
#include "ScreenWindows.h"
#include "simctl/SimAlarmControl.h"
#include <QToolButton>

namespace {

// The e-map page over the demo maps, its first group shown; the map model is
// registered the way the program does before the page is made.
bool ScreenEMapPageReady(CScreenSite& site) {
    std::string error;
    if (!site.BuildDemoMaps(&error)) {
        std::fprintf(stderr, "the demo maps: %s\n", error.c_str());
        return false;
    }
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    if (models->GetModel(CModelManager::kEmapModel) == nullptr) {
        models->AddModel(CModelManager::kEmapModel, new EmapModel(nullptr));
    }
    return true;
}

QPixmap ScreenEMapPage(CScreenSite& site, bool edit) {
    if (!ScreenEMapPageReady(site)) {
        return QPixmap();
    }
    CElectronicMap page;
    page.resize(1048, 726);
    page.move(20, 20);
    page.show();
    SettleScreen(300);
    page.findChild<QSlider*>(QStringLiteral("m_pSliderMapSize"))->setValue(30);

    auto* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
    if (!edit) {
        // A motion on the first hot spot's camera, raised by its simulated
        // device: that camera's hot spot blinks.
        const auto guard = alarms->OnGuard(site.Devices()[0]);
        simctl::AlarmFields motion;
        motion.type = 3;
        // The flag of the first hot spot's channel (channel numbers from 1).
        int flag = 0;
        if (page.GetCameraNodeCount() > 0) {
            flag = static_cast<int>(page.GetCameraNodes()[0]->GetHStream()->GetChannelHandle()->GetChannelNo()) - 1;
        }
        motion.channels = {flag};
        simctl::SendAlarm("recorder", COMM_ALARM_V30, simctl::AlarmBodyV30(motion));
        // Only an open alarm channel brings the motion in, and only to a
        // hot spot.
        const bool armed = !guard.Empty() && guard->GetAlarmHandle() != -1;
        auto alarmed = [&page, armed] {
            if (!armed || page.GetCameraNodeCount() == 0) {
                return true;
            }
            for (CCameraNode* node : page.GetCameraNodes()) {
                if (node->IsInAlarm()) {
                    return true;
                }
            }
            return false;
        };
        SettleScreenUntil(alarmed, 50);
    } else {
        page.findChild<QToolButton*>(QStringLiteral("m_pBtnEditEMap"))->click();
        if (page.GetCameraNodeCount() >= 3) {
            page.HotspotClicked(0, true);
            page.HotspotClicked(2, true);
        }
    }
    SettleScreen(700);
    const QPixmap shot = GrabScreen(&page);
    if (!edit) {
        alarms->DelGuard(site.Devices()[0]);
    }
    return shot;
}

}  // namespace

// The e-map page in view mode: the floor plan at 0.6 with its hot spots,
// the first hot spot's camera blinking with a motion alarm, its two hot
// regions and the navigation view.
QPixmap PictureEMapPage(CScreenSite& site) { return ScreenEMapPage(site, false); }

// The same map in edit mode with two hot spots selected together.
QPixmap PictureEMapPageEdit(CScreenSite& site) { return ScreenEMapPage(site, true); }
