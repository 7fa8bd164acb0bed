/*
 * Runs a detection page whose settings are spread over several group records of one channel.
 * SetChannelNo applies the capability, builds the table rows, reads the groups and shows them;
 * SendGroups lays the form over the groups and sends them. The switch, sensitivity, handling word
 * and schedule are common to all groups and are kept in m_record, while the linked outputs and
 * channels differ from group to group. Field positions come from m_recordForm, so the code here
 * does not depend on the record's type.
 */
#include "event/CEventGroupDetectPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cstring>

#include "CDevConfigUnify.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Table/CTableView.h"
#include "event/CEventLinkageTables.h"

namespace YKConfig {

using GroupPageRules = CEventGroupLinkageRules;

// The record form is kept by reference and must outlive the page. The buffer gets the form's full
// size at once, so its offsets are valid before any group has been read.
CEventGroupDetectPage::CEventGroupDetectPage(QWidget* parent, const GroupPageRules::SRecordForm& form,
                                             std::unique_ptr<IEventGroupRecords> groups, const QString& allText,
                                             bool labelFollowsLoad)
    : CEventChannelPage(-1, parent),
      m_recordForm(form),
      m_groups(std::move(groups)),
      m_allText(allText),
      m_bLabelFollowsLoad(labelFollowsLoad),
      m_record(form.size, 0) {
    // An empty record carries its size, as the device's do.
    const DWORD size = static_cast<DWORD>(form.size);
    std::memcpy(m_record.data(), &size, sizeof(size));
}

void CEventGroupDetectPage::SetDevConfigUnify(CDevConfigUnify* hub) {
    CEventChannelPage::SetDevConfigUnify(hub);
    m_groups->Bind(hub);
}

bool CEventGroupDetectPage::AnyGroupRead() const {
    // Groups are numbered from 1; 0 is what a read returns when no group came through.
    for (int group = 1; group <= m_groups->Count(); ++group) {
        if (m_groups->WasRead(group)) {
            return true;
        }
    }
    return false;
}

void CEventGroupDetectPage::SetChannelNo(int channel) {
    // Cleared here because UpdateUIByAbility returns early for a channel without the detection and
    // would leave the previous channel's value.
    m_bAlarmOutOffered = false;
    m_iChannelNo = channel;
    m_groups->Reset(0);
    // The order is fixed: the capability decides whether outputs are offered, the rows are built
    // from that, and the groups read are then marked in those rows.
    InitCtrlState();
    InitGrouInfo();
    ReadGroups(true);
    // The switch and the output box are connected through clicked, which setChecked does not emit.
    // The dependent widgets therefore have to be brought into line by hand after a load.
    EnableFromSwitch();
    OutputsFromBox();
    m_form.apply->setEnabled(AnyGroupRead());
    setEnabled(Supported());
}

void CEventGroupDetectPage::InitCtrlState() {
    m_panel.ResetTables(m_allText);
    UpdateUIByAbility();
}

void CEventGroupDetectPage::UpdateUIByAbility() {
    const SElement element = Element();
    // A default element has a null handleTypes, so nothing below may run unless the element is
    // capable.
    if (!element.capable) {
        return;
    }
    m_form.enable->setVisible(element.enableShown);
    if (m_form.display != nullptr) {
        m_form.display->setVisible(element.enableShown);
    }
    // A range of 0 to 0 means there is no sensitivity to set. A range of 0 to 5 keeps the slider,
    // since one end differs from 0.
    const bool sensitivity = element.minimum != 0 || element.maximum != 0;
    m_form.sensitivityLabel->setVisible(sensitivity);
    m_form.sensitivity->setVisible(sensitivity);
    if (sensitivity) {
        m_form.sensitivity->setRange(static_cast<int>(element.minimum), static_cast<int>(element.maximum));
    }
    m_bScheduleOffered = element.alarmTime != 0;
    m_form.scheduleLabel->setVisible(m_bScheduleOffered);
    m_form.schedule->setVisible(m_bScheduleOffered);
    m_form.recordSection->setVisible(element.record);
    m_bAlarmOutOffered = GroupPageRules::Arrange(*element.handleTypes).alarmOut;
    m_form.alarmOutSection->setVisible(m_bAlarmOutOffered);
    m_form.handleSection->setVisible(CEventLinkageRules::HasTokens(*element.handleTypes));
    ArrageHandleTypeLayout();
}

void CEventGroupDetectPage::ArrageHandleTypeLayout() {
    m_panel.Arrange(GroupPageRules::Arrange(*Element().handleTypes));
}

void CEventGroupDetectPage::InitGrouInfo() {
    // The rows are emptied before the check, so an unsupported channel does not keep those of the
    // channel before it.
    m_panel.SetOutputRows({});
    m_panel.SetRecordRows({});
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    InitAlarmOutChans();
    InitRecordChans();
}

void CEventGroupDetectPage::InitAlarmOutChans() {
    m_panel.SetOutputRows(m_bAlarmOutOffered
                              ? CEventLinkageTables::OutputRows(*m_pDevConfigUnify, m_pDevConfigUnify->GetDeviceType())
                              : std::vector<CEventLinkageRules::SRow>());
}

void CEventGroupDetectPage::InitRecordChans() {
    m_panel.SetRecordRows(Element().record ? CEventLinkageTables::DeviceRecordRows(*m_pDevConfigUnify)
                                           : std::vector<CEventLinkageRules::SRow>());
}

void CEventGroupDetectPage::ReadGroups(bool report) {
    if (!Supported() || m_pDevConfigUnify == nullptr) {
        return;
    }
    const int last = m_panel.ReadGroups(*m_groups, m_iChannelNo, [this, report] {
        if (report) {
            Context().ShowLastErrorOf(this, ReadFailureName(), true);
        }
    });
    if (last == 0) {
        return;
    }
    // The last group read supplies the common fields. Bytes of another size are not taken over,
    // because the offsets in m_recordForm hold only for a buffer of the form's size.
    const std::vector<BYTE> bytes = m_groups->Bytes(last);
    if (bytes.size() == m_record.size()) {
        m_record = bytes;
    }
    m_panel.FillGroupTables(m_bAlarmOutOffered, Element().record);
    SetGroupChansToWnd();
    ShowFields();
}

void CEventGroupDetectPage::SetGroupChansToWnd() { m_panel.MarkGroups(*m_groups, m_recordForm); }

void CEventGroupDetectPage::GetGroupChansFromWnd(int group, BYTE* record) const {
    m_panel.WriteGroupLists(group, m_recordForm, record);
}

void CEventGroupDetectPage::ShowFields() {
    const GroupPageRules::SFields fields = GroupPageRules::ReadFields(m_record.data(), m_recordForm);
    m_form.enable->setChecked(fields.enable);
    if (m_form.display != nullptr) {
        m_form.display->setChecked(fields.display);
    }
    // The slider limits the value to the range set from the capability: with 1 to 5, a loaded 9 is
    // shown as 5, and FieldsFromWidgets then returns 5.
    m_form.sensitivity->setValue(fields.sensitivity);
    // valueChanged stays silent when the loaded value equals the current one, so the label is set
    // directly for pages that want it to follow a load.
    if (m_bLabelFollowsLoad) {
        OnSlotDetectSensitivityChanged(fields.sensitivity);
    }
    m_panel.ShowGroupWord(fields.handle);
    if (m_bScheduleOffered) {
        m_panel.ShowGroupSchedule(this, GroupPageRules::Week(m_record.data(), m_recordForm), Element().alarmTime);
    }
}

void CEventGroupDetectPage::FieldsFromWidgets(BYTE* record) const {
    GroupPageRules::SFields fields;
    fields.enable = m_form.enable->isChecked();
    fields.display = m_form.display != nullptr && m_form.display->isChecked();
    fields.sensitivity = m_form.sensitivity->value();
    // Hidden boxes count with what they were loaded with: the e-map bit
    // passes through.
    fields.handle = m_panel.GroupWord();
    GroupPageRules::WriteFields(fields, m_recordForm, record);
}

void CEventGroupDetectPage::SendGroups() {
    if (!Supported() || m_pDevConfigUnify == nullptr || !AnyGroupRead()) {
        return;
    }
    // Brings the page's own copy up to date as well, so RecordBytes agrees with what is laid into
    // the groups.
    FieldsFromWidgets(m_record.data());
    const bool sent = m_panel.SendGroups(*m_groups, [this](int group, BYTE* bytes) {
        FieldsFromWidgets(bytes);
        // Schedule edits live in m_record alone, so its week is copied over each group's. When no
        // schedule is offered, each group keeps the week it was read with.
        if (m_bScheduleOffered) {
            std::memcpy(GroupPageRules::Week(bytes, m_recordForm), GroupPageRules::Week(m_record.data(), m_recordForm),
                        sizeof(NET_DVR_SCHEDTIME) * GroupPageRules::kDays * GroupPageRules::kSegments);
        }
        // Only the lists depend on the group number; everything written before is the same for
        // each group.
        GetGroupChansFromWnd(group, bytes);
    });
    if (!sent) {
        Context().ShowLastErrorOf(this, SaveFailureName(), false);
    }
}

void CEventGroupDetectPage::EditSchedule() {
    if (m_bScheduleOffered && AnyGroupRead()) {
        // The week is handed over as a reference into m_record. An edit changes that buffer and
        // waits there until SendGroups.
        m_panel.EditGroupSchedule(this, GroupPageRules::Week(m_record.data(), m_recordForm), Element().alarmTime);
    }
}

void CEventGroupDetectPage::EnableFromSwitch() {
    const bool on = m_form.enable->isChecked();
    // The casts give the braced list one element type, which the loop needs. The display box is
    // handled apart because it may be null.
    for (QWidget* widget : {m_form.handleSection, m_form.recordSection, m_form.alarmOutSection,
                            static_cast<QWidget*>(m_form.sensitivityLabel), static_cast<QWidget*>(m_form.sensitivity),
                            static_cast<QWidget*>(m_form.scheduleLabel), static_cast<QWidget*>(m_form.schedule)}) {
        widget->setEnabled(on);
    }
    if (m_form.display != nullptr) {
        m_form.display->setEnabled(on);
    }
}

void CEventGroupDetectPage::OutputsFromBox() { m_form.outputs->setEnabled(m_form.alarmOutBox->isChecked()); }

}  // namespace YKConfig
