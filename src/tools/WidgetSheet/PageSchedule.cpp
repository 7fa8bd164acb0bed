// Sheet pages: the weekly schedule editor in record mode on a stored
// template and on a custom week of several types with a segment selected,
// then in template edit mode, with the copy pop-up open, and in motion mode.
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QPushButton>

#include "CSheetPages.h"
#include "Public/Button/CRadioEditComb.h"
#include "Public/CRecordScheduleStore.h"
#include "Public/Schedule/ScheduleDayScene.h"
#include "Public/Schedule/ScheduleDaySelect.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"

using namespace KELO_GUI_NS;

namespace {

namespace core = KELO_CORE_NS;

// The program keeps its templates in its database, which the sheet does not
// open: it serves the shipped templates' names and fixed periods from
// memory. The library has such a store of its own.
class SheetTemplateStore : public core::CRecordScheduleStore {
public:
    // Builds 66 rows as six blocks of 11 names. Slots 0 and 1 have the same names in every block;
    // slot 2 is the alarm template only in blocks 0 and 5. The rest are numbered from 01, so the
    // offset differs: number 4 is block 0, slot 3, giving 3 - 2 = "Template01", and number 14 is
    // block 1, slot 2, giving 2 - 1 = "Template01" as well.
    void SelectAllTemplate(std::vector<core::tagRecordScheduleTemplate>& out) override {
        out.clear();
        for (unsigned int no = 1; no <= 66; ++no) {
            core::tagRecordScheduleTemplate row;
            row.No = no;
            const unsigned int block = (no - 1) / 11;
            const unsigned int slot = (no - 1) % 11;
            const bool threeFixed = block == 0 || block == 5;
            QByteArray name = slot == 0   ? QByteArray("Day Template")
                              : slot == 1 ? QByteArray("Business Day")
                              : threeFixed && slot == 2
                                  ? QByteArray("Alarm Template")
                                  : QString::asprintf("Template%02u", threeFixed ? slot - 2 : slot - 1).toLatin1();
            // qstrncpy cuts a name that is too long and still ends it with a null byte.
            qstrncpy(row.Name, name.constData(), sizeof(row.Name));
            out.push_back(row);
        }
    }

    void SelectByTemplateNo(std::vector<core::tagRecordScheduleData>& out, unsigned int templateNo) override {
        out.clear();
        for (int day = 0; day < core::tagRecordScheduleData::DaysOfWeek; ++day) {
            core::tagRecordScheduleData row;
            // Each template owns eight consecutive ids, counted from 1: template 3, day 2 gets 8 *
            // 2 + 2 + 1 = 19. SelectByScheduleLSH undoes this sum, so the two must change
            // together, and DaysOfWeek must not exceed 8 or the ids of neighbouring templates
            // would overlap.
            row.LSH = 8 * (templateNo - 1) + day + 1;
            row.DayOfWeek = core::tagRecordScheduleData::Week(day);
            row.TemplateNo = templateNo;
            out.push_back(row);
        }
    }

    // Works the template and the day back out of the id alone: 19 gives 18 / 8 + 1 = template 3
    // and 18 % 8 = day 2. Block and slot then follow as in SelectAllTemplate. At most one period
    // is returned; the numbered templates, and the business template from day 5 on, leave the list
    // empty.
    void SelectByScheduleLSH(std::vector<core::tagRecordingTimeData>& out, unsigned int scheduleLsh) override {
        out.clear();
        const unsigned int no = (scheduleLsh - 1) / 8 + 1;
        const int day = int((scheduleLsh - 1) % 8);
        const unsigned int block = (no - 1) / 11;
        const unsigned int slot = (no - 1) % 11;
        // One record type for each block. The six entries cover blocks 0 to 5, which is templates
        // 1 to 66; a higher number would index past the end.
        const int types[] = {0, 3, 4, 5, 6, 0};
        if (slot == 0) {
            out.push_back(Period(QTime(0, 0), QTime(23, 59, 59), types[block], scheduleLsh));
        } else if (slot == 1 && day < 5) {
            out.push_back(Period(QTime(8, 0), QTime(17, 59, 59), types[block], scheduleLsh));
        } else if (slot == 2 && (block == 0 || block == 5)) {
            out.push_back(Period(QTime(0, 0), QTime(23, 59, 59), 1, scheduleLsh));
        }
    }

    // Hands the caller its own periods back as the stored ones but keeps no copy, so a later
    // SelectByScheduleLSH still returns the fixed periods.
    void ReplaceRecordingTimes(unsigned int, const std::vector<core::tagRecordingTimeData>& periods,
                               std::vector<core::tagRecordingTimeData>& stored) override {
        stored = periods;
    }

    void UpdateTemplate(const std::string&, unsigned int) override {}

private:
    // Puts both times on the same date, so that they differ only in the time of day. The QDateTime
    // is in local time, so the seconds must be turned back in local time to give the same hours. A
    // full day ends at 23:59:59 because QTime cannot hold 24:00.
    static core::tagRecordingTimeData Period(QTime begin, QTime end, int type, unsigned int day) {
        const QDate date(2010, 1, 2);
        core::tagRecordingTimeData period;
        period.BeginTime = long(QDateTime(date, begin).toSecsSinceEpoch());
        period.EndTime = long(QDateTime(date, end).toSecsSinceEpoch());
        period.RecordType = static_cast<enum core::tagRecordingTimeData::RecordType>(type);
        period.RecordScheduleLSH = day;
        return period;
    }
};

void UseSheetTemplates() {
    if constexpr (!kKeloLibraryBuild) {
        // Static because Install is given only a pointer, which must stay valid after this
        // function returns. Later calls install the same object again.
        static SheetTemplateStore store;
        core::CRecordScheduleStore::Install(&store);
    }
}

// Takes minutes from midnight. An end of 1440 becomes 23:59:59, since QTime::addSecs wraps at
// midnight and would give 00:00, before the start. Segment(1080, 1440, type) runs from 18:00 to
// 23:59:59, while an end of 360 is exactly 06:00.
ScheduleData Segment(int fromMinute, int toMinute, int type) {
    return ScheduleData{QTime(0, 0).addSecs(fromMinute * 60),
                        toMinute >= 1440 ? QTime(23, 59, 59) : QTime(0, 0).addSecs(toMinute * 60),
                        ScheduleTimeItem::ScheduleItemType(type)};
}

ScheduleWidget* Editor(QWidget* page, int options, bool holiday = true) {
    // Installed before the editor is constructed, so that any template it reads, even in its
    // constructor, comes from the sheet's store.
    UseSheetTemplates();
    return CSheetPages::Embedded(new ScheduleWidget(options, holiday, page, true));
}

// A week of segments of several types (the other events in this build's
// number).
ScheduleWeek MixedWeek() {
    const int other = ScheduleTimeItem::TypeOther;
    ScheduleWeek week;
    week[0] = {Segment(0, 360, 1), Segment(420, 600, 2), Segment(720, 900, 3), Segment(1080, 1440, other)};
    week[1] = {Segment(120, 480, 2), Segment(600, 1200, 1)};
    week[2] = {Segment(0, 1440, 1)};
    week[3] = {Segment(300, 420, 3), Segment(480, 1020, 8), Segment(1200, 1320, other)};
    week[4] = {Segment(480, 1080, 1)};
    week[5] = {Segment(600, 840, 2)};
    week[6] = {};
    week[7] = {Segment(0, 720, 2)};
    return week;
}

// Selects the second segment of Tuesday, as a press on it does.
void SelectTuesdaySegment(ScheduleWidget* editor) {
    // Needs a week already set with at least two segments on Tuesday, as at(1) does not check for
    // a missing item. MixedWeek gives Tuesday 02:00 to 08:00 and 10:00 to 20:00.
    ScheduleFrame* frame = editor->GetScheduleFrame();
    frame->SetSelectScene(frame->Row(1));
    frame->Row(1)->TimeItems().at(1)->setSelected(true);
}

const CSheetPages::Registration kSchedulePage({
    QStringLiteral("scheduleeditor"),
    [](QWidget* page, QGridLayout* grid) {
        auto* stored = Editor(page, ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
        // Days 0 to 4 run from 08:00 to 18:00 and days 5 to 7 are empty, the pattern the store
        // serves for its business template, whose end is written there as 17:59:59.
        ScheduleWeek business;
        for (int day = 0; day < 8; ++day) {
            business[day] = day < 5 ? std::vector<ScheduleData>{Segment(480, 1080, 1)} : std::vector<ScheduleData>{};
        }
        stored->SetRecordParameters(business);
        auto* custom = Editor(page, ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
        custom->SetRecordParameters(MixedWeek());
        SelectTuesdaySegment(custom);
        CSheetPages::AddRow(grid, QStringLiteral("record: stored template\n\"Custom\", one segment selected"),
                            {stored, custom});
    },
    nullptr,
});

const CSheetPages::Registration kScheduleModesPage({
    QStringLiteral("scheduleeditormodes"),
    [](QWidget* page, QGridLayout* grid) {
        auto* editing = Editor(page, ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
        // The children are found by object name, so these strings must match the names the editor
        // gives them. click() emits its signal at once, so directly connected slots have finished
        // before the next line renames the second template.
        editing->findChild<CRadioEditComb*>(QStringLiteral("pTemp01Frame"))->OnSetSelected();
        editing->findChild<QPushButton*>(QStringLiteral("m_pBtnEditTemp"))->click();
        editing->findChild<CRadioEditComb*>(QStringLiteral("pTemp02Frame"))->SetText(QStringLiteral("Night shift"));

        auto* copying = Editor(page, ScheduleWidget::OptRecord | ScheduleWidget::OptConfirm);
        copying->SetRecordParameters(MixedWeek());
        copying->GetScheduleFrame()->DayLabel(3)->click();
        // This pop-up is built by the page itself, so that it can stand in the grid beside the
        // editor whose Thursday label was clicked. Tuesday, Saturday and Sunday are ticked as
        // targets.
        auto* popup = CSheetPages::Embedded(new ScheduleDaySelect(page, true));
        for (int day : {1, 5, 6}) {
            popup->DayBox(day)->setChecked(true);
        }
        CSheetPages::AddRow(grid, QStringLiteral("template edit mode\n\"Copy to\" pop-up for Thursday"),
                            {editing, copying, popup});

        auto* motion = Editor(page, ScheduleWidget::OptMotion | ScheduleWidget::OptConfirm, false);
        ScheduleWeek week;
        // A segment stays within its day, so the night is given as two: 00:00 to 07:00 and 19:00
        // to 23:59:59.
        week[0] = {Segment(0, 420, 4), Segment(1140, 1440, 4)};
        week[5] = {Segment(0, 1440, 4)};
        motion->SetRecordParameters(week);
        CSheetPages::AddRow(grid, QStringLiteral("motion schedule"), {motion});
    },
    nullptr,
});

}  // namespace
