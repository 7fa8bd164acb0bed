#ifndef YK_CONFIG_PAGES_EVENT_CEVENTGROUPDETECTPAGE_H
#define YK_CONFIG_PAGES_EVENT_CEVENTGROUPDETECTPAGE_H

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QString>

#include <memory>
#include <vector>

#include "EventAbility.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "event/CEventChannelPage.h"
#include "event/IEventGroupRecords.h"

class QLabel;

namespace YKConfig {

// What the scene change and face detection pages share: one batch record
// per channel and group of 64 linked outputs and channels, read for every
// group when a channel is shown and sent for every group read on "Apply";
// the switch, sensitivity and handling word of the last group read shown;
// the arm schedule bounded by the record's 8 segments a day. Each page
// hands over its form's widgets, where its record keeps the fields, the
// capability element it goes by and its own texts. Its groups are its own
// record slots; the page keeps no single record of the kit.
class CEventGroupDetectPage : public CEventChannelPage {
    Q_OBJECT

public:
    // The event capability of the channel the host shows.
    void SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }
    const EventAbility& GetEventAbility() const { return m_struEventAbility; }
    // The host's SetChannelNo reads the channel; a show alone reads nothing.
    bool ShowWnd() override { return true; }
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetChannelNo(int channel) override;

    int GroupCount() const { return m_panel.GroupCount(); }

public slots:
    // Sends every group read.
    void OnSlotApply() { SendGroups(); }
    void OnSlotArmSchedule() { EditSchedule(); }
    void OnSlotAlarmOutEnabled() { OutputsFromBox(); }
    // The sensitivity label follows the slider, in the page's words.
    virtual void OnSlotDetectSensitivityChanged(int value) = 0;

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

        SElement() = default;
        SElement(bool isCapable, bool switchShown, const MinMaxElement& level, unsigned int time, bool records,
                 const OptElement& handling)
            : capable(isCapable),
              enableShown(switchShown),
              minimum(level.m_nMin),
              maximum(level.m_nMax),
              alarmTime(time),
              record(records),
              handleTypes(&handling) {}
    };

    // `allText` heads the tables' check column; with `labelFollowsLoad` the
    // sensitivity label is set from a loaded value too, not only when the
    // slider moves.
    CEventGroupDetectPage(QWidget* parent, const CEventGroupLinkageRules::SRecordForm& form,
                          std::unique_ptr<IEventGroupRecords> groups, const QString& allText, bool labelFollowsLoad);
    // The widgets, once the form is set up; the panel is bound by the page.
    void BindForm(const SWidgets& widgets) { m_form = widgets; }
    // Binds the panel and the form to what both detection forms name
    // alike, and the slots of the widgets: `enable` and `display`, and the
    // switch's slot, are the page's own.
    template <class Form, class Page>
    void BindGroupForm(Form& ui, QCheckBox* enable, QCheckBox* display, void (Page::*enabled)()) {
        ui.m_pChck_Handle_Emap->hide();
        m_panel.BindGroupBoxes(ui.m_pChck_Handle_Monitor, ui.m_pChck_Handle_Audio, ui.m_pChck_Handle_Upload2Center,
                               ui.m_pChck_Handle_AlarmOutput, ui.m_pChck_Handle_EmailLinkage,
                               ui.m_pChck_Handle_WirelessLight, ui.m_pChck_Handle_Emap, ui.m_pChck_Handle_Upload2Ftp);
        m_panel.BindGrid(ui.m_pLayoutHandleType);
        m_panel.BindTables(ui.m_pTableAlarmOut, ui.m_pTableRecordChans);
        m_panel.BindSchedule(ui.m_pComboArmSchedule);
        SWidgets form;
        form.enable = enable;
        form.display = display;
        form.sensitivityLabel = ui.m_pLaDetectSensitivity;
        form.sensitivity = ui.m_pSldDetectSensitivity;
        form.scheduleLabel = ui.m_pLaAlarmSchedule;
        form.schedule = ui.m_pComboArmSchedule;
        form.handleSection = ui.m_pWidgetHandleException;
        form.alarmOutSection = ui.m_pWidgetAlarmOut;
        form.recordSection = ui.m_pGbTriggerRecord;
        form.alarmOutBox = ui.m_pChck_Handle_AlarmOutput;
        form.outputs = ui.m_pTableAlarmOut;
        form.apply = ui.m_pBtnApply;
        BindForm(form);
        SetApplyButton(ui.m_pBtnApply);
        Page* page = static_cast<Page*>(this);
        connect(ui.m_pBtnApply, &QPushButton::clicked, page, &Page::OnSlotApply);
        connect(ui.m_pComboArmSchedule, &CScheduleComBoBox::ShowDialog, page, &Page::OnSlotArmSchedule);
        connect(enable, &QCheckBox::clicked, page, enabled);
        connect(ui.m_pChck_Handle_AlarmOutput, &QCheckBox::clicked, page, &Page::OnSlotAlarmOutEnabled);
        connect(ui.m_pSldDetectSensitivity, &QSlider::valueChanged, page, &Page::OnSlotDetectSensitivityChanged);
    }

    virtual SElement Element() const = 0;
    // "Get <name> failed." on a read, "Save <name> failed." on a save.
    QString ReadFailureName() const override = 0;
    QString SaveFailureName() const override = 0;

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

private:
    const CEventGroupLinkageRules::SRecordForm& m_recordForm;
    // Each group as read, so the bytes the page does not name go back as
    // the device sent them; a group whose read failed is never sent.
    std::unique_ptr<IEventGroupRecords> m_groups;
    QString m_allText;
    bool m_bLabelFollowsLoad;
    SWidgets m_form;
    EventAbility m_struEventAbility;
    std::vector<BYTE> m_record;
    bool m_bAlarmOutOffered = false;
    bool m_bScheduleOffered = false;
};

}  // namespace YKConfig

#endif
