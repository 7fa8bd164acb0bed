#ifndef YK_CONFIG_PAGES_EVENT_CEVENTMOTIONCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTMOTIONCONFIG_H

#include <memory>
#include <set>
#include <vector>

#include "event/CEventMotionRules.h"
#include "event/CEventPicturePage.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace YKConfig {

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
class CEventMotionConfig : public CEventPicturePage<MotionHolidayConfig, MotionDetection> {
    Q_OBJECT

public:
    CEventMotionConfig(int channel, QWidget* parent);
    ~CEventMotionConfig() override;

    void SetChannelNo(int channel) override;

    void InitUIControl() override;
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

    Ui_EventMotionCfg* Form() const { return m_ui.get(); }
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
    enum class ESave { Saved, Refused, Failed };

    SPageRefusal FormFromWidgets() override;
    bool FtpUpload() const;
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
    void FillRecordTable(const std::set<int>& marks);
    std::vector<int> CheckedNumbers(const CTableView* table) const;
    CEventLinkageRules::BoxStates BoxStates() const;
    CEventMotionRules::SForm CurrentForm() const;
    // The grid drawn on the preview into the record's first grid rows.
    void StoreDrawnGrid(NET_DVR_PICCFG_V40& picture);
    ESave SaveForm();

    std::unique_ptr<Ui_EventMotionCfg> m_ui;
    std::unique_ptr<NET_DVR_PICCFG_V40> m_pMemberCopy;
    int m_iGridRows = CEventMotionRules::kPalRows;
    int m_iSelectedArea = 0;
    // While a channel is shown the enable box is loaded, not clicked.
    bool m_bShowingChannel = false;
    // The last save stopped at a refused field, which keeps the focus.
    bool m_bFormRefused = false;
};

}  // namespace YKConfig

#endif
