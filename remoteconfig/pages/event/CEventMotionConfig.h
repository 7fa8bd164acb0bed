#ifndef YK_CONFIG_PAGES_EVENT_CEVENTMOTIONCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTMOTIONCONFIG_H

#include <memory>
#include <set>
#include <vector>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "VideoPicAbility.h"
#include "event/CEventLinkagePanel.h"
#include "event/CEventPictureRecords.h"
#include "event/CEventMotionRules.h"

class QCheckBox;
class QComboBox;

namespace YKConfig {

class CPreviewWndMgr;
class CStreamPreviewWnd;
class CTableView;
class Ui_EventMotionCfg;

// The motion detection page of one channel: the area drawn on the live
// preview (a grid of cells, or in the expert setting up to 24 areas with
// day and night values), the sensitivity, the dynamic analysis switch, the
// arm schedule with the holiday day, the linkage, the alarm outputs and
// the channels to record. The channel page host makes it once and hands it
// the hub, the channels a copy may reach, the capability and the channel.
//
// Edits live in the hub's working copies of the picture record (config
// 8205) and the holiday record (8207) until "Apply" sends them; the expert
// sliders write into the page's own copy of the picture record, which the
// save takes over. A record whose read failed is never written: the page
// reports the failure once when it shows the channel.
class CEventMotionConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CEventMotionConfig(int channel, QWidget* parent);
    ~CEventMotionConfig() override;

    // The video-picture capability of the channel the host shows.
    void SetVideoPicAbility(const VideoPicAbility& ability);
    const VideoPicAbility& GetVideoPicAbility() const { return m_struVideoPicAbility; }
    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;
    // The window's context: its hub, and how the page speaks and reaches
    // the previews.
    void SetPageContext(const CPageContext& context) override;

    void InitUIControl();
    void InitData();
    void BusinessControlDisplay();
    // Fills the configuration combo, which loads the channel.
    void InitUI();
    void ShowStreamInfoMotion(int unused);
    void ShowStreamInfoMotionExpert(int unused);
    void InitDrawFunctionAndControl();
    // The form into the hub's working copy of 8205; false, nothing
    // written, when the record was not read or the switch times are
    // refused.
    bool SavePageMotion();

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int GetDeviceType() const { return m_iDeviceType; }
    Ui_EventMotionCfg* Form() const { return m_ui.get(); }
    // What the last showing of a channel could read.
    bool PictureRead() const { return m_records.PictureRead(); }
    bool HolidayRead() const { return m_records.HolidayRead(); }
    int GridRows() const { return m_iGridRows; }
    int SelectedArea() const { return m_iSelectedArea; }
    // The page's copy of the channel's picture record.
    const NET_DVR_PICCFG_V40& MemberCopy() const { return *m_pMemberCopy; }

public slots:
    void OnBtnSaveMotion();
    // -1: the load path, which stores no drawing.
    void OnMotionCheckStateChanged(int state);
    void OnShowMotionTemp();
    void SetMotionAlarmOutState();
    void OnSliderSensitivityValueChanged(int value);
    void OnConfiguration(int index);
    void OnSwitchDayNightSet(int index);
    void OnAreaChanged(int index);
    void OnDayAndNightChanged(int index);
    void OnSensitivityChanged(int value);
    void OnProportionChanged(int value);

private:
    typedef CEventLinkageRules::EBox EBox;
    enum class ESave { Saved, Refused, Failed };

    int HubHandle() const;
    CStreamPreviewWnd* Preview() const;
    bool HolidayEnabled();
    bool HolidayInUse();
    int MaxSegments() const;
    // How the arm schedule is shown now.
    CEventPictureRecords<MotionHolidayConfig>::SSchedule Schedule();
    bool FtpUpload() const;
    bool ReadPicture(NET_DVR_PICCFG_V40& picture);
    bool ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday);
    void SetScheduleText(const QString& text);
    void SetControlsEnabled(bool enabled);
    void SetTableEnabled(CTableView* table, bool enabled);
    void ShowExpertControls(bool expert);
    void SetTimesShown(bool shown);
    void SetDayNightShown(bool shown);
    void FillCombo(QComboBox* combo, const std::vector<CEventMotionRules::SItem>& items);
    void SelectArea(int index);
    void ShowAreaPair(int dayNight);
    NET_DVR_MOTION_AREA_V40* SelectedAreaRecord();
    int ComboData(const QComboBox* combo) const;
    void FillAlarmOutTable(const std::set<int>& marks);
    void FillRecordTable(const std::set<int>& marks);
    std::vector<int> CheckedNumbers(const CTableView* table) const;
    CEventLinkageRules::BoxStates BoxStates() const;
    CEventMotionRules::SForm CurrentForm() const;
    // The grid drawn on the preview into the record's first grid rows.
    void StoreDrawnGrid(NET_DVR_PICCFG_V40& picture);
    ESave SaveForm();
    void ShowLastError(const QString& record, bool get);
    void UpdateApplyState();

    std::unique_ptr<Ui_EventMotionCfg> m_ui;
    CPageContext m_context;
    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    int m_iDeviceType = -1;
    CPreviewWndMgr* m_pPreviewMgr = nullptr;
    bool m_bPreviewWired = false;
    VideoPicAbility m_struVideoPicAbility;
    std::unique_ptr<NET_DVR_PICCFG_V40> m_pMemberCopy;
    int m_iGridRows = CEventMotionRules::kPalRows;
    int m_iSelectedArea = 0;
    // While a channel is shown the enable box is loaded, not clicked.
    bool m_bShowingChannel = false;
    CEventPictureRecords<MotionHolidayConfig> m_records;
};

}  // namespace YKConfig

#endif
