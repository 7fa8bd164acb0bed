#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <string>

#include "CScreenSite.h"
#include "CameraPara.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/Dialog/CBaseDialog.h"
#include "ScreenWindows.h"
#include "StreamConfig/CCDParam.h"
#include "XRNetSDK.h"
#include "request/CCapabilityApp.h"
#include "ui_CCDParamClass.h"

namespace {

// The demo recorder's lobby camera as the camera settings view hands it to
// the image dialog: its capability and its record.
constexpr int kScreenCcdCamera = 33;

struct SDemoCcdCamera {
    LONG login = -1;
    Kelo7310::CameraPara capability;
    NET_DVR_CAMERAPARAMCFG record{};

    SDemoCcdCamera() {
        NET_DVR_DEVICEINFO_V30 info{};
        login = NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Demo12345", &info);
        unsigned int error = 0;
        Kelo7310::CCapabilityApp::GetCameraParam(capability, error, login, {kScreenCcdCamera});
        Kelo7310::CStreamCfgBusiness().GetCCDParameters(login, kScreenCcdCamera, &record);
    }
    ~SDemoCcdCamera() {
        if (login >= 0) {
            NET_DVR_Logout_V30(login);
        }
    }
    SDemoCcdCamera(const SDemoCcdCamera&) = delete;
    SDemoCcdCamera& operator=(const SDemoCcdCamera&) = delete;

    // The camera's document with the part from `begin` up to and with `end`
    // (only `begin` when `end` is empty) replaced: what another camera of
    // the kind would offer.
    bool Reword(const std::string& begin, const std::string& end, const std::string& with) {
        if (capability.ChannelList.empty()) {
            return false;
        }
        std::string entry = capability.ChannelList.front().SourceXml;
        const std::string::size_type from = entry.find(begin);
        const std::string::size_type to = end.empty() ? from + begin.size() : entry.find(end, from);
        if (from == std::string::npos || to == std::string::npos) {
            return false;
        }
        entry.replace(from, to + (end.empty() ? 0 : end.size()) - from, with);
        capability = Kelo7310::CameraPara("<CAMERAPARA><ChannelList>" + entry + "</ChannelList></CAMERAPARA>");
        return true;
    }

    bool Open(CCDParam& dialog) const { return dialog.SetParams(login, kScreenCcdCamera, "Lobby", capability, record); }
};

// The dialog in its host, titled as the view shows it, on one page.
QPixmap ScreenCcdShot(CCDParam& dialog, int row) {
    dialog.GetForm()->m_pListWidget->setCurrentRow(row);
    CBaseDialog* host = dialog.HostDialog();
    host->SetContentWnd(&dialog);
    host->SetTitle(QCoreApplication::translate("CStreamConfig", "CCD Parameters"));
    return ScreenDialogShot(*host);
}

}  // namespace

// The picture levels at the camera's values.
QPixmap PictureCameraSettingsCcdVideo(CScreenSite&) {
    SDemoCcdCamera camera;
    camera.record.byBrightness = 64;
    camera.record.byContrast = 45;
    camera.record.bySaturation = 58;
    CCDParam dialog(nullptr);
    if (!camera.Open(dialog)) {
        return QPixmap();
    }
    return ScreenCcdShot(dialog, 0);
}

// "Customize" with a typed time in microseconds.
QPixmap PictureCameraSettingsCcdExposure(CScreenSite&) {
    SDemoCcdCamera camera;
    CCDParam dialog(nullptr);
    if (!camera.Open(dialog)) {
        return QPixmap();
    }
    CCDParam::Form* ui = dialog.GetForm();
    ui->m_pComboBoxExposureTime->setCurrentIndex(ui->m_pComboBoxExposureTime->count() - 1);
    ui->m_pLineEditExposureTime->setText(QStringLiteral("2500"));
    return ScreenCcdShot(dialog, 2);
}

// The filter type and, for a camera that words its switch levels and
// filter times, their lists: the demo camera's schedule given as lists.
QPixmap PictureCameraSettingsCcdDayNight(CScreenSite&) {
    SDemoCcdCamera camera;
    if (!camera.Reword("<SwitchSchedule>", "</SwitchSchedule>",
                       "<SwitchSchedule><DayToNightFilterLevel><Range>0,1,2</Range></DayToNightFilterLevel>"
                       "<NightToDayFilterLevel><Range>0,1,2</Range></NightToDayFilterLevel><DayNightFilterTime>"
                       "<Range>0,1,2,3,4,5,6,7</Range></DayNightFilterTime></SwitchSchedule>")) {
        return QPixmap();
    }
    camera.record.byDayToNightFilterLevel = 1;
    camera.record.byNightToDayFilterLevel = 2;
    camera.record.byDayNightFilterTime = 3;
    CCDParam dialog(nullptr);
    if (!camera.Open(dialog)) {
        return QPixmap();
    }
    return ScreenCcdShot(dialog, 4);
}

// Power line, mirror, digital zoom, local output and scene; the demo camera
// is given a digital zoom as well, at two times.
QPixmap PictureCameraSettingsCcdOther(CScreenSite&) {
    SDemoCcdCamera camera;
    if (!camera.Reword("<LINEENCODE>", "", "<DigitalZoom><Range>0,1,2</Range></DigitalZoom><LINEENCODE>")) {
        return QPixmap();
    }
    camera.record.byDigitalZoom = 1;
    camera.record.byMirror = 1;
    CCDParam dialog(nullptr);
    if (!camera.Open(dialog)) {
        return QPixmap();
    }
    return ScreenCcdShot(dialog, 8);
}
