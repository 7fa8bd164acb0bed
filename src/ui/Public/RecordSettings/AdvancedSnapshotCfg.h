#ifndef KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDSNAPSHOTCFG_H
#define KELO_UI_PUBLIC_RECORDSETTINGS_ADVANCEDSNAPSHOTCFG_H

#include "Public/Dialog/CBaseDialog.h"
#include "Public/RecordSettings/AdvancedSnapshotRules.h"

#include <memory>

class QLineEdit;

namespace KELO_VARIANT_NAME(KeloUiForMac, YKConfig) {
    class Ui_AdvancedSnapshotCfgClass;
}

KELO_WIDGET_NS_BEGIN

class CRankButton;

// A channel's continuous and event picture capture: size, quality and
// interval of each, and the pictures taken per event. It shapes itself from
// the channel's capture capability and, when that has no continuous part,
// asks the device for its picture sizes. It edits its own copy of the
// capture record; the caller takes it only when the dialog ends accepted.
class AdvancedSnapshotCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit AdvancedSnapshotCfg(QWidget* parent);
    ~AdvancedSnapshotCfg() override;

    // ability: the caller's, never null, outliving the dialog.
    void SetSnapshotParam(int userId, int channel, const NET_DVR_JPEG_CAPTURE_CFG* cfg,
                          const KELO_CORE_NS::JpegCaptureAbility* ability, int continuousSupported,
                          int resolutionTemplate);
    void InitUiParam();
    void GetSnapshotParam(NET_DVR_JPEG_CAPTURE_CFG& cfg) const;

    static int SdkQualityToRankValue(int code) { return CAdvancedSnapshotRules::SdkQualityToRankValue(code); }
    static int RankValueToSdkQuality(int rank) { return CAdvancedSnapshotRules::RankValueToSdkQuality(rank); }

    using Form = KELO_VARIANT_NAME(KeloUiForMac, YKConfig)::Ui_AdvancedSnapshotCfgClass;
    Form* GetForm() const { return m_ui.get(); }
    // The quality of a section (false: event) as its control shows it.
    int QualityRank(bool continuous) const;
    // What Confirm would write into the record as the form stands; false
    // when it would refuse.
    bool SettingsAsShown(NET_DVR_JPEG_CAPTURE_CFG& cfg) const;

public slots:
    void SlotSettings();
    void OnContinuousStateChanged(int state);
    void OnEventStateChanged(int state);

private:
    CAdvancedSnapshotRules::SaveResult SaveInto(NET_DVR_JPEG_CAPTURE_CFG& cfg) const;
    void SetQualityRank(bool continuous, int rank);
    void EnableContinuous(bool enabled);
    bool ContinuousMayEnable(bool wanted) const;
    void EnableEvent(bool enabled);
    void ShowInterval(bool continuous, unsigned int stored);
    void Refuse(QLineEdit* field, const char* text, const CAdvancedSnapshotRules::Range& range);

    std::unique_ptr<Form> m_ui;
    NET_DVR_JPEG_CAPTURE_CFG m_cfg;
    const KELO_CORE_NS::JpegCaptureAbility* m_ability = nullptr;
    int m_userId = -1;
    int m_channel = -1;
    bool m_continuousSupported = false;
    bool m_resolutionTemplate = false;
    CAdvancedSnapshotRules::Shape m_shape;
    // The program's quality controls; null in the library, which keeps the
    // form's sliders.
    CRankButton* m_timeRank = nullptr;
    CRankButton* m_eventRank = nullptr;
};

KELO_WIDGET_NS_END

#endif
