#include "event/CEventLinkagePanel.h"

#include <QCheckBox>
#include <QGridLayout>

#include "Public/CModalSeam.h"
#include "Public/Schedule/CScheduleComBoBox.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "Public/Table/CTableView.h"
#include "event/CEventLinkageTables.h"
#include "event/IEventGroupRecords.h"

namespace YKConfig {

void CEventLinkagePanel::BindBoxes(QCheckBox* monitor, QCheckBox* audio, QCheckBox* center, QCheckBox* alarmOut,
                                   QCheckBox* email, QCheckBox* wireless, QCheckBox* ftp, QCheckBox* focus) {
    m_boxes = {{EBox::Monitor, monitor}, {EBox::Audio, audio},       {EBox::Center, center}, {EBox::AlarmOut, alarmOut},
               {EBox::Email, email},     {EBox::Wireless, wireless}, {EBox::Ftp, ftp},       {EBox::Focus, focus}};
}

void CEventLinkagePanel::BindGroupBoxes(QCheckBox* monitor, QCheckBox* audio, QCheckBox* center, QCheckBox* alarmOut,
                                        QCheckBox* email, QCheckBox* wireless, QCheckBox* emap, QCheckBox* ftp) {
    m_groupBoxes = {{EGroupBox::Monitor, monitor},   {EGroupBox::Audio, audio}, {EGroupBox::Center, center},
                    {EGroupBox::AlarmOut, alarmOut}, {EGroupBox::Email, email}, {EGroupBox::Wireless, wireless},
                    {EGroupBox::Emap, emap},         {EGroupBox::Ftp, ftp}};
}

QCheckBox* CEventLinkagePanel::Box(EBox box) const {
    const auto found = m_boxes.find(box);
    return found == m_boxes.end() ? nullptr : found->second;
}

QCheckBox* CEventLinkagePanel::Box(EGroupBox box) const {
    const auto found = m_groupBoxes.find(box);
    return found == m_groupBoxes.end() ? nullptr : found->second;
}

// ---- handle-type grid ----

void CEventLinkagePanel::Place(const std::vector<CEventLinkageRules::SPlace>& places) {
    for (const CEventLinkageRules::SPlace& place : places) {
        QCheckBox* box = Box(place.box);
        if (place.move && box != nullptr && m_grid != nullptr) {
            m_grid->removeWidget(box);
        }
    }
    for (const CEventLinkageRules::SPlace& place : places) {
        QCheckBox* box = Box(place.box);
        if (box == nullptr) {
            continue;
        }
        if (place.move && m_grid != nullptr) {
            m_grid->addWidget(box, place.cell.row, place.cell.column);
        }
        if (place.show != CEventLinkageRules::EShow::Keep) {
            box->setVisible(place.show == CEventLinkageRules::EShow::Show);
        }
    }
}

void CEventLinkagePanel::Arrange(const GroupRules::SArrangement& arrangement) {
    for (const EGroupBox box : GroupRules::Boxes()) {
        if (QCheckBox* widget = Box(box)) {
            if (m_grid != nullptr) {
                m_grid->removeWidget(widget);
            }
            widget->hide();
        }
    }
    for (const GroupRules::SCell& cell : arrangement.cells) {
        if (QCheckBox* widget = Box(cell.box)) {
            if (m_grid != nullptr) {
                m_grid->addWidget(widget, cell.row, cell.column);
            }
            widget->show();
        }
    }
    if (QCheckBox* alarmOut = Box(EGroupBox::AlarmOut)) {
        alarmOut->setVisible(arrangement.alarmOut);
    }
}

void CEventLinkagePanel::ShowWord(DWORD word, const CEventLinkageRules::BitTable& table) {
    ShowBoxes(CEventLinkageRules::BoxesOf(word, table));
}

void CEventLinkagePanel::ShowBoxes(const CEventLinkageRules::BoxStates& boxes) {
    for (const auto& entry : boxes) {
        if (QCheckBox* box = Box(entry.first)) {
            box->setChecked(entry.second);
        }
    }
}

CEventLinkageRules::BoxStates CEventLinkagePanel::BoxStates(const CEventLinkageRules::BitTable& table) const {
    CEventLinkageRules::BoxStates boxes;
    for (const CEventLinkageRules::SBit& bit : table) {
        const QCheckBox* box = Box(bit.box);
        boxes[bit.box] = box != nullptr && box->isChecked();
    }
    return boxes;
}

DWORD CEventLinkagePanel::Word(const CEventLinkageRules::BitTable& table) const {
    return CEventLinkageRules::WordOf(BoxStates(table), table);
}

void CEventLinkagePanel::SetBoxesEnabled(const std::vector<EBox>& boxes, bool enabled) {
    for (const EBox box : boxes) {
        if (QCheckBox* widget = Box(box)) {
            widget->setEnabled(enabled);
        }
    }
}

void CEventLinkagePanel::ShowGroupWord(DWORD word) {
    for (const auto& entry : GroupRules::BoxesOf(word)) {
        if (QCheckBox* box = Box(entry.first)) {
            box->setChecked(entry.second);
        }
    }
}

DWORD CEventLinkagePanel::GroupWord() const {
    GroupRules::BoxStates boxes;
    for (const EGroupBox box : GroupRules::Boxes()) {
        const QCheckBox* widget = Box(box);
        boxes[box] = widget != nullptr && widget->isChecked();
    }
    return GroupRules::WordOf(boxes);
}

// ---- the tables ----

void CEventLinkagePanel::ResetTable(CTableView* table, const QString& header) {
    if (table != nullptr) {
        CEventLinkageTables::Reset(table, header);
    }
}

void CEventLinkagePanel::ResetTables(const QString& header) {
    ResetTable(m_outputs, header);
    ResetTable(m_records, header);
}

void CEventLinkagePanel::FillOutputs(const std::vector<SRow>& rows, const std::set<int>& marks) {
    if (m_outputs != nullptr) {
        CEventLinkageTables::Fill(m_outputs, rows, marks);
    }
}

void CEventLinkagePanel::FillRecords(const std::vector<SRow>& rows, const std::set<int>& marks) {
    if (m_records != nullptr) {
        CEventLinkageTables::Fill(m_records, rows, marks);
    }
}

std::vector<int> CEventLinkagePanel::CheckedOutputs() const {
    return m_outputs != nullptr ? CEventLinkageTables::Checked(m_outputs) : std::vector<int>();
}

std::vector<int> CEventLinkagePanel::CheckedRecords() const {
    return m_records != nullptr ? CEventLinkageTables::Checked(m_records) : std::vector<int>();
}

void CEventLinkagePanel::SetOutputsEnabled(bool enabled) {
    if (m_outputs == nullptr) {
        return;
    }
    if (!enabled) {
        m_outputs->setCurrentIndex(QModelIndex());
    }
    m_outputs->setEnabled(enabled);
}

// ---- group paging ----

int CEventLinkagePanel::GroupCount() const {
    return GroupRules::GroupCount(static_cast<int>(m_outputRows.size()), static_cast<int>(m_recordRows.size()));
}

int CEventLinkagePanel::ReadGroups(IEventGroupRecords& records, int channel,
                                   const std::function<void()>& failed) const {
    const int count = GroupCount();
    records.Reset(count);
    bool reported = false;
    int last = 0;
    for (int group = 1; group <= count; ++group) {
        if (records.Read(group, GroupRules::Condition(channel, group))) {
            last = group;
        } else if (!reported) {
            reported = true;
            if (failed) {
                failed();
            }
        }
    }
    return last;
}

void CEventLinkagePanel::FillGroupTables(bool outputs, bool channels) {
    if (outputs) {
        FillOutputs(m_outputRows, {});
    }
    if (channels) {
        FillRecords(m_recordRows, {});
    }
}

void CEventLinkagePanel::MarkGroups(const IEventGroupRecords& records, const GroupRules::SRecordForm& form) {
    std::set<DWORD> outputIds;
    std::set<DWORD> recordIds;
    for (int group = 1; group <= records.Count(); ++group) {
        if (records.WasRead(group)) {
            const std::vector<BYTE> bytes = records.Bytes(group);
            if (bytes.size() >= form.size) {
                GroupRules::MarkGroup(bytes.data(), form, outputIds, recordIds);
            }
        }
    }
    if (m_outputs != nullptr) {
        CEventLinkageTables::Mark(m_outputs, outputIds);
    }
    if (m_records != nullptr) {
        CEventLinkageTables::Mark(m_records, recordIds);
    }
}

void CEventLinkagePanel::WriteGroupLists(int group, const GroupRules::SRecordForm& form, BYTE* record) const {
    const std::vector<GroupRules::SRow> none;
    GroupRules::WriteGroup(m_outputs != nullptr ? CEventLinkageTables::States(m_outputs) : none,
                           m_records != nullptr ? CEventLinkageTables::States(m_records) : none, group, form, record);
}

bool CEventLinkagePanel::SendGroups(IEventGroupRecords& records,
                                    const std::function<void(int group, BYTE* record)>& edit) const {
    for (int group = 1; group <= GroupCount() && group <= records.Count(); ++group) {
        if (!records.WasRead(group)) {
            continue;
        }
        std::vector<BYTE> bytes = records.Bytes(group);
        if (edit) {
            edit(group, bytes.data());
        }
        records.Put(group, bytes);
        if (!records.Send(group)) {
            return false;
        }
    }
    return true;
}

// ---- arm schedule ----

void CEventLinkagePanel::SetScheduleText(const QString& text) {
    if (m_schedule == nullptr) {
        return;
    }
    m_schedule->clear();
    m_schedule->addItem(text);
    m_schedule->setToolTip(text);
}

void CEventLinkagePanel::ShowGroupSchedule(QWidget* parent,
                                           const NET_DVR_SCHEDTIME (&days)[GroupRules::kDays][GroupRules::kSegments],
                                           unsigned int alarmTime) {
    ScheduleWidget editor(GroupRules::kScheduleOptions, parent);
    editor.SetMaxItemNum(GroupRules::MaxSegments(alarmTime));
    ShowScheduleMatch(editor, GroupRules::ShowWeek(days, GroupRules::kSegments));
}

bool CEventLinkagePanel::EditGroupSchedule(QWidget* parent,
                                           NET_DVR_SCHEDTIME (&days)[GroupRules::kDays][GroupRules::kSegments],
                                           unsigned int alarmTime) {
    const int segments = GroupRules::MaxSegments(alarmTime);
    ScheduleWidget editor(GroupRules::kScheduleOptions, parent);
    editor.SetMaxItemNum(segments);
    editor.SetRecordParameters(GroupRules::ShowWeek(days, segments));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return false;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleText(editor.GetTempText());
    GroupRules::StoreWeek(week, segments, days);
    return true;
}

void CEventLinkagePanel::ShowPictureSchedule(QWidget* parent, bool holidayRow, int maxSegments,
                                             const NET_DVR_SCHEDTIME (&days)[GroupRules::kDays][GroupRules::kSegments],
                                             const NET_DVR_HOLIDAY_HANDLE* holiday) {
    ScheduleWidget editor(CEventLinkageRules::kScheduleOptions, holidayRow, parent, false);
    editor.SetMaxItemNum(maxSegments);
    ShowScheduleMatch(editor, CEventLinkageRules::ShowWeek(days, holiday));
}

bool CEventLinkagePanel::EditPictureSchedule(QWidget* parent, bool holidayRow, int maxSegments,
                                             const NET_DVR_SCHEDTIME (&shown)[GroupRules::kDays][GroupRules::kSegments],
                                             NET_DVR_SCHEDTIME (*days)[GroupRules::kDays][GroupRules::kSegments],
                                             NET_DVR_HOLIDAY_HANDLE* holiday) {
    ScheduleWidget editor(CEventLinkageRules::kScheduleOptions, holidayRow, parent, false);
    editor.SetMaxItemNum(maxSegments);
    editor.SetRecordParameters(CEventLinkageRules::ShowWeek(shown, holiday));
    if (CModalSeam::ExecDialog(editor) != 1) {
        return false;
    }
    const ScheduleWeek week = editor.GetRecordParameters();
    SetScheduleText(editor.GetTempText());
    if (days != nullptr) {
        CEventLinkageRules::StoreWeek(week, *days);
    }
    if (holiday != nullptr) {
        CEventLinkageRules::StoreHoliday(week, holidayRow, *holiday);
    }
    return true;
}

void CEventLinkagePanel::ShowFirstTemplate(QWidget* parent, bool holidayRow, int maxSegments) {
    ScheduleWidget editor(CEventLinkageRules::kScheduleOptions, holidayRow, parent, false);
    editor.SetMaxItemNum(maxSegments);
    SetScheduleText(editor.GetTempTextByIndex(0));
}

}  // namespace YKConfig
