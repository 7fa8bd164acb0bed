#include "PtzScanObject.h"

#include <QVariant>

#include "FishEye/ViewWidget.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"

namespace {
constexpr int kAutoScanMs = 30;
}

PtzScanObject::PtzScanObject(QObject* parent) : QObject(parent), m_pView(qobject_cast<ViewWidget*>(parent)) {
    setProperty("AutoScanPtz", false);
    setProperty("DeviceScanPtz", false);
    setProperty("AutoScanPtzSpeed", 4.0);
    m_pAutoScanTimer = CTimerFactory::Create(this);
    m_pAutoScanTimer->SetInterval(kAutoScanMs);
    connect(m_pAutoScanTimer, &CWidgetTimer::SignalTimeout, this, &PtzScanObject::OnPTZAutoScan);
    m_pDeviceScanTimer = CTimerFactory::Create(this);
    connect(m_pDeviceScanTimer, &CWidgetTimer::SignalTimeout, this, &PtzScanObject::onDeviceScan);
}

PtzScanObject::~PtzScanObject() {
    m_pAutoScanTimer->Stop();
    m_pView = nullptr;
}

// The steering steps, the scan and patrol steps and the preset call move the
// view's centre and zoom; they come with the steering of the views.
void PtzScanObject::OnPTZControl(const QString&) {}

void PtzScanObject::OnPTZAutoScan() {}

void PtzScanObject::StartPtzDeviceScanScan() {}

void PtzScanObject::onDeviceScan() {}

void PtzScanObject::CallPreset(Kelo7310::PreviewLogical::FishEyePresetInfo) {}

void PtzScanObject::StartPtzAutoScanScan() {
    setProperty("AutoScanPtz", true);
    m_pAutoScanTimer->Start(kAutoScanMs);
}

void PtzScanObject::StopPtzAutoScan() {
    setProperty("AutoScanPtz", false);
    m_pAutoScanTimer->Stop();
}

void PtzScanObject::StopPtzDeviceScan() {
    setProperty("DeviceScanPtz", false);
    m_pDeviceScanTimer->Stop();
}

void PtzScanObject::setDeviceCurPtz(std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo> deviceCurPtzs) {
    QMutexLocker lock(&m_mutex);
    m_points = std::move(deviceCurPtzs);
}
