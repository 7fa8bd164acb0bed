#ifndef YK_CONFIG_PAGES_EVENT_CEVENTLINKAGEPANEL_H
#define YK_CONFIG_PAGES_EVENT_CEVENTLINKAGEPANEL_H

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "Public/Schedule/ScheduleData.h"
#include "XRNetSDK.h"
#include "event/CEventGroupLinkageRules.h"
#include "event/CEventLinkageRules.h"

class QCheckBox;
class QGridLayout;
class QWidget;

namespace YKConfig {

class CScheduleComBoBox;
class CTableView;
class IEventGroupRecords;

// The linkage section every event page and alarm action dialog carries, bound
// to the widgets of the page's own form: the handle-type boxes and the grid
// they are laid out in, the alarm-output and record-channel tables, the arm
// schedule's combo, and for the batch pages the groups
// of 64 linked outputs and channels. It owns no widget; the page binds what
// its form has and leaves the rest unbound, and the rules classes decide
// everything the widgets show.
class CEventLinkagePanel {
public:
    using EBox = CEventLinkageRules::EBox;
    using EGroupBox = CEventGroupLinkageRules::EBox;
    using SRow = CEventLinkageRules::SRow;
    using GroupRules = CEventGroupLinkageRules;

    // ---- binding ----

    void BindBox(EBox box, QCheckBox* widget) { m_boxes[box] = widget; }
    // The boxes of the handling word; null for one the form lacks.
    void BindBoxes(QCheckBox* monitor, QCheckBox* audio, QCheckBox* center, QCheckBox* alarmOut, QCheckBox* email,
                   QCheckBox* wireless, QCheckBox* ftp = nullptr, QCheckBox* focus = nullptr);
    void BindGroupBox(EGroupBox box, QCheckBox* widget) { m_groupBoxes[box] = widget; }
    // The batch pages' eight boxes in the handling word's order.
    void BindGroupBoxes(QCheckBox* monitor, QCheckBox* audio, QCheckBox* center, QCheckBox* alarmOut, QCheckBox* email,
                        QCheckBox* wireless, QCheckBox* emap, QCheckBox* ftp);
    void BindGrid(QGridLayout* grid) { m_grid = grid; }
    void BindTables(CTableView* outputs, CTableView* records) {
        m_outputs = outputs;
        m_records = records;
    }
    void BindSchedule(CScheduleComBoBox* combo) { m_schedule = combo; }

    // Null for a box the form lacks.
    QCheckBox* Box(EBox box) const;
    QCheckBox* Box(EGroupBox box) const;
    CTableView* Outputs() const { return m_outputs; }
    CTableView* Records() const { return m_records; }

    // ---- handle-type grid ----

    // The places the rules gave: moved boxes leave the grid first, so no two
    // share a cell while the others move.
    void Place(const std::vector<CEventLinkageRules::SPlace>& places);
    // The batch pages' arrangement: every box out of the grid and hidden,
    // then the arranged ones shown in their cells.
    void Arrange(const CEventGroupLinkageRules::SArrangement& arrangement);
    // Every box of the table checked by its bit of the word.
    void ShowWord(DWORD word, const CEventLinkageRules::BitTable& table);
    // Each box of the states checked as they say.
    void ShowBoxes(const CEventLinkageRules::BoxStates& boxes);
    // The boxes of the table as checked now; a hidden box counts with what it
    // was loaded with.
    CEventLinkageRules::BoxStates BoxStates(const CEventLinkageRules::BitTable& table) const;
    DWORD Word(const CEventLinkageRules::BitTable& table) const;
    void SetBoxesEnabled(const std::vector<EBox>& boxes, bool enabled);
    void ShowGroupWord(DWORD word);
    DWORD GroupWord() const;

    // ---- the tables ----

    // Both tables empty under their header (an unbound table is skipped).
    void ResetTables(const QString& header);
    // An empty one-column table under its header.
    static void ResetTable(CTableView* table, const QString& header);
    void FillOutputs(const std::vector<SRow>& rows, const std::set<int>& marks);
    void FillRecords(const std::vector<SRow>& rows, const std::set<int>& marks);
    std::vector<int> CheckedOutputs() const;
    std::vector<int> CheckedRecords() const;
    // A disabled output table keeps no current row.
    void SetOutputsEnabled(bool enabled);

    // ---- group paging ----

    // The rows the batch pages list; the groups of 64 they make.
    void SetOutputRows(std::vector<SRow> rows) { m_outputRows = std::move(rows); }
    void SetRecordRows(std::vector<SRow> rows) { m_recordRows = std::move(rows); }
    const std::vector<SRow>& OutputRows() const { return m_outputRows; }
    const std::vector<SRow>& RecordRows() const { return m_recordRows; }
    int GroupCount() const;
    // Reads groups 1 .. GroupCount() of the channel; `failed` is called at
    // the first group that could not be read, and never again in this read.
    // Returns the last group read (from 1), 0 when none was.
    int ReadGroups(IEventGroupRecords& records, int channel, const std::function<void()>& failed) const;
    // The chosen tables filled with the rows, all unticked.
    void FillGroupTables(bool outputs, bool channels);
    // The rows any read group names ticked.
    void MarkGroups(const IEventGroupRecords& records, const GroupRules::SRecordForm& form);
    // The group's share of the ticked rows into the record's two lists.
    void WriteGroupLists(int group, const GroupRules::SRecordForm& form, BYTE* record) const;
    // Each read group, edited by `edit` (the page's fields and the group's
    // lists), put and sent in order; the first refused send ends the save.
    // False when a group was refused.
    bool SendGroups(IEventGroupRecords& records, const std::function<void(int group, BYTE* record)>& edit) const;

    // ---- arm schedule ----

    void SetScheduleText(const QString& text);
    // The batch pages' arm schedule: the name of the template the record's
    // week matches, and the editor over the first segments the capability's
    // `alarmTime` allows; false, the week untouched, when it was cancelled.
    void ShowGroupSchedule(QWidget* parent, const NET_DVR_SCHEDTIME (&days)[GroupRules::kDays][GroupRules::kSegments],
                           unsigned int alarmTime);
    bool EditGroupSchedule(QWidget* parent, NET_DVR_SCHEDTIME (&days)[GroupRules::kDays][GroupRules::kSegments],
                           unsigned int alarmTime);
    // The picture pages' arm schedule, with the holiday row when `holidayRow`
    // and the holiday's day when `holiday` is given: the matching template's
    // name; the editor, storing the accepted week into the days and the
    // holiday given (false when cancelled); the first template's name, for
    // a detector just armed all day.
    void ShowPictureSchedule(QWidget* parent, bool holidayRow, int maxSegments,
                             const NET_DVR_SCHEDTIME (&days)[GroupRules::kDays][GroupRules::kSegments],
                             const NET_DVR_HOLIDAY_HANDLE* holiday);
    bool EditPictureSchedule(QWidget* parent, bool holidayRow, int maxSegments,
                             const NET_DVR_SCHEDTIME (&shown)[GroupRules::kDays][GroupRules::kSegments],
                             NET_DVR_SCHEDTIME (*days)[GroupRules::kDays][GroupRules::kSegments],
                             NET_DVR_HOLIDAY_HANDLE* holiday);
    void ShowFirstTemplate(QWidget* parent, bool holidayRow, int maxSegments);
    // The name of the stored template the week matches (the custom entry
    // when none does) in the combo.
    template <class Editor>
    void ShowScheduleMatch(Editor& editor, const ScheduleWeek& week) {
        SetScheduleText(
            editor.GetTempTextByIndex(CEventLinkageRules::TemplateSlot(editor.CompareRecordParameters(week))));
    }

private:
    std::map<EBox, QCheckBox*> m_boxes;
    std::map<EGroupBox, QCheckBox*> m_groupBoxes;
    QGridLayout* m_grid = nullptr;
    CTableView* m_outputs = nullptr;
    CTableView* m_records = nullptr;
    CScheduleComBoBox* m_schedule = nullptr;
    std::vector<SRow> m_outputRows;
    std::vector<SRow> m_recordRows;
};

}  // namespace YKConfig

#endif
