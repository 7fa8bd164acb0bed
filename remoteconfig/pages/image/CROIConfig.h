#ifndef YK_CONFIG_PAGES_IMAGE_CROICONFIG_H
#define YK_CONFIG_PAGES_IMAGE_CROICONFIG_H

#include <cstdint>
#include <memory>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "ROIAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

class QValidator;

namespace YKConfig {

class CPreviewWndMgr;
class CPtzCtrlWnd;
class Ui_ROIConfig;

// The region-of-interest page of one channel: per stream, a fixed area
// drawn on the live preview and a tracking area, both items of config id
// 3350 keyed by their whole condition. The limits come from the channel's
// ROI capability; a channel without it leaves the page disabled and the
// preview stopped. An area whose read failed is never written back: Apply
// names the failed read instead.
class CROIConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    explicit CROIConfig(QWidget* parent);
    ~CROIConfig() override;

    bool ShowWnd() override;
    void SetChannelNo(int channel) override;
    // The context the window made the page with: how it speaks and reaches
    // the library's services.
    void SetPageContext(const CPageContext& context) override;
    void ReInit() override;

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }

    void InitCtrlState();
    // A null part changes nothing.
    void InitCtrlFixAlibityValue(const FixROIRectCfg* part);
    void InitCtrlTrackAlilityValue(const TrackROIRectCfg* part);
    // Loads both areas of the current selection; `report` shows a failure.
    // False when nothing was loaded.
    bool GetRoiDetectCfg(bool report);
    // Saves both areas; false when a save failed or nothing could be saved.
    bool SetRoiDetectCfg();
    void GetROIDetectCondFromWnd(int type, NET_DVR_ROI_DETECT_COND& condition);
    void GetROIDetectCfgFromWnd(int type, NET_DVR_ROI_DETECT_CFG& record);
    void SetROIDetectCfgToWnd(int type, NET_DVR_ROI_DETECT_CFG& record);

    Ui_ROIConfig* Form() const { return m_ui.get(); }
    CPtzCtrlWnd* PtzPanel() const { return m_pPtzCtrlWnd; }
    const ROIAbility& Ability() const { return m_roiAbility; }
    // Whether the areas shown now came from the device.
    bool FixedAreaRead() const { return m_fixed.WasRead(); }
    bool TrackAreaRead() const { return m_track.WasRead(); }

public slots:
    void OnFixComboSelAreaIDChanged(int nIndex);
    void OnStreamTypeComboSelChanged(int nIndex);
    void OnFixAreaEnabled(int nState);
    void OnTrackAreaEnabled(int nState);
    void OnSlotApply();
    void OnSlotFixImageQualityLevelChanged(int iValue);
    void OnSlotTrackImageQualityLevel(int iValue);

private:
    int CurrentStreamType() const;
    int HubHandle() const;
    // The area's item under the selection the window shows now, through the
    // hub without refresh; false, the record as the caller left it, when it
    // could not be read. The slot forgets an earlier read first, so it
    // tells whether this one came back.
    bool ReadArea(int type, NET_DVR_ROI_DETECT_CFG& record);
    CRecordSlot<ROIConfig>& AreaSlot(int type);
    bool SaveArea(int type);
    void NoteReadFailure();
    void DrawFixedRect(const NET_DVR_ROI_FIX_RECT_CFG& fixed);

    std::unique_ptr<Ui_ROIConfig> m_ui;
    int m_iChannelNo = -1;
    int m_iPlayWndWidth = 0;
    int m_iPlayWndHeight = 0;
    CPtzCtrlWnd* m_pPtzCtrlWnd = nullptr;
    CPageContext m_context;
    CPreviewWndMgr* m_pPreviewWndMgr = nullptr;
    ROIAbility m_roiAbility;
    QValidator* m_pNameValidator = nullptr;

    CRecordSlot<ROIConfig> m_fixed;
    CRecordSlot<ROIConfig> m_track;
    // The last error of the read that failed, so that Apply names it even
    // after later calls have recorded others.
    uint64_t m_uReadError = 0;
};

}  // namespace YKConfig

#endif
