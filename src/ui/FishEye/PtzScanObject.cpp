/*
 * Moves the dewarped view of its parent ViewWidget in three ways: by a named command, by a steady
 * scan on a 30 ms timer, and by a tour through stored points whose dwell time sets a second timer.
 * Positions are changed through the parent's controller under m_mutex, which also guards the point
 * list. Dynamic properties hold the speed, the flags of the two scans and the tour's index. The
 * list has to be filled by setDeviceCurPtz before the tour starts, since an empty one ends the
 * start at once.
 */
#include "FishEye/PtzScanObject.h"

#include <QVariant>

#include "FishEye/CutModeWidget.h"
#include "FishEye/ViewWidget.h"
#include "PreviewEx/CFishEyeControllerSoft.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"

namespace {
constexpr int kAutoScanMs = 30;
}

// A parent that is no ViewWidget leaves m_pView null, and the moving methods then return without
// doing anything.
PtzScanObject::PtzScanObject(QObject* parent) : QObject(parent), m_pView(qobject_cast<ViewWidget*>(parent)) {
    setProperty("AutoScanPtz", false);
    setProperty("DeviceScanPtz", false);
    // At this speed a direction command moves by 0.025 and a scan tick by 0.008.
    setProperty("AutoScanPtzSpeed", 4.0);
    m_pAutoScanTimer = CTimerFactory::Create(this);
    m_pAutoScanTimer->SetInterval(kAutoScanMs);
    connect(m_pAutoScanTimer, &CWidgetTimer::SignalTimeout, this, &PtzScanObject::OnPTZAutoScan);
    // Gets no interval here, because each Start passes the dwell time of the current point.
    m_pDeviceScanTimer = CTimerFactory::Create(this);
    connect(m_pDeviceScanTimer, &CWidgetTimer::SignalTimeout, this, &PtzScanObject::onDeviceScan);
}

PtzScanObject::~PtzScanObject() {
    m_pAutoScanTimer->Stop();
    m_pView = nullptr;
}

namespace {

// Both steps grow with the view's speed (1 to 7); computed in double
// precision and kept as floats, as the library takes them.
float DirectionStep(double speed) { return static_cast<float>(speed * 0.005 + 0.005); }
// Over speeds 1 to 7 this runs from 0.005 to 0.011, and the direction step from 0.01 to 0.04.
float ScanStep(double speed) { return static_cast<float>(speed * 0.001 + 0.004); }

constexpr int kDwellZeroMs = 7;

// The dwell is in seconds and the timer takes milliseconds: 3 gives 3000, while 0 gives the short
// wait of 7 ms.
int DwellMs(const Kelo7310::PreviewLogical::FishEyeCruisePtInfo& point) {
    return point.byDwell == 0 ? kDwellZeroMs : point.byDwell * 1000;
}

}  // namespace

float PtzScanObject::directionStep(double speed) { return DirectionStep(speed); }
float PtzScanObject::scanStep(double speed) { return ScanStep(speed); }

void PtzScanObject::OnPTZControl(const QString& m_iCommand) {
    if (m_pView == nullptr) {
        return;
    }
    QMutexLocker lock(&m_mutex);
    const double speed = property("AutoScanPtzSpeed").toFloat();
    Kelo7310::CFishEyeControllerSoft* controller = m_pView->getFishControlSoft();
    const struct {
        const char* name;
        int dx;
        int dy;
    } directions[] = {
        {"btnPtzAutoScanLeft", -1, 0},
        {"btnPtzAutoScanRight", 1, 0},
        {"btnPtzAutoScanUp", 0, -1},
        {"btnPtzAutoScanDown", 0, 1},
    };
    for (const auto& direction : directions) {
        if (m_iCommand != QLatin1String(direction.name)) {
            continue;
        }
        const float c = DirectionStep(speed);
        float x = 0.0f;
        float y = 0.0f;
        // On a wall the position is shifted directly: left at speed 4 takes 0.025 off x and keeps
        // y.
        if (controller->GetPlaceType() == CutModeWidget::kWall) {
            if (controller->GetPTZPosition(x, y)) {
                controller->SetPTZPosition(x + direction.dx * c, y + direction.dy * c);
            }
            return;
        }
        // Ceiling and floor pictures are round: the library turns a drag of
        // the view's middle into the new centre on the disc.
        if (!controller->GetPTZPosition(x, y)) {
            return;
        }
        Kelo7310::DragParam drag{};
        drag.nValue = -1;
        drag.struOrigin = {x, y};
        drag.struStart = {0.5f, 0.5f};
        // The drag starts in the view's middle, so right at speed 4 goes from (0.5, 0.5) to
        // (0.525, 0.5).
        drag.struCurrent = {0.5f + direction.dx * c, 0.5f + direction.dy * c};
        controller->Drag(drag);
        return;
    }
    // Reached only when no direction matched; an unknown command changes nothing.
    if (m_iCommand == QLatin1String("ZoomUp")) {
        m_pView->updateZoom(1);
    } else if (m_iCommand == QLatin1String("ZoomDown")) {
        m_pView->updateZoom(-1);
    }
}

void PtzScanObject::OnPTZAutoScan() {
    if (m_pView == nullptr) {
        return;
    }
    QMutexLocker lock(&m_mutex);
    const float step = ScanStep(property("AutoScanPtzSpeed").toFloat());
    Kelo7310::CFishEyeControllerSoft* controller = m_pView->getFishControlSoft();
    float x = 0.0f;
    float y = 0.0f;
    // The controller works out the next position from the step; if it reports failure the view
    // stays where it is.
    if (controller->ScanPTZPos(step, x, y)) {
        controller->SetPTZPosition(x, y);
    }
}

void PtzScanObject::applyPreset(const Kelo7310::PreviewLogical::FishEyePresetInfo& preset) {
    if (m_pView == nullptr) {
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        Kelo7310::CFishEyeControllerSoft* controller = m_pView->getFishControlSoft();
        controller->SetPTZPosition(preset.struPos.fX, preset.struPos.fY);
        // The preset stores zoom in thousandths: 2500 becomes 2.5.
        controller->SetPTZZoom(static_cast<float>(preset.wZoom / 1000.0));
    }
    // Called after the inner block has released the mutex, so the redraw does not run under the
    // lock.
    DRAG_NM::toShowExpandRect();
}

void PtzScanObject::StartPtzDeviceScanScan() {
    Kelo7310::PreviewLogical::FishEyeCruisePtInfo first;
    {
        QMutexLocker lock(&m_mutex);
        if (m_points.empty()) {
            return;
        }
        // Copied so that the lock can be released first: applyPreset takes the same mutex.
        first = m_points.front();
    }
    setProperty("DeviceScanPtz", true);
    setProperty("DeviceCurIndex", 0);
    applyPreset(first.struPreset);
    m_pDeviceScanTimer->Start(DwellMs(first));
}

void PtzScanObject::onDeviceScan() {
    Kelo7310::PreviewLogical::FishEyeCruisePtInfo point;
    int index = property("DeviceCurIndex").toInt();
    {
        QMutexLocker lock(&m_mutex);
        if (m_points.empty()) {
            return;
        }
        // The list may have been replaced by a shorter one meanwhile.
        if (index < 0 || index >= static_cast<int>(m_points.size())) {
            // This is also the normal wrap at the end of the tour: with three points, index 3
            // becomes 0.
            index = 0;
        }
        point = m_points[static_cast<size_t>(index)];
    }
    applyPreset(point.struPreset);
    // Started anew on each tick because every point can have its own dwell time.
    m_pDeviceScanTimer->Start(DwellMs(point));
    // May equal the list size; the check on the next tick brings it back to 0.
    setProperty("DeviceCurIndex", index + 1);
}

void PtzScanObject::CallPreset(Kelo7310::PreviewLogical::FishEyePresetInfo strFishEyePreset) {
    applyPreset(strFishEyePreset);
}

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

// Can be called during a tour: the index is kept and the next tick reads from the new list.
void PtzScanObject::setDeviceCurPtz(std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo> deviceCurPtzs) {
    QMutexLocker lock(&m_mutex);
    m_points = std::move(deviceCurPtzs);
}

// Asks the timer itself and not the "DeviceScanPtz" property.
bool PtzScanObject::deviceScanActive() const { return m_pDeviceScanTimer->IsActive(); }

bool PtzScanObject::autoScanActive() const { return m_pAutoScanTimer->IsActive(); }
