#ifndef KELO_UI_FISHEYE_PTZSCANOBJECT_H
#define KELO_UI_FISHEYE_PTZSCANOBJECT_H

#include <QMutex>
#include <QObject>
#include <QString>

#include <vector>

#include "PreviewEx/FishEyePTZTypes.h"

class CWidgetTimer;
class ViewWidget;

// The stepping engine of one dewarped view: its automatic scan and the
// patrol the client plays on it. The speed and both states are the view's
// own, kept as properties the mode panel reads back.
class PtzScanObject : public QObject {
    Q_OBJECT

public:
    explicit PtzScanObject(QObject* parent);
    ~PtzScanObject() override;

    ViewWidget* view() const { return m_pView; }
    QMutex& mutex() { return m_mutex; }
    std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo>& points() { return m_points; }
    bool deviceScanActive() const;
    bool autoScanActive() const;

    // A direction button's step and an automatic-scan step at a speed.
    static float directionStep(double speed);
    static float scanStep(double speed);

public slots:
    void OnPTZControl(const QString& m_iCommand);
    void OnPTZAutoScan();
    void StartPtzAutoScanScan();
    void StopPtzAutoScan();
    void StartPtzDeviceScanScan();
    void StopPtzDeviceScan();
    void onDeviceScan();
    void CallPreset(Kelo7310::PreviewLogical::FishEyePresetInfo strFishEyePreset);
    void setDeviceCurPtz(std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo> deviceCurPtzs);

private:
    // Centre and zoom (thousandths) of a preset, then the outlines redrawn.
    void applyPreset(const Kelo7310::PreviewLogical::FishEyePresetInfo& preset);

    ViewWidget* m_pView = nullptr;
    QMutex m_mutex;
    CWidgetTimer* m_pAutoScanTimer = nullptr;
    CWidgetTimer* m_pDeviceScanTimer = nullptr;
    std::vector<Kelo7310::PreviewLogical::FishEyeCruisePtInfo> m_points;
};

#endif
