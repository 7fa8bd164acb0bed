#ifndef KELO_UI_STREAMCONFIG_ADVANCEDRESOLUTIONCFG_H
#define KELO_UI_STREAMCONFIG_ADVANCEDRESOLUTIONCFG_H

#include "Public/Dialog/CBaseDialog.h"
#include "StreamConfig/AdvancedResolutionRules.h"

#include <cstdint>
#include <memory>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLineEdit;

namespace KeloUiForMac {
class Ui_AdvancedResolutionCfgClass;
}

namespace Kelo7310 {
class CDeviceAbilityMgr;
}

// The advanced compression settings of one stream of a camera (main, sub or
// event stream): stream and bitrate type, bitrate from a list or typed in,
// frame rate, frame type, I-frame interval, encoding and its complexity,
// offered as the camera supports them at the stream's resolution. It edits
// the caller's working copy only and never talks to the device beyond one
// ability request while it fills itself; the caller takes the copy back
// when the dialog ends accepted.
class AdvancedResolutionCfg : public CBaseDialog {
    Q_OBJECT

public:
    // The second argument is accepted for the callers that pass it.
    AdvancedResolutionCfg(QWidget* parent, bool unused = false);
    ~AdvancedResolutionCfg() override;

    // The drawn-frame option, which the camera settings view does not offer.
    void SetSupportDrawnFrame(bool support);
    void SetEnableDrawnFrame(bool enable);
    bool GetEnableDrawnFrame() const;

    // Fills every control for the stream from the members below; once, before
    // the dialog runs.
    void ShowCompressionInfo();
    // Rebuild the bitrate list and the typed bitrate's limits for a stream
    // at the resolution of its own block.
    void SetMainStreamVideoBitrate();
    void SetSubtreamVideoBitrate();
    void SetEventStreamVideoBitrate();

    using Form = KeloUiForMac::Ui_AdvancedResolutionCfgClass;
    Form* GetForm() const { return m_ui.get(); }
    bool VideoEncTypeShown() const { return m_bVideoEncTypeShown; }
    int MinBitrate() const { return m_iMinBitrate; }
    int MaxBitrate() const { return m_iMaxBitrate; }
    // What Confirm would write into the working copy as the form stands;
    // nothing when it would refuse.
    std::optional<NET_DVR_COMPRESSIONCFG_V30> SettingsAsShown() const;

    // Set by the caller before ShowCompressionInfo.
    int m_lUserID = -1;
    int m_lChannel = -1;
    int m_iStreamIndex = 0;
    NET_DVR_COMPRESSIONCFG_V30 m_struCompressionCfg;
    // Borrowed; both outlive the dialog and may be null.
    const NET_DVR_COMPRESSIONCFG_ABILITY* m_pCompressionAbility = nullptr;
    uint16_t m_wDevType = 0;
    // The session's device ability service, which knows the device kinds
    // the stream type rule sets apart; without it no device is of them.
    const Kelo7310::CDeviceAbilityMgr* m_pAbility = nullptr;
    const KELO_CORE_NS::AudioVideoCompressInfo* m_pCompressInfo = nullptr;

public slots:
    void MaxBitrateChange(int index);
    void SlotSettings();
    void OnBitrateTypeChange(int index);
    void OnVideoEncTypeChange(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReplaceItems(QComboBox* box, const AdvancedResolutionRules::Items& items);
    void SetStreamVideoBitrate(int stream);
    void Refuse(QLineEdit* field, const QString& message);
    AdvancedResolutionRules::SSaved Collect() const;

    std::unique_ptr<Form> m_ui;
    bool m_bSupportDrawnFrame = false;
    bool m_bVideoEncTypeShown = false;
    int m_iMinBitrate = 0;
    int m_iMaxBitrate = 0;
};

#endif
