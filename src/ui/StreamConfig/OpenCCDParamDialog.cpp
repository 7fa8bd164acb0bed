#include "StreamConfig/OpenCCDParamDialog.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "StreamConfig/CStreamConfigSession.h"
#include "DeviceConfig/CStreamCfgBusiness.h"
#include "Public/Dialog/CBaseDialog.h"
#include "StreamConfig/CCDParam.h"
#include "request/CCapabilityApp.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

// The view's own texts, in its context.
QString CcdOpeningText(const char* text) { return QCoreApplication::translate("CStreamConfig", text); }

void CcdOpeningNotice(QWidget& view, const QString& text) {
    if (CBusinessInterfaceMgr* service = CStreamConfigSession::Messages()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, &view);
    }
}

// The device answers that it has no camera parameters at all.
constexpr unsigned int kCcdNotSupported = 23;

}  // namespace

bool OpenCCDParamDialog(QWidget& view, const SCCDParamOpening& opening) {
    if (opening.login < 0 || opening.capability == nullptr || opening.capabilityError == nullptr) {
        return false;
    }
    Kelo7310::CameraPara& capability = *opening.capability;
    Kelo7310::CCapabilityApp::GetCameraParam(capability, *opening.capabilityError, opening.login, {opening.channel});
    if (!capability.m_bCapable) {
        if (*opening.capabilityError == kCcdNotSupported) {
            if (opening.advancedButton != nullptr) {
                opening.advancedButton->setEnabled(false);
            }
        } else {
            CcdOpeningNotice(view,
                             CcdOpeningText("Network anomalies, %1 fails to obtain capability set. Error code: %2.")
                                 .arg(opening.deviceName)
                                 .arg(*opening.capabilityError));
        }
        return false;
    }
    NET_DVR_CAMERAPARAMCFG record;
    std::memset(&record, 0, sizeof(record));
    // A record answered in part is a failed read: it would show zeros as
    // settings and send them back over the rest.
    if (Kelo7310::CStreamCfgBusiness().GetCCDParameters(opening.login, opening.channel, &record) == -1) {
        CcdOpeningNotice(
            view, CcdOpeningText("Network anomalies, %1 fails to obtain capability values.").arg(opening.deviceName));
        return false;
    }
    auto dialog = std::make_unique<CCDParam>(nullptr);
    // The program's 8-bit texts are UTF-8.
    dialog->SetParams(opening.login, static_cast<unsigned int>(opening.channel),
                      opening.deviceName.toUtf8().toStdString(), capability, record);
    // By name: the view's slots are its own, not callable from here.
    QObject::connect(dialog.get(), SIGNAL(RefreshStreamConfig()), &view, SLOT(OnRefreshStreamConfig()));
    QObject::connect(dialog.get(), SIGNAL(LOPChangeReboot()), &view, SLOT(OnLOPChangeReboot()));
    QObject::connect(dialog.get(), SIGNAL(LCChangeReboot()), &view, SLOT(OnLCChangeReboot()));
    QObject::connect(dialog.get(), SIGNAL(IsNedReboot()), &view, SLOT(RebootDevice()));
    dialog->ExecDialog(&view, CcdOpeningText("CCD Parameters"));
    // The host went to the view for the run; it goes with its dialog rather
    // than pile up under the view, one per opening.
    std::unique_ptr<QWidget> host(dialog->HostDialog());
    dialog.reset();
    return true;
}
