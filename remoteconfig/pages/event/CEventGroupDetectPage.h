#ifndef YK_CONFIG_PAGES_EVENT_CEVENTGROUPDETECTPAGE_H
#define YK_CONFIG_PAGES_EVENT_CEVENTGROUPDETECTPAGE_H

#include <QString>

#include <vector>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "EventAbility.h"
#include "event/CEventLinkagePanel.h"
#include "event/IEventGroupRecords.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace YKConfig {

// What the scene change and face detection pages share: one batch record
// per channel and group of 64 linked outputs and channels, read for every
// group when a channel is shown and sent for every group read on "Apply";
// the switch, sensitivity and handling word of the last group read shown;
// the arm schedule bounded by the record's 8 segments a day. Each page
// hands over its form's widgets, where its record keeps the fields, the
// capability element it goes by and its own texts.
class CEventGroupDetectPage : public CBaseDlgWithChannel {
public:
    // The event capability of the channel the host shows.
    void SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }
    const EventAbility& GetEventAbility() const { return m_struEventAbility; }
    bool ShowWnd() override { return true; }
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_context; }
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override {}

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int GroupCount() const { return m_panel.GroupCount(); }

protected:
    // The page's form.
    struct SWidgets {
        QCheckBox* enable = nullptr;
        QCheckBox* display = nullptr;  // null: the record has no display byte
        QLabel* sensitivityLabel = nullptr;
        QSlider* sensitivity = nullptr;
        QLabel* scheduleLabel = nullptr;
        CScheduleComBoBox* schedule = nullptr;
        QWidget* handleSection = nullptr;
        QWidget* alarmOutSection = nullptr;
        QWidget* recordSection = nullptr;
        QCheckBox* alarmOutBox = nullptr;
        CTableView* outputs = nullptr;
        QPushButton* apply = nullptr;
    };
    // What the page's capability element says.
    struct SElement {
        bool capable = false;
        bool enableShown = false;
        long minimum = 0;
        long maximum = 0;
        unsigned int alarmTime = 0;
        bool record = false;
        const OptElement* handleTypes = nullptr;
    };

    CEventGroupDetectPage(QWidget* parent, const CEventGroupLinkageRules::SRecordForm& form,
                          IEventGroupRecords& groups);
    // The widgets, once the form is set up; the panel is bound by the page.
    void BindForm(const SWidgets& widgets) { m_form = widgets; }

    virtual SElement Element() const = 0;
    // "Get <name> failed." on a read, "Save <name> failed." on a save.
    virtual QString ReadFailureName() const = 0;
    virtual QString SaveFailureName() const = 0;
    virtual QString AllText() const = 0;
    virtual void SensitivityShown(int value) = 0;
    // Whether the sensitivity label is set from a loaded value too.
    virtual bool LabelFollowsLoad() const = 0;

    bool Supported() const { return Element().capable; }
    bool AnyGroupRead() const;
    void InitCtrlState();
    void UpdateUIByAbility();
    void ArrageHandleTypeLayout();
    void InitGrouInfo();
    void InitAlarmOutChans();
    void InitRecordChans();
    void SetGroupChansToWnd();
    void GetGroupChansFromWnd(int group, BYTE* record) const;
    // Reads every group of the channel; with report a failure is shown.
    void ReadGroups(bool report);
    void SendGroups();
    void ShowFields();
    void FieldsFromWidgets(BYTE* record) const;
    void EditSchedule();
    void EnableFromSwitch();
    void OutputsFromBox();
    // The channel's settings as the page holds them: the last group read,
    // with the schedule edited since.
    const BYTE* RecordBytes() const { return m_record.data(); }

    CPageContext m_context;
    CEventLinkagePanel m_panel;

private:
    const CEventGroupLinkageRules::SRecordForm& m_recordForm;
    IEventGroupRecords& m_groups;
    SWidgets m_form;
    int m_iChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    EventAbility m_struEventAbility;
    std::vector<BYTE> m_record;
    bool m_bAlarmOutOffered = false;
    bool m_bScheduleOffered = false;
};

}  // namespace YKConfig

#endif
